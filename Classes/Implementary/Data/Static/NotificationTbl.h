#pragma once

#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/ENotifyTimeType.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/Data/Static/RecordFactory.h"
#include "Classes/Implementary/Data/Static/StaticTable.h"

// One notification, ready for the device.
struct NotifyText {
  std::string title;
  std::string body;
};

// The template of a device notification: pairs of title and body, in which "^" and two digits stand for an emoji.
class Notification : public engine::Ref, public RecordFactory<Notification> {
 public:
  explicit Notification(int id) : id_(id) {}

  void Read(RowReader& row);

  int id() const { return id_; }
  ENotifyTimeType type() const { return type_; }
  // The delay: seconds, or hours for an event's reminder.
  int time_data() const { return time_data_; }
  const std::vector<EStringId>& title_ids() const { return title_ids_; }
  const std::vector<EStringId>& text_ids() const { return text_ids_; }

  int text_size() const { return SizeOf(text_ids_); }
  const std::string& title(int index) const;
  const std::string& content(int index) const;
  // A random pair, never the first of several; -1 when there is none.
  int text_index() const;
  // Only the body takes the value.
  NotifyText text(const std::string& sign = "", const std::string& value = "") const;
  // Replaces the emoji codes, and then the sign. A "^" that starts no known code stays.
  static void GetEmojiString(std::string& text, const std::string& sign, const std::string& value);

  Notification& set_type(ENotifyTimeType value) {
    type_ = value;
    return *this;
  }
  Notification& set_time_data(int value) {
    time_data_ = value;
    return *this;
  }

 private:
  int id_;
  ENotifyTimeType type_{};
  int time_data_ = 0;
  std::vector<EStringId> title_ids_;
  std::vector<EStringId> text_ids_;
};

// The reminders for the time the player is away.
class NotificationTbl : public StaticTable<Notification> {
 public:
  static NotificationTbl& SharedNotificationTbl();

  const Notification* notification(int id) const { return Find(id); }
  const Rows& notifications() const { return rows(); }
};
