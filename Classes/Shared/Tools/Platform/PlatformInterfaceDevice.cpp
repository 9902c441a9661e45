/*
 * Gives the game the device's services: screen facts, paths, vibration, time, sharing, leaving the
 * game and notifications. The simple methods turn straight into one Java call, and queries return
 * its answer at once. Exit and notification listeners are stored before their Java call and stay
 * stored after use, so they can be called again. Their handlers are not posted here, so the
 * listeners run on the thread that calls the handler. Saving a file and reading the local time
 * need no Java.
 */
#include <fmt/chrono.h>

#include <fstream>

#include "Classes/Shared/Tools/Platform/JavaCall.h"
#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Classes/Shared/Tools/Platform/NetTime.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

using namespace engine;
using namespace java_class;

void PlatformInterface::HideDeviceSystemUI() { JavaCall(kActivity, "hideDeviceSystemUI", "HideDeviceSystemUI").Run(); }
bool PlatformInterface::IsDevicePhone() { return JavaCall(kCommon, "isPhone", "IsDevicePhone").Ask<bool>(); }
bool PlatformInterface::IsDevicePad() { return JavaCall(kCommon, "isPad", "IsDevicePad").Ask<bool>(); }
bool PlatformInterface::IsFullScreen() { return JavaCall(kCommon, "isFullScreen", "IsFullScreen").Ask<bool>(); }

void PlatformInterface::SetOrientationOnChangeListener(OrientationListener listener) {
  // Only stores the listener and tells Java nothing; a second listener replaces the first.
  on_orientation_ = std::move(listener);
}

std::string PlatformInterface::GetAreaCode() {
  // Java methods are found by their exact name, so this spelling has to match the Java side;
  // change both together or neither.
  return JavaCall(kCommon, "getArearCode", "GetAreaCode").Ask<std::string>();
}

std::string PlatformInterface::GetOnlineParam(String name) {
  return JavaCall(kCommon, "getOnlineParam", "GetOnlineParam").Ask<std::string>(name);
}

std::string PlatformInterface::GetSDCardPath(String name) {
  return JavaCall(kCommon, "getSDCardPath", "GetSDCardPath").Ask<std::string>(name);
}

std::string PlatformInterface::GetCaptureImgPath() {
  return JavaCall(kCommon, "getCaptureImgPath", "GetCaptureImgPath").Ask<std::string>();
}

void PlatformInterface::FlushCapturePicture(String path) {
  JavaCall(kCommon, "flushCameraEnviroment", "FlushCapturePicture").WithClosingLine().Run(path);
}

void PlatformInterface::RunVibrator(std::int64_t wait, std::int64_t buzz, std::int64_t wait2, std::int64_t buzz2,
                                    int repeat) {
  // The order is part of the contract: pause, buzz, second pause, second buzz, then the repeat
  // value, all passed on unchanged.
  JavaCall(kCommon, "RunVibrator").WithClosingLine().Run(wait, buzz, wait2, buzz2, repeat);
}

bool PlatformInterface::IsSupportVibrateAction() { return JavaCall(kCommon, "IsSupportVibrateAction").Ask<bool>(); }
void PlatformInterface::VibrateActionLight() { JavaCall(kCommon, "VibrateActionLight").WithClosingLine().Run(); }
void PlatformInterface::VibrateActionMedium() { JavaCall(kCommon, "VibrateActionMedium").WithClosingLine().Run(); }
void PlatformInterface::VibrateActionHeavy() { JavaCall(kCommon, "VibrateActionHeavy").WithClosingLine().Run(); }

void PlatformInterface::GetServerTime(const std::function<void(std::int64_t)>& done) {
  // The continuation goes straight to NetTime and takes no slot in this class, so requests do not
  // displace each other here.
  NetTime::requestNetTime(done, "");
}

// Year in four digits, then month, day, hour, minute and second in two each, with no separators:
// 9:07:02 in the morning ends in 090702. The leading zeros make these texts sort in order of time.
// It follows the device's clock, not the time from GetServerTime.
std::string PlatformInterface::GetCurTime() const { return fmt::format("{:%Y%m%d%H%M%S}", Clock::LocalTime()); }

// The text ends at its first zero, as a C string does.
void PlatformInterface::SaveFile(String path, String text) const {
  // Binary mode keeps line ends as they are given, and trunc drops the old content, so the file is
  // replaced and never appended to.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  // A path that cannot be opened is passed over in silence, so the caller learns nothing of it.
  // The letters "ab", a zero and "cd" would leave two bytes in the file.
  if (file) file << text.c_str();
}

void PlatformInterface::ContactUs(String text) { JavaCall(kCommon, "ContactUs").Run(text); }
void PlatformInterface::ShareToEmail(String text) { JavaCall(kCommon, "sendEmail", "ShareToEmail").Run(text); }
void PlatformInterface::ShareTxt(String text) { JavaCall(kCommon, "sendTxt", "ShareTxt").Run(text); }
void PlatformInterface::ShareFile(String path) { JavaCall(kCommon, "sendFile", "ShareFile").Run(path); }
void PlatformInterface::Share() { JavaCall(kCommon, "share", "Share").Run(); }
void PlatformInterface::ShareToFacebook() { JavaCall(kCommon, "shareToFacebook", "ShareToFacebook").Run(); }
void PlatformInterface::Comment() { JavaCall(kCommon, "comment", "Comment").Run(); }
void PlatformInterface::GetPrivacyPolicy() { JavaCall(kCommon, "getPrivacyPolicy", "GetPrivacyPolicy").Run(); }
void PlatformInterface::GetInstruction() { JavaCall(kCommon, "getInstruction", "GetInstruction").Run(); }
// Names true as its fallback, unlike the other queries here, which use plain Ask.
bool PlatformInterface::HasMore() { return JavaCall(kAds, "hasMore", "HasMore").AskOr(true); }
void PlatformInterface::More() { JavaCall(kAds, "more", "More").WithOpeningLine().Run(); }

void PlatformInterface::ExitAD(Callback done) {
  on_exit_ = std::move(done);
  JavaCall(kAds, "exitAD", "ExitAD").Run();
}

// The slot is not emptied, so a repeated exit report calls the same continuation again.
void PlatformInterface::HandleGameExitComplete() { Call(on_exit_); }

void PlatformInterface::CheckNotifyListener(IntCallback done) {
  // Must be stored before the check, because NotificationEnterGame drops any id that arrives while
  // there is no listener.
  on_notification_ = std::move(done);
  JavaCall(kNotification, "checkNotificationEnterGame").Run();
}

void PlatformInterface::AddDeviceNotify(int id, String title, String content, int delay_second,
                                        ENotifyTimeType time_type, int time_data, bool is_elapsed, bool is_wakeup) {
  // Java gets the enum as its plain number, so reordering the enum's values changes what Java is
  // told. The same number goes into the detail text.
  const int type = static_cast<int>(time_type);
  // Generic because the values are ints, texts and bools; an id of 7 becomes "AddDeviceNotify id =
  // 7".
  const auto detail = [](const char* name, const auto& value) {
    return fmt::format("AddDeviceNotify {} = {}", name, value);
  };
  // The details follow the order of the arguments in Run. That order is what Java receives, so a
  // new parameter belongs in both places and in the Java method.
  JavaCall(kNotification, "addNoticfy", "AddDeviceNotify")
      .WithDetail(detail("id", id))
      .WithDetail(detail("title", title))
      .WithDetail(detail("content", content))
      .WithDetail(detail("delay_second", delay_second))
      .WithDetail(detail("time_type", type))
      .WithDetail(detail("time_data", time_data))
      .WithDetail(detail("is_elapsed", is_elapsed))
      .WithDetail(detail("is_wakeup", is_wakeup))
      .WithClosingLine()
      .Run(id, title, content, delay_second, type, time_data, is_elapsed, is_wakeup);
}

void PlatformInterface::RemoveDeviceNotify(int id) {
  // Takes the same id that was given to AddDeviceNotify.
  JavaCall(kNotification, "cancelNoticfy", "RemoveDeviceNotify").WithClosingLine().Run(id);
}

void PlatformInterface::NotificationEnterGame(int id) {
  // Leaves before the log line, so a dropped id leaves no trace.
  if (!on_notification_) return;
  Log("----c++-----PlatformInterface::NotificationEnterGame: id = {}, ", id);
  Call(on_notification_, id);
}
