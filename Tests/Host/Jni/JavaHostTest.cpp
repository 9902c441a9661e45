/*
 * Runs a Java machine inside the test process and checks the calls that cross between C++ and Java
 * in both directions. The first test starts the machine, and the later ones share it, together
 * with all it has printed. During a test the log listener collects suspicious lines, which most
 * tests expect to be none. The tests call through the bridge or JavaCall, then ask the Java class
 * Probe what arrived or let it call back. Callbacks posted to the scheduler run only when a test
 * ticks it.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <array>
#include <filesystem>
#include <thread>

#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Tests/Driver/ScratchFolder.h"
#include "Tests/Support/EveryBridgeCall.h"

using namespace testing;

namespace {

// Covers UTF-8 characters of one to four bytes: é takes two, 厨 three and 🍔 four. JNI's modified
// UTF-8 writes the last as a surrogate pair of six bytes, so a plain byte copy would not survive.
const std::string kWords = "厨房 🍔 café";

// This is never emptied, so a warning printed during one test also fails the TearDown of each
// later one.
std::string machine_output;

// A message longer than 1023 characters is kept cut off, but the returned size is still its full
// length, as vfprintf would give.
jint JNICALL KeepMachineOutput(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> line{};
  const int size = vsnprintf(line.data(), line.size(), format, arguments);
  machine_output += line.data();
  return size;
}

// A process can start only one machine.
JNIEnv* StartMachine() {
  std::string class_path = "-Djava.class.path=" BRAZELO_JAR;
  // With this check the machine prints a warning on wrong use of JNI; the hook below brings it to
  // machine_output, where TearDown looks for it.
  std::string check = "-Xcheck:jni";
  std::string hook = "vfprintf";
  // The options only point into the three strings above, which must therefore live until the
  // machine has been created.
  std::array<JavaVMOption, 3> options{
      {{class_path.data()}, {check.data()}, {hook.data(), reinterpret_cast<void*>(KeepMachineOutput)}}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) return nullptr;

  jclass probe = env->FindClass("org/brazelo/app/Probe");
  env->CallStaticVoidMethod(probe, env->GetStaticMethodID(probe, "load", "(Ljava/lang/String;)V"),
                            env->NewStringUTF(BRAZELO_LIBRARY));
  // A Java exception does not unwind C++ code: it stays pending in env until it is asked for.
  if (env->ExceptionCheck() == JNI_FALSE) return env;
  env->ExceptionDescribe();
  return nullptr;
}

class JavaHostTest : public Test {
 protected:
  void SetUp() override {
    // A failed start is kept as well: each later test then stops at the assertion below instead of
    // trying again. The env is valid only on the thread that created the machine.
    static JNIEnv* const kEnv = StartMachine();
    env_ = kEnv;
    ASSERT_NE(env_, nullptr) << machine_output;
    // The listener holds this, so TearDown must take it off before the fixture is destroyed.
    engine::SetLogListener([this](engine::ELogLevel level, std::string_view line) {
      if (level != engine::ELogLevel::kInfo || line.find("isHaved = false") != std::string_view::npos)
        troubles_.emplace_back(line);
    });
    Probe("takeCalls");
  }

  void TearDown() override {
    engine::SetLogListener(nullptr);
    // TearDown also runs when SetUp has failed its assertion, so env_ can be null here.
    EXPECT_TRUE(env_ && env_->ExceptionCheck() == JNI_FALSE);
    EXPECT_THAT(machine_output, Not(HasSubstr("WARNING")));
  }

  static std::string Probe(const char* entry, const std::string& text = "") {
    return JavaCall("Probe", entry).Ask<std::string>(text);
  }
  static PlatformInterface& bridge() { return PlatformInterface::SharedPlatformInterface(); }
  const std::vector<std::string>& troubles() const { return troubles_; }

 private:
  JNIEnv* env_ = nullptr;
  std::vector<std::string> troubles_;
};

TEST_F(JavaHostTest, EveryCallReachesAMethodOfItsSignature) {
  MakeEveryBridgeCall(bridge());
  EXPECT_THAT(troubles(), IsEmpty());
  const std::string calls = Probe("takeCalls");
  EXPECT_THAT(calls, HasSubstr("addNoticfy[4, title, body, 5, 0, 6, false, true]"));
  // 5000000000 does not fit in 32 bits, so it shows that the long argument crosses whole.
  EXPECT_THAT(calls, HasSubstr("RunVibrator[1, 2, 3, 5000000000, -1]"));
  EXPECT_THAT(calls, HasSubstr("AnalyticPropReward[prop, 2, 0.25, 3]"));
  EXPECT_THAT(calls, HasSubstr("setOfferCurrency[20.5]"));
  EXPECT_EQ(Probe("countMethods"), std::to_string(kBridgeMethodCount));
  EXPECT_EQ(bridge().GetRemoteConfigInt("name"), 7);
  EXPECT_EQ(bridge().GetRemoteConfigFloat("name"), 1.5f);
}

TEST_F(JavaHostTest, WhatIsMissingOrThrowsGivesItsDefault) {
  // The default is true because a plain false from the failed lookup would otherwise go unnoticed.
  EXPECT_TRUE(JavaCall("AdsManager", "noSuchMethod").AskOr(true));
  EXPECT_EQ(JavaCall("NoSuchClass", "hasMore").Ask<int>(), 0);
  EXPECT_FALSE(JavaCall("AdsManager", "hasMore").Ask<bool>(1)) << "another signature is another method";
  EXPECT_EQ(bridge().GetOnlineParam("throw"), "");
  EXPECT_THAT(troubles(), Contains(HasSubstr("getOnlineParam threw")));
  EXPECT_EQ(bridge().GetOnlineParam("null"), "");
}

TEST_F(JavaHostTest, TextsSurviveBothWays) {
  EXPECT_EQ(bridge().GetOnlineParam(kWords), "same " + kWords);
  // The length is given because a string built from the literal alone would end at the zero.
  const std::string with_zero("a\0b", 3);
  EXPECT_EQ(bridge().GetOnlineParam(with_zero), with_zero);
  // More than any frame of local references holds.
  for (int call = 0; call < 2000; ++call) ASSERT_EQ(bridge().GetOnlineParam("again"), "again");
}

TEST_F(JavaHostTest, AllThirtyCallbacksAreExportedAndListed) {
  EXPECT_EQ(Probe("callNatives"), "30");
  // Work that the callbacks posted runs here, so that its troubles are collected before the check.
  engine::Scheduler::Shared().Tick(0);
  EXPECT_THAT(troubles(), IsEmpty());
}

TEST_F(JavaHostTest, APostedAnswerRunsOnTheGameThreadAndADirectOneOnJavas) {
  std::string answer;
  std::thread::id answer_thread;
  std::thread::id photo_thread;
  const auto done = [&](const std::string& user, const std::string& name, const std::string& photo) {
    answer = user + "|" + name + "|" + photo;
    answer_thread = std::this_thread::get_id();
  };
  const auto photo_path = [&] {
    photo_thread = std::this_thread::get_id();
    return kWords;
  };
  bridge().FirebaseLogin(done, photo_path, false);

  EXPECT_EQ(Probe("loginOnThread", "ada"), kWords);
  EXPECT_NE(photo_thread, std::this_thread::get_id());
  // The login answer has reached C++ by now but waits in the scheduler; only the photo path was
  // asked for directly on Java's thread.
  EXPECT_EQ(answer, "");
  engine::Scheduler::Shared().Tick(0);
  EXPECT_EQ(answer, "ada|" + kWords + "|");
  EXPECT_EQ(answer_thread, std::this_thread::get_id());
}

TEST_F(JavaHostTest, AJavaAppRunsTheGame) {
  const ScratchFolder save;
  ASSERT_FALSE(save.path().empty());
  EXPECT_EQ(Probe("play", BRAZELO_RESOURCES ":" + save.path().string()), "played");
  EXPECT_THAT(Probe("takeCalls"),
              AllOf(HasSubstr("FetchRemoteConfig[]"), HasSubstr("init[[{\"sku\":"), HasSubstr("[App, Backgraound]")));
  EXPECT_THAT(troubles(), IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(save.path() / "save.db"));
}

}  // namespace
