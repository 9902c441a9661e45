/*
 * Feeds the static-data tables small JSON texts and checks what reaches their records. A load goes
 * from a file, or from an online parameter, through the row checks into records that the table
 * looks up by ID; level rows are then patched by remote overlays unless debugging is on. Several
 * tests go through shared singletons such as the configuration manager and the level table, so
 * each step starts from the rows, catalogue or remote values that the step before it left.
 */
#include <rapidjson/document.h>

#include "Classes/Implementary/Data/ConfigManager.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Static/AudioTbl.h"
#include "Classes/Implementary/Data/Static/ConfigTbl.h"
#include "Classes/Implementary/Data/Static/ConstantTbl.h"
#include "Classes/Implementary/Data/Static/DaySignTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAreaTbl.h"
#include "Classes/Implementary/Data/Static/LanguesTbl.h"
#include "Classes/Implementary/Data/Static/LostOrderTbl.h"
#include "Classes/Implementary/Data/Static/LostRecordTbl.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Implementary/Data/Static/RedeemGiftTbl.h"
#include "Classes/Implementary/Data/Static/RoleCharacterTbl.h"
#include "Classes/Implementary/Data/Static/StaticDecorateTbl.h"
#include "Classes/Implementary/Data/Static/StaticEconomyTbl.h"
#include "Classes/Implementary/Data/Static/StaticGoodTbl.h"
#include "Classes/Implementary/Data/Static/StaticLevelTbl.h"
#include "Classes/Implementary/Data/Static/StaticMachineTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticShopTbl.h"
#include "Engine/Files/Files.h"
#include "Tests/Support/DataTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TableTest = DataTest;

constexpr const char* kLevel5 = "[{'ID': 5, 'Incomes': '{1,2,3}', 'Limit': '{9,9,9}', 'WaitingTime': '{20,20,20}'}]";

// Rows are numbered from 1 in the log. Rows 1 and 2 both load and share ID 1, so one record
// remains; row 3 lacks RewardID, row 4 has a text for a number, row 5 a fractional ID, row 6 is no
// object and row 7 is empty. The unknown Note column and the changed column order in row 2 do no
// harm.
TEST_F(TableTest, ABadRowIsNamedAndSkipped) {
  DaySignTbl table;
  const std::string path = File(R"([
    {'ID': 1, 'NameID': 1, 'RewardID': 1}, {'RewardID': 2, 'Note': [], 'NameID': 1, 'ID': 1},
    {'ID': 2, 'NameID': 1}, {'ID': 3, 'NameID': '1', 'RewardID': 1}, {'ID': 4.5, 'NameID': 1, 'RewardID': 1}, 7, {}])");
  EXPECT_TRUE(table.Load(path));
  EXPECT_EQ(table.days_sign_size(), 1);
  EXPECT_EQ(table.day_sign(1)->reward_id(), 2) << "the later row wins";
  EXPECT_THAT(log_.TakeComplaints(),
              testing::AllOf(HasSubstr(path + ": row 3 "), HasSubstr("\"RewardID\""), HasSubstr("row 7 ")));
}

TEST_F(TableTest, ARowIsMadeByItsRecordsFactoryAndKeptByTheTableAlone) {
  const engine::RefPtr<StaticGood> made = StaticGood::Create(4);
  EXPECT_EQ(made->cls_id(), 4);
  EXPECT_EQ(made->reference_count(), 2) << "the pool gives up its count at the end of the frame";
  DaySignTbl table;
  ASSERT_TRUE(table.Load(File("[{'ID': 1, 'NameID': 1, 'RewardID': 1}]")));
  // One count is the table's and the other the pool's, so draining the pool must leave exactly 1;
  // a table that kept no count of its own would lose the record there.
  EXPECT_EQ(table.day_sign(1)->reference_count(), 2);
  engine::DrainAutoreleasePool();
  EXPECT_EQ(table.day_sign(1)->reference_count(), 1);
}

// A loader may set a row's cells in one chain, through any kind of record.
TEST_F(TableTest, ARecordsSettersChain) {
  const engine::RefPtr<Audio> audio = Audio::Create(EAudioId::kNone);
  EXPECT_TRUE(audio->set_name("tap").set_file("tap_01").set_is_loop(true).is_loop());
  EXPECT_EQ(audio->file(), "tap_01");
  const engine::RefPtr<StaticEconomy> economy = StaticEconomy::Create(EGameEconomyId{});
  EXPECT_EQ(economy->set_consume_coin(3).set_produce_gem(4).consume_coin(), 3);
  const engine::RefPtr<StaticMachine> machine = StaticMachine::Create(1);
  EXPECT_EQ(machine->set_keep_time(9).set_sub_type(EMachineSubType{}).keep_time(), 9);
  EXPECT_EQ(machine->set_chapter_id(2).chapter_id(), 2) << "also the setters that kitchen items share";
}

TEST_F(TableTest, AFailedLoadChangesNothingAndCanBeRetried) {
  DaySignTbl table;
  // This row must survive the four failed loads that follow. With the row of the last load it
  // makes the final size of 2, so a load adds to the rows already there.
  EXPECT_TRUE(table.Load(File("[{'ID': 1, 'NameID': 1, 'RewardID': 1}]")));
  EXPECT_FALSE(table.Load("missing.json"));
  EXPECT_FALSE(table.Load(File("")));
  EXPECT_FALSE(table.Load(File("[{")));
  // As an editor's file, read back from where the player can change it, may be.
  EXPECT_FALSE(table.Load(File(std::string(100000, '[') + std::string(100000, ']'))));
  // An object at the root is a readable document without rows: it succeeds and adds nothing.
  EXPECT_TRUE(table.Load(File("{'ID': 3}")));
  EXPECT_TRUE(table.Load(File("[{'ID': 2, 'NameID': 1, 'RewardID': 1}]")));
  EXPECT_EQ(table.days_sign_size(), 2);
}

TEST_F(TableTest, ADocumentIsEditedInPlaceAndSavedOnOneLine) {
  StaticData data;
  const std::string path = scratch_.path() / "saved.json";
  EXPECT_FALSE(data.SaveJson(path));
  ASSERT_TRUE(data.CreateJson() && data.ParseJsonForData(R"([3, {"ID": "2"}, {"ID": 2, "A": 0, "B": ""}])"));
  EXPECT_FALSE(data.CreateJson());
  // The search passes over the bare 3 and the row whose ID is the text "2", and finds the numeric
  // ID 2. An edit may change a cell's type: A goes from a number to a text, B from a text to a
  // number.
  EXPECT_TRUE(data.ModifyDataForID(2, "A", "{1}"));
  EXPECT_TRUE(data.ModifyDataForID(2, "B", 7));
  // A column the row lacks is not added, and the edit still answers true; a row that is not there answers false.
  EXPECT_TRUE(data.ModifyDataForID(2, "C", 1));
  EXPECT_FALSE(data.ModifyDataForID(9, "A", 1));
  rapidjson::Value& not_a_row = (*data.doc())[0];
  EXPECT_FALSE(data.ModifyMemberData(not_a_row, "ID", StaticData::EJsonType::kNumber, "1"));
  ASSERT_TRUE(data.SaveJson(path));
  EXPECT_EQ(engine::Files::Shared().Read(path), R"([3,{"ID":"2"},{"ID":2,"A":"{1}","B":7}])");
  EXPECT_FALSE(data.SaveJson(path + "/below_a_file.json"));
  EXPECT_TRUE(StaticData::CreateDirectory(scratch_.path()));
  EXPECT_FALSE(StaticData::CreateDirectory(path));

  // A row held outside any open document cannot take a text: the edit says so and leaves the row as it was.
  ASSERT_TRUE(data.DestroyJson());
  rapidjson::Document detached;
  detached.Parse(R"({"A": 1})");
  EXPECT_FALSE(data.ModifyMemberData(detached, "A", StaticData::EJsonType::kString, "two"));
  EXPECT_EQ(detached["A"].GetInt(), 1);
}

TEST_F(TableTest, AStageStopsAtItsFirstFailureAndMayRunAgain) {
  ConfigManager& manager = ConfigManager::SharedConfigManager();
  // Replaces catalogue entries so that one names a file that does not exist, which makes LoadGame
  // stop partway: shop items are loaded before that point, levels are not.
  ASSERT_TRUE(ConfigTbl::SharedConfigTbl().Load(File("[{'ID': 28, 'File': 'nowhere.json'}, {'ID': 58, 'File': ''}]")));
  EXPECT_FALSE(manager.LoadGame(1));
  EXPECT_TRUE(log_.Saw("----------LoadGame------------false"));
  EXPECT_GT(StaticShopTbl::SharedStaticShopTbl().static_shopitems_size(), 0);
  EXPECT_EQ(StaticLevelTbl::SharedStaticLevelTbl().static_levels_size(), 0);

  ASSERT_TRUE(manager.LoadConfig() && manager.LoadGame(1));
  EXPECT_GT(StaticMapTbl::SharedStaticMapTbl().static_maps_size(), 0);
  // The catalogue names these, but no stage loads them.
  EXPECT_EQ(RoleCharacterTbl::SharedRoleCharacterTbl().static_roles_characters_size(), 0);
  EXPECT_EQ(StaticDecorateTbl::SharedStaticDecorateTbl().static_decorate_tbl_size(), 0);
  EXPECT_TRUE(StaticGoodTbl::SharedStaticGoodTbl().static_goods().empty());
  EXPECT_TRUE(StaticMonsterTbl::SharedStaticMonsterTbl().static_monsters().empty());
  const StaticPropTbl& props = StaticPropTbl::SharedStaticPropTbl();
  EXPECT_TRUE(props.static_props().empty() && props.static_handler_props().empty() &&
              props.static_dressup_props().empty());
  const size_t maps = StaticMapTbl::SharedStaticMapTbl().static_maps_size();
  EXPECT_TRUE(manager.LoadGame(1)) << "a second call loads nothing";
  EXPECT_EQ(StaticMapTbl::SharedStaticMapTbl().static_maps_size(), maps);
  // Clear empties the tables and also forgets which stages have run. Without the second part the
  // last LoadGame below would answer true and leave the maps empty.
  manager.Clear();
  EXPECT_EQ(StaticMapTbl::SharedStaticMapTbl().static_maps_size(), 0);
  EXPECT_EQ(ConstantTbl::SharedConstantTbl().constant_value(EConstantID::kCoinsPerGem), 0);

  // The Java app may launch the game again in the same process: its tables must come back.
  ASSERT_TRUE(manager.LoadConfig() && manager.LoadGame(1));
  EXPECT_EQ(StaticMapTbl::SharedStaticMapTbl().static_maps_size(), maps);
}

TEST_F(TableTest, TextsFollowTheLanguageAndTakeTheirValues) {
  GameStringTbl& texts = GameStringTbl::SharedGameStringTbl();
  const std::string file = File("[{'ID': 1, 'Text': '# of ^/#', 'IsFit': 0}]");
  const EStringId id{1};
  ASSERT_TRUE(texts.Load(file, 0));
  EXPECT_EQ(texts.game_string(id), nullptr) << "no language is the one there is at first";
  // A language that the table does not offer reads the file it is given.
  constexpr int kUnlisted = 9;
  ASSERT_TRUE(texts.Load(file, kUnlisted));
  // Every # takes the first value and ^ the second, so "# of ^/#" becomes "5 of 7/5". The slash is
  // left alone here, whereas str_line_feed turns it into a line break.
  EXPECT_EQ(texts.sign2_str(id, 5, 7, "#", "^"), "5 of 7/5");
  EXPECT_EQ(texts.str_line_feed(id), "# of ^\n#");
  EXPECT_EQ(texts.str_without_sign(id, "#"), " of ^/#");
  EXPECT_EQ(texts.sign_str(EStringId{2}, 1, "#"), "");

  EXPECT_FALSE(texts.ChangeLangue(2)) << "not offered";
  ASSERT_TRUE(texts.ChangeLangue(0));
  // Shows two units and drops what is smaller: 3661 seconds is 1 hour, 1 minute and 1 second and
  // loses the second; 259200 is exactly 3 days of 86400 seconds. Below a minute, the minutes still
  // appear as 00.
  EXPECT_EQ(texts.time_str(45), "00m45s");
  EXPECT_EQ(texts.time_str(3661), "01h01m");
  EXPECT_EQ(texts.time_str(259200), "03d00h");

  const LanguesTbl& languages = LanguesTbl::SharedLanguesTbl();
  EXPECT_FALSE(languages.IsLangueMoneySymbolFront("EUR"));
  EXPECT_EQ(languages.GetLangueMoneySymbol("XXX"), "$");
}

TEST_F(TableTest, OnlineValuesComeFromTheRemoteConfigurationFirst) {
  OnlineParamTbl& params = OnlineParamTbl::SharedOnlineParamTbl();
  const auto id = EOnlineParamId::kRateFirstLevels;
  EXPECT_EQ(params.GetIntOr(id, -5), -5);
  java_.On("getOnlineParam", [](auto&) { return std::string("12"); });
  EXPECT_EQ(params.GetIntOr(id, -5), 12);
  // The flag is inverted: Java answers 12 for it as for everything else, and a value other than 0
  // reads as false.
  EXPECT_FALSE(params.GetOnlineParamBool(EOnlineParamId::kSubscriberRewardWithoutNetTime)) << "only 0 is true";
  SetRemote("rate_first_levels", "30");
  EXPECT_EQ(params.GetIntOr(id, -5), 30);
  EXPECT_EQ(params.GetOnlineParamStr(id), "");

  ASSERT_TRUE(params.Load(File("[{'ID': 8, 'Name': 'rate_first_levels', 'SubType': 1, 'IsRead': 1}]")));
  EXPECT_EQ(params.GetIntOr(id, -5), -5);
}

TEST_F(TableTest, OverlaysPatchLevelsAndTheAreasWins) {
  // Overlay row 3 has a number where Appear needs a list in text, so it is logged and dropped
  // whole: its Limit of {} does not clear the {90,80,70} from row 1. Row 2 names level 6, which
  // the base table lacks, and adds no level.
  log_.Allow("level_overlay: row 3");
  SetRemote(
      "level_overlay",
      "[{'ID': 5, 'Limit': '{90,80,70}', 'WaitingTime': '{1}'}, {'ID': 6}, {'ID': 5, 'Limit': '{}', 'Appear': 4}]");
  SetRemote("area_level_overlay", "[{'ID': 5, 'WaitingTime': '{2}'}]");
  // With no area loaded, a lookup that fell back to parameter 0 would find this one; its Appear of
  // {7} must not reach the level.
  ASSERT_TRUE(OnlineParamTbl::SharedOnlineParamTbl().Load(
      File("[{'ID': 0, 'Name': 'no_overlay', 'SubType': 4, 'IsRead': 0}]")));
  SetRemote("no_overlay", "[{'ID': 5, 'Appear': '{7}'}]");
  StaticLevelTbl& levels = StaticLevelTbl::SharedStaticLevelTbl();
  ASSERT_TRUE(levels.Load(File(kLevel5)));
  EXPECT_EQ(levels.static_levels_size(), 1);
  EXPECT_THAT(levels.static_level(5)->appears(), testing::IsEmpty()) << "no area, no second overlay";
  EXPECT_THAT(levels.static_level(5)->levels_limit(), ElementsAre(90, 80, 70)) << "the bad row changes nothing";
  EXPECT_THAT(levels.static_level(5)->levels_waiting_time(), ElementsAre(1));
  EXPECT_EQ(levels.static_level(5)->waiting_time(ELevelProgressType::kGrade3), 0) << "never read outside the list";

  ASSERT_TRUE(GrowthAreaTbl::SharedGrowthAreaTbl().Load(
      File("[{'ID': 1, 'AreaCode': '', 'ActivationGroupType': 0, 'RevenueGroupType': 0, 'ReferralGroupType': 0, "
           "'LevelConfigGroupType': 1}]")));
  // The load starts again from the base row. With an area present its overlay is applied after
  // level_overlay, so WaitingTime goes from {20,20,20} through {1} to {2}.
  ASSERT_TRUE(levels.Load(File(kLevel5)));
  EXPECT_THAT(levels.static_level(5)->levels_waiting_time(), ElementsAre(2));
  EXPECT_EQ(levels.doc(), nullptr);

  User().set_is_debug(true);
  ASSERT_TRUE(levels.Load(File(kLevel5)));
  EXPECT_THAT(levels.static_level(5)->levels_limit(), ElementsAre(9, 9, 9));
}

TEST_F(TableTest, TheEditingModeKeepsTheDocumentAndPrefersTheSavedFile) {
  java_.On("getSDCardPath",
           [this](auto& call) { return std::string(scratch_.path() / std::get<std::string>(call[0])); });
  User().set_is_edit(true);
  StaticLevelTbl& levels = StaticLevelTbl::SharedStaticLevelTbl();
  ASSERT_TRUE(levels.Load(File(kLevel5)));
  // Works on the document that the editing mode keeps open after Load. The second load is given
  // the {9,9,9} file again, yet reads the saved one with {4,5,6}.
  levels.ModifyDataForID(5, "Limit", "{4,5,6}");
  ASSERT_TRUE(levels.SaveJson(StaticLevelTbl::GetEditorLevelCondigPath()));
  ASSERT_TRUE(levels.Load(File(kLevel5)));
  EXPECT_THAT(levels.static_level(5)->levels_limit(), ElementsAre(4, 5, 6));
}

TEST_F(TableTest, SupportTablesComeFromOnlineParameters) {
  RedeemGiftTbl gifts;
  EXPECT_FALSE(gifts.Load());
  SetRemote("redeem_gifts",
            "[{'ID': 3, 'Email': 'a@b', 'RewardIds': '{7}'}, {'ID': 1, 'Email': 'a@b', 'RewardIds': '{8}'}]");
  ASSERT_TRUE(gifts.Load());
  std::vector<const RedeemGift*> owed;
  // Addresses are compared with case, so A@b finds nothing. The gifts come back by ascending ID, 1
  // before 3, although the parameter lists 3 first.
  EXPECT_FALSE(gifts.GetRedeemGiftsForEmail("A@b", owed));
  EXPECT_TRUE(gifts.GetRedeemGiftsForEmail("a@b", owed));
  EXPECT_THAT(owed, ElementsAre(gifts.redeem_gift(1), gifts.redeem_gift(3)));

  SetRemote("lost_orders", std::string(100000, '['));
  EXPECT_FALSE(LostOrderTbl().Load());

  LostRecordTbl records;
  const std::string rest = ", 'UID': 'u', 'LevelProgress': 1, 'CurCoin': 1, 'CurGem': 1}";
  SetRemote("lost_records", "[{'ID': 1, 'Version': 5" + rest + ", {'ID': 2, 'Version': 3" + rest + "]");
  ASSERT_TRUE(records.Load());
  // The second argument caps the version and the list names versions to leave out. Under 4 only
  // version 3 fits; under 6 with 3 left out, version 5 remains; with both left out there is
  // nothing.
  EXPECT_EQ(records.CheckLostRecord("u", 4, {}), records.lost_record(2));
  EXPECT_EQ(records.CheckLostRecord("u", 6, {3}), records.lost_record(1));
  EXPECT_EQ(records.CheckLostRecord("u", 6, {3, 5}), nullptr);
  // An empty array empties this table, whereas DaySignTbl above keeps its earlier rows on a new
  // load.
  SetRemote("lost_records", "[]");
  ASSERT_TRUE(records.Load());
  EXPECT_EQ(records.lost_records_size(), 0);
}

}  // namespace
