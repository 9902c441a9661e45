#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Java/Java.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Driver/ScratchFolder.h"

// A Java part that has every method, notes each call, and answers only as the test tells it to.
class ScriptedJava : public engine::JavaHost {
 public:
  using Arguments = std::vector<engine::JavaValue>;
  using Handler = std::function<engine::JavaValue(const Arguments&)>;

  ScriptedJava();
  ~ScriptedJava() override;

  void On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
  // The arguments of each call so far.
  const std::vector<Arguments>& CallsOf(const std::string& method) { return calls_[method]; }
  void ForgetCalls() { calls_.clear(); }

  bool HasMethod(const engine::JavaMethod& /*method*/) override { return true; }
  engine::JavaValue CallMethod(const engine::JavaMethod& method, engine::JavaArguments arguments) override;

  std::map<std::string, std::string> remote_config;

 private:
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::vector<Arguments>> calls_;
};

// A test of the data layer without a running game: the shipped tables of the launch are loaded, the clock stands still,
// and the store is in memory. An error or assertion in the log fails it, unless log_.Allow announced it.
class DataTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a table file and gives its path. In the text, ' stands for ".
  std::string File(std::string json);
  // Sets an online parameter by its name, with the same quoting.
  void SetRemote(const std::string& name, std::string value);
  static void SetClock(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
  // Lets the answers that the bridge has posted arrive.
  static void Deliver();

  LogWatch log_;
  ScriptedJava java_;
  ScratchFolder scratch_;

 private:
  int files_ = 0;
};
