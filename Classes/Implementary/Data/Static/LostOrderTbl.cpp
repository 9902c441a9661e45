/*
 * Builds the orders from an online parameter and collects those for an e-mail address, so Load has
 * to come before a lookup.
 */
#include "Classes/Implementary/Data/Static/LostOrderTbl.h"

#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"

void LostOrder::Read(RowReader& row) {
  set_email(row.Text("Email"));
  // Assigned rather than appended, so reading a row again replaces its products.
  purchase_ids() = row.List<int>("PurchaseIds");
}

LostOrderTbl& LostOrderTbl::SharedLostOrderTbl() {
  static LostOrderTbl table;
  return table;
}

bool LostOrderTbl::Load() {
  return OnlineParamTbl::SharedOnlineParamTbl().ReadTable(EOnlineParamId::kLostOrders,
                                                          [this](const auto& root, auto source) { Add(root, source); });
}

bool LostOrderTbl::GetLostOrdersForEmail(const std::string& email, std::vector<const LostOrder*>& out) const {
  // The comparison is exact: another letter case is no match.
  return Collect([&](const LostOrder& order) { return order.email() == email; }, out);
}
