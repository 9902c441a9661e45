#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/ENotifyTimeType.h"
#include "Classes/Shared/Tools/Platform/EAdPlatformType.h"
#include "Classes/Shared/Tools/Platform/EAdResultCode.h"
#include "Classes/Shared/Tools/Platform/EOrientationType.h"
#include "Classes/Shared/Tools/Platform/EPopAdType.h"
#include "Classes/Shared/Tools/Platform/EPurchaseResultCode.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

using AdCallback = std::function<void(EAdPlatformType network, EAdResultCode result)>;

// The game's only way to the app's Java part. A request stores its continuation and calls a static Java
// method; a missing method is no error, it gives a default and never answers. An answer goes to whichever
// continuation of its kind is stored when it is handled, so a new request replaces the one before.
//
// The `Handle...` and `...Callback` operations are the answers. Java calls them on any thread; most are
// posted to the game thread, and those marked "direct" run at once on the caller's.
class PlatformInterface : engine::Ref {
 public:
  using String = const std::string&;
  using BoolCallback = std::function<void(bool)>;
  using IntCallback = std::function<void(int)>;
  using TextCallback = std::function<void(String)>;
  using PriceCallback = std::function<void(String sku, String price)>;
  using PurchaseCallback = std::function<void(EPurchaseResultCode result, String sku, String token)>;
  using AccountCallback = std::function<void(String user_id, String name, String photo_url)>;
  using VisitorCallback = std::function<void(String user_id, bool is_new)>;
  using PhotoPathProvider = std::function<std::string()>;
  using RankRowReceiver = std::function<bool(String user_id, String name, std::int64_t, std::int64_t, std::int64_t)>;
  using RankPhotoProvider = std::function<std::string(String user_id)>;
  using OrientationListener = std::function<void(EOrientationType)>;

  PlatformInterface();
  ~PlatformInterface() override = default;

  static PlatformInterface& SharedPlatformInterface();
  static void PurgePlatformInterface();
  // Lists the answers with the engine's Java layer. A host calls this once, before it launches the game.
  static void RegisterNativeCallbacks();

  // Device
  bool IsIOS() const { return false; }
  bool IsAndroid() const { return true; }
  void HideDeviceSystemUI();
  bool IsDevicePhone();
  bool IsDevicePad();
  bool IsFullScreen();
  bool IsScreenLandscapeLeft() const { return orientation_ == EOrientationType::kLandscapeLeft; }
  void SetOrientationOnChangeListener(OrientationListener listener);
  std::string GetAreaCode();
  std::string GetOnlineParam(String name);
  std::string GetSDCardPath(String name);
  std::string GetCaptureImgPath();
  void FlushCapturePicture(String path);
  void RunVibrator(std::int64_t wait, std::int64_t buzz, std::int64_t wait2, std::int64_t buzz2, int repeat);
  bool IsSupportVibrateAction();
  void VibrateActionLight();
  void VibrateActionMedium();
  void VibrateActionHeavy();
  // Answers the time in epoch seconds, -1 when the device clock is off, or 0 when no site answered.
  void GetServerTime(const std::function<void(std::int64_t)>& done);
  // Local time as 14 digits, year first.
  std::string GetCurTime() const;
  void SaveFile(String path, String text) const;

  // Sharing and pages
  void ContactUs(String text);
  void ShareToEmail(String text);
  void ShareTxt(String text);
  void ShareFile(String path);
  void Share();
  void ShareToFacebook();
  void Comment();
  void GetPrivacyPolicy();
  void GetInstruction();
  bool HasMore();
  void More();
  void ExitAD(engine::Callback done);
  void HandleGameExitComplete();  // direct

  // Local notifications
  void CheckNotifyListener(IntCallback done);
  void AddDeviceNotify(int id, String title, String content, int delay_second, ENotifyTimeType time_type, int time_data,
                       bool is_elapsed, bool is_wakeup);
  void RemoveDeviceNotify(int id);
  void NotificationEnterGame(int id);  // direct

  // Adverts. The rectangles are in design units and are scaled in place, about their centres.
  bool HasGiftAD();
  void ShowGiftAD(AdCallback done);
  std::string GetPopAdPosStr(EPopAdType type) const;
  bool CanShowPop(EPopAdType type);
  void ShowPopAD(EPopAdType type, AdCallback done);
  bool CanPlayVideo();
  void PlayVideoAD(AdCallback done);
  void ShowBannerAD();
  void HideBannerAD();
  bool HasIconAD();
  void ShowIconAD(engine::Rect& rect);
  void HideIconAD();
  void ClickIconAd();
  bool IsNativeWithBanner();
  bool IsNativeWithPop();
  void ShowNativeAd(engine::Rect& rect);
  void HideNativeAd();
  void SetOfferName(String name);
  void SetOfferCurrency(float rate);
  bool HasOffer();
  void ShowOffer(IntCallback done);
  void CheckOfferReward(IntCallback done);
  void HandleGiftCallback(EAdPlatformType network, EAdResultCode result);
  void HandlePopCallbackFunc(EAdPlatformType network, EAdResultCode result);
  void HandleVideoCallbackFunc(EAdPlatformType network, EAdResultCode result);
  void HandleOfferComplete(int value);

  // Store
  void CheckPurchaseInfo(const std::vector<std::string>& in_app_skus, const std::vector<std::string>& subscription_skus,
                         PriceCallback on_price, TextCallback on_currency);
  void PurchaseItem(String sku, PurchaseCallback done, TextCallback pending);
  void FinishTransactionWithId(String token);
  void StartWithPurchasedTransaction(PurchaseCallback listener);
  void CheckMissingPurchaseForAndroid(PurchaseCallback listener);
  void CheckPurchaseInfoCallback(String sku, String price);
  void CheckPurchaseCurrencyCallback(String currency);
  void PurchaseItemCallback(EPurchaseResultCode result, String sku, String token);
  void CheckMissingPurchaseForAndroidCallback(EPurchaseResultCode result, String sku, String token);

  // Analytics and crash reports. No service here takes the `immediate` flags.
  void SetDimensions01(String value);
  void SetDimensions02(String value);
  void SetDimensions03(String value);
  void SetFBAnalyticActive(bool on);
  void SetUmengAnalyticActive(bool on);
  void SetAdjustAnalyticActive(bool on);
  void SetGAAnalyticActive(bool on);
  void SetAnalyticDebug(bool on);
  void AnalyticSumEvent(String event, int number, bool immediate);
  void AnalyticParmsEvent(String event, String params, bool immediate);
  void AnalyticSumParmsEvent(String event, String params, int number, bool immediate);
  void AnalyticLevelStartEvent(String chapter, String level);
  void AnalyticLevelSuccessEvent(String chapter, String level);
  void AnalyticLevelFailedEvent(String chapter, String level);
  void AnalyticLevelStartEvent(String map, String chapter, String level, int number);
  void AnalyticLevelSuccessEvent(String map, String chapter, String level, int number);
  void AnalyticLevelFailedEvent(String map, String chapter, String level, int number);
  void AnalyticResourceConsume(String currency, float amount, String item_type, String item_id);
  void AnalyticResourceProduct(String currency, float amount, String item_type, String item_id);
  void AnalyticForAdjust(String token);
  void AnalyticParmsEventForGA(String text);
  void AnalyticSumParmsEventForGA(String text, int number);
  void AnalyticUserLevel(int level);
  void AnalyticCoinProduct(int amount, int source);
  void AnalyticPropReward(String name, int count, double price, int source);
  void AnalyticPropBuy(String name, int count, double price);
  void AnalyticPropUse(String name, int count, double price);
  void AnalyticBusinessEvent(String currency, int cents, String item_type, String item_id, String place);
  void PerformanceAnalyticInit(String trace);
  void PerformanceAnalyticStart(String trace);
  void PerformanceAnalyticStep(String trace, String step, int number);
  void PerformanceAnalyticEnd(String trace);
  void SetCrashlyIntValue(String key, int value);
  void SetCrashlyStringValue(String key, String value);

  // Logins
  bool IsFacebookLoggedin();
  void FacebookLogin(IntCallback done);
  bool FacebookLogout();
  // True when an account is signed in on the device; its details then follow through `done`.
  bool CheckFirebaseLogin(AccountCallback done, PhotoPathProvider photo_path);
  void FirebaseLogin(AccountCallback done, PhotoPathProvider photo_path, bool was_visitor);
  bool FirebaseLogout();
  void VisitorLogin(VisitorCallback done);
  void HandleFacebookLoginCompleteFunc(int result);
  void HandleFirebaseLoginCompleteFunc(String user_id, String name, String photo_url);
  void HandleFirebaseVisitorLoginCompleteFunc(String user_id, bool is_new);
  std::string HandleFirebaseLoginPhotoGotFunc();  // direct

  // Remote player database
  void CheckUserGroup(String user_id, TextCallback done);
  void FindValidGroup(TextCallback done);
  void SetUserGroup(String user_id, String group);
  void CheckDatabaseConnect(BoolCallback done);
  // Answers 0 when the user exists, 1 when not, and anything else on an error.
  void CheckUser(String group, String user_id, IntCallback done);
  void ConnectDatabase(String group, String user_id, String name, BoolCallback done);
  void CreateNewUser(String group, String user_id, String name, BoolCallback done);
  void RemoveDiscardUser(String group, String user_id, BoolCallback done);
  void LoadUserData(String group, String user_id, BoolCallback done);
  // These four read what LoadUserData fetched, and are answered before they return.
  void HandleLoadUserStringData(String key, TextCallback done);
  void HandleLoadUserIntData(String key, IntCallback done);
  bool CheckLoadUserStringData(String key, std::function<bool(String)> predicate);
  bool CheckLoadUserIntData(String key, std::function<bool(int)> predicate);
  std::string GetUserData(String group, String user_id, String key);
  void EraseUserData(String group, String user_id, String key);
  void SetUserStringData(String group, String user_id, String key, String value, BoolCallback done);
  void SetUserIntData(String group, String user_id, String key, int value, BoolCallback done);
  void SetUserBoolData(String group, String user_id, String key, bool value, BoolCallback done);
  void PushUserDataStart();
  void PushUserDataChild(String key, int value);
  void PushUserDataChild(String key, String value);
  void PushUserDataEnd(String group, String user_id, BoolCallback done);
  void HandleCheckUserGroupCallbackFunc(String group);
  void HandleFindValidGroupCallbackFunc(String group);
  void HandleCheckDatabaseConnectCallbackFunc(bool is_success);
  void HandleCheckUserCallbackFunc(int result);
  void HandleRemoveDiscardUserCallbackFunc(bool is_success);
  void HandleLoadUserDataCompleteFunc(bool is_success);
  void HandleSetUserDataCompleteFunc(bool is_success);
  void HandlePushUserDataEndCompleteFunc(bool is_success);
  void HandleLoadUserStringDataCallbackFunc(String value);  // direct
  void HandleLoadUserIntDataCallbackFunc(int value);        // direct
  bool CheckLoadUserStringDataCallbackFunc(String value);   // direct
  bool CheckLoadUserIntDataCallbackFunc(int value);         // direct

  // Rank list
  void CheckRankList(String address, String path, std::int64_t score_floor, RankRowReceiver rows, IntCallback state,
                     RankPhotoProvider photo_path);
  void UploadUserRankScore(String address, String path, String user_id, String name, String photo_url,
                           std::int64_t score);
  bool HandleCheckRankListGetCallback(String user_id, String name, std::int64_t first, std::int64_t second,
                                      std::int64_t third);  // direct
  void HandleCheckRankListStateCallback(int state);
  std::string HandleCheckRankListPhotoGotCallBack(String user_id);  // direct

  // Remote configuration
  void InitRemoteConfig(bool is_developer);
  void FetchRemoteConfig(BoolCallback done);
  bool ExsitRemoteConfig(String name);
  std::string GetRemoteConfigString(String name);
  int GetRemoteConfigInt(String name);
  bool GetRemoteConfigBool(String name);
  float GetRemoteConfigFloat(String name);
  void HandleFetchRemoteConfigCallbackFunc(bool is_success);

  // Only other platforms serve these: here they do nothing, and no continuation is ever called.
  void InitPlugin(const BoolCallback& /*done*/, const BoolCallback& /*consent*/, bool /*debug*/) {}
  void InitAdSdk() {}
  bool HasBannerAD() const { return false; }
  bool HasNativeAd() const { return false; }
  void InitAnalytic(String /*key*/, bool /*debug*/) {}
  void ConfigResourceCurrencies(const std::vector<std::string>& /*names*/) {}
  void ConfigResourceItemsType(const std::vector<std::string>& /*names*/) {}
  void ConfigDimensions01(const std::vector<std::string>& /*values*/) {}
  void ConfigDimensions02(const std::vector<std::string>& /*values*/) {}
  void ConfigDimensions03(const std::vector<std::string>& /*values*/) {}
  void SetAdjustCampaignCallback(const TextCallback& /*done*/) {}
  void UpdateCurIconBadgeNum() {}
  int GetCurIconBadgeNum() const { return 0; }
  void LoginGameCentre(const BoolCallback& /*done*/) {}
  void FetchGameCentreRecords(int /*count*/, const BoolCallback& /*done*/) {}
  bool HasGameCentreRecords() const { return false; }
  void FetchGameCentreRecordsComplete() {}
  void SetGameCentreIntRecord(String /*key*/, int /*value*/) {}
  void SetGameCentreStringRecord(String /*key*/, String /*value*/) {}
  int GetGameCentreIntRecord(String /*key*/) const { return 0; }
  std::string GetGameCentreStringRecord(String /*key*/) const { return {}; }
  void LoadAssets(const std::map<std::string, std::string>& /*assets*/, const engine::Callback& /*done*/) {}

 private:
  // Runs `answer` on the game thread at its next frame, unless the bridge has been purged by then.
  void Post(engine::Callback answer);

  // These stay stored after an answer.
  engine::Callback on_exit_;
  AdCallback on_video_ad_;
  AdCallback on_pop_ad_;
  PriceCallback on_price_;
  PurchaseCallback on_purchase_;
  TextCallback on_purchase_pending_;
  PurchaseCallback on_missing_purchase_;
  IntCallback on_notification_;
  OrientationListener on_orientation_;
  PhotoPathProvider photo_path_;
  BoolCallback on_connection_;
  IntCallback on_user_check_;
  std::function<bool(String)> text_predicate_;
  std::function<bool(int)> int_predicate_;
  RankRowReceiver on_rank_row_;
  IntCallback on_rank_state_;
  RankPhotoProvider rank_photo_path_;

  // These are cleared by their one answer.
  AdCallback on_gift_ad_;
  IntCallback on_offer_;
  TextCallback on_currency_;
  IntCallback on_facebook_login_;
  AccountCallback on_account_login_;
  VisitorCallback on_visitor_login_;
  TextCallback on_user_group_;
  TextCallback on_valid_group_;
  BoolCallback on_user_removed_;
  BoolCallback on_value_written_;
  BoolCallback on_data_loaded_;
  BoolCallback on_batch_end_;
  TextCallback on_text_value_;
  IntCallback on_int_value_;
  BoolCallback on_remote_config_;

  EOrientationType orientation_ = EOrientationType::kUnknown;
  engine::Lifetime lifetime_;
};
