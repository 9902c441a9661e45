#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"

class AchievementList;
class ActivityList;
class BaseFoodList;
class ChapterList;
class ChapterWorkList;
class ConditionList;
class DaySignList;
class DayWorkList;
class DecorateList;
class EconomyList;
class FeatureList;
class FunctionPropList;
class GoodList;
class GrowthResource;
class LabelInfo;
class LabelList;
class LevelList;
class LostRecord;
class MachineList;
class MainFoodList;
class MapList;
class MonsterList;
class ParamList;
class PlayerInfo;
class PropList;
class PurchaseList;
class RandomList;
class RankPlayerList;
class RewardList;
class RoleList;
class SampleList;
class ShopItemList;
class SolutionList;
class StrategyList;
class VipDaySignInfo;
enum class EAdPlatformType : int;
enum class EAdResultCode : int;
enum class EGameProgressType : int;
enum class EIncentiveAdPosType : int;
enum class EPopAdPosType : int;
enum class EPopAdType : int;
enum class ERecordId : int;
enum class ETutorId : int;
enum class ETutorStepIndex : int;

// The root of the player model. It owns every list of the player, reads them from the stored records at start-up and
// ticks the timed ones; beside them it keeps the few values that belong to no list: switches, login days, language,
// version and the remote account. Whatever changes a stored value saves it at once.
class UserInfo {
 public:
  enum class ERequest : int { kNone, kWaiting, kSucceeded, kFailed };
  enum class EVisitorLogin : int { kNotTried, kSucceeded, kFailed, kBlocked };

  using AdCallback = std::function<void(EAdPlatformType, EAdResultCode)>;

  static UserInfo& SharedUserInfo();

  UserInfo(const UserInfo&) = delete;
  UserInfo& operator=(const UserInfo&) = delete;

  // Life cycle.

  // Given to the two start-up steps and never called: they show no progress of their own.
  using Progress = std::function<void(const std::string&)>;
  // Runs before the game tables are loaded, while every other list is still empty.
  bool InitializeGrowth(const Progress& /*progress*/);
  // False, and nothing happens, when the model is already loaded.
  bool InitializeGame(const Progress& /*progress*/);
  void Tick(float seconds);
  void Clear();
  bool is_loaded() const { return run_.is_loaded; }

  void GameBegin();
  void GameEnd();
  bool IsGameBegin() const { return !run_.game_begin_date.empty(); }

  void InitSDK();
  void RegistCampaign();
  ERequest sdk_init_state() const { return sdk_init_state_; }
  bool IsSdkInitWaiting() const { return sdk_init_state() == ERequest::kWaiting; }
  bool IsSdkInitHasResult() const { return IsSdkInitSuccess() || sdk_init_state() == ERequest::kFailed; }
  bool IsSdkInitSuccess() const { return sdk_init_state() == ERequest::kSucceeded; }

  // Lists.

  PlayerInfo& GetPlayerInfo();
  RoleList& GetRoleList();
  PropList& GetItemList();
  MonsterList& GetMonsterList();
  GoodList& GetGoodList();
  EconomyList& GetEconomyList();
  ShopItemList& GetShopItemList();
  RandomList& GetRandomList();
  LevelList& GetLevelList();
  ChapterList& GetChapterList();
  DecorateList& GetDecorateList();
  DayWorkList& GetDayWorkList();
  AchievementList& GetAchievementList();
  BaseFoodList& GetBaseFoodList();
  MachineList& GetMachineList();
  MainFoodList& GetMainFoodList();
  ChapterWorkList& GetChapterWorkList();
  MapList& GetMapList();
  DaySignList& GetDaySignList();
  VipDaySignInfo& GetVipDaySignInfo();
  FunctionPropList& GetFunctionPropList();
  ParamList& GetGrowthParamList();
  FeatureList& GetGrowthFeatureList();
  LabelList& GetGrowthLabelList();
  SampleList& GetGrowthSampleList();
  StrategyList& GetGrowthStrategyList();
  ConditionList& GetGrowthConditionList();
  SolutionList& GetGrowthSolutionList();
  PurchaseList& GetPurchaseList();
  ActivityList& GetActivityList();
  RewardList& GetRewardList();
  RankPlayerList& GetRankPlayerList();

  // Build and developer switches. The setters change memory only; SaveDevInfo stores them.

  bool is_dev() const { return is_dev_; }
  void set_is_dev(bool on) { is_dev_ = on; }
  bool is_business() const { return is_business_; }
  void set_is_business(bool on) { is_business_ = on; }
  bool is_ch() const { return is_ch_; }
  void set_is_ch(bool on) { is_ch_ = on; }
  bool is_debug() const { return dev_.is_debug; }
  void set_is_debug(bool on) { dev_.is_debug = on; }
  bool is_edit() const { return dev_.is_edit; }
  void set_is_edit(bool on) { dev_.is_edit = on; }
  bool is_growth() const { return dev_.is_growth; }
  void set_is_growth(bool on) { dev_.is_growth = on; }
  bool is_free() const { return dev_.is_free; }
  void set_is_free(bool on) { dev_.is_free = on; }
  bool is_all_open() const { return dev_.is_all_open; }
  void set_is_all_open(bool on) { dev_.is_all_open = on; }
  bool is_auto_level() const { return dev_.is_auto_level; }
  void set_is_auto_level(bool on) { dev_.is_auto_level = on; }
  bool is_no_ad() const { return dev_.is_no_ad; }
  void set_is_no_ad(bool on) { dev_.is_no_ad = on; }
  bool is_trigger_party() const { return dev_.is_trigger_party; }
  void set_is_trigger_party(bool on) { dev_.is_trigger_party = on; }
  bool is_ai_make() const { return dev_.is_ai_make; }
  void set_is_ai_make(bool on) { dev_.is_ai_make = on; }
  bool is_ai_match() const { return dev_.is_ai_match; }
  void set_is_ai_match(bool on) { dev_.is_ai_match = on; }
  bool is_ai_submit() const { return dev_.is_ai_submit; }
  void set_is_ai_submit(bool on) { dev_.is_ai_submit = on; }
  int cur_dev_party_id() const { return dev_.cur_dev_party_id; }
  engine::Vec2 dev_btn_pos() const { return dev_.dev_btn_pos; }
  // Where the developer's button stands until it is dragged.
  static constexpr engine::Vec2 kDevButtonStart{100, 100};
  const std::string& dev_info() const { return dev_info_; }

  // Outside a developer build this resets the stored switches instead of reading them.
  void ReadDevInfo();
  void SaveDevInfo();
  bool IsAllMapsOpenTest() const { return dev_.is_all_open || is_business_; }
  bool IsDevParty(int party_id) const { return dev_.is_trigger_party && party_id == dev_.cur_dev_party_id; }
  bool ExsitDevParty() const { return dev_.cur_dev_party_id != 0; }
  void SetCurDevPartyId(int party_id);
  void ClearCurDevPartyId() { SetCurDevPartyId(0); }
  void RecordDevBtnPos(engine::Vec2 position);
  void WriteDevLogInfo(const std::string& key, const std::string& value);
  bool IsDevLogInfoNull() const { return dev_info_.empty(); }
  void ClearDevLogInfo() { dev_info_.clear(); }
  // Returns the condition; only a developer build reports a false one.
  bool CheckConditionForDevAssert(bool condition) const;

  // Login days, and the first steps of a run.

  void ReadUsrGameInfo();
  void SaveUsrGameInfo();
  // Counts this launch, and a new day when the last launch was on an earlier one.
  void CheckUsrGameInfo();
  void UpdateGameLevelTimes();
  bool IsToday1stLogin() const { return run_.day_game_times == 1; }
  bool IsGame1stLogin() const { return run_.game_days == 1 && IsToday1stLogin(); }
  int DistanceNowDays() const;
  bool IsLastGameDateNow() const;
  bool IsExceptionGameDate() const;
  bool IsGameDateContinuous() const;
  int game_days() const { return run_.game_days; }
  int continuous_login_days() const { return run_.continuous_login_days; }
  int day_game_times() const { return run_.day_game_times; }
  int day_level_times() const { return run_.day_level_times; }
  // 1 when this launch began a new game day, else 0.
  int is_next_game_day_login() const { return run_.is_next_game_day_login; }
  const std::string& user_area_code() const { return user_area_code_; }

  void RecordGameUnfinishedLevelDate();
  void ResetGameUnfinishedLevelDate();
  bool ExistGameUnfinishedLevel() const { return !run_.unfinished_level_date.empty(); }
  int GetSecFromGameUnfinishedLevelDate() const;

  // Ignores every step but the next one.
  void StepCurGameProgress(EGameProgressType progress);
  int GameProgress2FeatureParamValue() const;
  bool IsGameProgressOneLevelEnter() const;
  void CollectResourceSinkFeature();

  // Rating, the social-login reward and advert removal.

  void ReadRateInfo();
  void SaveRateInfo();
  void ReadRatePopLevels();
  void SaveRatePopLevels();
  void RateGoto();
  void RateClose();
  bool CanPopRate() const { return !is_business_ && run_.rate_pop_levels == 0; }
  void DecreaseRatePopLevels();
  bool is_rate() const { return run_.is_rate; }
  void set_is_rate(bool rated) { run_.is_rate = rated; }
  void set_rate_pop_levels(int levels) { run_.rate_pop_levels = levels; }

  void ReadFacebookRewardInfo();
  void SaveFacebookRewardInfo();
  // True once in a player's life; the caller pays the reward.
  bool GetFacebookReward();
  bool CheckFacebookBtn() const;
  bool CheckFacebookMenu();
  bool is_facebook_reward() const { return run_.is_facebook_reward; }
  void set_is_facebook_reward(bool taken) { run_.is_facebook_reward = taken; }
  void set_is_pop_facebook(bool shown) { run_.is_pop_facebook = shown; }

  void ReadRemoveAdsInfo();
  void SaveRemoveAdsInfo();
  void RemoveAds();
  bool is_remove_ads() const { return run_.is_remove_ads; }
  void set_is_remove_ads(bool removed) { run_.is_remove_ads = removed; }

  void ReadNoAdsInfo();
  void SaveNoAdsInfo(bool owned);
  bool isNoAds() const { return is_noads_; }
  bool is_noads() const { return is_noads_; }
  void set_is_noads(bool owned) { is_noads_ = owned; }

  void ReadShowDaysAboutSubcribeMenu();
  void AddShowDaysAboutSubcribeMenu();
  int showdays_subcribe_menu_view() const { return showdays_subcribe_menu_view_; }

  // Advert placements. A Check tells whether the offer may show now; a Handle tells the growth strategy that it did.
  // One advert answers several times (opened, then closed or watched), each time through the callback.

  void ShowPopAd(EPopAdPosType position, EPopAdType type, bool force, AdCallback callback);
  void ShowVideoAd(EIncentiveAdPosType position, AdCallback callback);
  bool IsVideoAdEnable(bool force) const;

  bool CheckSuccessPopAd();
  void HandleSuccessPopAd();
  bool CheckFailedPopAd();
  void HandleFailedPopAd();
  bool CheckRewardPopAd();
  void HandleRewardPopAd();
  bool CheckReturnPopAd();
  void HandleReturnPopAd();
  bool CheckFreeCoinVideo();
  void HandleFreeCoinVideo();
  bool CheckFreeGemVideo();
  void HandleFreeGemVideo();
  bool CheckSignInRewardVideo();
  void HandleSignInRewardVideo();
  bool CheckLevelRewardVideo();
  void HandleLevelRewardVideo();
  bool CheckRecoverEnergyVideo();
  void HandleRecoverEnergyVideo();
  bool CheckDayWorkUpdateVideo();
  void HandleDayWorkUpdateVideo();
  bool CheckFreeGemDoubleVideo();
  void HandleFreeGemDoubleVideo();
  bool CheckFreeGiftVideo();
  void HandleFreeGiftVideo();
  bool CheckLevelDecrease();
  void HandleLevelDecrease();
  // Pausing never shows an advert, so there is no strategy tag to mark either.
  bool CheckPausePopAd() const { return false; }
  void HandlePausePopAd() {}

  void InitialVideoAdOnlineParam();
  int GetVideoCloseBtnDelayLimitGameDay() const;
  bool CanVideoCloseBtnDelay() const { return run_.game_days >= GetVideoCloseBtnDelayLimitGameDay(); }
  static int PopAdPos2FeatureParamValue(EPopAdPosType position);
  static int VideoAdPos2FeatureParamValue(EIncentiveAdPosType position);
  static int Platform2FeatureParamValue(EAdPlatformType network);

  // Passed tutorials.

  void ReadPassTutorIds();
  void SavePassTutorIds();
  bool IsPassTutor(ETutorId id) const;
  // False when the tutorial was passed before.
  bool FulfilTutor(ETutorId id);
  static int TutorId2FeatureParamValue(ETutorId id);
  // Both are -1 for an unknown tutorial.
  static ETutorStepIndex GetTutorStartIndex(ETutorId id);
  static ETutorStepIndex GetTutorEndIndex(ETutorId id);

  // Language. A `language` is the platform's number for it; its row in the language table has the id after that.

  void ReadLangue();
  void SaveLangue();
  int GetCurLangue() const { return cur_langue_id_ - 1; }
  bool IsCurLangueNull() const { return cur_langue_id_ == 0; }
  int cur_langue_id() const { return cur_langue_id_; }
  bool IsLangueJoin(int language) const;
  bool ChangeLangue(int language);
  std::string GetLangueFilePath(int language) const;
  bool AddLangueFilePath(int language);
  bool RemoveLangueFilePath(int language);
  std::string GetCurLangueLogo() const;

  // Version. The text reads "v MAIN.SUB.BUILD.GROWTH.PATCH"; its number is MAIN * 100 + SUB.

  void ReadVersionCode();
  void SaveVersionCode();
  // Returns whether the running build differs from the stored one. Saves nothing.
  bool UpdateVersionCode(const std::string& version);
  void CheckVersionUpdate();
  void ReadUsrStartVersionNumber();
  void SaveUsrVersionNumber();
  void CheckUsrStartVersionNumber();
  std::string GetVersionCode() const;
  const std::string& version_code() const { return version_code_; }
  const std::string& pre_version_code() const { return pre_version_code_; }
  bool is_growth_config_update() const { return is_growth_config_update_; }
  int GetCurVersionNumber() const { return GetVersionNumber(version_code()); }
  bool HasPreVersionNumber() const { return !pre_version_code().empty(); }
  int GetPreVersionNumber() const { return GetVersionNumber(pre_version_code()); }
  static int GetMainVersion(const std::string& version);
  static int GetSubVersion(const std::string& version);
  static int GetVersionNumber(const std::string& version);
  // Whether a build of the first version came after one of the second, by every part of the text in turn.
  static bool IsLaterVersion(const std::string& version, const std::string& than);
  static int GetGrowthConfigMainVersion(const std::string& version);
  int GetHotPatchMainVersion() const;
  bool HasNewVersion() const;
  bool IsSupportCurVersion() const { return GetCurVersionNumber() >= GetSupportVersionNumber(); }
  int GetSupportVersionNumber() const;
  bool CanGrowthConfigUsed() const;
  // Answers false whether or not it dropped anything.
  bool CheckGrowthConfig();
  bool CanHotPathUsed() const { return false; }
  std::string GetFeedbackVersionInfo();
  bool NeedThankUser() const;
  int start_version_number() const { return run_.start_version_number; }
  bool is_version_new_user() const { return is_version_new_user_; }
  bool is_version_update_now() const { return run_.is_version_update_now; }
  void set_is_version_update_now(bool updated) { run_.is_version_update_now = updated; }

  // Local notifications, by their id in the notification table. Scheduling one replaces the one before it.

  void AddNotification(int id, int seconds, const std::string& sign = {}, const std::string& value = {});
  void AddNotificationForConfigSecond(int id, const std::string& sign = {}, const std::string& value = {});
  void RemoveNotification(int id);
  void AddActivityDateNotification(int id, int seconds) { AddNotification(id, seconds); }
  void AddActivityRewardNotification(int id, int seconds) { AddNotification(id, seconds); }
  void AddActivityGiftNotification(int id, int seconds) { AddNotification(id, seconds); }
  bool CheckEnergyFullNotification();
  bool CheckNewChapterNotification();
  bool CheckGameReturnNotification();
  bool CheckCakeRewardNotification();
  bool CheckActivityNotification();
  bool CheckDownloadChapterNotification();
  void ResetNotification();
  void CheckNotificationForOutGame();
  void CheckNotificationListener();
  static int NodtifyId2FeatureParamID(int id);

  // Remotely tuned values, the contact address and resource reports.

  bool IsLevelRandomSort() const;
  int GetCoinLessTutorTriggerCount() const;
  int GetPropTutorLevelFailedCount() const;
  std::string GetNewChapterDate() const;
  std::string GetNewMapDate() const;
  int GetSubcriptionLevelLimit() const;
  int GetNewSubcriptionUserShowDay() const;

  std::string ReadUserEmail() const;
  void SaveUserEmail(const std::string& email);
  bool ExsitUserEmail() const { return !ReadUserEmail().empty(); }

  void ConfigResourceCurrencies();
  void ConfigResourceItemsType();
  // The analytics back ends take no player dimensions, so there is nothing to hand them.
  void ConfigUserDimension() {}
  // The model keeps no label of its own: the growth sample holds the current one.
  void SetUserCurLabel(LabelInfo* /*label*/) {}
  void ProductResource(const GrowthResource* resource, float amount);
  void ConsumeResource(const GrowthResource* resource, float amount);

  // The remote account.

  void SetFirebaseUserInfo(const std::string& id, const std::string& name, const std::string& photo_url);
  void ClearFirebaseUserInfo() { SetFirebaseUserInfo({}, {}, {}); }
  void ReadFirebaseUsrInfo();
  void SaveFirebaseUsrInfo();
  const std::string& firebase_user_id() const { return run_.firebase_user_id; }
  const std::string& firebase_user_name() const { return firebase_user_name_; }
  const std::string& firebase_user_photourl() const { return firebase_user_photourl_; }
  bool ExistFirebaseUserID() const { return !run_.firebase_user_id.empty(); }
  bool IsFirebaseUserID(const std::string& id) const { return ExistFirebaseUserID() && run_.firebase_user_id == id; }

  void SetFirebaseUserGroup(const std::string& group);
  void ClearFirebaseUserGroup() { SetFirebaseUserGroup({}); }
  void ReadFirebaseUsrGroup();
  void SaveFirebaseUsrGroup();
  const std::string& firebase_user_group() const { return firebase_user_group_; }
  bool ExsitFirbaseUserGroup() const { return !firebase_user_group_.empty(); }

  // The developer's test identity while it is switched on, otherwise the real one.
  const std::string& GetCurFirebaseUserID() const;
  const std::string& GetCurFirebaseUserGroup() const;
  bool IsFirebaseTest() const { return is_dev_ && !firebase_test_id_.empty(); }
  const std::string& firebase_test_id() const { return firebase_test_id_; }
  void set_firebase_test_id(const std::string& id) { firebase_test_id_ = id; }
  const std::string& firebase_test_group() const { return firebase_test_group_; }
  void set_firebase_test_group(const std::string& group) { firebase_test_group_ = group; }
  bool is_firebase_test_send() const { return is_firebase_test_send_; }
  void set_is_firebase_test_send(bool on) { is_firebase_test_send_ = on; }

  void PostDatabase();
  void ResetPostedDatabase();
  // Drops the account, its group and the note that its data went up, as on signing out.
  void ForgetFirebaseAccount();
  void ReadPostedDatabase();
  void SaveCheckingDatabase();
  bool is_posted_database() const { return is_posted_database_; }

  void CompletePlatformRecords();
  void ReadPlatformRecordsInfo();
  void SavePlatformRecordsInfo();
  bool is_platform_record_complete() const { return is_platform_record_complete_; }

  // False, and the login is blocked, where the region does not allow it.
  bool CheckVisitorLogin();
  EVisitorLogin visitor_login_state() const { return visitor_login_state_; }
  bool CanVisitorLogin() const { return visitor_login_state() == EVisitorLogin::kNotTried; }
  bool IsVisitorUnLogin() const { return CanVisitorLogin(); }
  bool IsVisitorUnLoginSuccess() const { return visitor_login_state() == EVisitorLogin::kSucceeded; }
  bool IsVisitorUnLoginFailed() const { return visitor_login_state() == EVisitorLogin::kFailed; }
  bool IsVisitorCantLogin() const { return visitor_login_state() == EVisitorLogin::kBlocked; }
  void VisitorLoginSuccess() { visitor_login_state_ = EVisitorLogin::kSucceeded; }
  void VisitorLoginFailed() { visitor_login_state_ = EVisitorLogin::kFailed; }
  void VisitorResetLogin() { visitor_login_state_ = EVisitorLogin::kNotTried; }

  // True when the remote value holds progress that this device lacks.
  bool CheckBoolRecordNeedDiscover(ERecordId, bool) const { return false; }
  bool CheckFloatRecordNeedDiscover(ERecordId, float) const { return false; }
  bool CheckIntRecordNeedDiscover(ERecordId id, int remote);
  bool CheckStringRecordNeedDiscover(ERecordId id, const std::string& remote);

  // Remote configuration.

  void InitRemoteConfig();
  void FetchRemoteConfig(std::function<void(bool)> done);
  void FetchRemoteConfigSuccess() { remote_config_state_ = ERequest::kSucceeded; }
  void FetchRemoteConfigFailed() { remote_config_state_ = ERequest::kFailed; }
  ERequest remote_config_state() const { return remote_config_state_; }
  bool IsRemoteConfigFetchSuccess() const { return remote_config_state() == ERequest::kSucceeded; }
  bool IsRemoteConfigFetchFailed() const { return remote_config_state() == ERequest::kFailed; }
  bool IsRemoteConfigGotResult() const { return IsRemoteConfigFetchSuccess() || IsRemoteConfigFetchFailed(); }
  std::string GetRemoteConfigString(const std::string& name) const;
  int GetRemoteConfigInt(const std::string& name) const;
  bool GetRemoteConfigBool(const std::string& name) const;
  float GetRemoteConfigFloat(const std::string& name) const;

  // How long the player stays in the shop.

  void StartCurStayTime();
  void ResetCurStayTime();
  bool IsStartCurStayTime() const { return !run_.cur_stay_date.empty(); }
  bool EndCurStayTime();
  int GetFeatureParamIndexFromCurStaySec() const;

  // Progress that customer support gives back. A restore never lowers anything, and each row applies once.

  // `reload` first reads the lists again, for records that were just downloaded.
  bool CheckLostRecord(bool by_email, bool reload);
  bool CheckLostRecordForTest();
  const LostRecord* FindLostRecord();
  const LostRecord* FindLostRecordForEmail();
  void RecoverLostRecord(const LostRecord& record, bool reload);
  void ReadRecoverRecordInfos();
  void SaveRecoverRecordInfos();
  const std::vector<int>& recover_record_versions() const { return recover_record_versions_; }

 private:
  struct Lists;

  struct DevSettings {
    bool is_free = false;
    bool is_all_open = false;
    bool is_auto_level = false;
    bool is_debug = false;
    bool is_edit = false;
    bool is_growth = false;
    bool is_no_ad = false;
    bool is_trigger_party = false;
    int cur_dev_party_id = 0;
    engine::Vec2 dev_btn_pos = kDevButtonStart;
    bool is_ai_make = false;
    bool is_ai_match = false;
    bool is_ai_submit = false;
  };

  // What Clear forgets.
  struct RunState {
    bool is_loaded = false;
    std::string game_begin_date;
    std::string first_login_date;
    std::string last_login_date;  // The first login of the last day played.
    int game_days = 0;
    int continuous_login_days = 0;
    int day_game_times = 0;
    int day_level_times = 0;
    std::string unfinished_level_date;
    // Forgotten too, or a second start in the same process on the same day would wipe the day's streak again.
    int is_next_game_day_login = 0;
    EGameProgressType cur_game_progress{};
    bool is_rate = false;
    int rate_pop_levels = -1;  // Levels to win before the rating prompt; -1 is never.
    bool is_facebook_reward = false;
    bool is_pop_facebook = false;
    bool is_remove_ads = false;
    std::vector<int> pass_tutor_ids;
    int start_version_number = 0;
    bool is_version_update_now = false;
    std::string cur_stay_date;
    int cur_stay_seconds = 0;
    std::string firebase_user_id;
  };

  UserInfo();
  ~UserInfo();

  void InitializeLists();
  void ContinuousDayLogin();
  // A second launch on the same day only counts; it earns and reports nothing.
  void RepeatLoginToday() {}
  void NextLoginDay();
  bool IsFacebookRewardOnOffer() const { return !is_ch_ && !is_business_ && !run_.is_facebook_reward; }
  bool AddPassTutor(ETutorId id);
  const LostRecord* FindLostRecordOf(const std::string& uid);
  void ReloadProgressRecords();
  void RecoverLevelProgress(int level_cls_id);
  void RecoverTutors(int level_cls_id);

  bool is_dev_ = false;
  bool is_business_ = false;
  bool is_ch_ = false;
  DevSettings dev_;
  std::string dev_info_;

  RunState run_;
  std::string user_area_code_;
  bool is_noads_ = false;
  int showdays_subcribe_menu_view_ = 0;

  int cur_langue_id_ = 0;
  std::string version_code_ = "1.0.0";
  std::string pre_version_code_;
  bool is_version_new_user_ = false;
  bool is_growth_config_update_ = false;

  ERequest sdk_init_state_ = ERequest::kNone;
  ERequest remote_config_state_ = ERequest::kNone;

  std::string firebase_user_name_;
  std::string firebase_user_photourl_;
  std::string firebase_user_group_;
  std::string firebase_test_id_;
  std::string firebase_test_group_;
  bool is_firebase_test_send_ = false;
  bool is_posted_database_ = false;
  bool is_platform_record_complete_ = false;
  EVisitorLogin visitor_login_state_ = EVisitorLogin::kNotTried;
  std::vector<int> recover_record_versions_;

  std::unique_ptr<Lists> lists_;
};

// The short way to the player model: `User().GetLevelList()`.
inline UserInfo& User() { return UserInfo::SharedUserInfo(); }
