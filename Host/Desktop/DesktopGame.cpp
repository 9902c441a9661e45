/*
 * Runs the game's whole life on a desktop. Launch opens the save folder, the stage, the settings
 * and the platform services in that order, and then starts the application; any step that fails
 * goes through GiveUp, which tears down what was opened. After that Frame steps the stage, commits
 * the save and ticks the services, while the background calls and the services' covered signal
 * meet in UpdateLifeCycle. Close undoes it all and can be called more than once, as the destructor
 * calls it again.
 */
#include "Host/Desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>

#include "Classes/GameApplication.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/SystemLanguage.h"
#include "Engine/Files/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ShutDown.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Host/Desktop/ProcessLife.h"
#include "Host/Desktop/Sandbox/Sandbox.h"
#include "Host/Desktop/SaveFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path ResourcesBesideProgram() {
  // SDL hands over a string that must be freed, or null when it cannot tell; then the working
  // directory stands in.
  char* folder = SDL_GetBasePath();
  fs::path path = fs::path(folder ? folder : ".") / "resources";
  SDL_free(folder);
  return path;
}

EBackend BackendFor(EDisplayMode display) {
  if (display == EDisplayMode::kWindow) return EBackend::kWindow;
  return display == EDisplayMode::kOffscreen ? EBackend::kOffscreen : EBackend::kNull;
}

}  // namespace

std::string PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // SDL ends the list with an entry whose language is null, so an empty list and a failed call
  // both give "en". The text is copied before the one free that releases the whole list.
  std::string language = locales && locales->language ? locales->language : "en";
  SDL_free(locales);
  return language;
}

DesktopGame::DesktopGame(DesktopOptions options)
    : options_(std::move(options)), questions_(options_.display == EDisplayMode::kWindow) {
  if (options_.save_dir.empty()) options_.save_dir = SaveFolder::Default(options_.sandbox);
  if (options_.resource_dir.empty()) options_.resource_dir = ResourcesBesideProgram();
  std::error_code error;
  // Made absolute now, so that a later change of working directory does not move the folders.
  options_.save_dir = fs::absolute(options_.save_dir, error);
  options_.resource_dir = fs::absolute(options_.resource_dir, error);

  const auto set_covered = [this](bool covered) {
    is_covered_ = covered;
    UpdateLifeCycle();
  };
  services_ = std::make_unique<DesktopServices>(
      DesktopServices::Context{options_.save_dir, settings_, questions_, !questions_.use_dialogs(), set_covered});
}

DesktopGame::~DesktopGame() { Close(); }

bool DesktopGame::Launch() {
  SetLogToConsole(options_.verbose);
  if (std::error_code error; !fs::exists(options_.resource_dir / "data/config.json", error)) {
    return GiveUp(
        fmt::format("The game's resources are not in {}: build them with ./dev build, and start the "
                    "program where it was built.",
                    options_.resource_dir.string()));
  }
  if (!OpenSaveFolder()) return false;
  // The game says which buffers its window's context needs before the window opens.
  application_ = CreateGameApplication(options_.build);
  application_->SetContextAttributes();
  if (!OpenStage()) return false;
  // The folder did open, so a message left in it is a warning and not a reason to stop.
  if (!save_folder_->message().empty()) questions_.Warn(save_folder_->message());
  LoadSettings();
  if (!StartServices()) return false;

  SystemLanguage::Set(options_.language.empty() ? PreferredLanguage() : options_.language);
  // Set before OnLaunch, so that going to the background during the launch already reaches the
  // application. It is not cleared again: after a failure the missing application_ stops the same
  // checks.
  is_launching_ = true;
  if (!application_->OnLaunch()) {
    // What the launch wrote before it gave up is not for the save: the game may have refused that save.
    KeyValueStore::Shared().Abandon();
    std::string refusal = application_->refusal();
    return refusal.empty() ? GiveUp("The game could not start; its log may say why.") : Refuse(std::move(refusal));
  }
  // This comes before the first commit, so a failure here can still give up what the launch wrote.
  if (!save_folder_->KeepCopy(KeyValueStore::Shared())) {
    KeyValueStore::Shared().Abandon();
    return Refuse(save_folder_->message());
  }
  CommitSave();
  return true;
}

bool DesktopGame::GiveUp(std::string reason, bool in_dialog) {
  error_ = std::move(reason);
  // First: the dialog holds the game until it is answered.
  if (options_.console) fmt::print(options_.console, "{}\n", error_);
  if (in_dialog) questions_.Tell(error_);
  // With the application gone, Close runs no background hook and commits nothing. The false result
  // lets callers write their step, then || and GiveUp.
  application_.reset();
  Close();
  return false;
}

// For what keeps the game from its save: a player who started it from the desktop sees no console. The window is not
// open yet when the save folder refuses, and the dialog stands alone then.
bool DesktopGame::Refuse(std::string reason) { return GiveUp(std::move(reason), true); }

bool DesktopGame::OpenSaveFolder() {
  save_folder_ = std::make_unique<SaveFolder>(options_.save_dir);
  if (!save_folder_->Lock()) return Refuse(save_folder_->message());

  // Set once the folder is locked. A game refused at the lock therefore does not shut down the
  // process-wide engine, which another one may be using, while any later failure does.
  owns_engine_ = true;
  // The game plays on without a log file; only the console can say why.
  if (const auto fault = OpenLogFile(options_.save_dir / "brazelo.log"))
    fmt::print(stderr, "The game keeps no log file: {}.\n", *fault);
  Files::Shared().set_resource_root(options_.resource_dir);
  Files::Shared().set_writable_path(options_.save_dir);
  return save_folder_->OpenSave(KeyValueStore::Shared()) || Refuse(save_folder_->message());
}

bool DesktopGame::OpenStage() {
  // The output is chosen before the stage opens; without a window the game makes no sound.
  if (options_.display != EDisplayMode::kWindow) AudioEngine::set_output(EAudioOutput::kSilent);
  const WindowOptions window{.title = options_.sandbox ? "Brazelo (sandbox)" : "Brazelo",
                             .width = options_.width,
                             .height = options_.height,
                             .backend = BackendFor(options_.display),
                             .fullscreen = options_.fullscreen};
  return Stage::Shared().Open(window) ||
         GiveUp(fmt::format("No OpenGL ES 2 window can be opened ({}): start the game on a display, with Mesa's "
                            "GL drivers installed (libegl-mesa0, libgl1-mesa-dri).",
                            SDL_GetError()));
}

void DesktopGame::LoadSettings() {
  const auto merge = [this](const fs::path& file) {
    if (const auto fault = settings_.Merge(file))
      questions_.Warn(fmt::format("The settings in {} are ignored: {}", file.string(), *fault));
  };
  std::error_code error;
  if (const fs::path shipped = options_.resource_dir / "settings/offline.json";
      !options_.sandbox && fs::exists(shipped, error))
    merge(shipped);
  // A file named in the options replaces the save folder's own settings.json; the two are not
  // merged together. It is merged without a look whether it exists, and a fault becomes a warning.
  if (!options_.settings_file.empty()) {
    merge(options_.settings_file);
  } else if (const fs::path own = options_.save_dir / "settings.json"; fs::exists(own, error)) {
    merge(own);
  }

  PlatformSettings platform;
  // Without a window the built-in time sites are dropped first, so the game has just those that
  // the settings name. Settings that are absent leave the other defaults alone.
  if (options_.display != EDisplayMode::kWindow) platform.time_sites.clear();
  platform.time_sites = settings_.time_sites.value_or(platform.time_sites);
  platform.rank_database_address = settings_.rank_database_address.value_or(platform.rank_database_address);
  PlatformSettings::Shared() = platform;
}

bool DesktopGame::StartServices() {
  AddDeviceServices(*services_);
  AddOfflineServices(*services_);
  if (options_.sandbox) {
    sandbox_ = std::make_unique<Sandbox>(*services_);
    if (!sandbox_->Start())
      return GiveUp(fmt::format("The sandbox cannot open its file in {}.", options_.save_dir.string()));
  }
  PlatformInterface::RegisterNativeCallbacks();
  // The host is a plain pointer to what services_ owns, so Close has to take it back.
  Java::SetHost(services_.get());
  return true;
}

void DesktopGame::Frame(float seconds, bool draw) {
  if (!application_ || !is_launching_) return;
  // In the background the stage stands still, but the services go on ticking, and so a page that
  // covers the game can still finish and uncover it.
  if (!is_in_background_) Stage::Shared().Step(seconds, draw);
  CommitSave();
  services_->Tick(seconds);
}

void DesktopGame::EnterBackground() {
  is_hidden_ = true;
  UpdateLifeCycle();
}

void DesktopGame::EnterForeground() {
  is_hidden_ = false;
  UpdateLifeCycle();
}

void DesktopGame::UpdateLifeCycle() {
  // Hidden and covered count as one state, and the hooks run when that state changes. If a covered
  // game is hidden, then shown, nothing is called; OnEnterForeground comes when the cover goes
  // too.
  const bool is_away = is_hidden_ || is_covered_;
  if (!application_ || !is_launching_ || is_away == is_in_background_) return;
  is_in_background_ = is_away;
  if (is_away) {
    // Touches are cancelled before the hook, as their releases may not arrive while the game is
    // away.
    Input::Shared().CancelTouches();
    application_->OnEnterBackground();
  } else {
    application_->OnEnterForeground();
  }
  CommitSave();
}

void DesktopGame::CommitSave() {
  if (save_listener_) save_listener_();
  KeyValueStore& store = KeyValueStore::Shared();
  // Once an outage: the writer tries again by itself, and a save that lands ends it.
  if (store.Commit()) {
    has_warned_of_save_ = false;
    return;
  }
  if (std::exchange(has_warned_of_save_, true)) return;
  // Then there is no earlier save left unharmed either.
  std::error_code error;
  // The folder is tried first, because without it the file is missing too. An empty path means
  // that both are still there.
  const fs::path gone = !fs::is_directory(options_.save_dir, error)     ? options_.save_dir
                        : !fs::exists(save_folder_->save_path(), error) ? save_folder_->save_path()
                                                                        : fs::path();
  if (!gone.empty()) {
    questions_.Warn(
        fmt::format("The save {} {} is gone, so the game cannot be saved any more: nothing played from "
                    "now on will be kept.",
                    gone == options_.save_dir ? "folder" : "file", gone.string()));
    return;
  }
  questions_.Warn(fmt::format("The game cannot be saved in {}: {}.\nThe earlier save is unharmed.",
                              options_.save_dir.string(), store.error()));
}

void DesktopGame::WaitUntilSaved() {
  KeyValueStore::Shared().WaitUntilWritten();
  if (sandbox_) sandbox_->WaitUntilWritten();
}

bool DesktopGame::wants_to_quit() const {
  return services_->wants_to_quit() || Stage::Shared().quit_requested() || IsEndAsked();
}

void DesktopGame::Close() {
  // Shutting down saves nothing; the background hook does, also what an advert has paid since it last ran.
  if (application_ && is_launching_ && is_covered_) application_->OnEnterBackground();
  EnterBackground();
  // The last save is waited for, so that a player who quits as the disk fills still hears that it was not kept.
  if (application_ && !KeyValueStore::Shared().WaitUntilWritten()) CommitSave();
  // The application goes before the engine it runs on. The services are kept, so java_calls can
  // still be read after closing.
  application_.reset();
  if (std::exchange(owns_engine_, false)) {
    ShutDownEngine();
    Java::SetHost(nullptr);
  }
  sandbox_.reset();
  save_folder_.reset();
}

bool DesktopGame::ChooseNextAnswer(const std::string& request, const std::string& answer) {
  return questions_.Choose(request, answer);
}

const std::vector<JavaCallRecord>& DesktopGame::java_calls() const { return services_->calls(); }

int DesktopGame::CountJavaCalls(const std::string& method_name) const {
  // Calls are matched by method name alone, so methods of the same name in different classes are
  // counted together.
  return static_cast<int>(
      std::ranges::count_if(java_calls(), [&](const JavaCallRecord& call) { return call.method.name == method_name; }));
}

void DesktopGame::ClearJavaCalls() { services_->calls().clear(); }
