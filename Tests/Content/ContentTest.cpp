#include <SDL_ttf.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Implementary/Data/Enums/EChapterType.h"
#include "Classes/Implementary/Data/Enums/ELevelConditionType.h"
#include "Classes/Implementary/Data/Enums/ELoadResType.h"
#include "Classes/Implementary/Data/Enums/EMapSubType.h"

// The shipped content against what names it. The code names ids through its enumerations and widgets by their names;
// the tables name ids of other tables, files and clips; the layouts name pictures, texts, rigs and particles. Each
// check lists every gap at once, so that one run shows all that is to be mended.

namespace {

namespace fs = std::filesystem;

const fs::path kResources = BRAZELO_BUILD_DIR "/resources";
const fs::path kSource = BRAZELO_SOURCE_DIR;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::unique_ptr<rapidjson::Document> ReadJson(const fs::path& path) {
  auto document = std::make_unique<rapidjson::Document>();
  document->Parse(ReadText(path).c_str());
  EXPECT_FALSE(document->HasParseError()) << path;
  return document;
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension = {}) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every integer in a cell: 12, "{12,0,13}", "[{1,1}.{1,2}]".
std::vector<int> NumbersIn(const rapidjson::Value& cell) {
  if (cell.IsInt()) return {cell.GetInt()};
  std::vector<int> numbers;
  if (!cell.IsString()) return numbers;
  static const std::regex kNumber("-?\\d+");
  const std::string text = cell.GetString();
  for (std::sregex_iterator it(text.begin(), text.end(), kNumber), end; it != end; ++it) {
    numbers.push_back(std::stoi(it->str()));
  }
  return numbers;
}

// The rows of one built table, by id.
class Table {
 public:
  explicit Table(const fs::path& path) : document_(ReadJson(path)) {
    if (!document_->IsArray()) return;
    for (const rapidjson::Value& row : document_->GetArray()) {
      if (row.IsObject() && row.HasMember("ID") && row["ID"].IsInt()) rows_[row["ID"].GetInt()] = &row;
    }
  }
  bool Has(int id) const { return rows_.contains(id); }
  const std::map<int, const rapidjson::Value*>& rows() const { return rows_; }

 private:
  std::unique_ptr<rapidjson::Document> document_;
  std::map<int, const rapidjson::Value*> rows_;
};

Table& Data(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Table>> tables;
  auto& table = tables[name];
  if (!table) table = std::make_unique<Table>(kResources / "data" / (name + ".json"));
  return *table;
}

Table& Strings(const std::string& language) {
  static std::map<std::string, std::unique_ptr<Table>> tables;
  auto& table = tables[language];
  if (!table) table = std::make_unique<Table>(kResources / "language" / language / "strings.json");
  return *table;
}

// The game's own code, once, for finding what it names; `skipped` leaves one file out.
std::string ReadCode(const std::string& skipped = {}) {
  std::string all;
  for (const char* folder : {"Classes", "Host/Desktop", "Host/Jni"}) {
    for (const fs::path& file : FilesUnder(kSource / folder)) {
      if (file.filename() == skipped) continue;
      if (file.extension() == ".cpp" || file.extension() == ".h") all += ReadText(file) + "\n";
    }
  }
  return all;
}

const std::string& Code() {
  static const std::string code = ReadCode();
  return code;
}

// The enumerators of an id header that the code uses, with their values. One that only its header lists names nothing.
std::map<std::string, int> UsedIds(const std::string& enumeration) {
  static const std::regex kEnumerator("^\\s*(k\\w+)\\s*=\\s*(-?\\d+)", std::regex::multiline);
  const std::string header = ReadText(kSource / "Classes/Implementary/Data/Ids" / (enumeration + ".h"));
  std::map<std::string, int> ids;
  for (std::sregex_iterator it(header.begin(), header.end(), kEnumerator), end; it != end; ++it) {
    const std::string name = (*it)[1];
    const int value = std::stoi((*it)[2]);
    if (value <= 0) continue;
    // Its header holds it as a bare name, so any qualified use lies elsewhere. The registry of view builders lists
    // every view that the game could build, whether a row asks for it or not.
    static const std::string users = ReadCode("ViewClasses.cpp");
    if (users.find(enumeration + "::" + name) != std::string::npos) ids[name] = value;
  }
  return ids;
}

// The pictures that can be loaded by name: plain pictures, and each frame of a sheet under its sheet's folder.
const std::set<std::string>& Pictures() {
  static const std::set<std::string> pictures = [] {
    std::set<std::string> names;
    const fs::path ui = kResources / "ui";
    for (const fs::path& file : FilesUnder(ui)) {
      const std::string relative = fs::relative(file, ui).generic_string();
      if (file.extension() == ".png") names.insert(relative);
      if (file.extension() != ".atlas") continue;
      const auto atlas = ReadJson(file);
      if (!atlas->IsObject() || !atlas->HasMember("frames")) continue;
      const std::string sheet = relative.substr(0, relative.size() - std::string(".atlas").size());
      for (const auto& frame : (*atlas)["frames"].GetObject())
        names.insert(sheet + "/" + frame.name.GetString() + ".png");
    }
    return names;
  }();
  return pictures;
}

bool PictureExists(std::string name) {
  if (name.empty()) return true;
  if (!name.ends_with(".png")) name += ".png";
  return Pictures().contains(name) || Pictures().contains("ui/" + name);
}

std::string Join(const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) joined += "\n  " + item;
  return joined;
}

TEST(ContentTest, EveryIdThatTheCodeNamesHasARow) {
  struct Kind {
    const char* enumeration;
    std::function<bool(int)> has;
  };
  const auto in = [](const char* table) { return [table](int id) { return Data(table).Has(id); }; };
  const std::vector<Kind> kinds = {
      {"EAniId", in("animations")},
      {"EAudioId", in("audio")},
      {"EConstantID", in("constants")},
      {"EGameEconomyId", in("economy")},
      {"ENotificationId", in("notifications")},
      {"EOnlineParamId", in("online_params")},
      {"EPurchaseId", in("purchases")},
      {"ERecordId", in("records")},
      {"EResId", in("pictures")},
      {"EStringId", [](int id) { return Strings("en").Has(id) && Strings("zh_cn").Has(id); }},
      {"EViewId", in("views")},
  };
  std::vector<std::string> missing;
  for (const Kind& kind : kinds) {
    const auto ids = UsedIds(kind.enumeration);
    EXPECT_FALSE(ids.empty()) << kind.enumeration;
    for (const auto& [name, id] : ids) {
      if (!kind.has(id)) missing.push_back(std::string(kind.enumeration) + "::" + name + " = " + std::to_string(id));
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << Join(missing);
}

// A table's cells that hold ids of another table; 0 and -1 stand for none.
TEST(ContentTest, EveryIdThatATableNamesHasARow) {
  const std::map<std::string, std::vector<std::string>> targets = {
      {"animations", {"AniID", "AniIds", "TrashAniIds"}},
      {"audio", {"AudioID", "AudioIds", "BGMID"}},
      {"chapters", {"ChapterIds"}},
      {"economy", {"EconomyID"}},
      {"levels", {"HardLevelID", "LevelIds"}},
      {"machines", {"MachineID"}},
      {"maps", {"MapID", "NextMapID"}},
      {"notifications", {"NotifyIds"}},
      {"pictures", {"CoinIconID", "ElementID", "ElementResID", "GiftIconID", "IconID", "ResID", "ResIds"}},
      {"purchases", {"GiftPurchaseIds", "PurchaseId"}},
      {"reward", {"RewardID", "RewardIds"}},
      {"roles", {"RoleIds"}},
      {"shop_items", {"ShopItemID", "ShopItemIds"}},
      {"strings",
       {"ActivityNameID", "ActivityTipsID", "ChapterNameID", "DescribeID", "GiftNameID", "MapNameID", "NameID",
        "NameIds", "TextIds", "TipsID", "TitleIds"}},
      {"views", {"ViewID"}},
  };
  std::map<std::string, std::string> target_of;
  for (const auto& [table, columns] : targets) {
    for (const std::string& column : columns) target_of[column] = table;
  }
  const auto has = [](const std::string& table, int id) {
    if (table == "strings") return Strings("en").Has(id) && Strings("zh_cn").Has(id);
    return Data(table).Has(id);
  };
  std::set<std::string> missing;
  for (const fs::path& file : FilesUnder(kResources / "data", ".json")) {
    const std::string name = file.stem().string();
    for (const auto& [id, row] : Data(name).rows()) {
      for (const auto& cell : row->GetObject()) {
        const auto target = target_of.find(cell.name.GetString());
        if (target == target_of.end()) continue;
        for (const int named : NumbersIn(cell.value)) {
          if (named <= 0 || has(target->second, named)) continue;
          missing.insert(name + " " + std::to_string(id) + " " + target->first + " " + std::to_string(named) + " in " +
                         target->second);
        }
      }
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << Join({missing.begin(), missing.end()});
}

bool ResourceExists(const std::string& path) {
  return !path.empty() && (fs::is_regular_file(kResources / path) || fs::is_regular_file(kResources / "ani" / path));
}

// The clips of a rig, with those of the rigs that it extends.
std::set<std::string> ClipsOf(const std::string& rig) {
  std::set<std::string> clips;
  const fs::path path = fs::is_regular_file(kResources / "ani" / rig) ? kResources / "ani" / rig : kResources / rig;
  const auto document = ReadJson(path);
  if (!document->IsObject()) return clips;
  if (document->HasMember("clips")) {
    for (const auto& clip : (*document)["clips"].GetObject()) clips.insert(clip.name.GetString());
  }
  if (document->HasMember("extends")) {
    const std::string base = (fs::path(rig).parent_path() / (*document)["extends"].GetString()).generic_string();
    clips.merge(ClipsOf(base));
  }
  return clips;
}

std::set<std::string> TimelineClipsOf(const std::string& layout) {
  std::set<std::string> clips;
  const auto document = ReadJson(kResources / layout);
  if (!document->IsObject() || !document->HasMember("timeline") || !(*document)["timeline"].IsObject()) return clips;
  for (const auto& clip : (*document)["timeline"].GetObject()) clips.insert(clip.name.GetString());
  return clips;
}

TEST(ContentTest, EveryFileAndClipThatATableNamesIsThere) {
  std::vector<std::string> missing;
  const auto expect = [&](bool there, const std::string& table, int id, const std::string& what) {
    if (!there) missing.push_back(table + " " + std::to_string(id) + ": " + what);
  };
  for (const auto& [id, row] : Data("pictures").rows()) {
    const std::string file = (*row)["File"].GetString();
    expect(PictureExists(file), "pictures", id, file);
  }
  for (const auto& [id, row] : Data("audio").rows()) {
    const std::string file = (*row)["File"].GetString();
    expect(ResourceExists("sound/android/" + file + ".ogg"), "audio", id, file);
  }
  for (const char* table : {"config", "languages"}) {
    for (const auto& [id, row] : Data(table).rows()) {
      const std::string file = (*row)["File"].GetString();
      expect(ResourceExists(file), table, id, file);
      if (row->HasMember("Logo"))
        expect(PictureExists((*row)["Logo"].GetString()), table, id, (*row)["Logo"].GetString());
    }
  }
  // The loading lists: what each kind of item names.
  for (const auto& [id, row] : Data("loading").rows()) {
    const std::string file = (*row)["File"].GetString();
    switch (static_cast<ELoadResType>((*row)["Type"].GetInt())) {
      case ELoadResType::ELoadResType_Picture:
        expect(PictureExists(file), "loading", id, file);
        break;
      case ELoadResType::ELoadResType_Plist:
        expect(ResourceExists("ui/" + file), "loading", id, file);
        break;
      case ELoadResType::ELoadResType_Audio:
        for (const int sound : NumbersIn((*row)["File"])) {
          expect(Data("audio").Has(sound), "loading", id, std::to_string(sound));
        }
        break;
      case ELoadResType::ELoadResType_Pictures:
        for (const int picture : NumbersIn((*row)["File"])) {
          expect(Data("pictures").Has(picture), "loading", id, std::to_string(picture));
        }
        break;
      case ELoadResType::ELoadResType_SpineData:
        expect(ResourceExists(file + ".json") && ResourceExists(file + ".atlas"), "loading", id, file);
        break;
      default:
        expect(ResourceExists(file), "loading", id, file);
    }
  }
  for (const auto& [id, row] : Data("animations").rows()) {
    const std::string file = (*row)["AniFilePath"].GetString();
    const std::string atlas = (*row)["AniFileName"].GetString();
    const std::string clip = (*row)["AniName"].GetString();
    if (!ResourceExists(file)) {
      expect(false, "animations", id, file);
      continue;
    }
    if (atlas.ends_with(".atlas")) expect(ResourceExists(atlas), "animations", id, atlas);
    if (clip.empty() || clip == "null") continue;
    // A layout's clips are those of its timeline; "null" plays the timeline whole.
    expect((file.starts_with("layouts/") ? TimelineClipsOf(file) : ClipsOf(file)).contains(clip), "animations", id,
           file + " has no clip " + clip);
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << Join(missing);
}

// Walks a layout's members, with the names of the nodes and of the properties.
void Walk(const rapidjson::Value& node, const std::function<void(const std::string&, const rapidjson::Value&)>& visit) {
  if (!node.IsObject()) return;
  for (const auto& member : node.GetObject()) {
    visit(member.name.GetString(), member.value);
    if (member.value.IsObject()) Walk(member.value, visit);
    if (member.value.IsArray()) {
      for (const auto& item : member.value.GetArray()) Walk(item, visit);
    }
  }
}

std::string WithoutRepeat(std::string text) {
  for (size_t at; (at = text.find("{n}")) != std::string::npos;) text.replace(at, 3, "1");
  return text;
}

TEST(ContentTest, EveryPictureTextAndRigThatALayoutNamesIsThere) {
  const std::set<std::string> kPictures = {"pic", "icon", "down", "off", "fill", "thumb", "mark"};
  const std::set<std::string> kTexts = {"text", "$text", "$title", "hint"};
  std::vector<std::string> missing;
  for (const fs::path& file : FilesUnder(kResources / "layouts", ".json")) {
    const std::string layout = file.filename().string();
    const auto document = ReadJson(file);
    Walk(*document, [&](const std::string& key, const rapidjson::Value& value) {
      // A style's "$name" is filled in where the style is used, and checked there.
      if (value.IsString() && value.GetString()[0] == '$') return;
      if (kPictures.contains(key) && value.IsString() && !PictureExists(WithoutRepeat(value.GetString()))) {
        missing.push_back(layout + " " + key + " " + value.GetString());
      }
      if (kTexts.contains(key) && value.IsInt() &&
          !(Strings("en").Has(value.GetInt()) && Strings("zh_cn").Has(value.GetInt()))) {
        missing.push_back(layout + " " + key + " " + std::to_string(value.GetInt()));
      }
      if ((key == "rig" || key == "skeleton" || key == "particles") && value.IsString() &&
          !ResourceExists(value.GetString())) {
        missing.push_back(layout + " " + key + " " + value.GetString());
      }
      if (value.IsObject() && value.HasMember("rig") && value.HasMember("play") && value["rig"].IsString() &&
          value["play"].IsString() && ResourceExists(value["rig"].GetString()) &&
          !ClipsOf(value["rig"].GetString()).contains(value["play"].GetString())) {
        missing.push_back(layout + " " + key + " plays " + value["play"].GetString() + " of " +
                          value["rig"].GetString());
      }
      if (key == "import" && value.IsArray()) {
        for (const auto& path : value.GetArray()) {
          if (!ResourceExists(path.GetString())) missing.push_back(layout + " import " + path.GetString());
        }
      }
    });
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << Join(missing);
}

// Every node name of every layout and style, with a repeat's {n} kept as a mark.
const std::set<std::string>& WidgetNames() {
  static const std::set<std::string> names = [] {
    std::set<std::string> all;
    for (const fs::path& file : FilesUnder(kResources / "layouts", ".json")) {
      const auto document = ReadJson(file);
      Walk(*document, [&](const std::string& key, const rapidjson::Value& value) {
        if (value.IsObject() || value.IsNull()) {
          std::stringstream parts(key);
          for (std::string part; std::getline(parts, part, '/');) all.insert(part);
        }
        if (key == "name" && value.IsString()) all.insert(value.GetString());
      });
    }
    return all;
  }();
  return names;
}

// A name that the code completes with a number, such as "Image_star" + n, or a prefix such as "Node_time_" + name,
// is there if a layout has one that goes on so; "Image_star3" is there if a layout repeats "Image_star{n}".
bool WidgetExists(const std::string& name) {
  const std::set<std::string>& names = WidgetNames();
  if (names.contains(name)) return true;
  const std::string stem = name.substr(0, name.find_last_not_of("0123456789") + 1);
  if (stem != name && names.contains(stem + "{n}")) return true;
  const auto after = names.lower_bound(name);
  if (after == names.end() || !after->starts_with(name)) return false;
  const char next = after->size() > name.size() ? (*after)[name.size()] : '\0';
  return name.ends_with('_') || std::isdigit(next) || next == '{';
}

// The statements of the code that look a widget up through the functions that views bind with, and require it. Lookups
// with `required` false, and nodes that the code makes and names itself, may be missing from every layout.
std::vector<std::string> RequiredLookups() {
  static const std::vector<std::string> kBinders = {"Bind(", "GetChild", "GetNumberedChild(", "SetText(",
                                                    "SetChildText("};
  std::vector<std::string> lookups;
  for (const char* folder : {"Classes/Implementary", "Classes/Shared"}) {
    for (const fs::path& file : FilesUnder(kSource / folder, ".cpp")) {
      // The chapter backdrop's view is built for no layout id that a row can give, and so binds nothing yet.
      if (file.filename() == "BackgroundView.cpp") continue;
      const std::string code = ReadText(file);
      std::stringstream statements(code);
      for (std::string statement; std::getline(statements, statement, ';');) {
        const bool binds = std::any_of(kBinders.begin(), kBinders.end(), [&](const std::string& name) {
          return statement.find(name) != std::string::npos;
        });
        // A lookup after "if (!" is a fallback for layouts that lack the usual form.
        const bool optional = statement.find(", false)") != std::string::npos ||
                              statement.find("set_name") != std::string::npos ||
                              statement.find("if (!") != std::string::npos;
        if (!binds || optional) {
          continue;
        }
        lookups.push_back(statement);
      }
    }
  }
  return lookups;
}

TEST(ContentTest, EveryWidgetThatTheCodeBindsIsInALayout) {
  static const std::regex kWidget(
      "\\b((?:Button|CheckBox|Image|ListView|LoadingBar|Node|Panel|ScrollView|Slider|Sprite|Text|TextAtlas|TextField)_"
      "[A-Za-z0-9_]+)");
  static const std::regex kLiteral("\"([^\"\\\\\\n]*)\"");
  std::set<std::string> missing;
  for (const std::string& statement : RequiredLookups()) {
    for (std::sregex_iterator literal(statement.begin(), statement.end(), kLiteral), end; literal != end; ++literal) {
      const std::string text = (*literal)[1];
      for (std::sregex_iterator it(text.begin(), text.end(), kWidget); it != end; ++it) {
        if (!WidgetExists((*it)[1])) missing.insert((*it)[1]);
      }
    }
  }
  EXPECT_THAT(missing, testing::IsEmpty()) << Join({missing.begin(), missing.end()});
}

// All that may name a file: the code, the engine's too, and every built table, layout, rig and settings file.
const std::string& Namers() {
  static const std::string namers = [] {
    std::string all = Code();
    for (const fs::path& file : FilesUnder(kSource / "Engine")) all += ReadText(file) + "\n";
    for (const fs::path& file : FilesUnder(kResources)) {
      const auto extension = file.extension();
      if (extension == ".json" || extension == ".plist" || extension == ".txt") all += ReadText(file) + "\n";
    }
    return all;
  }();
  return namers;
}

bool Named(std::initializer_list<std::string> forms) {
  return std::any_of(forms.begin(), forms.end(),
                     [](const std::string& form) { return Namers().find(form) != std::string::npos; });
}

// A source in Content/ that nothing asks for is dead weight in every install, and a sign of a name that went wrong.
TEST(ContentTest, NoContentIsUnused) {
  const fs::path content = kSource / "Content";
  std::vector<std::string> unused;
  for (const fs::path& file : FilesUnder(content)) {
    const std::string relative = fs::relative(file, content).generic_string();
    const std::string folder = relative.substr(0, relative.find('/'));
    const std::string inner = relative.substr(folder.size() + 1);
    const std::string stem = fs::path(inner).replace_extension().generic_string();
    const std::string name = file.stem().string();
    bool used = true;
    if (name.starts_with("_") || folder == "Tables" || folder == "Texts") continue;
    // The kit's showcase is for those who draw the kit; the engine's layout tests build it.
    if (relative == "Layouts/kit_gallery.json") continue;
    if (folder == "Art") used = Named({stem + "/", stem + ".png", stem + "\""});
    if (folder == "Animations" && file.extension() == ".json") used = Named({inner, name + ".json\""});
    if (folder == "Animations" && file.extension() == ".svg") {
      used = fs::is_regular_file(fs::path(file).replace_extension(".json")) || Named({stem + "/", stem + ".png"});
    }
    if (folder == "Layouts") used = Named({"layouts/" + inner, "\"" + name + "\""});
    if (folder == "Music" || folder == "Sounds") used = Named({"\"" + name + "\""});
    if (folder == "Files") used = Named({inner});
    if (folder == "Shaders") used = Named({name});
    if (!used) unused.push_back(relative);
  }
  EXPECT_THAT(unused, testing::IsEmpty()) << Join(unused);
}

// The characters of a UTF-8 text; a broken sequence gives U+FFFD, which no face draws.
std::vector<char32_t> CharactersOf(std::string_view text) {
  std::vector<char32_t> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      characters.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) character = (character << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    characters.push_back(character);
    i += length;
  }
  return characters;
}

// A text that the faces cannot draw shows boxes, in whichever language: the game's face first, then the one for
// Chinese, as the renderer tries them.
TEST(ContentTest, EveryTextHasItsGlyphs) {
  ASSERT_EQ(TTF_Init(), 0);
  std::vector<TTF_Font*> faces;
  for (const char* face : {"fonts/font_ui.ttf", "fonts/font_cjk.ttc"}) {
    faces.push_back(TTF_OpenFont((kResources / face).c_str(), 24));
    ASSERT_NE(faces.back(), nullptr) << face;
  }
  const auto drawn = [&](char32_t character) {
    if (character == '\n' || character == '\t') return true;
    return std::any_of(faces.begin(), faces.end(),
                       [&](TTF_Font* face) { return TTF_GlyphIsProvided32(face, character); });
  };
  std::set<std::string> missing;
  for (const char* language : {"en", "zh_cn"}) {
    for (const auto& [id, row] : Strings(language).rows()) {
      const std::string text = (*row)["Text"].GetString();
      for (const char32_t character : CharactersOf(text)) {
        if (!drawn(character))
          missing.insert(fmt::format("{} {} U+{:04X} in \"{}\"", language, id, uint32_t(character), text));
      }
    }
  }
  for (const fs::path& file : FilesUnder(kResources / "layouts", ".json")) {
    Walk(*ReadJson(file), [&](const std::string& key, const rapidjson::Value& value) {
      if ((key != "text" && key != "hint") || !value.IsString()) return;
      for (const char32_t character : CharactersOf(value.GetString())) {
        if (!drawn(character))
          missing.insert(
              fmt::format("{} U+{:04X} in \"{}\"", file.filename().string(), uint32_t(character), value.GetString()));
      }
    });
  }
  for (TTF_Font* face : faces) TTF_CloseFont(face);
  TTF_Quit();
  EXPECT_THAT(missing, testing::IsEmpty()) << Join({missing.begin(), missing.end()});
}

struct Levels {
  double peak = 0;      // dBFS
  double loudness = 0;  // dB, over the 50 ms frames within 20 dB of the loudest
};

// Levels of a mono or stereo clip, measured the way the build measures them: a ringing tail or a pause would otherwise
// make a short sound read quieter than it is heard.
std::optional<Levels> LevelsOf(const fs::path& file) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound) return std::nullopt;
  std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
  sf_readf_float(sound, samples.data(), info.frames);
  sf_close(sound);
  const size_t width = static_cast<size_t>(info.samplerate / 20 * info.channels);
  std::vector<double> energies;
  double peak = 0;
  for (size_t start = 0; start < samples.size(); start += width) {
    double energy = 0;
    for (size_t i = start; i < std::min(start + width, samples.size()); ++i) {
      peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
      energy += static_cast<double>(samples[i]) * samples[i];
    }
    energies.push_back(energy / static_cast<double>(width));
  }
  const double loudest = energies.empty() ? 0 : *std::max_element(energies.begin(), energies.end());
  double heard = 0;
  int frames = 0;
  for (const double energy : energies) {
    if (energy < loudest / 100) continue;
    heard += energy;
    ++frames;
  }
  return Levels{20.0 * std::log10(std::max(peak, 1e-9)),
                10.0 * std::log10(std::max(heard / std::max(frames, 1), 1e-18))};
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The build levels every tune and effect; a sound that clips, or that is heard well above or below the others of its
// kind (tunes, effects), has slipped past it.
TEST(ContentTest, EverySoundIsLevelledAndDoesNotClip) {
  constexpr double kLoudestPeak = -1.0;
  constexpr double kWidestSpread = 3.0;
  std::vector<std::string> faults;
  std::map<bool, std::map<std::string, Levels>> by_kind;
  for (const fs::path& file : FilesUnder(kResources / "sound", ".ogg")) {
    const std::optional<Levels> levels = LevelsOf(file);
    if (!levels) {
      faults.push_back(file.filename().string() + ": unreadable");
      continue;
    }
    const bool is_tune = fs::exists(kSource / "Content/Music" / file.filename().replace_extension(".abc"));
    by_kind[is_tune][file.filename().string()] = *levels;
  }
  for (const auto& [is_tune, clips] : by_kind) {
    std::vector<double> loudness;
    for (const auto& [name, levels] : clips) loudness.push_back(levels.loudness);
    const double middle = Median(loudness);
    for (const auto& [name, levels] : clips) {
      if (levels.peak > kLoudestPeak || std::abs(levels.loudness - middle) > kWidestSpread) {
        faults.push_back(fmt::format("{}: peak {:.1f} dB, loudness {:.1f} dB against {:.1f} dB for its kind", name,
                                     levels.peak, levels.loudness, middle));
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << Join(faults);
}

// Each map and each restaurant that can be played has a tune that loops and that no other of them plays; a boolean
// cell is 0 for true. Restaurants still to come may borrow one.
TEST(ContentTest, EveryMapAndKitchenHasATuneOfItsOwn) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> player_of;
  const auto check = [&](const std::string& owner, const rapidjson::Value& row) {
    const int id = row["BGMID"].GetInt();
    const auto tune = Data("audio").rows().find(id);
    if (tune == Data("audio").rows().end()) {
      faults.push_back(fmt::format("{}: no tune {}", owner, id));
      return;
    }
    const rapidjson::Value& audio = *tune->second;
    if (audio["Loop"].GetInt() != 0) faults.push_back(fmt::format("{}: tune {} does not loop", owner, id));
    const auto [earlier, fresh] = player_of.emplace(audio["File"].GetString(), owner);
    if (!fresh) faults.push_back(fmt::format("{} plays the tune of {}", owner, earlier->second));
  };
  for (const auto& [id, row] : Data("maps").rows()) {
    if ((*row)["Type"].GetInt() == static_cast<int>(EMapSubType::kMain)) check(fmt::format("map {}", id), *row);
  }
  for (const auto& [id, row] : Data("chapters").rows()) {
    const bool main_line = (*row)["Type"].GetInt() == static_cast<int>(EChapterType::kMain);
    if (main_line && (*row)["IsOpen"].GetInt() == 0) check(fmt::format("restaurant {}", id), *row);
  }
  EXPECT_GE(player_of.size(), 6u) << "the campaign has two maps and four restaurants at the least";
  EXPECT_THAT(faults, testing::IsEmpty()) << Join(faults);
}

// A hard level's detail shows its rule part by part, in three places that only a rule of three parts fills.
TEST(ContentTest, EveryHardLevelKeepsARuleOfThreeParts) {
  using enum ELevelConditionType;
  const std::set<int> three_parts = {static_cast<int>(kDustbinFoodGuest), static_cast<int>(kSubmitGuestFood),
                                     static_cast<int>(kSubmitGuestDustbin), static_cast<int>(kSubmitDustbinFood)};
  std::vector<std::string> faults;
  int hard_levels = 0;
  for (const auto& [id, row] : Data("chapters").rows()) {
    const int hard = (*row)["HardLevelID"].GetInt();
    if (hard == 0) continue;
    ++hard_levels;
    const auto level = Data("levels").rows().find(hard);
    if (level == Data("levels").rows().end()) continue;  // Every id that a table names has its row: checked above.
    for (const int rule : NumbersIn((*level->second)["ConditionType"])) {
      if (!three_parts.contains(rule)) faults.push_back(fmt::format("hard level {}: rule {}", hard, rule));
    }
  }
  EXPECT_GE(hard_levels, 4) << "every restaurant has a hard level";
  EXPECT_THAT(faults, testing::IsEmpty()) << Join(faults);
}
}  // namespace
