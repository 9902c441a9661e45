/*
 * Turns audio ids into files and passes the work on to the shared AudioManager, which answers for
 * switches, volumes and playback. Each call that takes an id first finds its row and checks the
 * kind, so an id that does not fit never reaches the player. The switches are also written to the
 * record store, and the constructor reads them back from there. Switching music on asks the screen
 * manager where the player is and takes the music from the current map or the selected chapter.
 */
#include "Classes/Implementary/GameAudio/GameAudioManager.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Audio/AudioManager.h"
#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Audio/AudioEngine.h"

namespace {

SharedInstance<GameAudioManager> instance;

AudioManager& Player() { return AudioManager::SharedAudioManager(); }

// The file of a row that has no sound.
constexpr std::string_view kNoSoundFile = "null";

// Null unless the row is of that type and has a sound.
const Audio* FindSound(EAudioId id, EAudioPlayType type) {
  const Audio* audio = AudioTbl::SharedAudioTbl().audio(id);
  // The null test has to stay first, as the other two read the row.
  return audio && audio->play_type() == type && audio->file() != kNoSoundFile ? audio : nullptr;
}

const Audio* FindMusic(EAudioId id) { return FindSound(id, EAudioPlayType::kMusic); }

const Audio* FindEffect(EAudioId id) { return FindSound(id, EAudioPlayType::kEffect); }

EAudioId MusicOfCurrentScreen() {
  const EGameScreenID screen = ScreenManager::SharedSceneManager().current_scene_id();
  // The map and decoration screens share the music of the current map, while the kitchen takes
  // that of the selected chapter. When there is no such map or chapter, the code falls through to
  // kNone, as for any other screen.
  if (screen == EGameScreenID::kGameMap || screen == EGameScreenID::kDecorate) {
    if (const MapInfo* map = User().GetMapList().GetCurMap()) return map->static_map().bgm_id();
  } else if (screen == EGameScreenID::kGamePlay) {
    if (const ChapterInfo* chapter = RuntimeInfo::SharedRuntimeInfo().GetSelectChapterInfo())
      return chapter->static_chapter().bgm_id();
  }
  return EAudioId::kNone;
}

}  // namespace

GameAudioManager& GameAudioManager::SharedGameAudioManager() { return instance.Get(); }

void GameAudioManager::PrugeGameAudioManager() {
  // Goes from the top layer down. This manager's destructor still calls the player, so the player
  // may be purged only after it, and the engine that does the sounding ends last.
  instance.Purge();
  AudioManager::PurgeAudioManager();
  engine::AudioEngine::End();
}

GameAudioManager::GameAudioManager() {
  RefreshRecordMusicState();
  Player().Start();
}

GameAudioManager::~GameAudioManager() { Player().End(); }

bool GameAudioManager::IsMusicOn() const { return Player().IsMusicOn(); }
bool GameAudioManager::IsEffectOn() const { return Player().IsEffectOn(); }
bool GameAudioManager::IsVibrateOn() const { return Player().IsVibrateOn(); }

void GameAudioManager::SetMusicOn(bool on, bool save, bool play) {
  Player().SetMusicOn(on);
  // Without `save` the record keeps the old value, and the next RefreshRecordMusicState brings it
  // back. That makes a temporary switch possible that leaves the stored choice alone.
  if (save) Common::SharedRecord().SetRecord(ERecordId::kMusicOn, on);
  if (on && play && !IsBgMusicPlaying()) PlayMusic(MusicOfCurrentScreen());
}

void GameAudioManager::SetEffectOn(bool on) {
  Player().SetEffectOn(on);
  // Unlike the music switch, this one is stored on each call; there is no temporary form.
  Common::SharedRecord().SetRecord(ERecordId::kEffectOn, on);
}

void GameAudioManager::SetVibrateOn(bool on) {
  Player().SetVibrateOn(on);
  Common::SharedRecord().SetRecord(ERecordId::kVibrateOn, on);
}

void GameAudioManager::RefreshRecordMusicState() {
  const GameRecordManager& records = Common::SharedRecord();
  // A switch without a record counts as on. The setters run with their defaults, so the value just
  // read is stored again, and switching music on here may also start the current screen's music.
  SetMusicOn(records.GetRecord(ERecordId::kMusicOn, true));
  SetEffectOn(records.GetRecord(ERecordId::kEffectOn, true));
  SetVibrateOn(records.GetRecord(ERecordId::kVibrateOn, true));
}

void GameAudioManager::PlayMusic(EAudioId id) {
  // An id that has no music leaves the current music running; silence has to be asked for with
  // StopMusic.
  if (const Audio* music = FindMusic(id)) Player().PlayMusic(music->GetFullFilePath(), music->is_loop());
}

void GameAudioManager::PlayEffect(EAudioId id, bool track) {
  if (const Audio* effect = FindEffect(id)) Player().PlayEffect(effect->GetFullFilePath(), effect->is_loop(), track);
}

// A loop does not run out by itself and has to be stopped by id later, which needs tracking; an
// effect that plays once can go untracked.
void GameAudioManager::PlayEffectAutoSaveLoop(EAudioId id) { PlayEffect(id, IsEffectLoop(id)); }

void GameAudioManager::StopEffect(EAudioId id) {
  if (const Audio* effect = FindEffect(id)) Player().StopEffect(effect->GetFullFilePath());
}

void GameAudioManager::StopLoopEffect(EAudioId id) {
  // An effect that does not loop is left to play out, so callers may pass an id without knowing
  // which sort it is.
  if (IsEffectLoop(id)) StopEffect(id);
}

bool GameAudioManager::IsEffectLoop(EAudioId id) const {
  // Music ids and rows without a sound find nothing here and so count as not looping.
  const Audio* effect = FindEffect(id);
  return effect && effect->is_loop();
}

void GameAudioManager::Preload(EAudioId id) {
  // A row has a single play type, so at most one of these two lines acts, and the caller need not
  // know whether the id is music or an effect.
  if (const Audio* music = FindMusic(id)) Player().PreloadMusic(music->GetFullFilePath());
  if (const Audio* effect = FindEffect(id)) Player().PreloadEffect(effect->GetFullFilePath());
}

void GameAudioManager::Unload(EAudioId id) {
  // Uses the same full path as Preload, so that the player is asked to drop exactly what it was
  // asked to load.
  if (const Audio* music = FindMusic(id)) Player().UnloadMisic(music->GetFullFilePath());
  if (const Audio* effect = FindEffect(id)) Player().UnloadEffect(effect->GetFullFilePath());
}

void GameAudioManager::StopAll() {
  StopMusic(true);
  StopAllEffect();
}

void GameAudioManager::StopMusic(bool release) { Player().StopMusic(release); }
void GameAudioManager::StopAllEffect() { Player().StopAllEffect(); }
void GameAudioManager::PauseAll() { Player().PauseAll(); }
void GameAudioManager::ResumeAll() { Player().ResumeAll(); }
void GameAudioManager::PauseBGM() { Player().PauseBGM(); }
void GameAudioManager::ResumeBGM() { Player().ResumeBGM(); }
bool GameAudioManager::ExistBgMusic() const { return Player().ExistMusic(); }
bool GameAudioManager::IsBgMusicPlaying() const { return Player().IsMusicPlaying(); }

void GameAudioManager::SetBgMusicVolume(float volume) { Player().SetBgMusicVolume(volume); }
float GameAudioManager::GetBgMusicVolume() const { return Player().GetBgMusicVolume(); }
void GameAudioManager::SetEffectVolume(float volume) { Player().SetEffectVolume(volume); }
float GameAudioManager::GetEffectVolume() const { return Player().GetEffectVolume(); }
// A volume of 0.5 reads as 50 while music is on and as 0 while it is off. GetBgMusicVolume does
// not look at the switch, so use that one for the volume itself.
float GameAudioManager::GetBgMusicVilumePercent() const { return IsMusicOn() ? GetBgMusicVolume() * 100 : 0; }
float GameAudioManager::GetEffectVilumePercent() const { return IsEffectOn() ? GetEffectVolume() * 100 : 0; }
