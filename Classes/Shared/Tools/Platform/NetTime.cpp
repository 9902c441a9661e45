/*
 * Checks the device's clock against the date that a web site puts in its HTTP headers. A request
 * goes to one site and, if it fails, moves on to the one after it in the settings' list; the
 * headers of a successful response are split at "Date:", read by ReadDate and compared in
 * ParseTime. What reaches the caller is the device's own time when the two agree, kClockIsWrong
 * when they do not, or kNoAnswer when no site answered or the date could not be read.
 */
#include "Classes/Shared/Tools/Platform/NetTime.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Classes/Shared/Tools/Platform/PlatformSettings.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Net/HttpClient.h"

using namespace engine;

namespace {

constexpr int kToleranceSeconds = Utils::kHourSeconds;
// Some sites answer only what looks like a phone's browser.
constexpr std::string_view kUserAgent =
    "user-agent: Mozilla/5.0 (Linux; Android 6.0; Nexus 5 Build/MRA58N) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/74.0.3729.131 Mobile Safari/537.36";
constexpr std::size_t kDateLength = std::string_view("06 Nov 1994 08:49:37 GMT").size();

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kMonths{{{"Jan", "01"},
                                                                                 {"Feb", "02"},
                                                                                 {"Mar", "03"},
                                                                                 {"Apr", "04"},
                                                                                 {"May", "05"},
                                                                                 {"Jun", "06"},
                                                                                 {"Jul", "07"},
                                                                                 {"Aug", "08"},
                                                                                 {"Sept", "09"},
                                                                                 {"Sep", "09"},
                                                                                 {"Oct", "10"},
                                                                                 {"Nov", "11"},
                                                                                 {"Dec", "12"}}};

// Reads what follows "Date:", such as " Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<std::tm> ReadDate(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  // "Date:" with nothing after it: there is no second character to read from.
  if (text.empty()) return std::nullopt;
  constexpr std::string_view kAfterWeekday = ", ";
  const std::size_t comma = text.find(kAfterWeekday);
  text = text.substr(comma == std::string::npos ? 1 : comma + kAfterWeekday.size(), kDateLength);
  for (const auto& [name, number] : kMonths) {
    if (const std::size_t at = text.find(name); at != std::string::npos) text.replace(at, name.size(), number);
  }
  // A three-letter month has just become two digits, so a whole date is one shorter here: "06 11
  // 1994 08:49:37 GMT" has 23 characters.
  if (text.size() < kDateLength - 1) return std::nullopt;

  constexpr int kFields = 6;
  std::tm date{};
  const int fields = std::sscanf(text.c_str(), "%02d %02d %04d %02d:%02d:%02d", &date.tm_mday, &date.tm_mon,
                                 &date.tm_year, &date.tm_hour, &date.tm_min, &date.tm_sec);
  if (fields < kFields) return std::nullopt;
  // std::tm counts months from 0 and years from 1900, so 11 becomes 10 and 1994 becomes 94.
  date.tm_mon -= 1;
  date.tm_year -= Utils::kTmBaseYear;
  return date;
}

int SecondOfDay(const std::tm& time) {
  return time.tm_hour * Utils::kHourSeconds + time.tm_min * Utils::kMinuteSeconds + time.tm_sec;
}

}  // namespace

NetTime* NetTime::create() { return Make<NetTime>(); }

void NetTime::requestNetTime(const Done& done, const std::string& source) {
  const PlatformSettings& settings = PlatformSettings::Shared();
  if (source.empty() && settings.time_sites.empty()) {
    // Even with no site to ask, the caller gets an answer.
    Scheduler::Shared().RunOnGameThread([done] { Call(done, kNoAnswer); });
    return;
  }

  const std::string site = source.empty() ? settings.time_sites.front() : source;
  auto completion = [done, site, sites = settings.time_sites](const HttpResponse& response) {
    Log("HTTP Status: {}, tag = ", response.status);
    // A site that answered is final: the next one is not asked, even if this date cannot be read.
    if (response.succeeded) return Call(done, ParseTime(response.headers));

    // A site listed twice hands over from its last place, so that the walk ends.
    const auto place = std::find(sites.rbegin(), sites.rend(), site);
    // base() of a reverse iterator points one element further on, so with sites a, b and c a
    // failure at a asks b. The last site, found at rbegin, has no successor, and neither has a
    // source outside the list.
    if (place != sites.rend() && place != sites.rbegin()) return requestNetTime(done, *place.base());
    Log("response failed");
    Log("error buffer:{}", response.error);
    Call(done, kNoAnswer);
  };
  HttpClient::Shared().Get(site, {std::string(kUserAgent)}, std::move(completion));
}

std::int64_t NetTime::ParseTime(const std::string& headers) {
  std::vector<std::string> pieces;
  splitString(pieces, headers, "Date:");
  const std::optional<std::tm> site = pieces.size() < 2 ? std::nullopt : ReadDate(pieces[1]);
  if (!site) return kNoAnswer;

  const std::time_t now = Clock::Now();
  const std::tm device = Clock::UtcTime(now);
  if (site->tm_year != device.tm_year || site->tm_mon != device.tm_mon || site->tm_mday != device.tm_mday)
    return kClockIsWrong;
  HttpClient::Purge();
  // Exactly an hour apart still counts as right. A site at 08:49:37 is at second 31777 and a
  // device at 09:30:00 at 34200, so a difference of 2423 passes. The result is the device's
  // reading, not the site's.
  return std::abs(SecondOfDay(*site) - SecondOfDay(device)) > kToleranceSeconds ? kClockIsWrong : now;
}

void NetTime::splitString(std::vector<std::string>& pieces, const std::string& text, const std::string& delimiter) {
  std::size_t start = 0;
  std::size_t end = 0;
  // An empty delimiter would match again and again without moving on, hence the test; the whole
  // text is then one piece.
  while (!delimiter.empty() && (end = text.find(delimiter, start)) != std::string::npos) {
    pieces.push_back(text.substr(start, end - start));
    start = end + delimiter.size();
  }
  // The rest is added even when empty: "a,b," split at "," gives "a", "b" and "". Text without the
  // delimiter is a single piece, which is how ParseTime notices a missing date.
  pieces.push_back(text.substr(start));
}
