/*
 * Loads gifts from an online table parameter and collects those whose e-mail address matches.
 */
#include "Classes/Implementary/Data/Static/RedeemGiftTbl.h"

#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"

void RedeemGift::Read(RowReader& row) {
  set_email(row.Text("Email"));
  reward_ids() = row.List<int>("RewardIds");
}

RedeemGiftTbl& RedeemGiftTbl::SharedRedeemGiftTbl() {
  static RedeemGiftTbl table;
  return table;
}

bool RedeemGiftTbl::Load() {
  // The rows must be added inside the callback, as the parsed document is gone when ReadTable
  // returns.
  return OnlineParamTbl::SharedOnlineParamTbl().ReadTable(EOnlineParamId::kRedeemGifts,
                                                          [this](const auto& root, auto source) { Add(root, source); });
}

bool RedeemGiftTbl::GetRedeemGiftsForEmail(const std::string& email, std::vector<const RedeemGift*>& out) const {
  // The match is exact, including upper and lower case.
  return Collect([&](const RedeemGift& gift) { return gift.email() == email; }, out);
}
