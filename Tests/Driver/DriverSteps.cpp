/*
 * Carries out the steps of a playthrough: a table leads from a step's first word to the Driver
 * method that does it. Steps that prepare the save, the settings or the clock work without a game,
 * while the others act on the one that LaunchStep puts in game_ and QuitStep takes away. Input
 * goes in as taps and keys, mostly with a frame after it so that the game can answer. A step
 * returns false when it fails, and Refuse gives the reason. Expectations are mostly tried again
 * until they hold or the patience runs out.
 */
#include <fmt/core.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "Engine/Base/Clock.h"
#include "Engine/Files/Files.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/KeyValueStore.h"
#include "Engine/UI/Widget.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Driver/WidgetPath.h"

using namespace engine;

namespace {

constexpr const char* kResourceDir = BRAZELO_BUILD_DIR "/resources";
// Ends in a slash, since UseFixtures puts the folder names straight after it.
constexpr const char* kFixtureDir = BRAZELO_BUILD_DIR "/fixtures/";

// Looks at the characters alone: "-2.5" is a number, while "+5" and "1e3" are not.
bool IsNumber(const std::string& word) {
  return !word.empty() && word.find_first_not_of("-.0123456789") == std::string::npos;
}

// Shown amounts have commas between their thousands.
double ToNumber(std::string text) {
  // "1,250" becomes 1250. Reading stops at the first character that fits no number, and text that
  // starts with none gives 0.
  std::erase(text, ',');
  return std::atof(text.c_str());
}

// The four order relations compare numbers and the others compare text: "1,200" > "900" holds,
// though as text it would not.
bool Compare(const std::string& actual, const std::string& relation, const std::string& wanted) {
  if (relation == "has") return actual.find(wanted) != std::string::npos;
  if (relation == "lacks") return actual.find(wanted) == std::string::npos;
  if (relation == "!=") return actual != wanted;
  if (relation == ">") return ToNumber(actual) > ToNumber(wanted);
  if (relation == ">=") return ToNumber(actual) >= ToNumber(wanted);
  if (relation == "<") return ToNumber(actual) < ToNumber(wanted);
  if (relation == "<=") return ToNumber(actual) <= ToNumber(wanted);
  // An unknown relation ends here too and never holds.
  return relation == "==" && actual == wanted;
}

void UseFixtures() {
  for (const char* folder : {"", "ui", "ani", "data"})
    Files::Shared().AddSearchPath(std::string(kFixtureDir) + folder, true);
}

}  // namespace

const std::map<std::string, Driver::Verb>& Driver::verbs() {
  // The methods index their words without a check, so the number must cover every word that a
  // method reads unconditionally: DragStep reads words[1], hence 2. The flag is set for the steps
  // that use game_ without asking whether there is one, such as AnswerStep.
  static const std::map<std::string, Verb> table = {
      {"launch", {&Driver::LaunchStep, 0, false}},
      {"relaunch", {&Driver::RelaunchStep, 0, false}},
      {"quit", {&Driver::QuitStep, 0, true}},
      {"store", {&Driver::StoreStep, 2, false}},
      {"settings", {&Driver::SettingsStep, 1, false}},
      {"seed", {&Driver::SeedStep, 1, false}},
      {"clock", {&Driver::ClockStep, 1, false}},
      {"allow", {&Driver::AllowStep, 1, false}},
      {"answer", {&Driver::AnswerStep, 2, true}},
      {"background", {&Driver::BackgroundStep, 0, true}},
      {"foreground", {&Driver::ForegroundStep, 0, true}},
      {"tap", {&Driver::TapStep, 1, true}},
      {"double-tap", {&Driver::DoubleTapStep, 1, true}},
      {"touch", {&Driver::TouchStep, 1, true}},
      {"dismiss", {&Driver::DismissStep, 1, true}},
      {"drag", {&Driver::DragStep, 2, true}},
      {"erase", {&Driver::EraseStep, 0, true}},
      {"type", {&Driver::TypeStep, 1, true}},
      {"back", {&Driver::BackStep, 0, true}},
      {"cook", {&Driver::CookStep, 0, true}},
      {"wait", {&Driver::WaitStep, 1, true}},
      {"expect", {&Driver::ExpectStep, 1, true}},
      {"print", {&Driver::PrintStep, 0, true}},
      {"shot", {&Driver::ShotStep, 1, true}},
      {"shots", {&Driver::ShotsStep, 1, false}},
      {"hold", {&Driver::HoldStep, 0, false}},
      {"release", {&Driver::ReleaseStep, 0, false}},
      {"disk", {&Driver::DiskStep, 1, false}},
  };
  return table;
}

bool Driver::LaunchStep(const Words& words) {
  if (game_) return Refuse("the game runs already");
  DesktopOptions options{
      .display = EDisplayMode::kOffscreen, .save_dir = save_dir_, .resource_dir = kResourceDir, .language = "en"};
  // The variable's presence is enough, whatever it holds. The words are read afterwards and can
  // only switch this on.
  options.verbose = std::getenv("BRAZELO_VERBOSE") != nullptr;
  if (!ReadLaunchWords(words, options)) return false;
  // Kept before the launch is tried, so a relaunch after a failed one uses the same words.
  launch_words_ = words;
  auto game = std::make_unique<DesktopGame>(options);
  // Set before Launch, so that it is in place while the game starts.
  game->set_save_listener(save_listener_);
  if (!game->Launch()) return Refuse(game->error());
  // Only a game that launched gets here; after a failure game_ stays empty and the step can be
  // tried again.
  game_ = std::move(game);
  Frame();
  return true;
}

bool Driver::ReadLaunchWords(const Words& words, DesktopOptions& options) {
  // The flags point into the caller's options, so setting one is a write through the map.
  const std::map<std::string, bool*> flags = {{"--sandbox", &options.sandbox},
                                              {"--developer", &options.build.developer},
                                              {"--regional", &options.build.regional},
                                              {"--business", &options.build.business},
                                              {"--verbose", &options.verbose}};
  for (auto word = words.begin(); word != words.end(); ++word) {
    // An option that needs a value but comes last falls through to the refusal: "--size" alone is
    // reported as no such option.
    const bool has_value = word + 1 != words.end();
    if (flags.contains(*word)) {
      *flags.at(*word) = true;
    } else if (*word == "--no-display") {
      options.display = EDisplayMode::kNone;
    } else if (*word == "--fixtures") {
      UseFixtures();
    } else if (*word == "--size" && has_value) {
      // "1280x720" gives a width of 1280 and a height of 720; a part that cannot be read leaves
      // its default.
      std::sscanf((++word)->c_str(), "%dx%d", &options.width, &options.height);
    } else if (*word == "--language" && has_value) {
      options.language = *++word;
    } else if (*word == "--settings" && has_value) {
      options.settings_file = *++word;
    } else {
      return Refuse("no such option: " + *word);
    }
  }
  return true;
}

// Without words it repeats the last launch. Words given here take the place of the old ones for
// later relaunches too, once they have been read without a refusal.
bool Driver::RelaunchStep(const Words& words) {
  return QuitStep({}) && LaunchStep(words.empty() ? Words(launch_words_) : words);
}

bool Driver::QuitStep(const Words&) {
  // A game that has left by its exit question stopped its schedule on the way out, and its shutdown, which stops it
  // again, says that there is none.
  const bool has_left = game_ && game_->wants_to_quit();
  if (game_) game_->Close();
  game_.reset();
  // Must follow the closing, because Excuse takes back only complaints that are already in the
  // log. For the same reason has_left is read while the game still exists.
  if (has_left) log_.Excuse("p_schedule_instance_ is null !");
  return true;
}

// Lets a script name a record by its number: a number is looked up among the records' IDs. A name,
// or a number that no row has, comes back as it was.
std::string Driver::RecordName(const std::string& id_or_name) const {
  if (!IsNumber(id_or_name)) return id_or_name;
  rapidjson::Document rows;
  // A file that cannot be read counts as an empty list, so the number itself is then the name.
  rows.Parse(Files::Shared().Read(std::string(kResourceDir) + "/data/records.json").value_or("[]").c_str());
  for (const auto& row : rows.GetArray()) {
    if (std::to_string(row["ID"].GetInt()) == id_or_name) return row["Name"].GetString();
  }
  return id_or_name;
}

// Writes through a store of its own, opened on the save file, and not through the shared one that
// ExpectStep reads.
bool Driver::StoreStep(const Words& words) {
  if (game_) return Refuse("the save can be edited only while the game is not running");
  KeyValueStore store;
  if (!store.Open(save_dir_ / "save.db")) return Refuse(store.error());
  store.SetString(RecordName(words[0]), words[1]);
  return true;
}

bool Driver::SettingsStep(const Words& words) {
  std::string json;
  // The script's splitter has parted the JSON at its blanks and dropped its double quotes. The
  // words are joined again and single quotes stand for double ones: {'music': 0} is written as
  // {"music": 0}. An apostrophe inside a value would turn into a quote as well.
  for (const std::string& word : words) json += word + ' ';
  std::ranges::replace(json, '\'', '"');
  return Files::Write(save_dir_ / "settings.json", json) || Refuse("cannot write the settings");
}

bool Driver::SeedStep(const Words& words) {
  Seed(static_cast<uint32_t>(ToNumber(words[0])));
  return true;
}

bool Driver::ClockStep(const Words& words) {
  static const std::map<char, int> kUnitSeconds = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  const std::string& word = words[0];
  // A span moves the clock from where it stands: "+2d" adds 2 * 86400 = 172800 seconds and "-90m"
  // takes off 5400. The unit needs no cutting off, since ToNumber stops at it.
  if ((word.starts_with('+') || word.starts_with('-')) && kUnitSeconds.contains(word.back())) {
    Clock::Set(Clock::Now() + static_cast<std::time_t>(ToNumber(word) * kUnitSeconds.at(word.back())));
    return true;
  }
  std::tm date{};
  // A date without a time means noon.
  const std::string text = word + ' ' + (words.size() > 1 ? words[1] : "12:00");
  if (!strptime(text.c_str(), "%Y-%m-%d %H:%M", &date)) return Refuse("neither a date nor a span");
  // The date is taken as UTC, so the time zone of the machine makes no difference.
  Clock::Set(timegm(&date));
  return true;
}

bool Driver::AllowStep(const Words& words) {
  log_.Allow(words[0]);
  return true;
}

bool Driver::AnswerStep(const Words& words) {
  return game_->ChooseNextAnswer(words[0], words[1]) || Refuse("the host has no such answer");
}

bool Driver::BackgroundStep(const Words&) {
  game_->EnterBackground();
  return true;
}

bool Driver::ForegroundStep(const Words&) {
  game_->EnterForeground();
  Frame();
  return true;
}

bool Driver::TapStep(const Words& words) {
  const std::optional<Vec2> place = Reach(words[0]);
  if (place) Tap(*place);
  return place.has_value();
}

// The place is found once and both taps go there, even if the first one moves or removes what was
// shown.
bool Driver::DoubleTapStep(const Words& words) {
  const std::optional<Vec2> place = Reach(words[0]);
  for (int i = 0; place && i < 2; ++i) Tap(*place);
  return place.has_value();
}

// Goes by PlaceOf, which "expect disabled" uses too, where TapStep asks Reach, the test behind
// "expect enabled". So it can send a touch to a widget that is not meant to take one.
bool Driver::TouchStep(const Words& words) {
  const std::optional<Vec2> place = PlaceOf(words[0]);
  if (place) Tap(*place);
  return place.has_value();
}

// Taps away whichever of the given paths is shown, the earlier word first, until none has shown
// for three seconds. It passes as well when none ever shows.
bool Driver::DismissStep(const Words& words) {
  constexpr float kQuietSeconds = 3;
  // Without a bound, something that stays after its tap would keep the loop going for ever.
  constexpr int kMostPopups = 20;
  const auto shown = [&] { return std::ranges::find_if(words, [](const auto& path) { return FindTopmost(path); }); };
  for (int i = 0; i < kMostPopups; ++i) {
    if (!WaitUntil([&] { return shown() != words.end(); }, kQuietSeconds)) return true;
    if (!TapStep({*shown()})) return false;
    Wait(1);
  }
  return Refuse("they keep coming");
}

bool Driver::DragStep(const Words& words) {
  const std::optional<Vec2> from = PlaceOf(words[0]);
  // "drag A by 0,300" reads the third word as a distance and adds it to the start; "drag A B" ends
  // at B.
  const bool by = words[1] == "by" && words.size() > 2;
  const std::optional<Vec2> to = PlaceOf(words[by ? 2 : 1]);
  if (from && to) Drag(*from, by ? *from + *to : *to, 0.4f);
  return from && to;
}

bool Driver::TypeStep(const Words& words) {
  Input::Shared().TypeText(words[0]);
  // "enter" is a key only after another word: "type enter" types the word itself. The text and the
  // key both go in before the one frame that follows.
  if (words.back() == "enter" && words.size() > 1) Input::Shared().PressKey(EKey::kEnter);
  Frame();
  return true;
}

// A field keeps its text when it takes the focus, so a new value first erases the old one.
bool Driver::EraseStep(const Words& words) {
  // Without a number one character goes. All the presses are sent before a single frame.
  const int count = words.empty() ? 1 : static_cast<int>(ToNumber(words[0]));
  for (int i = 0; i < count; ++i) Input::Shared().PressKey(EKey::kBackspace);
  Frame();
  return count > 0 || Refuse("the count must be positive");
}

bool Driver::BackStep(const Words&) {
  Input::Shared().PressKey(EKey::kBack);
  Frame();
  return true;
}

bool Driver::WaitStep(const Words& words) {
  // A number is a time to let pass, as in "wait 2" or "wait 2 paced". Anything else is a path to
  // wait for, with an optional limit: "wait Button_ok 5" fails after five seconds.
  if (IsNumber(words[0])) {
    const auto seconds = static_cast<float>(ToNumber(words[0]));
    if (words.size() > 1 && words[1] == "paced") {
      WaitPaced(seconds);
    } else {
      Wait(seconds);
    }
    return true;
  }
  const float seconds = words.size() > 1 ? static_cast<float>(ToNumber(words[1])) : kPatienceSeconds;
  // A node that is found while the stage is still switching does not count yet.
  return WaitUntil([&] { return FindTopmost(words[0]) && !Stage::Shared().switching(); }, seconds) ||
         Refuse("it never shows");
}

// Reads the value anew on each try, since the game may still be changing it. One word asks for
// equality; with more, the first is the relation and the last the wanted value, so "has Row" looks
// for "Row". No value at all counts as not holding yet.
bool Driver::ExpectValue(const std::function<std::optional<std::string>()>& read, const Words& test) {
  if (test.empty()) return Refuse("the step needs more words");
  const std::string relation = test.size() > 1 ? test[0] : "==";
  const bool holds = WaitUntil([&] {
    const std::optional<std::string> value = read();
    return value && Compare(*value, relation, test.back());
  });
  // Read once more, so the reason gives the value as it stands after the last try.
  return holds || Refuse(read() ? fmt::format("it is \"{}\"", *read()) : "it is not shown");
}

bool Driver::ExpectStep(const Words& words) {
  // "expect X" is the same as "wait X".
  if (words.size() == 1) return WaitStep(words);
  const std::string& kind = words[0];
  const std::string& what = words[1];
  const Words test(words.begin() + 2, words.end());
  // "no" looks once, at this moment, while "gone" gives the thing time to leave.
  if (kind == "no") return !FindTopmost(what) || Refuse("it is shown");
  if (kind == "gone") return WaitUntil([&] { return !FindTopmost(what); }) || Refuse("it is still shown");
  if (kind == "enabled") return Reach(what).has_value();
  if (kind == "clear") return ExpectClear(what);
  if (kind == "disabled") {
    // It must be shown and be a widget; then either being unusable or taking no touches is enough.
    const auto* widget = PlaceOf(what) ? dynamic_cast<const Widget*>(FindTopmost(what)) : nullptr;
    return (widget && !(widget->IsUsable() && widget->touch_enabled())) || Refuse("it is not a disabled widget");
  }
  if (kind == "log") {
    // Allowed first, or the awaited line, if it is an error, would be a complaint. It stays
    // allowed from then on, and a line logged before this step satisfies it too.
    log_.Allow(what);
    return WaitUntil([&] { return log_.Saw(what); }) || Refuse("no such line");
  }
  if (kind == "text") {
    // While nothing is shown there is no value, which keeps ExpectValue waiting rather than
    // comparing with an empty text.
    return ExpectValue([&] { return FindTopmost(what) ? std::optional(TextOf(*FindTopmost(what))) : std::nullopt; },
                       test);
  }
  if (kind == "record")
    return ExpectValue([name = RecordName(what)] { return KeyValueStore::Shared().GetString(name); }, test);
  if (kind == "calls") return ExpectValue([&] { return std::to_string(game_->CountJavaCalls(what)); }, test);
  return Refuse("nothing of that kind can be expected");
}

bool Driver::PrintStep(const Words& words) {
  // "record" is a kind only when a name follows; alone it is taken for a path.
  if (words.size() > 1 && words[0] == "record") {
    fmt::print("{}\n", KeyValueStore::Shared().GetString(RecordName(words[1])));
    return true;
  }
  for (const Node* node : FindShown(words.empty() ? "" : words[0])) fmt::print("{}", DescribeShown(*node));
  return true;
}

bool Driver::ShotStep(const Words& words) { return Screenshot(shot_prefix_ + words[0]); }

// The prefix goes in front of later shot names as it is, so a folder needs its slash: "shots out/"
// and then "shot menu" give "out/menu".
bool Driver::ShotsStep(const Words& words) {
  shot_prefix_ = words[0];
  return true;
}
