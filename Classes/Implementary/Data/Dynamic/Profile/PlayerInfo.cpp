/*
 * Loads and saves the player's row and handles level and experience; the row also carries the
 * energy, cake and piggy values. Reading goes from the stored row through ReadRow into the fields,
 * and then the catch-up steps bring the countdowns up to the present. Tick runs them on in memory
 * from there. The changes to level and experience made here are saved at once. The experience in a
 * grade's row is what that level needs to be completed, not a running total, so exp_ starts again
 * from the surplus after each level-up.
 */
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Figures.h"
#include "Classes/Implementary/Data/Dynamic/Growth/FeatureValues.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Profile/EconomyList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/StoredRow.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/ERecordId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthFeatureId.h"
#include "Classes/Implementary/Data/Static/Growth/EGrowthParamId.h"
#include "Classes/Implementary/Data/Static/PiggyGradeTbl.h"
#include "Classes/Implementary/Data/Static/PlayerGradeTbl.h"
#include "Classes/Shared/Tools/Platform/AnalyticController.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace {

// Levels count from 1, so the number of rows is also the highest level.
int TopLevel() { return PlayerGradeTbl::SharedPlayerGradeTbl().player_grade_size(); }

// Null only before the tables are loaded.
const PlayerGrade* GradeOf(int level) {
  // The empty table is tested first because std::clamp requires a lower bound that is not above
  // the upper one. With 50 rows, level 0 reads row 1 and level 51 reads row 50.
  return TopLevel() == 0 ? nullptr
                         : PlayerGradeTbl::SharedPlayerGradeTbl().player_grade(std::clamp(level, 1, TopLevel()));
}

int ExpOf(int level) {
  const PlayerGrade* grade = GradeOf(level);
  return grade ? grade->exp() : 0;
}

}  // namespace

PlayerInfo* PlayerInfo::Create() {
  auto* player = engine::Make<PlayerInfo>();
  player->Initialize();
  return player;
}

bool PlayerInfo::Initialize() {
  ReadPlayerInfo(false);
  PromotePiggy();
  engine::Log("----c++-----PlayerInfo::Initialize");
  return true;
}

bool PlayerInfo::Tick(float seconds) {
  TickEnergy(seconds);
  cake_left_ = std::max(cake_left_ - seconds, 0.0f);
  return true;
}

void PlayerInfo::ReadRow(StoredRow row) {
  // Values are matched by position, so this order must stay the same as in SavePlayerInfo; a field
  // added or moved in only one of them would shift the ones after it.
  row.Read(level_, exp_, is_fulfil_gradeup_, energy_, energy_stamp_, cake_level_, cake_stamp_, no_limit_stamp_,
           no_limit_seconds_, piggy_level_, piggy_progress_);
}

void PlayerInfo::SavePlayerInfo() const {
  StoredRow::Of(level_, exp_, is_fulfil_gradeup_, energy_, energy_stamp_, cake_level_, cake_stamp_, no_limit_stamp_,
                no_limit_seconds_, piggy_level_, piggy_progress_)
      .Save(ERecordId::kPlayer);
}

void PlayerInfo::ReadPlayerInfo(bool is_playing) {
  const StoredRow row = StoredRow::Load(ERecordId::kPlayer);
  // Without a stored row the fields keep what they hold, which for a new player are the defaults.
  if (row.empty()) return;
  ReadRow(row);
  // The player's and the cake's levels stand as stored: a level beyond a shorter table reads its top row, and lowering
  // it here would store the loss at the next save. The piggy's values are of its own row only, so a piggy above the
  // table, read again when the game comes back to the front, would have no product and take no gems until the next
  // start; it is shown at the top, as the start does.
  const int top_piggy = PiggyGradeTbl::SharedPiggyGradeTbl().GetPiggyGradeMax();
  if (top_piggy > 0) piggy_level_ = std::min(piggy_level_, top_piggy);
  // The units are 0 to 5, and a damaged row's count is brought within them: below 0, the player would wait a
  // recovery period for every unit under 0 before a level could be played.
  energy_ = std::clamp(energy_, 0, kEnergyMax);
  // Comes before the catch-up, so the shown number is the stored one. Set afterwards, it would
  // already include a unit charged for an unfinished level, and the HUD would have no loss to
  // animate.
  UpdateUIEnergyFromReal();
  CatchUpEnergy(is_playing);
  CatchUpCake();
}

// Tells whether `remote` is ahead of the stored row in at least one of three things: level with
// experience, cake level, or piggy level with progress. Both rows are read into temporary players
// by ReadRow alone, so no catch-up runs and this player does not change.
bool PlayerInfo::CheckPlayerNeedDiscover(const std::string& remote) const {
  if (remote.empty()) return false;
  const StoredRow local = StoredRow::Load(ERecordId::kPlayer);
  if (local.empty()) return true;
  PlayerInfo here;
  PlayerInfo there;
  here.ReadRow(local);
  there.ReadRow(StoredRow::Parse(remote));
  // The pairs compare level first: level 5 with 10 experience is ahead of level 4 with 900. Being
  // behind in one of the three does not cancel being ahead in another.
  return std::tie(here.level_, here.exp_) < std::tie(there.level_, there.exp_) ||
         here.cake_level_ < there.cake_level_ ||
         std::tie(here.piggy_level_, here.piggy_progress_) < std::tie(there.piggy_level_, there.piggy_progress_);
}

bool PlayerInfo::AddPlayerExp(int exp) {
  if (exp <= 0) return false;
  // Read before level_ changes, since the surplus is measured against the level being completed.
  const int needed = GetPlayerExpMax();
  exp_ += exp;
  const bool is_complete = exp_ >= needed;
  if (is_complete && level_ >= TopLevel()) {
    // At the top level the experience stops at a full bar, and later gains return true again
    // without raising anything.
    exp_ = needed;
  } else if (is_complete) {
    // If the level needs 100 and the player has 90, a gain of 250 leaves 240 for the next level.
    // Should that be enough for another level, it is completed only by the next call with a
    // positive gain.
    exp_ -= needed;
    ++level_;
    is_fulfil_gradeup_ = true;
    // Follows the increment, so the new level is the one reported.
    ReportLevelUp();
  }
  SavePlayerInfo();
  return is_complete;
}

void PlayerInfo::ReportLevelUp() const {
  Common::SharedAnalyticController().AnalyticUserLevel(level_);
  UserInfo& user = User();
  CollectFeature(EGrowthFeatureId::kPlayerLevelUp,
                 {{EGrowthParamId::kPlayerLevel, level_},
                  {EGrowthParamId::kGameDays, user.game_days()},
                  {EGrowthParamId::kDaysSinceInstall, user.DistanceNowDays()},
                  {EGrowthParamId::kMainPropsLeft, user.GetFunctionPropList().GetMainPropsLeftNum()},
                  {EGrowthParamId::kCoinTrack, user.GetEconomyList().GetCurUserCoinTrack()},
                  {EGrowthParamId::kGemTrack, user.GetEconomyList().GetCurUserGemTrack()}});
}

bool PlayerInfo::IsPlayerNearlyLevelUp(int exp) const {
  return exp > 0 && level_ < TopLevel() && exp_ + exp >= GetPlayerExpMax();
}
int PlayerInfo::GetPlayerExpMax() const { return ExpOf(level_); }
// At level 1 this is level 1's own requirement, because GradeOf raises level 0 to 1.
int PlayerInfo::GetPlayerPreExpMax() const { return ExpOf(level_ - 1); }
float PlayerInfo::GetPlayerExpPercent(int exp, int level) const { return Fraction(exp, ExpOf(level)) * 100; }
std::string PlayerInfo::GetPlayerExpStr(int exp, int level) const { return fmt::format("{}/{}", exp, ExpOf(level)); }
std::string PlayerInfo::GetPlayerLvTitle() const { return GameText(EStringId::kLevelPrefix) + GetPlayerLvStr(); }

EconomyInfo* PlayerInfo::GetCurLvEconomy() const {
  const PlayerGrade* grade = GradeOf(level_);
  return grade ? User().GetEconomyList().GetEconomyInfo(grade->economy_id()) : nullptr;
}

// Only marks the reward as taken and saves that; nothing is paid out here.
void PlayerInfo::GetGradeUpReward() {
  is_fulfil_gradeup_ = false;
  SavePlayerInfo();
}

// Leaves the experience and the reward mark alone, so unlike AddPlayerExp it sets no reward
// waiting.
bool PlayerInfo::AddLevelDev(int /*levels*/) {
  if (level_ >= TopLevel()) return false;
  ++level_;
  SavePlayerInfo();
  return true;
}

void PlayerInfo::ForceUpdatePlayerTotalExp(int total) {
  // Pays for each level in turn from `total`. If levels 1 and 2 need 100 and 200, a total of 250
  // leaves 150 at level 2, which is too little to go on. At the top level the loop ends, and the
  // rest is cut to that level's requirement.
  int level = 1;
  while (level < TopLevel() && total >= ExpOf(level)) total -= ExpOf(level++);
  const int exp = std::min(total, ExpOf(level));
  // Compares level before experience, so an equal or better standing is kept and nothing is saved.
  if (std::tie(level_, exp_) >= std::tie(level, exp)) return;
  level_ = level;
  exp_ = exp;
  is_fulfil_gradeup_ = false;
  SavePlayerInfo();
}

std::string PlayerInfo::GetFacebookPhotoPath() const {
  return engine::Files::Shared().writable_path() + "FBUserPhoto.png";
}

void PlayerInfo::DeleteFacebookPhoto() const {
  // The overload with an error code reports a failed removal there instead of throwing, and a
  // photo that does not exist is no error.
  std::error_code ignored;
  std::filesystem::remove(GetFacebookPhotoPath(), ignored);
}
