#pragma once

#include <vector>

#include "Classes/Implementary/Data/Dynamic/InfoMap.h"
#include "Classes/Implementary/Data/Dynamic/Shop/DeliveryProgress.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardInfo.h"

class RedeemGift;

// Every reward bundle by id, and how far customer support's redeem gifts have been delivered.
class RewardList {
 public:
  // The bundles that the code names itself.
  static constexpr int kVersionReward = 1;
  static constexpr int kThanksReward = 2;
  static constexpr int kSpecialDayReward = 3;
  static constexpr int kSubscriberReward = 63;

  RewardList();

  bool Initialize();
  void Clear();
  RewardInfo* reward(int id) const;

  // Redeem gifts, matched by the stored e-mail address.
  const RedeemGift* CheckRedeemGift();
  const RedeemInfo* GetRedeemGift(int gift_id) const { return redeemed_gifts_.Find(gift_id); }
  RewardInfo* CheckRedeemGiftReward(int gift_id) const;
  bool FulfilRedeemGiftReward(int gift_id, int reward_id);
  void ReadRedeemGiftInfos() { redeemed_gifts_.Read(); }
  void SaveRedeemGiftInfos() const { redeemed_gifts_.Save(); }

 private:
  DeliveryProgress redeemed_gifts_;
  InfoMap<RewardInfo> rewards_;
};
