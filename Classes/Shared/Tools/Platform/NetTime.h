#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

// Checks the device clock against the "Date:" header of a public web site (see PlatformSettings). The
// answer is the device's own time when the two agree, never the site's. A request needs nothing of the
// object that started it; the calendar fields are there for a caller to keep an answer in.
class NetTime : public engine::Node {
 public:
  using Done = std::function<void(std::int64_t)>;

  static constexpr std::int64_t kNoAnswer = 0;
  static constexpr std::int64_t kClockIsWrong = -1;

  static NetTime* create();

  // Asks `source`, or the first site when it is empty; a listed site that fails hands over to the next.
  static void requestNetTime(const Done& done, const std::string& source);
  static std::int64_t ParseTime(const std::string& headers);
  static void splitString(std::vector<std::string>& pieces, const std::string& text, const std::string& delimiter);

  virtual int getDay() const { return day_; }
  virtual void setDay(int day) { day_ = day; }
  virtual int getMonth() const { return month_; }
  virtual void setMonth(int month) { month_ = month; }
  virtual int getYear() const { return year_; }
  virtual void setYear(int year) { year_ = year; }
  virtual int getHour() const { return hour_; }
  virtual void setHour(int hour) { hour_ = hour; }
  virtual int getSecond() const { return second_; }
  virtual void setSecond(int second) { second_ = second; }
  virtual int getMinute() const { return minute_; }
  virtual void setMinute(int minute) { minute_ = minute; }
  virtual std::int64_t getTime() const { return time_; }
  virtual void setTime(std::int64_t time) { time_ = time; }

 private:
  int day_ = 0;
  int month_ = 0;
  int year_ = 0;
  int hour_ = 0;
  int second_ = 0;
  int minute_ = 0;
  std::int64_t time_ = 0;
};
