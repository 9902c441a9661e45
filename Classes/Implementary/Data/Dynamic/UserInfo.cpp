/*
 * Brings the player model up, runs it and empties it again. Start-up has two steps:
 * InitializeGrowth fills the growth lists and counts the launch, then InitializeGame reads the
 * remaining records and lists and marks the model loaded. From then on Tick passes frame time to
 * the timed lists, and callers reach each list through its getter. Clear empties the lists and
 * resets the run state behind is_loaded(), which lets InitializeGame work again. The SDK start
 * runs beside this and gets its answers through callbacks.
 */
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/AchievementList.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DaySignList.h"
#include "Classes/Implementary/Data/Dynamic/Events/DayWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ConditionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Growth/LabelList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/ParamList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SampleList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/SolutionList.h"
#include "Classes/Implementary/Data/Dynamic/Growth/StrategyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/BaseFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/DecorateList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/GoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MachineList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MainFoodList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RandomList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/RoleList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/VipDaySignInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterWorkList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/PurchaseList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/Shop/ShopItemList.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthAdjustAttributeTbl.h"
#include "Classes/Implementary/Data/Static/Growth/GrowthSampleTbl.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Shared/Tools/Platform/AdsController.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"

// Built in this order and destroyed in the reverse.
struct UserInfo::Lists {
  // The order of these members settles construction and destruction only. Loading follows the
  // argument order in InitializeGrowth and InitializeLists: purchases, for instance, stands near
  // the end here but is the first list that InitializeGame loads.
  PlayerInfo player;
  RoleList roles;
  PropList props;
  MonsterList monsters;
  GoodList goods;
  EconomyList economy;
  ShopItemList shop_items;
  RandomList randoms;
  LevelList levels;
  ChapterList chapters;
  DecorateList decorations;
  DayWorkList day_works;
  AchievementList achievements;
  BaseFoodList base_foods;
  MachineList machines;
  MainFoodList main_foods;
  ChapterWorkList chapter_works;
  MapList maps;
  DaySignList day_signs;
  VipDaySignInfo vip_day_sign;
  FunctionPropList function_props;
  // From here to solutions are the growth lists, which InitializeGrowth fills before any of the
  // others.
  ParamList params;
  FeatureList features;
  LabelList labels;
  SampleList samples;
  StrategyList strategies;
  ConditionList conditions;
  SolutionList solutions;
  PurchaseList purchases;
  ActivityList activities;
  RewardList rewards;
  RankPlayerList rank_players;
};

namespace {

// The comma fold runs the calls strictly from left to right, so the argument order is the load
// order: passing (a, b) finishes a.Initialize() before b.Initialize() starts. Results are
// discarded. Lists here is a parameter pack, not UserInfo::Lists.
template <typename... Lists>
void InitializeInOrder(Lists&... lists) {
  (lists.Initialize(), ...);
}

template <typename... Lists>
void ClearInOrder(Lists&... lists) {
  (lists.Clear(), ...);
}

}  // namespace

// The lists exist, still unfilled, as soon as the model does, so the getters have something to
// return before either start-up step. Constructor and destructor are defined here because Lists is
// an incomplete type in the header.
UserInfo::UserInfo() : lists_(std::make_unique<Lists>()) {}
// The body runs before the members are destroyed, so Clear can still use lists_ and run_.
UserInfo::~UserInfo() { Clear(); }

// Built on the first call. The list constructors run inside that first call, so none of them may
// call User(): entering the initialization of a local static again is undefined behaviour.
UserInfo& UserInfo::SharedUserInfo() {
  static UserInfo user;
  return user;
}

bool UserInfo::InitializeGrowth(const Progress& /*progress*/) {
  ReadUsrGameInfo();
  const std::string area_code = Common::SharedPlatform().GetAreaCode();
  // An empty answer from the platform keeps the code already held. The group flag below uses the
  // kept code, while the developer log shows the raw answer, which may be empty.
  if (!area_code.empty()) user_area_code_ = area_code;
  GrowthSampleTbl::SharedGrowthSampleTbl().SetGrowthGroupFlag(user_area_code_);
  WriteDevLogInfo("user_area_code", area_code);

  Lists& all = *lists_;
  InitializeInOrder(all.conditions, all.solutions, all.params, all.features, all.strategies, all.labels, all.samples);
  // The launch is counted once the growth lists are filled and before GameLogin, so whatever
  // GameLogin runs already sees the new day counters.
  CheckUsrGameInfo();
  all.strategies.GameLogin();
  all.samples.CheckSamples();
  all.strategies.CheckAllStrategyTags();
  return true;
}

bool UserInfo::InitializeGame(const Progress& /*progress*/) {
  // Only Clear sets the flag back, so a restart is Clear, InitializeGrowth, InitializeGame. The
  // growth step is needed again because Clear empties its lists and the login counters too.
  if (run_.is_loaded) return false;
  engine::Log("----c++-----UserInfo::Initialize---begin");
  ReadFirebaseUsrInfo();
  ReadPassTutorIds();
  InitializeLists();
  ResetNotification();

  ReadRateInfo();
  ReadRatePopLevels();
  ReadFacebookRewardInfo();
  InitialVideoAdOnlineParam();
  ReadRemoveAdsInfo();
  ReadNoAdsInfo();
  ReadShowDaysAboutSubcribeMenu();
  ReadRecoverRecordInfos();

  RuntimeInfo::SharedRuntimeInfo().Initialize();
  // Reading the player has charged for it.
  ResetGameUnfinishedLevelDate();
  // Set near the end, so is_loaded() still answers false to code called by the reads above.
  run_.is_loaded = true;
  engine::Log("----c++-----UserInfo::Initialize---end");
  return true;
}

// Each list reads only those before it.
void UserInfo::InitializeLists() {
  Lists& all = *lists_;
  InitializeInOrder(all.purchases, all.economy, all.rewards, all.shop_items, all.player, all.chapters, all.maps,
                    all.levels);
  // Runs when chapters, maps and levels are in place but roles and props are not, so it must not
  // depend on those two.
  all.maps.CheckMapKeys();
  InitializeInOrder(all.roles, all.props);
  all.props.Check();
  InitializeInOrder(all.monsters, all.goods, all.decorations, all.randoms, all.achievements, all.base_foods,
                    all.machines, all.main_foods, all.chapter_works, all.day_works, all.day_signs, all.vip_day_sign,
                    all.function_props, all.rank_players, all.activities);
  // Kept after the whole batch because activities load later than rank_players.
  all.rank_players.CheckUserRanking();
}

// Does not look at is_loaded(). The lists tick in this fixed order, each with the same seconds.
void UserInfo::Tick(float seconds) {
  lists_->economy.Tick(seconds);
  lists_->player.Tick(seconds);
  lists_->decorations.Tick(seconds);
  lists_->maps.Tick(seconds);
  lists_->strategies.Tick(seconds);
  lists_->activities.Tick(seconds);
  lists_->chapters.Tick(seconds);
  lists_->day_works.Tick(seconds);
  lists_->rank_players.Tick(seconds);
}

// Empties the lists but keeps the objects, so references from the getters stay valid.
void UserInfo::Clear() {
  Lists& all = *lists_;
  ClearInOrder(all.player, all.roles, all.props, all.monsters, all.goods, all.decorations, all.economy, all.shop_items,
               all.randoms, all.levels, all.chapters, all.day_works, all.achievements, all.base_foods, all.machines,
               all.main_foods, all.chapter_works, all.maps, all.day_signs, all.params, all.features, all.labels,
               all.samples, all.strategies, all.conditions, all.solutions, all.function_props, all.purchases,
               all.activities, all.rewards, all.rank_players);
  // The entities go now, not at the end of the frame.
  engine::DrainAutoreleasePool();
  // Reset after the lists, whose Clear can therefore still read the old run state. Values outside
  // run_, such as language, version and SDK state, survive.
  run_ = {};
  // The one developer switch that Clear turns off; the others keep their values.
  dev_.is_no_ad = false;
}

void UserInfo::GameBegin() {
  run_.game_begin_date = Utils::getSystemTimeFormatForDay();
  // Starts the level time at zero, so that GameEnd reports this run alone.
  lists_->levels.set_game_level_duration(0);
}

// Needs GameBegin first, since both values count from it. The begin date is kept, so IsGameBegin()
// stays true until Clear.
void UserInfo::GameEnd() {
  CollectFeature(EGrowthFeatureId::kGameEnd,
                 {{EGrowthParamId::kRunMinutes, Utils::getMinutesDistanceDate(run_.game_begin_date)},
                  {EGrowthParamId::kRunLevelTime, lists_->levels.game_level_duration()}});
}

void UserInfo::InitSDK() {
  // Set before the request goes out: if the callback ran at once, setting it later would overwrite
  // the result with kWaiting.
  sdk_init_state_ = ERequest::kWaiting;
  const auto on_done = [this](bool success) {
    sdk_init_state_ = success ? ERequest::kSucceeded : ERequest::kFailed;
    // Adverts start only after a successful answer. The analytics below do not wait for it.
    if (success) Common::SharedAdsController().InitialAdSdk();
  };
  Common::SharedAdsController().Initial(on_done, nullptr, true);
  RegistCampaign();

  AnalyticController& analytics = Common::SharedAnalyticController();
  analytics.SetFBAnalyticActive(true);
  analytics.SetUmengAnalyticActive(true);
  analytics.SetAdjustAnalyticActive(true);
  analytics.SetGAAnalyticActive(true);
  ConfigResourceCurrencies();
  ConfigResourceItemsType();
  ConfigUserDimension();
  // The back ends are switched on and the resource names configured before this call starts them.
  analytics.InitAnalytic(GetVersionCode(), is_dev_);
  analytics.SetAnalyticDebug(is_dev_);
}

void UserInfo::RegistCampaign() {
  // The lookup happens when the campaign arrives, not at registration, so the attribute table must
  // be loaded by then. A campaign without a row leaves the label unchanged.
  Common::SharedPlatform().SetAdjustCampaignCallback([this](const std::string& campaign) {
    const auto* attribute =
        GrowthAdjustAttributeTbl::SharedGrowthAdjustAttributeTbl().growth_adjust_attribute(campaign);
    if (attribute) lists_->labels.set_adjust_attribute_id(attribute->label_id());
  });
}

// The getters hand out the lists themselves, not copies, so changes through the reference change
// the model.
PlayerInfo& UserInfo::GetPlayerInfo() { return lists_->player; }
RoleList& UserInfo::GetRoleList() { return lists_->roles; }
PropList& UserInfo::GetItemList() { return lists_->props; }
MonsterList& UserInfo::GetMonsterList() { return lists_->monsters; }
GoodList& UserInfo::GetGoodList() { return lists_->goods; }
EconomyList& UserInfo::GetEconomyList() { return lists_->economy; }
ShopItemList& UserInfo::GetShopItemList() { return lists_->shop_items; }
RandomList& UserInfo::GetRandomList() { return lists_->randoms; }
LevelList& UserInfo::GetLevelList() { return lists_->levels; }
ChapterList& UserInfo::GetChapterList() { return lists_->chapters; }
DecorateList& UserInfo::GetDecorateList() { return lists_->decorations; }
DayWorkList& UserInfo::GetDayWorkList() { return lists_->day_works; }
AchievementList& UserInfo::GetAchievementList() { return lists_->achievements; }
BaseFoodList& UserInfo::GetBaseFoodList() { return lists_->base_foods; }
MachineList& UserInfo::GetMachineList() { return lists_->machines; }
MainFoodList& UserInfo::GetMainFoodList() { return lists_->main_foods; }
ChapterWorkList& UserInfo::GetChapterWorkList() { return lists_->chapter_works; }
MapList& UserInfo::GetMapList() { return lists_->maps; }
DaySignList& UserInfo::GetDaySignList() { return lists_->day_signs; }
VipDaySignInfo& UserInfo::GetVipDaySignInfo() { return lists_->vip_day_sign; }
FunctionPropList& UserInfo::GetFunctionPropList() { return lists_->function_props; }
// The growth lists, from here to GetGrowthSolutionList, are already filled between the two
// start-up steps.
ParamList& UserInfo::GetGrowthParamList() { return lists_->params; }
FeatureList& UserInfo::GetGrowthFeatureList() { return lists_->features; }
LabelList& UserInfo::GetGrowthLabelList() { return lists_->labels; }
SampleList& UserInfo::GetGrowthSampleList() { return lists_->samples; }
StrategyList& UserInfo::GetGrowthStrategyList() { return lists_->strategies; }
ConditionList& UserInfo::GetGrowthConditionList() { return lists_->conditions; }
SolutionList& UserInfo::GetGrowthSolutionList() { return lists_->solutions; }
PurchaseList& UserInfo::GetPurchaseList() { return lists_->purchases; }
ActivityList& UserInfo::GetActivityList() { return lists_->activities; }
RewardList& UserInfo::GetRewardList() { return lists_->rewards; }
RankPlayerList& UserInfo::GetRankPlayerList() { return lists_->rank_players; }
