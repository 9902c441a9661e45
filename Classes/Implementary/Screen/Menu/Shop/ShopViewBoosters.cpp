// The booster tab: a row a booster, the cake producer's among them, each bought with gems or taken free.

#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/FunctionPropTbl.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/Shop/EFunctionPropType.h"
#include "Classes/Implementary/Screen/Menu/Shop/EShopMenuType.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopView.h"
#include "Classes/Implementary/Screen/Menu/Shop/ShopWidgets.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;
using namespace shop;

namespace {

using enum EFunctionPropType;
// Top to bottom.
constexpr std::array kRowProps = {kCake,
                                  kGuestRevive,
                                  kDurationRevive,
                                  kConditionRevive,
                                  kDoubleFoodIncome,
                                  kMomentCookFinish,
                                  kSubmitFoodHelper,
                                  kComboSlowly,
                                  kNoCookFailed,
                                  kSugar};

constexpr float kScrollSeconds = 0.2f;
// The two scroll values add up to 0.4, less than this delay, so the icon jumps when its row has
// already scrolled into view.
constexpr float kJumpDelay = 0.6f;

// A row's tag holds the booster's type, which is not its id; this converts one to the other and
// gives 0 for a null row. Compare ids with this result, not with the raw tag.
int PropIdOf(const Node* row) { return row ? ToInt(PropIdOf(static_cast<EFunctionPropType>(row->tag()))) : 0; }

void ExplainLock(const FunctionPropInfo& prop) {
  hub::Tell(prop.GetPropLevelOpenStr(), nullptr, nullptr, true, true, true, true, EStringId::kNone);
}

// Shows the booster, or the lock while it is not open, and gives either the tap.
void ShowRowBase(const Node* row, const FunctionPropInfo& prop, const std::string& held, const Callback& tap) {
  const auto base = ViewLogic::GetChild<Widget>(row, "Image_base");
  const bool is_open = prop.CheckActive();
  // The base is reset before the taps are attached, as the same row is drawn again after each
  // purchase.
  ViewLogic::ResetControl(base);
  ShowPropIcon(ViewLogic::GetChild<ImageView>(base, "Image_icon"), prop);
  ViewLogic::SetChildText(base, "Image_num/Text_num", held);
  ViewLogic::GetChild(base, "Image_lock").SetVisible(!is_open);
  // The icon, the tips sign and the count give way to the lock together. All of the touchable
  // parts get the same tap, so the tap itself has to decide what an open or a locked booster does.
  for (const char* name : {"Image_icon", "Image_tips", "Image_num"})
    ViewLogic::GetChild(base, name).SetVisible(is_open);
  for (const char* name : {"Image_icon", "Image_tips", "Image_lock"})
    ViewLogic::AddTouchListener(ViewLogic::GetChild<Widget>(base, name), tap);
}

}  // namespace

void ShopView::BindPropRows() {
  static_assert(kRowProps.size() == kPropRows);
  for (int index = 0; GameObject & object : prop_rows()) {
    const auto row = GetNumberedChild(prop_list_, "Image_prop", index + 1);
    // Children are numbered from 1 and the table from 0, so child 1 gets kCake and child 10 gets
    // kSugar. Reordering the table moves boosters between rows.
    row->set_tag(ToInt(kRowProps.at(index++)));
    object.InitObj(row, true);
  }
}

void ShopView::MarkProp(int propId) { prop_mark()->set_tag(propId); }

void ShopView::EraseProp() { prop_mark()->set_tag(kNoMarkedProp); }

bool ShopView::IsMarkProp() const { return prop_mark()->tag() != kNoMarkedProp; }

// A result of 0 is ambiguous, since it stands for no mark and also for a marked id of 0. Callers
// that must tell them apart ask IsMarkProp first, as RefreshPropRow does.
int ShopView::GetMarkProp() const { return IsMarkProp() ? prop_mark()->tag() : 0; }

// The pointer leads into the shop's own row array, so the caller must not delete it. It is null
// when no bound row has the id.
GameObject* ShopView::GetPropItem(int propId) {
  for (GameObject& row : prop_rows()) {
    if (row.node() && PropIdOf(row.node()) == propId) return &row;
  }
  return nullptr;
}

void ShopView::RefreshPropShop(bool /*refresh*/, int freePropId) {
  ShowPage(EShopMenuType::kProp);
  for (const GameObject& object : prop_rows()) {
    Node* row = object.node();
    FunctionPropInfo* prop = User().GetFunctionPropList().function_prop_info_for_id(PropIdOf(row));
    if (!Verify(prop)) continue;
    // The offer lives only in this argument and is stored nowhere. RefreshShop passes 0, so the
    // next ordinary draw gives the row its price button back.
    const bool is_free = PropIdOf(row) == freePropId;
    const bool is_cake = prop->function_prop().is_cake_prop();
    is_cake ? RefreshCakeBtn(row) : RefreshPropRow(row, prop, is_free);
    // A row without its free button has no free pack to scroll to.
    if (is_free && (is_cake || GetChild(row, "Button_get", false))) ScrollToItem(prop_list_, row, false, 0, 0);
  }
}

void ShopView::RefreshPropRow(Node* row, FunctionPropInfo* prop, bool is_free) {
  // Whether the booster is open is asked at the tap, so a row drawn while locked opens the tips
  // once the booster has become active.
  ShowRowBase(row, *prop, std::to_string(prop->GetStack()),
              [this, prop] { prop->CheckActive() ? EnterShopTips(prop) : ExplainLock(*prop); });
  SetChildText(row, "Text_get", prop->GetBuyNumStr());
  SetChildText(row, "Button_pay/Text_pay", std::to_string(PropGemPrice(*prop)));
  ArmPropButtons(row, prop, is_free);

  if (!IsMarkProp() || GetMarkProp() != PropIdOf(row)) return;
  ScrollToItem(prop_list_, row, true, kScrollSeconds, kScrollSeconds);
  Motion().JeteNode(GetChild(row, "Image_base/Image_icon"), false, kJumpDelay);
  // Erased as soon as it is used, so that the redraw after a purchase does not scroll and jump
  // again.
  EraseProp();
}

void ShopView::ArmPropButtons(Node* row, FunctionPropInfo* prop, bool is_free) {
  const auto get = GetChild<Widget>(row, "Button_get");
  const auto pay = GetChild<Widget>(row, "Button_pay");
  get.SetVisible(is_free);
  // Follows what the free button shows, not `is_free`, so a row whose free button did not appear
  // can still be bought.
  pay.SetVisible(!get.visible());

  // A free pack locks only its own button: the store's pay buttons stay as they are.
  Arm(get, [this, prop, get] {
    // Disabled before the request, so a second tap cannot ask for the pack again while the answer
    // is awaited. Both outcomes enable it; success also redraws the tab without a free row, which
    // hides it.
    get->set_enabled(false);
    const auto enable = [get] { get->set_enabled(true); };
    const auto taken = [this, enable] {
      enable();
      RefreshShop(EShopMenuType::kProp, false);
    };
    Economy().GetFreeFunctionProp(prop, Guard(taken), Guard(enable), get);
  });
  Arm(pay, [this, prop, pay] {
    LockPurchaseBtn();
    // Success redraws the tab, so that the new stack count shows; a failure only unlocks the
    // buttons.
    const auto bought = [this] {
      UnlockPurchaseBtn();
      RefreshShop(EShopMenuType::kProp, false);
    };
    Economy().BuyFunctionProp(prop, Guard(bought), Guard([this] { UnlockPurchaseBtn(); }), pay);
  });
  SetUsable(pay, "Text_pay", prop->CheckActive());
}

void ShopView::CheckShopMark() {
  const PlayerInfo& player = User().GetPlayerInfo();
  const FunctionPropInfo* cake = player.GetCurCakeProp();
  // With no current cake, a locked one or a batch still in the making, the mark is hidden, so
  // calling this after a collect also clears it.
  GetChild(tab(EShopMenuType::kProp).title, "Image_mark")
      .SetVisible(cake && cake->is_unlock() && player.IsCurCakeGetRewardTimeOut());
}

void ShopView::RefreshCakeBtn() {
  if (const GameObject* row = GetPropItem(ToInt(EFunctionPropId::kCake))) RefreshCakeBtn(row->node());
}

// Draws the cake row in one of three states: locked, with no countdown; in the making, with the
// time left on the button; or ready, with the button's mark and the collect caption.
void ShopView::RefreshCakeBtn(Node* row) {
  const PlayerInfo& player = User().GetPlayerInfo();
  const FunctionPropInfo* cake = player.GetCurCakeProp();
  if (!Verify(cake)) return;
  const bool is_open = cake->CheckActive();
  const bool is_ready = is_open && player.IsCurCakeGetRewardTimeOut();

  ShowRowBase(row, *cake, player.GetCurCakeNumStr(), [this] { TapCake(); });
  SetChildText(row, "Text_get", player.GetCurCakeProductNumStr(), true);
  const auto button = GetChild<Widget>(row, "Button_get");
  GetChild(button, "Image_mark").SetVisible(is_ready);
  Arm(button, [this] { TapCake(); });
  SetUsable(button, "Text_words", is_open);

  // The label may still run the countdown of an earlier draw, which would go on writing over the
  // new text. Keeping the label in the field lets StopCakeCountdown find it later.
  Bind(cake_countdown_, button, "Text_words")->StopAllActions();
  if (is_ready) {
    SetText(cake_countdown_, EStringId::kGet);
    // The tab's mark is otherwise set only as the screen is entered and after a collect: a batch that finishes while
    // the shop is open would leave the tab saying no cake is ready beside a row that says one is.
    CheckShopMark();
  } else if (is_open) {
    // The callback draws the row anew, and that draw finds the batch ready and swaps the time for
    // the collect caption, or else starts counting again.
    CountDown(cake_countdown_, player.GetCurCakeRewardTime(), player.GetCurCakeTimeUpdateDelta(),
              [this, row] { RefreshCakeBtn(row); });
  }
}

void ShopView::TapCake() {
  const PlayerInfo& player = User().GetPlayerInfo();
  const FunctionPropInfo* cake = player.GetCurCakeProp();
  if (!Verify(cake)) return;
  if (!cake->is_unlock()) return ExplainLock(*cake);
  // At the highest level the menu opens only when a batch is ready, so a tap during the making
  // does nothing. Below that level it opens at any time.
  if (!player.IsCurCakeLvMax() || player.IsCurCakeGetRewardTimeOut()) EnterCakeMenu();
}

void ShopView::StopCakeCountdown() {
  // The field is emptied as the label is taken, so a repeated call does nothing. That matters
  // because a tab change, the end of the closing motion and Close can all call this in turn.
  if (Text* countdown = std::exchange(cake_countdown_, {})) countdown->StopAllActions();
}
