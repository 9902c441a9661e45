#include <fmt/ranges.h>

#include <fstream>

#include "Classes/Implementary/Data/Dynamic/Profile/MonsterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/MonsterList.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PropList.h"
#include "Classes/Implementary/Data/Dynamic/UserInfo.h"
#include "Classes/Implementary/Data/Enums/EMonsterSubType.h"
#include "Classes/Implementary/Data/Enums/EPropSubType.h"
#include "Classes/Implementary/Data/Static/AniTbl.h"
#include "Classes/Implementary/Data/Static/FramesEventTbl.h"
#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticMonsterTbl.h"
#include "Classes/Implementary/Data/Static/StaticPropTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/GameObject/Monster/Field.h"
#include "Classes/Implementary/GameObject/Monster/GameGraphicsMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameInvisibilityMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameLivelyMonster.h"
#include "Classes/Implementary/GameObject/Monster/GameSpineSlotMonster.h"
#include "Classes/Implementary/GameObject/Monster/MonsterCollection.h"
#include "Classes/Implementary/GameObject/Prop/GameCellsProp.h"
#include "Classes/Implementary/GameObject/Prop/GameGraphicsProp.h"
#include "Classes/Implementary/GameObject/Prop/GameLivelyProp.h"
#include "Classes/Implementary/GameObject/Prop/PropCollection.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Shared/Custom/GraphicsBoard.h"
#include "Classes/Shared/Custom/OverlayGraphicsBoard.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/RenderTexture.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"
#include "Tests/Support/GameTest.h"

using namespace engine;
using field::MonsterById;
using field::PropById;
using enum EMonsterSubType;

namespace {

// The ids from 991 are those of the field_*.json fixtures. The other numbers in the event lists are EMonsterEvent and
// EPropEvent values, followed by their parameters.
constexpr char kMonsterMoves[] = "{995,0,0,994,996}";
constexpr char kPropMoves[] = "{0,0,993,992,0,0}";
// A prop that is dragged, and hits what it meets until that one's animation has ended.
const std::string kTool = "{53}.{54}.{55}.{50}.{119,6}";
const std::string kGrabber = "{52,991}.{53}.{54}.{55}.{51}.{119,6}";
// Kinds that no class plays.
constexpr auto kNoSuchMonster = EMonsterSubType{7};
constexpr auto kNoSuchProp = EPropSubType{4};

enum ELook { kImage, kRig, kSkeleton, kWrappedImage };

struct MonsterRow {
  EMonsterSubType kind;
  std::string events;
  ELook look = kImage;
};

struct PropRow {
  std::string targets;
  std::string events;
  ELook look = kImage;
  EPropSubType kind = EPropSubType::kLively;
  std::string move_range = "{0,0,1000,700}";
  int id = 0;  // the next one when 0
  // The prop row's own events; when empty, those of `events` that every prop shares (ids below 100), whose
  // parameters the prop row holds.
  std::string row;
};

// The entries of an event list whose ids are below 100.
std::string SharedEvents(const std::string& events) {
  std::vector<std::string> shared;
  for (size_t at = events.find('{'); at != std::string::npos; at = events.find('{', at + 1)) {
    const std::string entry = events.substr(at, events.find('}', at) - at + 1);
    if (std::stoi(entry.substr(1)) < 100) shared.push_back(entry);
  }
  return fmt::format("{}", fmt::join(shared, "."));
}

MonsterCollection& Monsters() { return RuntimeInfo::SharedMonsterCollection(); }
PropCollection& Props() { return RuntimeInfo::SharedPropCollection(); }

int PaintedPixels(const GameGraphicsMonster& canvas) {
  const Bitmap paint = canvas.graphics_board()->render_texture()->ReadBack();
  int count = 0;
  for (int at = 0; at < paint.width() * paint.height(); ++at) count += paint.data()[4 * at + 3] > 0;
  return count;
}

Vec2 MonsterPlace(int id) { return {250 * id, 500}; }
Vec2 PropPlace(int id) { return {250 * id, 150}; }

// A row of monsters above a row of props, played with real touches over the running game.
class FieldTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Play("include veteran"));
    ASSERT_TRUE(Boot());
    UseTestResources();
    ASSERT_TRUE(AniTbl::SharedAniTbl().Load("data/field_animations.json"));
    ASSERT_TRUE(FramesEventTbl::SharedFramesEventTbl().Load("data/field_frames.json"));
    ASSERT_TRUE(StaticResTbl::SharedStaticResTbl().Load("data/field_pictures.json"));
    ASSERT_TRUE(GameStringTbl::SharedGameStringTbl().StaticTable::Load("data/field_names.json"));
    ground_ = Panel::Create();
    ground_->set_content_size({1280, 720});
    ground_->set_touch_enabled(true);
    ScreenManager::SharedSceneManager().current_scene()->AddChild(ground_, 1000);
  }

  void Build(const std::vector<MonsterRow>& monsters, const std::vector<PropRow>& props) {
    LoadRows(monsters, props);
    Monsters().set_type_count(std::ssize(monsters));
    Props().set_type_count(std::ssize(props));
    Monsters().InitGameMonsters();
    Props().InitGameProps();
    for (int id = 1; const MonsterRow& row : monsters) {
      GameMonster* monster = MonsterById(id);
      monster->InitMonster(static_cast<EGameMonsterType>(id - 1), AddNode(row.look, MonsterPlace(id)), true);
      if (row.look == kImage) monster->RegisterTouchListener();
      ++id;
    }
    for (int id = 1; const PropRow& row : props) {
      GameProp* prop = PropById(id);
      prop->InitProp(static_cast<EGamePropType>(id - 1), AddNode(row.look, PropPlace(id)), nullptr, true);
      if (row.look == kImage && row.kind == EPropSubType::kLively) prop->RegisterTouchListener();
      ++id;
    }
    Monsters().ReadyMonsters();
    Props().PropsGoReady(EPropSubType::kAll);
    Wait(0.1f);
    for (int id = 1; id <= std::ssize(monsters); ++id) {
      if (!MonsterById(id)->ExistFsmEvent(EMonsterEvent::kTriggeredByProp)) MonsterById(id)->GoActive();
    }
    Props().PropsGoActive(EPropSubType::kAll);
    Wait(0.1f);
  }

  // The collection makes no drawing tools, so the pen is made by hand, at prop place 2, over the row of prop 1; it
  // paints on monster 1.
  RefPtr<GameGraphicsProp> BuildPenAndCanvas() {
    Build({{kGraphics, "{300,0,992,992}"}}, {{"1", "{53}.{54}.{55}.{50}.{310,1,0}"}});
    PropById(1)->node()->set_visible(false);
    const RefPtr<GameGraphicsProp> pen = GameGraphicsProp::Create();
    pen->InitProp(EGamePropType{0}, AddNode(kImage, PropPlace(2)), nullptr, true);
    pen->RegisterTouchListener();
    pen->GoReady();
    Wait(0.1f);
    pen->GoActive();
    Wait(0.1f);
    return pen;
  }

  Node* AddNode(ELook look, Vec2 place) {
    Node* node = look == kRig        ? static_cast<Node*>(Armature::Create("critter.json"))
                 : look == kSkeleton ? static_cast<Node*>(Skeleton::Create("critter.json"))
                                     : ImageView::Create("paint/sheet.png");
    if (look == kWrappedImage) node->AddChild(ImageView::Create("paint/sheet.png"));
    node->set_position(place);
    ground_->AddChild(node);
    return node;
  }

  void Press(Vec2 point) {
    Input::Shared().TouchBegan(finger_ = point);
    Wait(0.1f);
  }
  void MoveTo(Vec2 point) {
    const Vec2 step = (point - finger_) / 20.0f;
    for (int count = 0; count < 20; ++count) {
      Input::Shared().TouchMoved(finger_ += step);
      driver().Frame();
    }
  }
  void Lift() {
    Input::Shared().TouchEnded(finger_);
    Wait(2);
  }
  // Holds the prop over the monster for that long, then lets go.
  void Use(int prop, int monster, float seconds = 2) {
    Press(PropPlace(prop));
    MoveTo(MonsterPlace(monster));
    Wait(seconds);
    Lift();
  }
  static bool IsHome(int prop) { return PropById(prop)->node()->position() == PropPlace(prop); }

  void LoadRows(const std::vector<MonsterRow>& monsters, const std::vector<PropRow>& props) {
    std::vector<std::string> monster_rows, prop_rows, kind_rows;
    for (const MonsterRow& row : monsters) {
      monster_rows.push_back(fmt::format(
          R"({{"ClassID": {}, "SubType": {}, "Name": "", "Trigger": "{{-40,-40,80,80}}", "AniID": "{}",
               "SoundID": "{{-1,-1,-1}}", "EventsParm": "[{}]"}})",
          monster_rows.size() + 1, static_cast<int>(row.kind), row.look == kRig ? kMonsterMoves : "{0,0,0,0,0}",
          row.events));
    }
    for (const PropRow& row : props) {
      const size_t id = row.id ? row.id : prop_rows.size() + 1;
      prop_rows.push_back(fmt::format(
          R"({{"ID": {0}, "SubType": {1}, "SubID": {0}, "Targets": "[{2}]", "SoundID": "{{-1,-1,-1,-1}}",
               "ShopItemID": 0, "HandleEvents": "[{3}]"}})",
          id, static_cast<int>(row.kind), row.targets.empty() ? "" : "{4," + row.targets + "}",
          row.row.empty() ? SharedEvents(row.events) : row.row));
      kind_rows.push_back(fmt::format(
          R"({{"ClassID": {}, "ConfigPos": "", "ClothType": 0, "MakeoverType": 0, "Trigger": "{{-20,-20,40,40}}", "DisplayRect": "{{0,0,80,80}}", "ShopItemID": "{{}}",
               "MoveRange": "{}", "AniID": "{}", "HandleEvents": "[{}]"}})",
          id, row.move_range, row.look == kRig ? kPropMoves : "{0,0,0,0,0,0}", row.events));
    }
    const std::string kinds = Write("kinds.json", kind_rows);
    StaticMonsterTbl::SharedStaticMonsterTbl().Load(Write("monsters.json", monster_rows));
    StaticPropTbl::SharedStaticPropTbl().Load(Write("props.json", prop_rows), kinds, kinds);
    User().GetMonsterList().Fill();
    User().GetItemList().Fill();
  }

  Panel* ground_ = nullptr;

 private:
  std::string Write(const char* name, const std::vector<std::string>& rows) {
    const std::string path = save_dir() / name;
    std::ofstream(path) << fmt::format("[{}]", fmt::join(rows, ","));
    return path;
  }

  Vec2 finger_ = {};
};

TEST_F(FieldTest, CollectionsAnswerNothingBeforeTheyAreFilled) {
  log().Allow("Assert failed: game_monster\n");
  log().Allow("MonsterCollection.cpp function:game_monster ");
  log().Allow("PropCollection.cpp function:game_prop ");
  Monsters().set_type_count(3);
  Props().set_type_count(3);
  EXPECT_EQ(Monsters().game_monster(EGameMonsterType{1}), nullptr);
  EXPECT_EQ(Props().game_prop(EGamePropType{1}), nullptr);
  EXPECT_EQ(Monsters().MonstersGoActive(), 0);
  Props().LockProps(EGamePropType{1});
  Props().UnLockProps();

  // Bound to a type that the player's list does not hold, a monster goes on without its record and says so.
  log().Allow("function:InitMonster ");
  const RefPtr<GameMonster> stray = GameLivelyMonster::Create();
  stray->InitMonster(EGameMonsterType{1}, AddNode(kImage, MonsterPlace(1)), true);
  EXPECT_EQ(stray->monster_info(), nullptr);
  EXPECT_FALSE(stray->ExistFsmEvent(EMonsterEvent::kTriggeredByProp));
  EXPECT_TRUE(
      log().Saw("Assert failed: InitMonster\nClasses/Implementary/GameObject/Monster/GameMonster.cpp "
                "function:InitMonster line:"));
}

// A monster or prop that an event names and the field lacks is logged by the name of the callback that looked for it.
TEST_F(FieldTest, AMissingMonsterNamedByAnEventIsLoggedByItsCallbacksName) {
  Build({{kLively, "{17,9}.{104,9}"}}, {});
  log().Allow("function:game_monster ");
  EXPECT_FALSE(MonsterById(1)->CheckBlocked());
  MonsterById(1)->HandleFsmEvent(EMonsterEvent::kMakeAppear);
  const std::string complaints = log().TakeComplaints();
  for (const auto& [callback, file] : {std::pair{"CheckBlocked", "GameMonster.cpp"},
                                       std::pair{"monster_event_cause_monster_appear", "GameLivelyMonster.h"}}) {
    // A header is named by its place in the tree, not by the build's view of its layer.
    EXPECT_THAT(
        complaints,
        testing::HasSubstr(fmt::format(
            "Assert failed: {0}\nClasses/Implementary/GameObject/Monster/{1} function:{0} line:", callback, file)));
  }
  EXPECT_THAT(complaints, testing::Not(testing::HasSubstr("Field.cpp")));
}

// Each picture that an extra display names becomes a display of the bone in turn; one whose file is missing is
// told by the callback's name and skipped.
TEST_F(FieldTest, ExtraDisplaysThatCannotBeMadeAreToldAndSkipped) {
  log().Allow("paint/gone.png");
  Build({{kPlain, "{21,992,991,994}", kRig}}, {});
  Bone* hat = MonsterById(1)->armature()->FindBone("hat");
  ASSERT_NE(hat, nullptr);
  hat->ShowDisplay(0);
  ASSERT_NE(hat->display(), nullptr);
  EXPECT_EQ(hat->display()->content_size(), Sprite::Create("paint/sheet.png")->content_size());
  EXPECT_THAT(log().TakeComplaints(),
              testing::HasSubstr("Assert failed: event_monster_replace_bone_res\nClasses/Implementary/GameObject/"
                                 "Monster/GameMonster.cpp function:event_monster_replace_bone_res line:"));
}

TEST_F(FieldTest, ARowOfAnUnknownKindLeavesAnEmptySlotThatTheWalksSkip) {
  LoadRows({{kLively, ""}, {kNoSuchMonster, ""}}, {{"1", ""}, {"1", "", kImage, kNoSuchProp}});
  Monsters().set_type_count(2);
  Props().set_type_count(2);
  Monsters().InitGameMonsters();
  Props().InitGameProps();
  ASSERT_EQ(Monsters().game_monsters().size(), 2);
  EXPECT_EQ(Monsters().game_monster(EGameMonsterType{1}), nullptr);
  EXPECT_EQ(Props().game_prop(EGamePropType{1}), nullptr);
  EXPECT_EQ(Monsters().MonstersGoReady(), 2);
  Monsters().ActivateMonsters();
  EXPECT_EQ(Props().PropsGoReady(EPropSubType::kAll), 2);
  // The monster notifications change no prop, and walk them all the same.
  GameMonster* monster = Monsters().game_monsters()[0];
  Props().NotifyMonsterAppear(monster);
  Props().NotifyMonsterOnTriggerEnd(monster);
  Props().NotifyMonsterSleep(monster);
  // A null monster is told at each prop whose entry it would name, and the empty slot is told as on every walk.
  Props().NotifyMonsterOnHitEnd(nullptr);
  // A monster's walk says its own name; a prop's is told by its place alone.
  const std::string monsters = "Classes/Implementary/GameObject/Monster/MonsterCollection.cpp function:";
  const std::string props = "\nClasses/Implementary/GameObject/Prop/PropCollection.cpp function:";
  EXPECT_THAT(
      "\n" + log().TakeComplaints(),
      testing::AllOf(testing::StartsWith(props + "InitGameProps line:"),
                     testing::HasSubstr("Assert failed: MonstersGoReady\n" + monsters + "MonstersGoReady line:"),
                     testing::HasSubstr("Assert failed: ActivateMonsters\n" + monsters + "ActivateMonsters line:"),
                     testing::HasSubstr(props + "PropsGoReady line:"),
                     testing::HasSubstr(props + "NotifyMonsterAppear line:"),
                     testing::HasSubstr(props + "NotifyMonsterOnTriggerEnd line:"),
                     testing::HasSubstr(props + "NotifyMonsterSleep line:"),
                     testing::ContainsRegex("(" + props + "NotifyMonsterOnHitEnd line:[0-9]+){2}")));
  log().Allow("MonsterCollection.cpp function:MonstersGoReady ");
  log().Allow("Assert failed: MonstersGoReady\n");
  log().Allow("function:PropsGoReady ");
  log().Allow("function:InitGameProps ");
  // Filled again without a clear, the new ones follow the old: the types still find the first, and only the walks of
  // every slot reach the rest.
  const RefPtr<GameMonster> first = Monsters().game_monsters()[0];
  const RefPtr<GameProp> first_prop = Props().game_props()[0];
  Monsters().InitGameMonsters();
  Props().InitGameProps();
  EXPECT_EQ(std::pair(Monsters().MonstersGoReady(), Props().PropsGoReady(EPropSubType::kAll)), std::pair(4, 4));
  EXPECT_EQ(Monsters().game_monster(EGameMonsterType{0}), first);
  EXPECT_EQ(Props().game_prop(EGamePropType{0}), first_prop);
  log().Allow("function:game_monster ");
  log().Allow("Assert failed: game_monster\n");
  log().Allow("function:game_prop ");
  EXPECT_EQ(Monsters().game_monster(EGameMonsterType{2}), nullptr);
  EXPECT_EQ(Props().game_prop(EGamePropType{2}), nullptr);

  const RefPtr<GameMonster> kept = Monsters().game_monsters()[0];
  const int holders = kept->reference_count();
  Monsters().SetCurGameMonster(kept.get());
  Monsters().ClearGameMonsters();
  EXPECT_EQ(kept->reference_count(), holders - 1);
  EXPECT_TRUE(Monsters().game_monsters().empty());
  EXPECT_EQ(Monsters().cur_game_monster(), nullptr);

  // A collection that goes lets go of its monsters as well.
  auto level = std::make_unique<MonsterCollection>();
  level->set_type_count(1);
  level->InitGameMonsters();
  const RefPtr<GameMonster> survivor = level->game_monsters()[0];
  const int owners = survivor->reference_count();
  level.reset();
  EXPECT_EQ(survivor->reference_count(), owners - 1);
}

// The completion logic of a monster that lists it waits half a second on the screen, and then does nothing more.
TEST_F(FieldTest, ADoneMonstersCompletionLogicWaitsHalfASecondOnTheScreen) {
  Build({{kPlain, "{0}"}, {kPlain, ""}}, {});
  const Node& screen = *ScreenManager::SharedSceneManager().current_scene();
  const int running = screen.running_action_count();
  MonsterById(2)->GoGone();
  Wait(0.1f);
  EXPECT_EQ(screen.running_action_count(), running) << "without the event there is nothing to wait for";
  MonsterById(1)->GoGone();
  Wait(0.1f);
  ASSERT_TRUE(MonsterById(1)->IsOnDone());
  EXPECT_EQ(screen.running_action_count(), running + 1);
  Wait(0.3f);
  EXPECT_EQ(screen.running_action_count(), running + 1);
  Wait(0.2f);
  EXPECT_EQ(screen.running_action_count(), running);
  EXPECT_FALSE(MonsterById(1)->IsVisible());
}

TEST_F(FieldTest, CountTipsPointAtTheFirstMonsterThatIsNotFinished) {
  Build({{kLively, "{107,1}"}, {kLively, "{107,1}"}}, {{"1,2", kTool + ".{63}"}, {"1,2", kTool}});
  GameProp* tool = PropById(1);
  EXPECT_TRUE(tool->IsSlotTargetAllClear()) << "only slots count there";
  EXPECT_EQ(PropById(2)->EnterMonsterCountTips(), nullptr) << "without the row's tips";
  ASSERT_TRUE(tool->EnterMonsterCountTips());
  EXPECT_EQ(tool->EnterMonsterCountTips()->id, 1);
  Use(1, 1);
  ASSERT_TRUE(tool->EnterMonsterCountTips());
  EXPECT_EQ(tool->EnterMonsterCountTips()->id, 2);
  Use(1, 2);
  EXPECT_EQ(tool->EnterMonsterCountTips(), nullptr);
}

TEST_F(FieldTest, UnderTheDevelopersFlagEachAreaIsCoveredInColour) {
  // The tag that a prop gives its outline.
  constexpr int kPropOutline = 4325435;
  RuntimeInfo::SharedRuntimeInfo().set_is_draw_debug(true);
  Build({{kLively, "{107,1}"}}, {{"1", kTool}});
  Node* monster = MonsterById(1)->node();
  const int outlines = monster->child_count();
  EXPECT_EQ(outlines, 1);
  MonsterById(1)->Active();
  EXPECT_EQ(monster->child_count(), outlines + 1) << "one more each time it becomes active";

  auto* tool = Props().game_prop_cast<GameLivelyProp>(EGamePropType{0});
  ASSERT_TRUE(tool->node()->GetChildByTag(kPropOutline));
  tool->HandlerPropDebug();
  EXPECT_EQ(tool->node()->child_count(), 1) << "a prop has one at most";
  RuntimeInfo::SharedRuntimeInfo().set_is_draw_debug(false);
}

TEST_F(FieldTest, APropTakesOnlyTheTouchesItsRowListsAndWaitsForItsConditionProp) {
  Build({{kLively, "{107,1}"}}, {{"1", "{62}"}, {"1", "{53}"}, {"1", "{53}.{54}.{55}.{56,4}"}, {"1", kTool}});
  EXPECT_FALSE(PropById(1)->IsVisible()) << "it starts hidden";
  PropById(1)->SetVisible(true);
  Press(PropPlace(1));
  Lift();
  EXPECT_TRUE(PropById(1)->IsOnActive()) << "it takes no touch at all";

  Press(PropPlace(2));
  EXPECT_TRUE(PropById(2)->IsOnControl());
  MoveTo({500, 400});
  EXPECT_TRUE(IsHome(2)) << "nor a move";
  Lift();
  EXPECT_TRUE(PropById(2)->IsOnControl()) << "nor the lift";

  Press(PropPlace(3));
  EXPECT_TRUE(PropById(3)->IsOnActive());
  EXPECT_GT(PropById(4)->node()->running_action_count(), 0) << "the prop to use first jumps";
  Lift();
  Use(4, 1);
  ASSERT_TRUE(PropById(4)->IsClearMonsterComplete());
  Press(PropPlace(3));
  EXPECT_TRUE(PropById(3)->IsOnControl());
  Lift();
}

// The kind's row may list an event that every prop shares, but its parameters are the prop row's.
TEST_F(FieldTest, ASharedEventsParametersAreThoseOfThePropRow) {
  Build({{kLively, "{107,1}"}},
        {{.targets = "1", .events = "{53}.{54}.{55}.{56,3}", .row = "{53}.{56,2}"}, {"", "{53}"}, {"1", kTool}});
  ASSERT_FALSE(PropById(3)->IsClearMonsterComplete());
  Press(PropPlace(1));
  EXPECT_TRUE(PropById(1)->IsOnControl()) << "prop 2, which has nothing to do, is the one to use first";
  Lift();
}

// Becoming active raises the bone-touch and start-hidden events only; a slide in is raised by the level that runs
// the field.
TEST_F(FieldTest, APropSlidesInFromTheNearerSideWhenTheLevelAsks) {
  Build({}, {{"", "{60}"}, {"", ""}, {"", ""}, {"", "{60}"}});
  EXPECT_TRUE(IsHome(1) && IsHome(4)) << "becoming active moves nothing";
  PropById(1)->HandleFsmEvent(EPropEvent::kSlideIn);
  PropById(4)->HandleFsmEvent(EPropEvent::kSlideIn);
  EXPECT_EQ(PropById(1)->node()->position(), PropPlace(1) - Vec2(400, 0));
  EXPECT_EQ(PropById(4)->node()->position(), PropPlace(4) + Vec2(400, 0));
  Wait(1.1f);
  EXPECT_TRUE(IsHome(1) && IsHome(4));
}

TEST_F(FieldTest, AHeldPropLocksTheOthersStaysInItsRangeAndGlidesHome) {
  Build({{kLively, "{107,1}"}}, {{"1", kTool}, {"1", kTool}});
  Press(PropPlace(1));
  MoveTo({400, 300});
  EXPECT_EQ(PropById(1)->node()->position(), Vec2(400, 300)) << "inside its range it stays under the finger";
  MoveTo({1250, 150});
  EXPECT_EQ(Props().current_game_prop(), PropById(1));
  EXPECT_FALSE(PropById(2)->widget_node()->enabled());
  EXPECT_EQ(PropById(1)->GetWorldPos().x, 920);

  Lift();
  EXPECT_TRUE(IsHome(1));
  EXPECT_TRUE(PropById(2)->widget_node()->enabled());
  EXPECT_TRUE(MonsterById(1)->IsOnActive());
}

// Wherever the finger is, the tool's left edge stays on the range's left edge: one that went to the right edge once
// its left edge came inside would leap from side to side under a steady drag.
TEST_F(FieldTest, AToolWiderThanItsRangeKeepsItsLeftEdgeOnTheRange) {
  Build({}, {{"", kTool, kImage, EPropSubType::kLively, "{200,0,40,700}"}});
  Press(PropPlace(1));
  for (const float finger : {150.0f, 300.0f}) {
    MoveTo({finger, 150});
    EXPECT_EQ(PropById(1)->GetWorldPos().x, 200) << "with the finger at " << finger;
  }
  Lift();
}

TEST_F(FieldTest, AMonsterGoesAfterItsLastHitAndUncoversTheOneItBlocked) {
  Build({{kLively, "{107,2}", kRig}, {kLively, "{107,1}.{17,1}", kRig}}, {{"1,2", "{53}.{54}.{55}.{50}.{119,5}"}});
  Use(1, 2);
  EXPECT_FALSE(MonsterById(2)->IsHitDone());

  Use(1, 1);
  EXPECT_TRUE(MonsterById(1)->IsOnHit()) << "its animation rests at the first of its two signs";
  Use(1, 1);
  EXPECT_FALSE(MonsterById(1)->IsVisible());
  EXPECT_FALSE(PropById(1)->IsClearMonsterComplete());

  Use(1, 2);
  EXPECT_TRUE(MonsterById(2)->IsOnDone());
  EXPECT_TRUE(PropById(1)->IsClearMonsterComplete());
  EXPECT_TRUE(IsHome(1));
}

class HitTimeTest : public FieldTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HitTimeTest, AHitIsCompleteAtTheMomentThatThePropNames) {
  const auto [time, frames] = GetParam();
  Build({{kLively, "{107,1}", kRig}}, {{"1", fmt::format("{{50}}.{{119,{}}}", time), kRig}});
  PropById(1)->OnHit(MonsterById(1));
  int passed = 0;
  for (; passed < 100 && PropById(1)->is_collision(); ++passed) driver().Frame();
  EXPECT_NEAR(passed, frames, 1);
}

// The monster's animation starts at the prop's twelfth frame; the forced time never comes by itself.
constexpr std::pair<int, int> kHitFrames[] = {{1, 2}, {2, 12}, {3, 30}, {4, 14}, {5, 24}, {6, 42}, {7, 100}};
INSTANTIATE_TEST_SUITE_P(, HitTimeTest, testing::ValuesIn(kHitFrames));

TEST_F(FieldTest, OnePropRaisesAMonsterForAnotherToHit) {
  Build({{kLively, "{101,1}.{115,1}.{107,1}", kRig}}, {{"1", kTool}, {"1", kTool}});
  Use(2, 1);
  ASSERT_TRUE(MonsterById(1)->IsOnReady()) << "the wrong prop";
  Use(1, 1);
  ASSERT_TRUE(MonsterById(1)->IsOnActive());
  EXPECT_TRUE(PropById(1)->IsClearMonsterComplete());
  Use(2, 1);
  EXPECT_TRUE(MonsterById(1)->IsOnDone());
}

TEST_F(FieldTest, AMonsterIsFinishedByThePropThatItsRowNamesByTheRowsId) {
  PropRow skipping{"1", kTool};
  skipping.id = 3;
  LoadRows({{kLively, "{101,3}", kRig}}, {{"1", kTool}, skipping});
  Monsters().set_type_count(1);
  Monsters().InitGameMonsters();
  GameMonster* monster = MonsterById(1);
  monster->InitMonster(EGameMonsterType{0}, AddNode(kRig, MonsterPlace(1)), true);
  Monsters().ReadyMonsters();
  const RefPtr<GameLivelyProp> prop = GameLivelyProp::Create();
  prop->InitProp(EGamePropType{1}, AddNode(kImage, PropPlace(2)), nullptr, true);
  Wait(0.1f);
  ASSERT_EQ(prop->static_prop()->cls_id(), 3) << "the second row, whose id is not its place + 1";

  EXPECT_FALSE(monster->IsMonsterStateComplete(prop.get())) << "the prop it names finishes it only once it is up";
  monster->GoActive();
  Wait(0.1f);
  EXPECT_TRUE(monster->IsMonsterStateComplete(prop.get()));
}

TEST_F(FieldTest, AGrabberHitsAfterItsOwnAnimationOrAShake) {
  Build({{kLively, "{107,1}", kRig}, {kLively, "{107,1}", kRig}},
        {{"1", kGrabber + ".{143}", kRig}, {"2", kGrabber + ".{115}", kRig}});
  Use(1, 1, 3);
  EXPECT_TRUE(MonsterById(1)->IsHitDone());

  auto* shaker = Props().game_prop_cast<GameLivelyProp>(EGamePropType{1});
  EXPECT_FALSE(shaker->acc_listener());
  shaker->OnTrigger(MonsterById(2));
  Wait(2);
  ASSERT_FALSE(MonsterById(2)->IsHitDone());
  EXPECT_TRUE(shaker->acc_listener());
  for (int swing = 0; swing < 20; ++swing) {
    Input::Shared().Accelerate({swing % 2 ? 3.0f : -3.0f, swing % 2 ? 3.0f : -3.0f});
    Wait(0.1f);
  }
  Wait(2);
  EXPECT_TRUE(MonsterById(2)->IsHitDone());
}

// A level that ends while a prop waits for a shake leaves no accelerometer running behind it.
TEST_F(FieldTest, AShakerClearedOnTriggerSwitchesTheAccelerometerOff) {
  Build({{kLively, "{107,1}", kRig}}, {{"1", kGrabber + ".{115}", kRig}});
  auto* shaker = Props().game_prop_cast<GameLivelyProp>(EGamePropType{0});
  shaker->OnTrigger(MonsterById(1));
  Wait(2);
  ASSERT_TRUE(shaker->acc_listener());
  ASSERT_TRUE(Input::Shared().accelerometer_enabled());
  shaker->Clear();
  EXPECT_FALSE(shaker->acc_listener());
  EXPECT_FALSE(Input::Shared().accelerometer_enabled());
}

// A press hits while the prop stays on its monster; the finger lifted during the hit calls off the glide home, and
// the prop, back on trigger without a glide of its own, must still take the next press.
TEST_F(FieldTest, APropThatHitsOnEachPressTakesThePressAfterALiftDuringItsHit) {
  Build({{kLively, "{107,3}"}}, {{"1", "{52,991}.{53}.{54}.{55}.{51}.{111}.{113}.{119,4}", kRig}});
  GameProp* tool = PropById(1);
  for (int hit = 1; hit <= 2; ++hit) {
    if (hit == 1) tool->OnTrigger(MonsterById(1));
    Wait(1);
    ASSERT_TRUE(tool->IsOnTrigger()) << "hit " << hit;
    Press(PropPlace(1));
    ASSERT_TRUE(tool->IsOnHit()) << "hit " << hit;
    Lift();
    EXPECT_EQ(MonsterById(1)->monster_info()->current_hit_num(), 3 - hit);
  }
}

TEST_F(FieldTest, ATouchHitsWithoutAPropAndARepeatableMonsterComesBack) {
  Build({{kLively, "{5}.{119}.{107,1}.{151}.{19,992,1}"}, {kLively, "{5}.{119}.{107,1}.{100}"}}, {});
  for (const int id : {1, 2}) {
    Press(MonsterPlace(id));
    Lift();
  }
  EXPECT_TRUE(MonsterById(1)->IsOnDone());
  EXPECT_EQ(MonsterById(1)->node()->scale_x(), 1) << "nothing was there to suck it in";
  EXPECT_TRUE(MonsterById(2)->IsOnActive());
  EXPECT_TRUE(MonsterById(2)->IsVisible());
}

TEST_F(FieldTest, ADraggedMonsterGlidesBackUnlessItIsDroppedIntoItsProp) {
  Build({{kControl, "{5}.{6}.{7}.{400,1}"}}, {{"1", "{122}.{119,3}"}});
  const RefPtr<Node> body = MonsterById(1)->node();
  Press(MonsterPlace(1));
  MoveTo({800, 500});
  Lift();
  EXPECT_EQ(body->position(), MonsterPlace(1));
  EXPECT_TRUE(MonsterById(1)->IsOnActive());

  Press(MonsterPlace(1));
  MoveTo(PropPlace(1));
  Wait(2);
  EXPECT_EQ(body->parent(), PropById(1)->node());
}

// A prop that takes in nothing it hits must not leave the thrown monster off the field.
TEST_F(FieldTest, AMonsterThrownIntoAPropThatKeepsNothingStaysOnTheField) {
  Build({{kControl, "{5}.{6}.{7}.{400,1}"}}, {{.kind = EPropSubType::kCells}});
  const RefPtr<Node> body = MonsterById(1)->node();
  const Node* ground = body->parent();
  Press(MonsterPlace(1));
  MoveTo(PropPlace(1));
  Wait(2);
  EXPECT_EQ(body->parent(), ground);
}

TEST_F(FieldTest, ATraceFromOneMonsterToItsPartnerHitsBoth) {
  Build({{kControl, "{5}.{6}.{7}.{405}.{404,2}"}, {kControl, "{404,1}"}}, {});
  Press(MonsterPlace(1));
  MoveTo(MonsterPlace(2));
  EXPECT_EQ(MonsterById(1)->node()->position(), MonsterPlace(1));
  EXPECT_TRUE(MonsterById(1)->IsOnHit());
  EXPECT_TRUE(MonsterById(2)->IsOnHit());
  EXPECT_EQ(MonsterById(2)->node()->opacity(), 255);
}

// A trace that never reaches the partner ends with the lift: both stop blinking and stand as they were.
TEST_F(FieldTest, ATraceLiftedShortOfThePartnerLeavesBothStraight) {
  Build({{kControl, "{5}.{6}.{7}.{405}.{404,2}"}, {kControl, "{404,1}"}}, {});
  Press(MonsterPlace(1));
  MoveTo(MonsterPlace(1) + Vec2(30, 15));
  // Lifted while both lean and are dimmed.
  for (int frame = 0; frame < 12 && std::abs(MonsterById(1)->node()->rotation()) < 0.5f; ++frame) driver().Frame();
  ASSERT_GE(std::abs(MonsterById(2)->node()->rotation()), 0.5f);
  // The glide home stops the blink before the lift ends it, and the lean goes at once all the same.
  Input::Shared().TouchEnded(MonsterPlace(1) + Vec2(30, 15));
  driver().Frame();
  EXPECT_EQ(MonsterById(1)->node()->rotation(), 0);
  Wait(2);
  for (const int id : {1, 2}) {
    EXPECT_EQ(MonsterById(id)->node()->rotation(), 0) << id;
    EXPECT_EQ(MonsterById(id)->node()->opacity(), 255) << id;
  }
  EXPECT_TRUE(MonsterById(1)->IsOnActive());
}

// A prop that stops on the lift does so with no target too: lifted in the hand it goes home as ever, and lifted on
// trigger it goes home and comes to rest.
TEST_F(FieldTest, APropThatStopsOnTheLiftNeedsNoTarget) {
  Build({}, {{"", "{53}.{54}.{55}.{130}"}});
  Press(PropPlace(1));
  MoveTo({500, 400});
  Lift();
  EXPECT_TRUE(IsHome(1));
  EXPECT_TRUE(PropById(1)->IsOnActive());

  ASSERT_TRUE(PropById(1)->OnTrigger(nullptr));
  Press(PropPlace(1));
  Lift();
  EXPECT_TRUE(IsHome(1));
  EXPECT_TRUE(PropById(1)->IsOnActive());
}

TEST_F(FieldTest, ACellDressesItsMonsterAndUndressesTheOneItReplaces) {
  Build({{kSkin, "{200}.{201}"}, {kSkin, "{200}.{201}"}},
        {{"1", "{306,2}.{308,2,3}.{308,2,0}", kImage, EPropSubType::kCells},
         {"2", "{302,992}", kImage, EPropSubType::kCells}});
  log().Allow("GameCellsProp.cpp function:UpdateSwitchProp ");
  auto* hat = Props().game_prop_cast<GameCellsProp>(EGamePropType{0});
  hat->set_current_icon_index(993);
  hat->SetPropTargetsDisplay(true);
  Wait(1);
  EXPECT_EQ(MonsterById(1)->image_node()->picture_path(), "paint/top_half.png");
  EXPECT_FALSE(MonsterById(2)->IsVisible());

  // The reset hands each slot monster its role, and tells of a target that is none; the cells dress all the same.
  log().Allow("function:ResetSlotTarget ");
  Props().ResetPropsSlotTarget(EPropSubType::kCells);
  Wait(1);
  EXPECT_FALSE(MonsterById(1)->IsVisible());
  EXPECT_TRUE(MonsterById(2)->IsVisible()) << "its cell has a default";
  EXPECT_THAT(hat->UpdateSwitchProp(), testing::ElementsAre(992 % 3 + 993 * 3));
}

// A cell whose first target is not on the field still undoes the others' outfits, on its own and on a reset.
TEST_F(FieldTest, ACellWhoseFirstTargetIsMissingStillUndressesTheOthers) {
  Build({{kSkin, "{200}.{201}"}}, {{"9,1", "{302,-1}", kImage, EPropSubType::kCells}});
  log().Allow("function:game_monster ");
  log().Allow("function:MonsterOf ");
  log().Allow("function:ResetSlotTarget ");
  GameMonster* monster = MonsterById(1);
  for (const bool by_reset : {false, true}) {
    monster->monster_info()->set_current_game_res_id(993);
    monster->HandleFsmEvent(EMonsterEvent::kDressUp);
    Wait(1);
    ASSERT_TRUE(monster->IsVisible());
    if (by_reset) {
      Props().ResetPropsSlotTarget(EPropSubType::kCells);
    } else {
      Props().SetPropTargetsDisplay(false, EPropSubType::kCells);
    }
    Wait(1);
    EXPECT_FALSE(monster->IsVisible()) << (by_reset ? "on a reset" : "when the targets are hidden");
    EXPECT_EQ(monster->monster_info()->current_game_res_id(), -1);
  }
}

TEST_F(FieldTest, ACellTakesAnOutfitOffAndPassesThroughItsStatesByItself) {
  Build({{kSkin, "{200}.{201}"}}, {{"1", "", kImage, EPropSubType::kCells}});
  auto* cell = Props().game_prop_cast<GameCellsProp>(EGamePropType{0});
  GameMonster* monster = MonsterById(1);
  cell->DressUp(993, -1, true);
  EXPECT_TRUE(monster->IsVisible());
  EXPECT_FALSE(cell->prop_info()->is_used_complete()) << "a sub index of -1 does nothing";

  cell->DressUp(0, 0, true);
  Wait(1);
  EXPECT_FALSE(monster->IsVisible());
  EXPECT_EQ(monster->monster_info()->current_game_res_id(), -1);
  EXPECT_TRUE(cell->prop_info()->is_used_complete());
  // Any other outfit dresses, -1 as well: the monster shows again, whatever picture it finds.
  log().Allow("Assert failed: RefreshImgRes\n");
  log().Allow("GameMonster.cpp function:RefreshImgRes ");
  cell->DressUp(-1, 0, false);
  Wait(1);
  EXPECT_TRUE(monster->IsVisible());

  ASSERT_TRUE(cell->OnTrigger(monster));
  EXPECT_TRUE(cell->IsOnTrigger());
  Wait(0.5f);
  EXPECT_TRUE(cell->IsOnActive());
}

TEST_F(FieldTest, APenPaintsItsCanvasStrokeAfterStroke) {
  const RefPtr<GameGraphicsProp> pen = BuildPenAndCanvas();
  GameGraphicsMonster* canvas = MonsterById(1)->cast_graphics_monster();
  canvas->InitGraphics();

  for (int stroke = 0; stroke < 2; ++stroke) {
    canvas->ClearBoard();
    ASSERT_EQ(PaintedPixels(*canvas), 0);
    Press(PropPlace(2));
    MoveTo(MonsterPlace(1));
    MoveTo(MonsterPlace(1) + Vec2(60, 60));
    MoveTo(MonsterPlace(1));
    Lift();
    EXPECT_GT(PaintedPixels(*canvas), 50) << "stroke " << stroke;
  }
}

// The finger moves a tool after its touch hooks have run, so a drawing tool is kept in its range after the move;
// the whole of its active area stays inside, and the tool does not jump from under the finger.
TEST_F(FieldTest, ADrawingToolDraggedPastItsRangeStopsAtItsEdge) {
  const RefPtr<GameGraphicsProp> pen = BuildPenAndCanvas();
  Press(PropPlace(2));
  MoveTo({700, 150});
  EXPECT_EQ(pen->node()->position(), Vec2(700, 150));
  MoveTo({1250, 150});
  EXPECT_EQ(pen->GetObjAreaInWorld().max_x(), 1000);
  EXPECT_EQ(pen->node()->position(), Vec2(980, 150));
  Lift();
}

TEST_F(FieldTest, ACanvasPaintsOnlyLongStrokesThatEndOnItsPicture) {
  Build({{kGraphics, "{300,0,992,992}"}}, {});
  GameGraphicsMonster* canvas = MonsterById(1)->cast_graphics_monster();
  canvas->InitGraphics();
  const Vec2 middle = MonsterPlace(1);
  const Vec2 outside = middle + Vec2(0, 150);
  canvas->set_is_draw(true);
  canvas->set_draw_touch_last_pos(middle);
  canvas->DrawBoard(middle + Vec2(30, 0));
  EXPECT_EQ(canvas->draw_touch_last_pos(), middle) << "too short to count";
  canvas->DrawBoard(outside);
  EXPECT_EQ(canvas->draw_touch_last_pos(), outside);
  EXPECT_EQ(PaintedPixels(*canvas), 0) << "it ends off the picture";
  canvas->DrawBoard(middle);
  EXPECT_GT(PaintedPixels(*canvas), 50);
}

// New boards start with the brush: an eraser asked for after the boards were rebuilt erases and does not paint.
TEST_F(FieldTest, ACanvasWithNewBoardsTakesTheEraserAgain) {
  Build({{kGraphics, "{300,0,992,993}"}}, {});
  GameGraphicsMonster* canvas = MonsterById(1)->cast_graphics_monster();
  canvas->InitGraphics();
  canvas->SetBrushOrEraser(false);
  canvas->InitGraphics();
  canvas->SetBrushOrEraser(false);
  EXPECT_FALSE(canvas->is_brush());
  const Vec2 middle = MonsterPlace(1);
  canvas->set_is_draw(true);
  canvas->set_draw_touch_last_pos(middle + Vec2(0, 150));
  canvas->DrawBoard(middle);
  EXPECT_EQ(PaintedPixels(*canvas), 0);
}

// A missing mask is reported and the boards are still built: a stack is laid, empty, and takes the boards pushed later.
TEST_F(FieldTest, ACanvasWithoutItsMaskStillLaysItsStack) {
  log().Allow("GameGraphicsMonster.cpp function:InitGraphics ");
  log().Allow("OverlayGraphicsBoard.cpp function:ChangeGraphicsBoard ");
  log().Allow(": no such picture");
  Build({{kGraphics, "{300,5,999,992}"}}, {});
  GameGraphicsMonster* canvas = MonsterById(1)->cast_graphics_monster();
  canvas->InitGraphics();
  const OverlayGraphicsBoard* stack = canvas->overlay_graphics_board();
  ASSERT_TRUE(stack);
  EXPECT_TRUE(stack->graphics_boards().empty());
  canvas->ChangeGraphicsBoard("paint/top_half.png", false);
  EXPECT_EQ(stack->graphics_boards().size(), 1);
}

TEST_F(FieldTest, AWindowFollowsThePropThatCarriesIt) {
  Build({{kInvisibility, "{500,1,1,1}", kWrappedImage}}, {{"1", "{53}.{54}.{55}.{135,1}"}});
  const Node* window = Monsters().game_monster_cast<GameInvisibilityMonster>({})->stencil_node().node();
  ASSERT_TRUE(window);
  // The picture now lies inside the window's clipping, and a new picture still reaches it there.
  MonsterById(1)->RefreshImgRes(992);
  const Node* clipping = MonsterById(1)->node()->children()[0].get();
  ASSERT_EQ(clipping->child_count(), 1);
  const auto* picture = dynamic_cast<const ImageView*>(clipping->children()[0].get());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->picture_path(), "paint/brush.png");
  Press(PropPlace(1));
  MoveTo({400, 400});
  ASSERT_FALSE(IsHome(1));
  EXPECT_EQ(MonsterById(1)->node()->ConvertToWorldSpace(window->position()), PropById(1)->GetWorldPos());
  // Past the edge of its range the prop stops, and the window with it.
  MoveTo({1300, 400});
  EXPECT_LT(PropById(1)->GetWorldPos().x, 1000);
  EXPECT_EQ(MonsterById(1)->node()->ConvertToWorldSpace(window->position()), PropById(1)->GetWorldPos());
}

TEST_F(FieldTest, AHitFillsASlotAndItsDelayedStepsDieWithTheMonster) {
  Build({{kSpineSlot, "{600,992,1}.{601,993,994}.{602}.{107,1}.{604,5}", kSkeleton}}, {{"1", kTool}});
  auto* slot = Monsters().game_monster_cast<GameSpineSlotMonster>({});
  slot->RefreshSlot();
  ASSERT_FALSE(slot->IsAppear());
  EXPECT_EQ(slot->GetAttachmentSize(), 3);
  slot->Appear(2);
  EXPECT_FALSE(slot->IsAppear()) << "there are two attachments";
  slot->RefreshAniResForEvent(1);
  Use(1, 1);
  EXPECT_TRUE(slot->IsAppear(1)) << "the skin chosen";
  EXPECT_TRUE(PropById(1)->IsClearMonsterComplete());

  slot->Disappear();
  slot->RefreshAniResForEvent(-1);
  slot->OnHitMoment();
  EXPECT_FALSE(slot->IsAppear()) << "no skin chosen";
  slot->Appear(1);
  EXPECT_TRUE(slot->IsAppear(1));
  log().Allow("function:ReplaceSkin ");
  log().Allow(": no such picture");
  EXPECT_TRUE(slot->ReplaceSkin(ETextureId{990})) << "the slot is there, and only a missing slot fails";
  EXPECT_TRUE(slot->IsAppear(0)) << "a missing picture still puts the slot back to its default attachment";
  Props().ClearGameProps();
  Monsters().ClearGameMonsters();
  EXPECT_TRUE(Monsters().game_monsters().empty());
  // A delayed step that outlived its monster would run on freed memory here, or log an error that fails the test.
  Wait(2);
}

// One prop unfolds the panel of another, which folds it back into the first once its work is done and hides; the next
// unfolding shows that panel again.
TEST_F(FieldTest, AnAttachmentWithoutANameStillBringsTheMomentsOfItsHit) {
  log().Allow("function:Appear ");
  Build({{kSpineSlot, "{600,992,1}.{601,990}.{107,1}", kSkeleton}}, {{"1", kTool}});
  Monsters().game_monster_cast<GameSpineSlotMonster>({})->RefreshSlot();
  Use(1, 1);
  EXPECT_TRUE(MonsterById(1)->IsHitDone()) << "counted at the sign, 0.4 s after the hit";
}

// The appearance reports its moments under the names of the frame-event table's rows 7 to 9; without them it has none.
TEST_F(FieldTest, ASlotsHitHasNoMomentsWithoutTheirNamesInTheFrameTable) {
  FramesEventTbl::SharedFramesEventTbl().Clear();
  Build({{kSpineSlot, "{600,992,1}.{601,993}.{107,1}", kSkeleton}}, {{"1", kTool}});
  Monsters().game_monster_cast<GameSpineSlotMonster>({})->RefreshSlot();
  Use(1, 1);
  EXPECT_FALSE(MonsterById(1)->IsHitDone());
}

TEST_F(FieldTest, APanelFoldedIntoItsPropUnfoldsAgain) {
  Build({}, {{"", "{138,2,0}"}, {"", "{139,1}", kWrappedImage}});
  GameProp* box = PropById(1);
  GameProp* panel_owner = PropById(2);
  Node* panel = panel_owner->node()->children()[0].get();
  panel->set_name("Image_bg");
  for (int round = 0; round < 2; ++round) {
    box->HandleFsmEvent(EPropEvent::kShowOther);
    Wait(1);
    EXPECT_TRUE(panel_owner->IsVisible() && panel->visible()) << "round " << round;
    EXPECT_EQ(panel->scale_x(), 1);
    panel_owner->HandleFsmEvent(EPropEvent::kHideIntoOther);
    Wait(1);
    EXPECT_FALSE(panel_owner->IsVisible() || panel->visible());
  }
}

// A level may send a prop onto a monster by the monster's index; one that is not there is reported, and the prop
// stays where it is.
TEST_F(FieldTest, APropSentOntoAMonsterByItsIndexGlidesOntoIt) {
  Build({{kLively, "{107,1}"}}, {{"1", kTool}});
  auto* tool = Props().game_prop_cast<GameLivelyProp>(EGamePropType{0});
  int arrived = 0;
  tool->MoveTarget(EGameMonsterType{0}, [&arrived] { ++arrived; });
  Wait(1);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(tool->GetObjAreaInWorld().center(), MonsterById(1)->GetObjAreaInWorld().center());

  log().Allow("Assert failed: game_monster\n");
  log().Allow("MonsterCollection.cpp function:game_monster ");
  log().Allow("GameLivelyProp.cpp function:MoveTarget ");
  const Vec2 place = tool->node()->position();
  tool->MoveTarget(EGameMonsterType{5}, [&arrived] { ++arrived; });
  Wait(1);
  EXPECT_EQ(arrived, 2);
  EXPECT_EQ(tool->node()->position(), place);
}

// The completion logic is switched on by the row like every other reaction: of two props with nothing left to do, only
// the one whose row lists it shows its check mark once it is done.
TEST_F(FieldTest, OnlyAPropWhoseRowListsItsCompletionShowsItsCheckMark) {
  Build({}, {{"", "{0}.{53}"}, {"", "{53}"}});
  std::vector<Node*> marks;
  for (int id = 1; id <= 2; ++id) {
    // Each prop gets a holder of its own, beside which its check mark is found.
    const RefPtr<Node> body = PropById(id)->node();
    Node* holder = Node::Create();
    ground_->AddChild(holder);
    body->RemoveFromParent(false);
    holder->AddChild(body.get());
    Node* sign = Node::Create();
    sign->set_name("Image_fufil");
    holder->AddChild(sign);
    marks.push_back(Node::Create());
    marks.back()->set_name("Image_right");
    marks.back()->set_visible(false);
    sign->AddChild(marks.back());
  }
  for (int id = 1; id <= 2; ++id) PropById(id)->OnDone();
  Wait(2);
  EXPECT_TRUE(marks[0]->visible());
  EXPECT_FALSE(marks[1]->visible());
}

TEST_F(FieldTest, EventsThatOnlyALevelRaisesDoTheirWork) {
  log().Allow("GameMonster.cpp function:event_monster_adjust_bone_pos ");
  Build({{kPlain, "{11}.{20,992}", kRig}, {kLively, "{15,3}.{108}"}, {kLively, "{107,1}"}, {kPlain, "{20,993}", kRig}},
        {{"1", "{104}.{120,2}.{121,2}"}, {"1", kTool}});
  EXPECT_EQ(MonsterById(1)->armature()->FindBone("ray_line_left")->position(), Vec2(300, 150));
  EXPECT_EQ(MonsterById(4)->armature()->FindBone("ray_line_left")->position(), Vec2(300, 150))
      << "the rig lacks the bone that the event names, and its ray is placed all the same";
  EXPECT_EQ(GameProp::monster_ani(EGameMonsterType{0}), MonsterById(1)->armature());
  EXPECT_EQ(GameProp::monster_img(EGameMonsterType{0}), nullptr) << "a rig is no picture";
  EXPECT_EQ(GameProp::monster_img(EGameMonsterType{2}), MonsterById(3)->node());
  MonsterById(1)->HandleFsmEvent(EMonsterEvent::kHide);
  EXPECT_FALSE(MonsterById(1)->IsVisible());

  MonsterById(3)->RefreshImgRes(992);
  GameMonster* copy = MonsterById(2);
  const auto* own_look = copy->image_node();
  const std::string own_picture = own_look->picture_path();
  copy->HandleFsmEvent(EMonsterEvent::kDelayedHit);
  copy->HandleFsmEvent(EMonsterEvent::kCopyLook);
  EXPECT_EQ(copy->id(), 3);
  EXPECT_EQ(copy->node(), MonsterById(3)->node()) << "the copy wraps the other's picture";
  EXPECT_EQ(own_look->picture_path(), own_picture) << "and leaves the node it had as it was";

  const int nodes = ground_->child_count();
  for (int twice = 0; twice < 2; ++twice) PropById(1)->HandleFsmEvent(EPropEvent::kLeaveCopy);
  EXPECT_EQ(ground_->child_count(), nodes + 1);

  PropById(1)->HandleFsmEvent(EPropEvent::kOtherGoesOut);
  Wait(2);
  EXPECT_EQ(PropById(2)->node()->position(), PropPlace(2) + Vec2(500, 0));
  EXPECT_TRUE(PropById(2)->is_lock());
  PropById(1)->HandleFsmEvent(EPropEvent::kOtherComesIn);
  Wait(2);
  EXPECT_TRUE(IsHome(2));
  EXPECT_FALSE(PropById(2)->is_lock());
}

}  // namespace
