#pragma once

#include <cstdint>
#include <string>

class RankPlayerInfo;
class StaticRes;

// One row of the leaderboard: an agent, a remote player or the player. RankPlayerList builds the rows.
struct RankingInfo {
  static constexpr int kMedals = 3;

  std::string user_id;  // Remote rows only, like the photo.
  std::int64_t score = 0;
  std::int64_t ranking = 0;
  std::string name;
  bool is_user = false;
  bool is_top = false;
  bool is_online = true;
  bool is_agent = true;
  std::string photo_path;
  const RankPlayerInfo* rank_player_info = nullptr;

  // The medal, if any.
  const StaticRes* GetRankingIcon() const;
};
