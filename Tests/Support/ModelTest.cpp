/*
 * Brings up the player model by hand and drives it through level wins. Start writes the remote
 * values between the caller's steps and the launch, then hands over to Restart, which clears a
 * loaded user and initializes it again in stages. Win and WinAll then work on the level list of
 * that shared user.
 */
#include "Tests/Support/ModelTest.h"

#include <fmt/format.h>

#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/ConfigManager.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"

void ModelTest::Start(std::string_view steps, std::string_view online) {
  ASSERT_TRUE(Play(steps));
  // Doubled braces are literal ones: an online of "a": 1 gives {"online_params": {"a": 1}}, and an
  // empty one gives an empty object.
  WriteFile("settings.json", fmt::format(R"({{"online_params": {{{}}}}})", online));
  ASSERT_TRUE(Play("launch"));
  Restart();
}

void ModelTest::Restart(std::string_view steps) {
  if (User().is_loaded()) User().Clear();
  ASSERT_TRUE(Play(steps));
  User().CheckVersionUpdate();
  if (!are_tables_loaded_) ConfigManager::SharedConfigManager().LoadAreaOnline();
  User().InitializeGrowth({});
  // The flag is set only here, after the check above has read it, so both loads run on the first
  // call alone.
  if (!std::exchange(are_tables_loaded_, true)) ConfigManager::SharedConfigManager().LoadGame(User().cur_langue_id());
  ASSERT_TRUE(User().InitializeGame({}));
  User().GetMapList().GoCurMap();
}

std::string ModelTest::WriteFile(const std::string& name, std::string_view text) {
  const std::string path = save_dir() / name;
  // ASSERT_TRUE needs a void function, so a failed write is reported but the path is still
  // returned.
  EXPECT_TRUE(engine::Files::Write(path, text));
  return path;
}

std::string ModelTest::Stored(ERecordId record) { return Common::SharedRecord().GetRecord(record, ""); }
void ModelTest::Store(ERecordId record, const std::string& text) { Common::SharedRecord().SetRecord(record, text); }

std::string ModelTest::StampAgo(int seconds) {
  const std::tm time = engine::Clock::LocalTime(engine::Clock::Now() - seconds);
  // The day of the year counts from zero: 1 February 2024 at 09:05:07 gives 2024031090507.
  return fmt::format("{}{:03}{:02}{:02}{:02}", time.tm_year + 1900, time.tm_yday, time.tm_hour, time.tm_min,
                     time.tm_sec);
}

void ModelTest::Win(int level_cls_id) {
  LevelList& levels = User().GetLevelList();
  const ELevelProgressType grade = levels.level(level_cls_id)->next_progress();
  ASSERT_TRUE(levels.EnterLevel(level_cls_id, grade, true)) << "level " << level_cls_id;
  levels.PassLevel(level_cls_id, grade, 100, true);
  levels.ExitLevel();
}

void ModelTest::WinAll(int first_cls_id, int last_cls_id) {
  for (int id = first_cls_id; id <= last_cls_id; ++id) {
    const LevelInfo* level = User().GetLevelList().level(id);
    level->GetChapterInfo()->OpenChapter(true);
    if (level->IsLevelClose()) level->GetChapterInfo()->OpenChapterLevels();
    do {
      // A failed assertion leaves only Win, so the loop must check for it or it could repeat
      // forever on a level that can't be entered.
      Win(id);
    } while (level->HasKey() && !HasFatalFailure());
  }
}
