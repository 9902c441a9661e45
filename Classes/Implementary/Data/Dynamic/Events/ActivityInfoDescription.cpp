/*
 * Turns an event's static row and the player's progress into what a screen shows: texts, pictures,
 * bar fractions and reward contents. Texts and pictures are chosen by the kind of event, and fixed
 * tables are indexed by goods kind or objective. Reward questions come in two families, one for a
 * given objective and one for the current reward, and both pass through AskReward, which answers
 * for a missing reward. Progress itself is read here and not changed; the one field written is the
 * cached gift icon.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>

#include "Classes/Implementary/Data/Dynamic/Events/ActivityInfo.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/Shop/RewardList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EActivitySubType.h"
#include "Classes/Implementary/Data/Enums/EActivityType.h"
#include "Classes/Implementary/Data/Ids/EResId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticActivityTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Data/Static/StaticRewardTbl.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"

namespace {

// Indexed by the sub-type's distance from kCombo, so the order here must follow EActivitySubType
// from kCombo to kDrink.
constexpr std::array kGoodsNames = {EStringId::kGoodsCombos, EStringId::kGoodsCustomers, EStringId::kGoodsDishes,
                                    EStringId::kGoodsDrinks};
// Indexed by objective; GetObjectiveDesc gives an empty text from the sixth objective on.
constexpr std::array kRankSteps = {EStringId::kRankEventStep1, EStringId::kRankEventStep2, EStringId::kRankEventStep3,
                                   EStringId::kRankEventStep4, EStringId::kRankEventStep5};

// The box tables are read through AtOrLast, so an index past the end gets the last picture: index
// 5 of a goods event shows kGoodsBox3.
constexpr std::array kGoodsBoxes = {EResId::kGoodsBox1, EResId::kGoodsBox2, EResId::kGoodsBox3};
constexpr std::array kRankBoxes = {EResId::kRankBox1, EResId::kRankBox2, EResId::kRankBox3, EResId::kRankBox4};
constexpr std::array kMultiplePartyBoxes = {EResId::kTourBox1, EResId::kTourBox2, EResId::kTourBox3};
constexpr std::array kMultiplePartyOpenBoxes = {EResId::kTourBoxOpen1, EResId::kTourBoxOpen2, EResId::kTourBoxOpen3,
                                                EResId::kTourBoxOpen1};

// Energy boosters count among a reward's boosters here.
constexpr bool kSkipEnergy = false;

// 0 or null without a reward.
template <typename Query, typename... Args>
auto AskReward(const RewardInfo* reward, Query query, Args... args) {
  // The decltype operand is not evaluated, so a null reward is not touched there. The braces
  // value-initialize the query's result type, which makes an int 0 and a pointer null.
  return reward ? (reward->*query)(args...) : decltype((reward->*query)(args...)){};
}

}  // namespace

std::string ActivityInfo::GetActivityName() const { return GameText(static_activity_->activity_name_id()); }

std::string ActivityInfo::GetObjectiveName() const {
  const int index = IndexWithin(static_activity_->sub_type(), EActivitySubType::kCombo, EActivitySubType::kDrink);
  return static_activity_->counts_goods() && index != -1 ? GameText(kGoodsNames[index]) : "";
}

std::string ActivityInfo::GetObjectiveTips() const {
  if (static_activity_->is_levels_activity()) return GameText(EStringId::kLevelsEventTips, GetTotalProgress());
  if (static_activity_->counts_goods()) return GameText(EStringId::kGoodsEventQuitTips, GetObjectiveName());
  return static_activity_->is_branch_party() ? "" : GameText(static_activity_->activity_tips_id());
}

// Goods events have one text whatever the index. Rank events have a text per step, with the goods
// name put in place of #1; an index outside the table gives an empty text.
std::string ActivityInfo::GetObjectiveDesc(int index) const {
  if (static_activity_->is_goods_activity()) return GameText(EStringId::kGoodsEventObjective, GetObjectiveName());
  if (!IsRank() || index < 0 || index >= std::ssize(kRankSteps)) return "";
  std::string text = GameText(kRankSteps[index]);
  Utils::replaceSignString(text, "#1", GetObjectiveName());
  return text;
}

std::string ActivityInfo::GetObjectiveDetail() const {
  return static_activity_->counts_goods()
             ? GameText(IsRank() ? EStringId::kRankEventDetail : EStringId::kGoodsEventDetail, GetObjectiveName())
             : "";
}

std::string ActivityInfo::GetCurRewardTips() const {
  if (!static_activity_->is_party()) return GameText(EStringId::kLevelsEventRewardTips, cur_progress_);
  return GameText(IsCurProgressFinalFulfil() ? EStringId::kPartyFinalRewardTips : EStringId::kPartyRewardTips);
}

// Progress is not capped, so 12 collected against an objective of 10 reads 12/10. An index without
// an objective gives an empty text.
std::string ActivityInfo::GetCurProgressStr(int index) const {
  return index >= 0 && index < GetObjectiveSize()
             ? fmt::format("{}/{}", cur_progress_, static_activity_->objective(index))
             : "";
}

std::string ActivityInfo::GetCurRewardGemStr() const { return Utils::toStringFromIntForDigits(GetCurRewardGem()); }

const StaticRes* ActivityInfo::GetIconRes() const { return PictureOf(static_activity_->icon_id()); }
const StaticRes* ActivityInfo::GetElementRes() const { return PictureOf(static_activity_->element_res_id()); }
const StaticRes* ActivityInfo::GetGiftIconRes() const {
  // The first call looks the picture up and later calls reuse it. A lookup that finds nothing
  // leaves the field null, so it is tried again next time.
  if (!gift_icon_res()) gift_icon_res_ = PictureOf(static_activity_->gift_icon_id());
  return gift_icon_res();
}

// Levels events and branch parties fall to the default and get null here, so GetCurRewardBoxRes
// picks a box for them before it would ask.
const StaticRes* ActivityInfo::GetRewardBoxRes(int index) const {
  if (index == -1) return nullptr;
  switch (type()) {
    case EActivityType::kGoods:
      return PictureOf(AtOrLast(kGoodsBoxes, index));
    case EActivityType::kRank:
      return PictureOf(AtOrLast(kRankBoxes, index));
    case EActivityType::kMultipleParty:
      return PictureOf(AtOrLast(kMultiplePartyBoxes, index));
    case EActivityType::kSingleParty:
      // A single party has two closed pictures: gift2 for the last objective and gift1 for those
      // before it.
      return PictureOf(index == GetObjectiveSize() - 1 ? static_activity_->gift2_close_res_id()
                                                       : static_activity_->gift1_close_res_id());
    default:
      return nullptr;
  }
}

const StaticRes* ActivityInfo::GetRewardBoxOpenRes(int index) const {
  if (static_activity_->is_multiple_party()) return PictureOf(AtOrLast(kMultiplePartyOpenBoxes, index));
  if (!static_activity_->is_single_party()) return nullptr;
  return PictureOf(index == GetObjectiveSize() - 1 ? static_activity_->gift2_open_res_id()
                                                   : static_activity_->gift1_open_res_id());
}

const StaticRes* ActivityInfo::GetCurRewardBoxRes() const {
  if (static_activity_->is_levels_activity() || static_activity_->is_branch_party())
    return PictureOf(kGoodsBoxes.back());
  // With no objective reached, AtOrLast turns the huge index below into the last box. A single
  // party compares the index with its last objective instead, so it needs a picture of its own.
  if (const int index = GetCurProgressOverIndex(); index != -1) return GetRewardBoxRes(index);
  // Before the first objective the grandest box stands in.
  return static_activity_->is_single_party() ? PictureOf(EResId::kPartyBox)
                                             : GetRewardBoxRes(std::numeric_limits<int>::max());
}

const StaticRes* ActivityInfo::GetCurRewardBoxOpenRes() const {
  if (!static_activity_->is_multiple_party()) return nullptr;
  const int index = GetCurProgressOverIndex();
  // The third picture is named outright, because the last entry of kMultiplePartyOpenBoxes is the
  // first picture and a huge index would land on that.
  return index == -1 ? PictureOf(EResId::kTourBoxOpen3) : GetRewardBoxOpenRes(index);
}

float ActivityInfo::GetProgressRealPercent() const {
  // A fulfilled final objective reads 100 without a division; otherwise 15 of 60 gives 25.
  return IsCurProgressFinalFulfil() ? 100 : Fraction(cur_progress_, GetTotalProgress()) * 100;
}

// With objectives 10, 30 and 60 and a progress of 20, the first segment is full and adds 1/3, 10
// is left for a segment 20 wide, and half of 1/3 more gives 0.5. The offset is taken off first,
// which gives the bar as it stood that much progress ago.
float ActivityInfo::GetProgressRatio(int offset) const {
  // Every objective takes the same share of the bar, however wide it is. The trap: after two equal objectives, the
  // next segment is measured from zero rather than from the one before.
  int progress = cur_progress_ - offset;
  if (progress >= GetTotalProgress()) return 1;
  const float share = GetReward1Ratio();
  float ratio = 0;
  int width = 0;
  int previous = 0;
  for (int index = 0; index < GetObjectiveSize(); ++index) {
    const int objective = static_activity_->objective(index);
    width = width == 0 ? objective : objective - previous;
    if (progress < width) return ratio + Fraction(progress, width) * share;
    ratio += share;
    progress -= width;
    previous = objective;
  }
  return ratio;
}

float ActivityInfo::GetReward1Ratio() const { return Fraction(1, GetObjectiveSize()); }
// A bar shows three rewards, and the last stands at the third objective's share of the whole.
float ActivityInfo::GetRewardLastRatio() const {
  constexpr int kLastShownObjective = 2;
  // The index is zero-based. Objectives of 10, 20, 30 and 60 give 30 / 60 = 0.5, and the cap keeps
  // the mark on the bar if the third objective exceeds the total.
  return std::min(Fraction(static_activity_->objective(kLastShownObjective), GetTotalProgress()), 1.0f);
}

RewardInfo* ActivityInfo::GetRewardInfo(int index) const {
  return User().GetRewardList().reward(static_activity_->reward_id(index));
}

EconomyInfo* ActivityInfo::GetRewardEconomy(int index) const {
  return AskReward(GetRewardInfo(index), &RewardInfo::GetRewardEconomy);
}
int ActivityInfo::GetRewardGem(int index) const { return AskReward(GetRewardInfo(index), &RewardInfo::GetRewardGem); }
// The size, id, number and booster queries pass the same kSkipEnergy, so that a prop index below
// this size means the same booster in each of them.
int ActivityInfo::GetRewardPropSize(int index) const {
  return AskReward(GetRewardInfo(index), &RewardInfo::GetRewardPropsSize, kSkipEnergy);
}
int ActivityInfo::GetRewardPropId(int index, int prop) const {
  return AskReward(GetRewardInfo(index), &RewardInfo::GetRewardPropId, prop, kSkipEnergy);
}
int ActivityInfo::GetRewardPropNum(int index, int prop) const {
  return AskReward(GetRewardInfo(index), &RewardInfo::GetRewardPropNum, prop, kSkipEnergy);
}
FunctionPropInfo* ActivityInfo::GetRewardProp(int index, int prop) const {
  return AskReward(GetRewardInfo(index), &RewardInfo::GetRewardProp, prop, kSkipEnergy);
}
EconomyInfo* ActivityInfo::GetCurRewardEconomy() const {
  return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardEconomy);
}
int ActivityInfo::GetCurRewardGem() const { return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardGem); }
int ActivityInfo::GetCurRewardPropsSize() const {
  return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardPropsSize, kSkipEnergy);
}
int ActivityInfo::GetCurRewardPropId(int prop) const {
  return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardPropId, prop, kSkipEnergy);
}
int ActivityInfo::GetCurRewardPropNum(int prop) const {
  return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardPropNum, prop, kSkipEnergy);
}
FunctionPropInfo* ActivityInfo::GetCurRewardProp(int prop) const {
  return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardProp, prop, kSkipEnergy);
}
FunctionPropInfo* ActivityInfo::GetCurRewardEnergyProp() const {
  return AskReward(GetCurRewardInfo(), &RewardInfo::GetRewardEnergyProp);
}

// The list comes back as a copy, so changing it leaves the static row alone. Without a reward it
// is empty.
std::vector<int> ActivityInfo::GetCurRewardPropsIds() const {
  const StaticReward* row = AskReward(GetCurRewardInfo(), &RewardInfo::static_reward);
  return row ? row->reward_props_ids_const() : std::vector<int>();
}

std::vector<int> ActivityInfo::GetCurRewardPropsNum() const {
  const StaticReward* row = AskReward(GetCurRewardInfo(), &RewardInfo::static_reward);
  return row ? row->reward_props_num_const() : std::vector<int>();
}

int ActivityInfo::GetTotalRewardGem() const {
  return SumOf(std::views::iota(0, GetObjectiveSize()), [this](int index) { return GetRewardGem(index); });
}

// Adds to what the lists already hold instead of clearing them, so a second call with the same
// lists counts the rewards twice. With ids {5} and nums {2}, rewards of three 5s and one 8 leave
// ids {5, 8} and nums {5, 1}.
void ActivityInfo::GetTotalRewardProps(std::vector<int>& ids, std::vector<int>& nums) const {
  // Lists of two lengths pair no count with its booster: the additions would land on another booster's count, or
  // past the end of the counts. They are left as they came.
  if (!engine::Verify(ids.size() == nums.size())) return;
  for (int index = 0; index < GetObjectiveSize(); ++index) {
    for (int prop = 0; prop < GetRewardPropSize(index); ++prop) {
      const int id = GetRewardPropId(index, prop);
      const int count = GetRewardPropNum(index, prop);
      // A count stands at the same place in nums as its booster in ids, which is why both lists
      // grow together below.
      if (Utils::existVectorElement(ids, id)) {
        nums[Utils::GetVectorElementIndex(ids, id)] += count;
      } else {
        ids.push_back(id);
        nums.push_back(count);
      }
    }
  }
}
