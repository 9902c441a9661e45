/*
 * Fills the host's method table with what a desktop can answer for a device. AddDeviceServices
 * runs five groups in turn, and each registers handlers under a Java class and method name. The
 * handlers keep references to the host, its context or its settings, so they see the values of the
 * moment they are called, and they must not outlive the host. Shared texts and files end in the
 * outbox folder, analytics and notifications in the log, and remote configuration is answered out
 * of the settings' two maps.
 */
#include <SDL.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "Classes/Shared/Tools/Platform/JavaClasses.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Host/Desktop/DesktopServices.h"

using namespace engine;
using namespace java_class;
namespace fs = std::filesystem;

namespace {

using String = DesktopServices::String;

// A missing name gives an empty text and is not added to the map. The number getters below turn
// that into 0, and the bool getter into false.
std::string ValueOf(const std::map<std::string, std::string>& values, String name) {
  const auto found = values.find(name);
  return found == values.end() ? "" : found->second;
}

// What a device without one answers: nothing.
std::string SystemCountry() {
  // The list is one allocation, and a country in it can be null. Only the first preferred locale
  // counts, and its country is copied before the list is freed.
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string country = locales && locales->language && locales->country ? locales->country : "";
  SDL_free(locales);
  // No country at all is returned without a word. One such as "419", three characters but digits,
  // is logged and dropped.
  if (country.empty() || IsAreaCode(country)) return country;
  Log("The system's country \"{:.16}\" is not two or three letters, so there is no area code", country);
  return "";
}

// Only the last part of the name counts, so that no name leads out of the folder.
std::string PathInFilesFolder(const fs::path& save_dir, String name) {
  // With an error code the call does not throw, and a folder that exists already is no error. If
  // the folder cannot be made, the caller gets an empty path.
  std::error_code error;
  fs::create_directories(save_dir / "files", error);
  return error ? "" : (save_dir / "files" / fs::path(name).filename()).string();
}

void AddDevice(DesktopServices& host) {
  const DesktopServices::Context& context = host.context();
  host.Ignore(kActivity, {"hideDeviceSystemUI"});
  // The desktop counts as a tablet. This answer and the next are opposites and have to change
  // together.
  host.Answer(true, kCommon, {"isPad"});
  host.Answer(false, kCommon, {"isPhone"});
  // "Full screen" means a display with a notch to keep clear of.
  host.Add(kCommon, "isFullScreen", [&context] { return context.settings.full_screen; });
  host.Add(kCommon, "IsSupportVibrateAction", [&context] { return context.settings.graded_vibration; });
  host.Ignore(kCommon, {"VibrateActionLight", "VibrateActionMedium", "VibrateActionHeavy"});
  // The template arguments spell out the Java method's parameters, here four 64-bit numbers and an
  // int. Without any, as in the line above, the handler takes none.
  host.Ignore<std::int64_t, std::int64_t, std::int64_t, std::int64_t, int>(kCommon, {"RunVibrator"});
  // A code from the settings wins. The system is asked on each call all the same, because the
  // argument of value_or is evaluated first.
  host.Add(kCommon, "getArearCode", [&context] { return context.settings.area_code.value_or(SystemCountry()); });
  host.Add(kCommon, "getSDCardPath", [&context](String name) { return PathInFilesFolder(context.save_dir, name); });
  host.Add(kCommon, "getCaptureImgPath", [&context] { return PathInFilesFolder(context.save_dir, "capture.png"); });
  host.Ignore<String>(kCommon, {"flushCameraEnviroment"});

  // The question waits for Later, so that it is asked between two frames and not in the middle of
  // the game's own call. Any answer but "quit" leaves the game running.
  host.Add(kAds, "exitAD", [&host] {
    host.Later([&host] {
      if (host.context().questions.Ask("exit", "Leave Brazelo? Your game is saved.") != "quit") return;
      // The game hears that it is leaving before the flag is set that ends the event loop.
      Java::CallNative(kAds, "gameExitComplete");
      host.Quit();
    });
  });
}

void AddSharing(DesktopServices& host) {
  host.Add(kCommon, "sendFile", [&host](String path) {
    // Only the last part of the path names the copy, so "a/b/shot.png" arrives in the outbox as
    // "shot.png", or as "2-shot.png" if that name is taken.
    if (const auto bytes = Files::Shared().Read(path)) return host.PutInOutbox(fs::path(path).filename(), *bytes);
    LogError("There is no file {} to share", path);
  });
  host.Add(kCommon, "sendTxt", [&host](String text) { host.PutInOutbox("text.txt", text); });
  host.Add(kCommon, "sendEmail", [&host](String text) { host.PutInOutbox("email.txt", text); });
  host.Add(kCommon, "ContactUs", [&host](String text) { host.PutInOutbox("contact.txt", text); });
  for (const char* name : {"share", "shareToFacebook"}) {
    host.Add(kCommon, name, [&host] { host.PutInOutbox("invitation.txt", "Come and cook with me in Brazelo!\n"); });
  }
  // The handler copies a pointer to a literal, which stays valid after the loop has ended.
  for (const char* name : {"comment", "getPrivacyPolicy", "getInstruction"}) {
    host.Add(kCommon, name, [name] { Log("The desktop has no page to open for {}", name); });
  }
}

void AddNotifications(DesktopServices& host) {
  // Both handlers below own this map together, so it lives on after this function returns.
  const auto titles = std::make_shared<std::map<int, std::string>>();
  // No notification is ever shown, so none can have launched the game.
  host.Ignore(kNotification, {"checkNotificationEnterGame"});
  // A second notification with the same id replaces the title kept for the first.
  host.Add(kNotification, "addNoticfy",
           [titles](int id, String title, String content, int /*delay*/, int /*type*/, int seconds, bool /*elapsed*/,
                    bool /*wake*/) {
             (*titles)[id] = title;
             Log("Notification {} is due in {} s: {} - {}", id, seconds, title, content);
           });
  host.Add(kNotification, "cancelNoticfy", [titles](int id) {
    // extract takes the entry out as it finds it, so cancelling an id twice logs once, and an
    // unknown id logs nothing.
    if (const auto kept = titles->extract(id)) Log("Notification {} is cancelled: {}", id, kept.mapped());
  });
}

// Analytics methods that only write their arguments to the log.
template <class... Arguments>
void AddLogged(DesktopServices& host, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    host.Add(kAnalytics, name, [name](Arguments... arguments) {
      // Each argument is added with a space before it: "a" and 3 make " a 3", which follows the
      // method's name directly.
      std::string line;
      ((line += fmt::format(" {}", arguments)), ...);
      Log("Analytics: {}{}", name, line);
    });
  }
}

void AddAnalytics(DesktopServices& host) {
  // Each of these events comes in two forms, with two arguments and with four, so the same names
  // are added once for each.
  const auto level_events = {"AnalysisLevelStartEvent", "AnalysisLevelSuccessEvent", "AnalysisLevelFailedEvent"};
  AddLogged<String, String>(host, level_events);
  AddLogged<String, String, String, int>(host, level_events);
  AddLogged<bool>(host, {"setFBAnalyticActive", "setUmengAnalyticActive", "setAdjustAnalyticActive",
                         "setGAAnalyticActive", "setAnalysisDebug"});
  AddLogged<String>(host, {"SetDimensions01", "SetDimensions02", "SetDimensions03", "AnalyticParmsEventForGA",
                           "PerformanceAnalyticInit", "PerformanceAnalyticStart", "PerformanceAnalyticEnd"});
  AddLogged<String, int>(host, {"AnalysisSumEvent", "AnalyticSumParmsEventForGA", "SetCrashlyIntValue"});
  AddLogged<String, String>(host, {"AnalysisParmsEvent", "SetCrashlyStringValue"});
  AddLogged<String, String, int>(host, {"AnalysisSumParmsEvent", "PerformanceAnalyticStep"});
  AddLogged<String, float, String, String>(host, {"AnalyticResourceConsume", "AnalyticResourceProduct"});
  AddLogged<int>(host, {"AnalyticUserLevel"});
  AddLogged<int, int>(host, {"AnalyticCoinProduct"});
  AddLogged<String, int, double, int>(host, {"AnalyticPropReward"});
  AddLogged<String, int, double>(host, {"AnalyticPropBuy", "AnalyticPropUse"});
  AddLogged<String, int, String, String, String>(host, {"AnalyticBusinessEvent"});
  // Its argument is a token, which stays out of the log.
  host.Ignore<String>(kAnalytics, {"AnalyticEventForAdjust"});
}

void AddRemoteConfig(DesktopServices& host) {
  const HostSettings& settings = host.context().settings;
  const auto value = [&settings](String name) { return ValueOf(settings.remote_config, name); };
  host.Add(kCommon, "getOnlineParam", [&settings](String name) { return ValueOf(settings.online_params, name); });
  host.Ignore<bool>(kDatabase, {"InitRemoteConfig"});
  // The values are already in the settings, so the fetch reports success from within the call.
  host.Add(kDatabase, "FetchRemoteConfig", [] { Java::CallNative(kDatabase, "FetchRemoteConfigComplete", true); });
  // A value that a settings file set to null has been erased, so it does not exist here either.
  host.Add(kDatabase, "ExsitRemoteConfig", [&settings](String name) { return settings.remote_config.contains(name); });
  host.Add(kDatabase, "GetRemoteConfigString", value);
  // The number at the start of the text counts: "12" and "12abc" give 12, and "abc" gives 0.
  host.Add(kDatabase, "GetRemoteConfigInt",
           [value](String name) { return static_cast<int>(std::strtol(value(name).c_str(), nullptr, 10)); });
  // Only the exact text "true" is true, which is also how a JSON true is kept; "1" and "True" are
  // false.
  host.Add(kDatabase, "GetRemoteConfigBool", [value](String name) { return value(name) == "true"; });
  host.Add(kDatabase, "GetRemoteConfigFloat",
           [value](String name) { return std::strtof(value(name).c_str(), nullptr); });
}

}  // namespace

// The groups share no method name, so none replaces another's and their order is free.
void AddDeviceServices(DesktopServices& services) {
  AddDevice(services);
  AddSharing(services);
  AddNotifications(services);
  AddAnalytics(services);
  AddRemoteConfig(services);
}
