#pragma once

#include <fmt/core.h>

#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Enums/ELevelProgressType.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/GameMapView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Tests/Support/GameTest.h"

// A returning player on the first map, with no popup in the way.
class HubTest : public GameTest {
 protected:
  testing::AssertionResult BootToMap(std::string_view options = "--sandbox") {
    if (auto result = Play("include veteran"); !result) return result;
    if (auto result = Boot(options); !result) return result;
    return CloseGreetings();
  }

  // Enters the map afresh, so that it shows what a test did to the player's progress.
  testing::AssertionResult ReloadMap() {
    hub::Runtime().ClearEnterChapterInfo();
    hub::Screens().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
    Wait(1);
    return CloseGreetings();
  }

  testing::AssertionResult CloseGreetings() { return Play("include quiet_map"); }

  testing::AssertionResult OpenChapter(int id, EChapterInfoSubType page = EChapterInfoSubType::kLevels) {
    chapter_view().EnterChapterInfo(id, page, 0);
    return Play("expect enabled Panel_store/Image_level");
  }

  // Wins the levels' keys in order, opening level groups on the way but not after the last.
  static void Win(int chapter_id, int first, int last, bool celebrated = true) {
    for (int number = first; number <= last; ++number) {
      LevelInfo* level = chapter(chapter_id).GetLevelForID(number);
      if (level->IsLevelClose()) chapter(chapter_id).OpenChapterLevels();
      while (level->HasKey()) User().GetLevelList().PassLevel(level->cls_id(), level->next_progress(), 0, true);
      if (!celebrated) continue;
      level->TriggerNewGrade();
      level->TriggerGetKey();
    }
  }

  static void SetWallet(int coins, int gems) {
    User().GetEconomyList().set_user_economy({.coins = coins, .gems = gems});
    hud().RefreshCoin();
    hud().RefreshGem();
  }

  static void SpendAllEnergy() {
    while (player().ConsumeEnergy()) {
    }
    player().UpdateUIEnergyFromReal();
    hud().RefreshPlayerEnergy();
  }

  static WealthPackage wallet() { return User().GetEconomyList().user_economy(); }
  static PlayerInfo& player() { return User().GetPlayerInfo(); }
  static ChapterInfo& chapter(int id) { return *User().GetChapterList().chapter(id); }
  static GameChapterView& chapter_view() { return *hub::Views().GetChapterView(); }
  static GameMapView& map_view() { return *hub::Views().GetGameMapView(); }
  static FrameMenuView& hud() { return *hub::Views().GetMenuFrameView(); }

  // A continuation that counts its runs in `runs`.
  static engine::Callback Counting(int& runs) {
    return [&runs] { ++runs; };
  }
};

// A hub test that starts on the map.
class MapHubTest : public HubTest {
 protected:
  void SetUp() override { ASSERT_TRUE(BootToMap()); }
};
