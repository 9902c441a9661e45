/*
 * Keeps the reward bundles built from the static table and follows the delivery of redeem gifts.
 * CheckRedeemGift picks a gift, CheckRedeemGiftReward finds its next bundle, and
 * FulfilRedeemGiftReward passes a delivered one on to the stored progress. Granting the bundle is
 * left to the caller.
 */
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"

#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Static/RedeemGiftTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Engine/Base/Log.h"

RewardList::RewardList() : redeemed_gifts_(ERecordId::kRedeemGifts) {}

bool RewardList::Initialize() {
  rewards_.Fill(StaticRewardTbl::SharedStaticRewardTbl().static_reward_tbl(), "Initialize...reward_info is null !");
  ReadRedeemGiftInfos();
  engine::Log("----c++-----RewardList::Initialize");
  return true;
}

void RewardList::Clear() { rewards_.Clear(); }

RewardInfo* RewardList::reward(int id) const { return rewards_.Find(id); }

const RedeemGift* RewardList::CheckRedeemGift() {
  const std::string email = User().ReadUserEmail();
  std::vector<const RedeemGift*> gifts;
  // Without a stored address the list of gifts stays empty, so no gift can be found due.
  if (!email.empty()) RedeemGiftTbl::SharedRedeemGiftTbl().GetRedeemGiftsForEmail(email, gifts);
  return redeemed_gifts_.FindDue(
      gifts, [](const RedeemGift* gift) -> const auto& { return gift->reward_ids(); });
}

RewardInfo* RewardList::CheckRedeemGiftReward(int gift_id) const {
  const RedeemGift* gift = RedeemGiftTbl::SharedRedeemGiftTbl().redeem_gift(gift_id);
  // An unknown gift answers null. When no reward is next, the lookup is made with id 0.
  return gift ? reward(redeemed_gifts_.Next(gift_id, gift->reward_ids()).value_or(0)) : nullptr;
}

bool RewardList::FulfilRedeemGiftReward(int gift_id, int reward_id) {
  const RedeemGift* gift = RedeemGiftTbl::SharedRedeemGiftTbl().redeem_gift(gift_id);
  return gift && redeemed_gifts_.Fulfil(gift_id, gift->reward_ids(), reward_id);
}
