/*
 * Gives data-layer tests a scripted Java host, a seeded random generator and a clock set by hand.
 * A Java call reaches CallMethod, which looks up a handler by method name. The remote-config
 * handlers read their map when called, so SetRemote works at any time before the request.
 */
#include "Tests/Support/DataTest.h"

#include <algorithm>
#include <ctime>

#include "Classes/Implementary/Data/ConfigManager.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Files/Files.h"
#include "Tests/Support/GameTest.h"

using namespace engine;

ScriptedJava::ScriptedJava() {
  Java::SetHost(this);
  const auto name = [](const Arguments& arguments) { return std::get<std::string>(arguments[0]); };
  On("ExsitRemoteConfig", [=, this](const Arguments& arguments) { return remote_config.contains(name(arguments)); });
  On("GetRemoteConfigString", [=, this](const Arguments& arguments) { return remote_config[name(arguments)]; });
  // std::stoi throws on text that does not start with a number, so set the parameter to digits
  // before asking for it.
  On("GetRemoteConfigInt", [=, this](const Arguments& arguments) { return std::stoi(remote_config[name(arguments)]); });
}

ScriptedJava::~ScriptedJava() { Java::SetHost(nullptr); }

JavaValue ScriptedJava::CallMethod(const JavaMethod& method, JavaArguments arguments) {
  const Arguments copy(arguments.begin(), arguments.end());
  // Noted before the lookup, so CallsOf also shows calls without a handler, which get a default
  // JavaValue.
  calls_[method.name].push_back(copy);
  const auto handler = handlers_.find(method.name);
  return handler == handlers_.end() ? JavaValue{} : handler->second(copy);
}

void DataTest::SetUp() {
  UseTestResources();
  AudioEngine::set_output(EAudioOutput::kSilent);
  Random::Seed(1);
  SetClock(2026, 3, 2);
  ASSERT_TRUE(ConfigManager::SharedConfigManager().LoadConfig());
}

void DataTest::TearDown() { EXPECT_EQ(log_.TakeComplaints(), ""); }

std::string DataTest::File(std::string json) {
  std::ranges::replace(json, '\'', '"');
  const std::string path = scratch_.path() / ("table" + std::to_string(++files_) + ".json");
  EXPECT_TRUE(Files::Write(path, json));
  return path;
}

void DataTest::SetRemote(const std::string& name, std::string value) {
  std::ranges::replace(value, '\'', '"');
  java_.remote_config[name] = std::move(value);
}

void DataTest::SetClock(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  // std::tm counts years from 1900 and months from 0: 2026 and 3 become 126 and 2.
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  time.tm_isdst = -1;
  Clock::Set(std::mktime(&time));
}

// Ticks with no time passing; eight rounds is the bound, so answers that keep asking anew cannot
// hang the test.
void DataTest::Deliver() {
  // Each answer may lead to the next request.
  for (int round = 0; round < 8; ++round) Scheduler::Shared().Tick(0);
}
