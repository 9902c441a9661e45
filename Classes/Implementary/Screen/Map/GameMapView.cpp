#include "Classes/Implementary/Screen/Map/GameMapView.h"

#include <algorithm>

#include "Classes/Implementary/Data/Dynamic/Profile/EGameProgressType.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropInfo.h"
#include "Classes/Implementary/Data/Dynamic/Profile/FunctionPropList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/ChapterList.h"
#include "Classes/Implementary/Data/Dynamic/Progress/LevelInfo.h"
#include "Classes/Implementary/Data/Dynamic/Progress/MapInfo.h"
#include "Classes/Implementary/Data/Ids/EAniId.h"
#include "Classes/Implementary/Data/Ids/EFunctionPropId.h"
#include "Classes/Implementary/Data/Static/StaticChapterTbl.h"
#include "Classes/Implementary/Data/Static/StaticMapTbl.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/Screen/GameScreen.h"
#include "Classes/Implementary/Screen/Map/GameChapterView.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Implementary/Screen/Menu/ETipsDirection.h"
#include "Classes/Implementary/Screen/Menu/FrameMenuView.h"
#include "Classes/Shared/Tools/EnumCast.h"
#include "Classes/Shared/Tools/FitResolution.h"
#include "Engine/Base/Random.h"

using namespace engine;
using namespace hub;

namespace {

// The one map with a sea: it bounces at its ends, and its waves can be heard.
constexpr int kSeasideMapId = 1;
constexpr float kScrollSeconds = 0.2f;
// The chapters are redrawn once the unlock effect has covered the one that opens (seconds). Giving the opened icon its
// colour alone would leave the map wrong until it is next entered: the chapter after it, now the one to open, would
// show neither its badge nor the keys it needs, and the opened chapter's figure would stay hidden.
constexpr float kRedrawUnderEffectSeconds = 0.2f;
// The seaside map plays one of its ambient sounds now and then: this long apart, plus a random wait (seconds).
constexpr float kAmbienceLeastGap = 3;
constexpr float kAmbienceWaitMin = 5;
constexpr float kAmbienceWaitMax = 10;
constexpr Vec2 kHardTimerOffset{30, 50};
constexpr Vec2 kHardTipOffset{100, 100};
// Above everything the map's layout holds.
constexpr int kShieldZOrder = 1000;

// Badges are clones of the chapter view's templates, and keep their names.
constexpr std::string_view kNewBadge = "Image_new_template";
constexpr std::string_view kKeysBadge = "Image_limit_template";
constexpr std::string_view kHardTimerBadge = "Image_hardlevel_time_template";
constexpr std::string_view kHardTipBadge = "Image_hardlevel_tips_template";

// Lies over the whole map and takes every touch while a menu of the screen is open, so that none reaches the map.
// The chapter panel and the shop stop short of the top to leave the HUD's row usable, and the map shows through where
// the HUD leaves gaps: a touch there would choose a chapter's level under the open panel, travel to the next map with
// the menu still open, or scroll the map. The HUD, the menus and a lesson's overlay lie above the map's view and keep
// their touches; a lesson is no menu, so the map it points at still takes the touch. Nothing is drawn.
// The HUD's daily-task card is no menu of the screen either, yet the map shows all around it: while it is out, a tap
// beside it would put it back and also travel or choose a chapter with that same touch. The HUD hears every touch
// before the shield does, so that tap still puts the card back.
class MenuShield : public Widget {
 public:
  static MenuShield* Create() {
    MenuShield* shield = Make<MenuShield>();
    shield->set_propagates_touches(false);
    shield->set_touch_handler([](Widget&, ETouchPhase) {});
    return shield;
  }

 protected:
  // Not its size but the screen's state decides, so that the shield needs no layout of its own.
  bool HitTest(Vec2 /*world*/) const override {
    const GameScreen* screen = ViewLogic::current_scene_world();
    const FrameMenuView* hud = Views().GetMenuFrameView();
    return screen && (screen->IsCurUIShow() || (hud && hud->is_show_img_daywork_menu_bg()));
  }
};

FunctionPropInfo* Sugar() { return User().GetFunctionPropList().function_prop_info_for_id(EFunctionPropId::kSugar); }

ChapterInfo* SugarChapter() {
  const LevelInfo* level = Sugar() ? Sugar()->GetOpenLevel() : nullptr;
  return level ? level->GetChapterInfo() : nullptr;
}

Bound<ImageView> AddBadge(Widget* widget, ImageView* (GameChapterView::*badge_template)() const, Vec2 offset = {}) {
  const GameChapterView* chapters = Views().GetChapterView();
  const ImageView* source = chapters ? (chapters->*badge_template)() : nullptr;
  if (!Verify(source)) return {};
  ImageView* badge = source->Clone();
  badge->set_visible(true);
  badge->set_position(widget->anchor_point() * widget->content_size().vec() + offset);
  widget->AddChild(badge);
  return badge;
}

void RemoveBadges(Widget* widget) {
  for (std::string_view name : {kNewBadge, kKeysBadge, kHardTimerBadge, kHardTipBadge}) widget->RemoveChildByName(name);
}

void AddKeysBadge(Widget* widget, const std::string& keys) {
  ViewLogic::SetChildText(AddBadge(widget, &GameChapterView::img_limit_tamplate), "Text_limit", keys);
}

void AddNewBadge(Widget* widget, EStringId words, Callback tapped) {
  const auto badge = AddBadge(widget, &GameChapterView::img_new_tamplate);
  ViewLogic::SetText(badge, "Text_words", words);
  ViewLogic::AddTouchListener(badge, std::move(tapped));
}

std::unique_ptr<GameAniObject> Animate(Node* node, EAniId ani) {
  auto object = std::make_unique<GameAniObject>();
  node->set_tag(ToInt(ani));
  object->InitEditorAni(node, ani, true);
  return object;
}

// A place on the map that is a layout shows only its picture, whatever colour the layout file gives it.
void HideLayoutBackground(Widget* widget) {
  if (auto* panel = dynamic_cast<Panel*>(widget)) panel->HideBackground();
}

void PlayLooped(GameAniObject& object) { object.PlayEditorAction(static_cast<EAniId>(object.node()->tag()), true); }

}  // namespace

void GameMapView::InitView(Node* root) {
  VerifyRoot(root, "GameMapView");
  Bind(scroll_map_, root, "ScrollView_select")->set_content_size(Common::SharedFitResolution().GetResolutionSize());
  scroll_map_->set_scroll_bar_opacity(0);
  Bind(content_, scroll_map_, "Panel_content");
  Bind(entrance_, content_, "Image_entrance");
  HideLayoutBackground(entrance_);
  InitCurMap(content_);
  root->AddChild(MenuShield::Create(), kShieldZOrder);
}

void GameMapView::InitCurMap(Node* content) {
  const MapInfo* map = CurMap();
  if (!Verify(map)) return;
  for (int index = 0; index < map->GetChapterSize(); ++index) {
    const StaticChapter& chapter = map->GetChapter(index)->static_chapter();
    if (Widget* widget = GetNumberedChild<Widget>(content, "Image_chapter", index + 1)) {
      widget->set_tag(chapter.chapter_id());
      HideLayoutBackground(widget);
      chapter_widgets_.push_back(widget);
    }
    Node* role = GetNumberedChild(content, "ani_role_chapter", chapter.chapter_id(), false);
    if (role && chapter.ani_id() != EAniId::kNone) chapter_anis_.push_back(Animate(role, chapter.ani_id()));
  }

  ani_cloud_.InitEditorAni(GetChild(content, "FileNode_cloud"), EAniId::kMapClouds, true);
  for (int number = 1; const EAniId ani : map->static_map().ani_ids()) {
    if (Node* element = GetNumberedChild(content, "ani_element_", number++))
      element_anis_.push_back(Animate(element, ani));
  }
  scroll_map_->set_bounces(map->id() == kSeasideMapId);
  if (SugarChapter() && SugarChapter()->GetMapInfo() == map) Bind(img_tangguo_tips_, content, "Image_tangguo");
}

void GameMapView::RefreshData() {
  const LoadTimer timer("GameMapView::RefreshData");
  if (!CurMap()) return;
  RefreshChapters();
  RefreshEntrance();
  RefreshCurMap();
  LockUI();
}

void GameMapView::Open() {
  User().StepCurGameProgress(EGameProgressType::kFirstScreen);
  OpenCurMap();
}

void GameMapView::Close() {
  for (const Widget* widget : chapter_widgets_) GetChild(widget, kHardTimerBadge, false)->StopAllActions();
}

void GameMapView::Dispose() {
  ani_cloud_.Clear();
  element_anis_.clear();
  chapter_anis_.clear();
}

void GameMapView::LockUI() {
  EnableTargets(false);
  LockCurMapUI();
}

void GameMapView::UnlockUI() {
  EnableTargets(true);
  UnlockCurMapUI();
  if (FrameMenuView* hud = Views().GetMenuFrameView()) hud->UnlockUI();
}

void GameMapView::LockCurMapUI() { EnableSugarTip(false); }

void GameMapView::UnlockCurMapUI() { EnableSugarTip(true); }

void GameMapView::EnableTargets(bool enable) {
  entrance_->set_enabled(enable);
  for (Widget* widget : chapter_widgets_) widget->set_enabled(enable);
}

// Only the first map has the sugar tip, and only when the booster opens there.
void GameMapView::EnableSugarTip(bool enable) {
  if (img_tangguo_tips_ && CurMap() && CurMap()->id() == kSeasideMapId) img_tangguo_tips_->set_enabled(enable);
}

void GameMapView::RefreshChapters() {
  for (Widget* widget : chapter_widgets_) {
    if (ChapterInfo* chapter = CurMap()->GetChapterForChapterID(widget->tag())) RefreshChapter(widget, chapter);
  }
}

void GameMapView::RefreshChapter(Widget* widget, ChapterInfo* chapter) {
  const bool open = chapter->is_open() || User().IsAllMapsOpenTest() || User().is_edit();
  SetGrey(GetChapterWidgetIcon(widget), !open);
  const auto role = GetNumberedChild(content_, "ani_role_chapter", widget->tag(), false);
  role.SetVisible(open);
  if (GameAniObject* ani = GetChapterAni(role); ani && open) PlayLooped(*ani);

  const auto select = [this, chapter] { SelectChapter(chapter, 0); };
  widget->set_scale(1);
  AddTouchListener(widget, select);
  // The map is redrawn more than once per visit: the last drawing's badges would stay under the new ones, a stale
  // hard-level timer among them.
  RemoveBadges(widget);
  if (!open && chapter == CurMap()->GetNextOpenChapter() && !chapter->IsComingSoon()) {
    AddNewBadge(widget, EStringId::kNewChapter, select);
    if (!chapter->IsNoCondition()) AddKeysBadge(widget, CurMap()->GetCurKeyStr() + chapter->GetConditionNeedStr());
  }
  if (chapter->is_open() && chapter->IsHardLevelActive()) AddHardLevelBadges(widget, chapter);
}

void GameMapView::AddHardLevelBadges(Widget* widget, ChapterInfo* chapter) {
  if (!CurMap()->CanHardLevelEnter(chapter)) {
    AddBadge(widget, &GameChapterView::img_hardlevel_time_template, kHardTimerOffset);
    return RefreshChapterHardLevelTime(chapter, widget);
  }
  const auto tip = AddBadge(widget, &GameChapterView::img_hardlevel_tips_template, kHardTipOffset);
  const auto breathe = [tip] { Breathe(tip); };
  const auto enter = [this, chapter, breathe] {
    ChooseLevel(*chapter->GetHardLevel());
    SelectChapter(chapter, chapter->GetHardLevel()->level_id());
    breathe();
  };
  // The tip acts when its release bounce is over: the bounce stops every action of the tip, the breathing that the
  // tap starts again among them, and a tip tapped at the moment of release would stand still from then on.
  AddTouchListener(tip, Callback(), enter, breathe, true, kClickSound);
  breathe();
}

void GameMapView::RefreshChapterHardLevelTime(ChapterInfo* chapter, Widget* widget) {
  const MapInfo* map = chapter->GetMapInfo();
  const auto badge = GetChild(widget, kHardTimerBadge);
  badge->StopAllActions();
  badge.SetVisible(map->IsHardLevelCoollingDown());
  if (!badge.visible()) return;
  SetChildText(badge, "Text_time", map->GetHardLevelCoollingDownStr());
  DelayTimeFunc(
      map->GetHardLevelCoollingDownUpdateDelta(),
      [this, chapter, widget] { RefreshChapterHardLevelTime(chapter, widget); }, badge);
}

void GameMapView::RefreshEntrance() {
  if (!entrance_) return;
  const MapInfo* map = CurMap();
  MapInfo* next = map->GetNextMap();
  const auto travel = [this, next] { HandleEntranceFunc(next); };
  AddTouchListener(entrance_, travel);
  RemoveBadges(entrance_);
  if (!map->IsLastChapterOpen() || !next || next->is_open()) return;
  if (!map->IsAllKeysGot()) AddKeysBadge(entrance_, map->GetCurKeyStr() + "/" + next->GetOpenLimitKeysStr());
  AddNewBadge(entrance_, EStringId::kNewMap, travel);
}

void GameMapView::HandleEntranceFunc(MapInfo* next_map) {
  if (next_map && (next_map->CanOpen() || User().IsAllMapsOpenTest())) next_map->OpenMap();
  if (next_map && next_map->is_open()) return TravelTo(*next_map, true);
  if (GameChapterView* chapters = Views().GetChapterView()) chapters->EnterMapLockInfo();
}

void GameMapView::SelectChapter(ChapterInfo* chapter, int level_id) {
  GameChapterView* chapters = Views().GetChapterView();
  if (!chapters) return;
  const bool bypass = IsLockBypassed() && !chapter->IsComingSoon();
  if (bypass && User().IsAllMapsOpenTest()) chapter->OpenChapter(true);
  if (bypass || chapter->is_open()) {
    chapters->EnterChapterInfo(chapter->id(), EChapterInfoSubType::kLevels, level_id);
  } else {
    chapters->EnterChapterLockInfo(chapter->id(), {});
  }
}

void GameMapView::ScrollToChapter(int chapter_id, bool animated) {
  const ChapterInfo* chapter = chapter_id != 0 ? User().GetChapterList().chapter(chapter_id) : nullptr;
  // Chapters of other maps have numbers too.
  if (!chapter || chapter->GetMapInfo() != CurMap()) return;
  ScrollToItem(scroll_map_, GetChapterWidget(chapter->static_chapter().chapter_id()), animated, 0, kScrollSeconds);
}

void GameMapView::ScrollToEntrance(bool animated, Callback done) {
  ScrollToItem(scroll_map_, entrance_, animated, 0, kScrollSeconds, std::move(done));
}

bool GameMapView::CheckEntranceTips() {
  const MapInfo* next = CurMap() && CurMap()->IsAllKeysGot() ? CurMap()->GetNextMap() : nullptr;
  if (!next || !next->static_map().is_open() || next->is_open()) return false;
  ScrollToEntrance(true, [this] {
    const Vec2 position = entrance_->WorldPosition();
    PointHandAt(position,
                position.x < design_size().width / 2 ? ETipsDirection::kBelowRight : ETipsDirection::kAboveLeft);
  });
  return true;
}

void GameMapView::EffectOpenChapter(int chapter_number, Callback done) {
  Widget* widget = GetChapterWidget(chapter_number);
  if (!widget) return Call(std::move(done));
  EffectShopUnlock(widget, std::move(done));
  Delay(kRedrawUnderEffectSeconds, [this] { RefreshChapters(); });
}

void GameMapView::EffectShopUnlock(Widget* widget, Callback done) {
  GameChapterView* chapters = Views().GetChapterView();
  if (!chapters) return;
  for (std::string_view badge : {kNewBadge, kKeysBadge}) GetChild(widget, badge, false).Hide();
  PlaceOver(chapters->ani_chapter_unlock().node(), widget);
  PlaySound(EAudioId::kShopUnlock);
  PlayOnce(chapters->ani_chapter_unlock(), EAniId::kChapterUnlock, std::move(done));
}

void GameMapView::RefreshCurMap() {
  const MapInfo* map = CurMap();
  Common::SharedAudio().PlayMusic(map->static_map().bgm_id());
  if (img_tangguo_tips_) CheckTangGuo();
  if (map->id() == kSeasideMapId) PlayMapEffectAudio();
  const ChapterInfo* chapter = map->GetCurChapter();
  if (User().CheckConditionForDevAssert(chapter != nullptr)) ScrollToChapter(chapter->id(), false);
  ani_cloud_.PlayEditorAction(EAniId::kMapClouds, true);
  for (const auto& element : element_anis_) PlayLooped(*element);
}

void GameMapView::PlayMapEffectAudio() {
  Delay(kAmbienceLeastGap + Random::Float(kAmbienceWaitMin, kAmbienceWaitMax), [this] {
    if (Common::SharedAudio().IsBgMusicPlaying())
      PlaySound(Random::Int(0, 1) == 0 ? EAudioId::kMapAmbience1 : EAudioId::kMapAmbience2);
    PlayMapEffectAudio();
  });
}

void GameMapView::OpenCurMap() {
  if (!img_tangguo_tips_) return;
  AddTouchListener(img_tangguo_tips_, [this] {
    // Once the booster is due, a tutorial hands it out.
    if (Sugar()->CheckActive()) return;
    const Callback restore = Guard([this] { RefreshTangGuoTips(); });
    Tell(Sugar()->GetPropLevelOpenStr(), restore, restore, true, true, true, true, EStringId::kNone);
  });
}

void GameMapView::CheckTangGuo() {
  if (SugarChapter()->is_open()) return RefreshTangGuoTips();
  hide_img_tangguo_tips();
}

void GameMapView::RefreshTangGuoTips() {
  if (Sugar()->is_unlock()) return hide_img_tangguo_tips();
  show_img_tangguo_tips();
  Breathe(img_tangguo_tips_);
}

void GameMapView::GetTagnGuo() {
  if (!Verify(Sugar())) return;
  Sugar()->Unlock();
  hide_img_tangguo_tips();
  Economy().GetFreeFunctionProp(Sugar(), {}, {}, img_tangguo_tips_);
}

Widget* GameMapView::GetChapterWidget(int chapter_number) const {
  const auto found = std::ranges::find(chapter_widgets_, chapter_number, &Widget::tag);
  return found != chapter_widgets_.end() ? *found : nullptr;
}

ImageView* GameMapView::GetChapterWidgetIcon(Widget* widget) {
  if (dynamic_cast<Panel*>(widget)) return GetChild<ImageView>(widget, "Image_icon");
  return dynamic_cast<ImageView*>(widget);
}

ImageView* GameMapView::GetEntraceWidgetIcon() const { return GetChapterWidgetIcon(entrance_); }

// By node, not by the animation id in its tag: the chapters of a map share one id, so the id would find the first
// chapter's figure for every chapter and leave the others standing still.
GameAniObject* GameMapView::GetChapterAni(const Node* node) const {
  const auto found = std::ranges::find_if(chapter_anis_, [node](const auto& ani) { return ani->is_node(node); });
  return found != chapter_anis_.end() ? found->get() : nullptr;
}
