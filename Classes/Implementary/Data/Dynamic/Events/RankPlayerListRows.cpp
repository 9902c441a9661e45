#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Dynamic/Events/ActivityList.h"
#include "Classes/Implementary/Data/Dynamic/Events/RankPlayerList.h"
#include "Classes/Implementary/Data/Dynamic/Lookups.h"
#include "Classes/Implementary/Data/Dynamic/Queries.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Ids/EOnlineParamId.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/OnlineParamTbl.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Files/Files.h"

namespace {

using Rows = std::deque<RankingInfo>;

// What the bridge reports of a query.
enum class EQueryState : int { kStart = 0, kEnd = 1, kFailed = 2 };

// Online agents with equal scores keep changing places, which makes the board look alive.
void SortRunningRannkAgents(Rows& rows) {
  Utils::SortDeque(rows, [](int /*pass*/, const RankingInfo& above, const RankingInfo& below) {
    return above.score < below.score || (above.score == below.score && above.is_online && below.is_online);
  });
}

// The player wins a tie.
int CountAbove(const Rows& rows, std::int64_t score) {
  return CountOf(rows, [score](const RankingInfo& row) { return row.score > score; });
}

// Cuts the rows down to the medal places and a window, taking from above and below the player in proportion.
void Trim(Rows& rows, int place, int top, int show) {
  const int count = static_cast<int>(rows.size());
  const int excess = count - top - show;
  if (excess <= 0) return;
  int cut_above = 0;
  if (place >= top) {
    const int above = place + 1 - top;
    const int below = count - place - 1;
    const int share = static_cast<int>(static_cast<float>(excess * above) / static_cast<float>(above + below));
    cut_above = std::min(std::max(std::min(share, above), excess - below), excess);
  }
  rows.erase(rows.begin() + top, rows.begin() + top + cut_above);
  rows.resize(top + show);
}

}  // namespace

Rows RankPlayerList::GetRunningRankAgentLessThanScore(std::int64_t score) const {
  Rows rows;
  for (const RankPlayerInfo* agent : rank_player_infos()) {
    if (!agent->IsRunning() || !agent->HasScore() || agent->cur_score() >= score) continue;
    RankingInfo& row = rows.emplace_back();
    row.score = agent->cur_score();
    row.name = agent->GetPlayerName();
    row.is_online = agent->IsOnline();
    row.rank_player_info = agent;
  }
  SortRunningRannkAgents(rows);
  return rows;
}

void RankPlayerList::CheckUserRanking() {
  if (const ActivityInfo* activity = GetCurActivity()) {
    GetRankingInfosForTotalAgents(RankingInfo::kMedals, GetActivityRankShowNum(), activity->cur_progress());
  }
}

int RankPlayerList::GetRunningRankAgents(Rows& rows, std::int64_t score, int top, int show) {
  for (RankingInfo& row : GetRunningRankAgentLessThanScore(std::numeric_limits<std::int64_t>::max())) {
    rows.push_back(std::move(row));
  }
  const int place = CountAbove(rows, score);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    rows[i].ranking = i < place ? i + 1 : i + 2;
    rows[i].is_top = i < top;
  }
  // A player among the medals takes one from the agents: the last of the first `top` rows, even when there are
  // fewer rows than that.
  if (place < top && score > 0 && !rows.empty()) rows[std::min(top, static_cast<int>(rows.size())) - 1].is_top = false;
  // A negative window would have the cut run past the rows' ends.
  Trim(rows, place, top, std::max(show, 0));

  const int index = CountAbove(rows, score);
  if (score <= 0) return index;
  RankingInfo player;
  player.score = score;
  player.ranking = place + 1;
  player.name = GameText(EStringId::kRankYou);
  player.is_user = true;
  player.is_top = place < top;
  rows.insert(rows.begin() + index, player);
  SetUserCurRanking(player.ranking);
  return index;
}

int RankPlayerList::GetRankingInfosForTotalAgents(int top, int show, std::int64_t score) {
  ranking_infos_.clear();
  return GetRunningRankAgents(ranking_infos_, score, top, show);
}

int RankPlayerList::GetActivityRankShowNum() const {
  constexpr int kUsual = 50;
  if (User().IsVisitorCantLogin()) return kUsual;
  // The remote value may be any number: a negative one would cut the rows past their ends, and one near the limit of
  // an int would overflow the row arithmetic.
  constexpr int kMost = 10'000;
  return std::clamp(OnlineParamTbl::SharedOnlineParamTbl().GetIntOr(EOnlineParamId::kRankShowNum, kUsual), 0, kMost);
}

bool RankPlayerList::PostActivityRankingInfos(int top, int show, Completion done) {
  if (is_posting()) return false;
  post_callback_ = std::move(done);
  const ActivityInfo* activity = User().GetActivityList().GetProgressRankActivity();
  if (!activity) return false;

  const auto complete = [this](bool success) {
    engine::Call(post_callback(), success);
    is_posting_ = false;
  };
  const int score = activity->cur_progress();
  if (CheckRealRankingLimit()) {
    constexpr int kScoresBelow = 100;
    is_posting_ = true;
    // A path asks the platform to store the picture there.
    const auto photo_to_fetch = [](const std::string& user_id) -> std::string {
      const std::string path = GetActivityUserPhotoPath(user_id);
      return path.empty() || engine::Files::Shared().Exists(path) ? "" : path;
    };
    UpdateRunningRannkPlayers(top, show, std::max(score - kScoresBelow, 0), score, complete, photo_to_fetch);
  } else {
    GetRankingInfosForTotalAgents(top, show, score);
    complete(true);
  }
  return true;
}

const RankingInfo* RankPlayerList::GetRankingInfo(int index) const {
  return index >= 0 && index < GetRankingInfosSize() ? &ranking_infos()[index] : nullptr;
}
int RankPlayerList::GetRankingUserInfoIndex() const { return FindIndex(ranking_infos(), &RankingInfo::is_user); }

void RankPlayerList::UpdateRunningRannkPlayers(int top, int show, std::int64_t lowest_score, std::int64_t score,
                                               Completion done,
                                               const std::function<std::string(const std::string&)>& photo) {
  SetUserCurRanking(0);
  user_ranking_index_ = -1;

  // The rows arrive from the lowest score up.
  const auto on_row = [this, top](const std::string& user_id, const std::string& name, std::int64_t row_score,
                                  std::int64_t index, std::int64_t count) {
    PushRankingInfo(top, user_id, name, row_score, static_cast<int>(count - index));
    return true;
  };
  const auto on_state = [=, this, done = std::move(done)](int number) {
    const auto state = static_cast<EQueryState>(number);
    if (state == EQueryState::kStart) return ClearRankingInfos();
    const bool is_remote = state == EQueryState::kEnd && !ranking_infos().empty();
    if (is_remote) {
      FilterRankingInfosForUser(top, show);
      PostRankingInfosComplete(top, show, lowest_score);
    } else {
      GetRankingInfosForTotalAgents(top, show, score);
    }
    engine::Call(done, is_remote);
  };
  Common::SharedPlatform().CheckRankList(PlatformSettings::Shared().rank_database_address, kDatabasePath, lowest_score,
                                         on_row, lifetime_.Guard(on_state), photo);
}

void RankPlayerList::PushRankingInfo(int top, const std::string& user_id, const std::string& name, std::int64_t score,
                                     int ranking) {
  RankingInfo& row = ranking_infos_.emplace_front();
  row.user_id = user_id;
  row.score = score;
  row.ranking = ranking;
  row.is_user = User().IsFirebaseUserID(user_id);
  row.is_top = ranking <= top;
  row.is_agent = false;
  row.name = name.empty() ? GameText(row.is_user ? EStringId::kRankYou : EStringId::kRankNameless) : name;
  row.photo_path = GetActivityUserPhotoPath(user_id);
  if (!row.is_user) return;
  SetUserCurRanking(ranking);
  user_ranking_index_ = ranking - 1;
}

// A third of the window lies below the player.
void RankPlayerList::FilterRankingInfosForUser(int top, int show) {
  const int last = GetRankingInfosSize() - 1;
  if (last < top + show) return;
  // The remote answer may place the player outside its rows, or not at all: the cuts must stay inside the rows.
  const int place = static_cast<int>(std::clamp<std::int64_t>(user_ranking_index(), 0, last));
  const int below = show / 3;
  // The window never takes the player's own row, or the medal places, with it, however small the window.
  if (const int end = std::max(place + std::max(below, 1), top); end < last) ranking_infos_.resize(end);
  if (const int start = std::max(top, place - (show - below) - 1); place > start)
    ranking_infos_.erase(ranking_infos_.begin() + top, ranking_infos_.begin() + start);
}

void RankPlayerList::PostRankingInfosComplete(int top, int show, std::int64_t lowest_score) {
  std::int64_t ranking = user_cur_ranking_;
  for (RankingInfo& row : GetRunningRankAgentLessThanScore(lowest_score)) {
    if (GetRankingInfosSize() >= top + show) return;
    row.ranking = ++ranking;
    ranking_infos_.push_back(row);
  }
}

std::string RankPlayerList::GetActivityUserPhotoPath(const std::string& user_id) {
  // The id comes from the remote database; one such as "../x" would have the platform write the picture outside
  // its folder.
  const auto is_safe = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; };
  if (user_id.empty() || !std::ranges::all_of(user_id, is_safe)) return {};
  const std::string folder = engine::Files::Shared().writable_path() + "FBPlayerPhoto/";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder + user_id + ".png";
}
