#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Enums/EChapterPartyType.h"

class LevelInfo;

// Every chapter. It also knows what kind of chapter is being played, which decides whose kitchen the items belong to.
class ChapterList {
 public:
  ChapterList() = default;
  ChapterList(const ChapterList&) = delete;
  ChapterList& operator=(const ChapterList&) = delete;
  ~ChapterList() { Clear(); }

  bool Initialize();
  void Clear() { chapters_.Clear(); }
  void Tick(float seconds) {
    for (ChapterInfo* chapter : chapters()) chapter->Tick(seconds);
  }
  void ReadChapterInfo();
  void SaveChapterInfo() const;

  ChapterInfo* chapter(int id) const { return chapters_.Find(id); }
  const std::vector<ChapterInfo*>& chapters() const { return chapters_.all(); }

  void EnterLevel(int chapter_id, int level_id, bool update_index);
  void PassLevel(int chapter_id, int level_id, bool update_index);
  void ExitLevel() { party_type_ = EChapterPartyType::kMain; }
  // A chapter keeps nothing of a play that was failed or quit.
  void FailedLevel(int /*chapter_id*/, int /*level_id*/) {}
  void QuitLevel(int /*chapter_id*/, int /*level_id*/) {}

  EChapterPartyType enter_chapter_party_type() const { return party_type_; }
  void set_enter_chapter_party_type(EChapterPartyType type) { party_type_ = type; }
  bool is_enter_chapter_party5() const { return party_type_ == EChapterPartyType::kParty5; }
  bool is_enter_chapter_party9() const { return party_type_ == EChapterPartyType::kParty9; }
  bool is_enter_chapter_party5e() const { return party_type_ == EChapterPartyType::kParty5e; }

  bool InitialChapterLevelsOpen();
  bool CheckChaptersLevelsVerify();
  // Returns the seconds until the notification that it scheduled, or 0.
  long CheckDownloadNewChapterNotifycation() const;
  ChapterInfo* GetCurProgressChapter() const;
  ChapterInfo* GetCanOpenChapter() const;
  int GetLevelProgressCount() const;
  bool Is2ndChapterOpen() const;

  // Each returns whether a chapter task advanced.
  bool CheckAllChapterAchievement() const;
  bool CheckChapterAchievement(int id) const;
  bool CheckChapterItemLvAchievement() const;

  // Returns the experience of the levels passed.
  int ForcePassTilLevel(const LevelInfo& target);
  int GetAllPassLevelsExp() const;

 private:
  std::vector<ChapterInfo*> GetMainLineChapters() const;

  InfoMap<ChapterInfo> chapters_;
  EChapterPartyType party_type_ = EChapterPartyType::kMain;
};
