#pragma once

#include <string>
#include <vector>

// The outside addresses that the game uses. A host may change them before it launches the game.
struct PlatformSettings {
  static PlatformSettings& Shared();

  // Asked for the date, in this order, until one answers.
  std::vector<std::string> time_sites = {"https://www.wikipedia.org", "https://www.w3.org", "https://www.ietf.org",
                                         "https://www.iana.org", "https://www.example.com"};
  // The remote database that holds the rank rows.
  std::string rank_database_address;
};
