#pragma once

#include <functional>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Screen/Bound.h"
#include "Classes/Implementary/Screen/ViewOptions.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/UI/Widget.h"

namespace engine {
class Armature;
class Button;
class ImageView;
class ListView;
class LoadingBar;
class Panel;
class ParticleSystem;
class ProgressTimer;
class ScrollView;
class Sprite;
class Text;
class TextAtlas;
class Timeline;
}  // namespace engine

class ActivityInfo;
class FunctionPropInfo;
class GameScreen;
class StaticRes;
enum class ERewardTipsPosType : int;
enum class EResId : int;
enum class EShopItemId : int;
enum class EStringId : int;
enum class EViewId : int;

// The behaviour behind one layout. A View builds the layout and its logic; the GameScreen enters it, forwards ticks,
// touches and the back key, and exits it. A logic may be entered many times after one InitView.
//
// The class also carries the helpers with which every view binds, fills and wires its widgets:
//
//   Bound<engine::Text> title_;  Bound<engine::Button> ok_;              // members
//   Bind(title_, root, "Image_bg/Text_title");                           // InitView
//   AddClickListener(ok_, [this] { Confirm(); });                        // Open
//   title_->set_text(name);  ok_.Hide();                                // safe even if the layout lacks them
//   SetText(root, "Image_bg", "Text_hint", EStringId::kHint);            // a widget used once needs no member
//
// Every helper takes a null widget and then does nothing.
class ViewLogic : public engine::Ref {
 public:
  using TagCallback = std::function<void(int tag)>;
  using NodeCallback = std::function<void(engine::Node* node)>;
  using FrameEventCallback = std::function<void(const std::string& event)>;

  explicit ViewLogic(EViewId id) : id_(id) {}

  // Once, after the layout is built.
  virtual void InitView(engine::Node* /*root*/) {}
  // At every entry, between RefreshTexts and AdjustUI.
  virtual void RefreshData() {}
  // Start the entrance or exit animation and return the seconds until Open or Close; negative for never.
  virtual float ActionEnter() { return 0; }
  virtual float ActionExit() { return 0; }
  virtual void Open() {}
  virtual void Close() {}
  // Once, before the layout is released.
  virtual void Dispose() {}
  virtual void Tick(float /*seconds*/) {}
  virtual void AdjustUI() {}
  virtual void RefreshTexts() {}
  virtual void HandleUnlock(EShopItemId /*item*/) {}
  // Whether one of this view's menus is open.
  virtual bool IsCurUIShow() { return false; }
  virtual bool CloseAllUI() { return true; }
  virtual void ShowBtnsUI() {}
  virtual void HideBtnsUI() {}
  virtual void TouchScreen(const engine::Vec2& /*point*/) {}
  virtual void ViewPause() {}
  virtual void ViewResume() {}
  // True uses the key up.
  virtual bool OnBackKeyPressed() { return false; }

  void Initialize();
  void Enter(const engine::Callback& done);
  void EnterTranslate(const engine::Callback& done);
  void Exit(const engine::Callback& done);
  // Those that the layout gives by id, then RefreshTexts.
  void RefreshAllTexts();
  void ShowView();
  void HideView();

  EViewId id() const { return id_; }
  const engine::Size& design_size() const { return design_size_; }
  const engine::Size& visible_size() const { return visible_size_; }
  const engine::Vec2& origin_position() const { return origin_position_; }
  const engine::Size& frame_size() const { return frame_size_; }
  // The running screen; null only before the first one.
  static GameScreen* current_scene_world();
  engine::Node* editor_root() const;
  engine::Timeline* editor_action() const;

  // The layout's timeline. The view record hands it over once, after Initialize; the callbacks set here stay until
  // the first PlayEditorAction or StopEditorAction replaces them.
  void InitAction(engine::Timeline* timeline);
  // The views act on event frames through PlayEditorAction's callback; these two answer the editor's own frames,
  // which nothing needs.
  void OnEditorActionFrameEvent(const std::string& /*event*/) {}
  void OnEditorActionLastFrameEvent() {}
  void PlayEditorAction(const std::string& name, bool loop, engine::Callback on_last_frame = {},
                        FrameEventCallback on_event = {});
  void GoToEditorAction(const std::string& name, int frame);
  void StopEditorAction();
  bool IsActionPlaying() const;
  bool IsActionDone() const;

  // Delays. The call is an action of `node`, or of the running screen, which may outlive a view.
  static void DelayTimeFunc(float seconds, engine::Callback callback, engine::Node* node = nullptr);
  // The same on the running screen, but dropped if this view is gone by then: use it when the call captures `this`.
  void Delay(float seconds, engine::Callback callback);
  // `callback`, made to do nothing once this view is gone: for callbacks handed to services and other views.
  template <class F>
  auto Guard(F callback) {
    return lifetime_.Guard(std::move(callback));
  }

  // Look-ups. `path` is a child's name or several joined by '/', each step among the direct children. A null
  // parent, a missing step or a node of another kind logs the place of the look-up alone, unless `required` is false.
  template <class T = engine::Node>
  static Bound<T> GetChild(const engine::Node* parent, std::string_view path, bool required = true) {
    return Typed<T>(FindChild(parent, path), required, std::source_location::current());
  }
  // The same, one name a level: GetChild2(root, "Image_bg", "Button_ok").
  template <class T = engine::Node>
  static Bound<T> GetChild2(const engine::Node* parent, std::string_view first, std::string_view second,
                            bool required = true) {
    return Typed<T>(FindChild(parent, JoinPath({first, second})), required, std::source_location::current());
  }
  template <class T = engine::Node>
  static Bound<T> GetChild3(const engine::Node* parent, std::string_view first, std::string_view second,
                            std::string_view third, bool required = true) {
    return Typed<T>(FindChild(parent, JoinPath({first, second, third})), required, std::source_location::current());
  }
  template <class T = engine::Node>
  static Bound<T> GetChild4(const engine::Node* parent, std::string_view first, std::string_view second,
                            std::string_view third, std::string_view fourth, bool required = true) {
    return Typed<T>(FindChild(parent, JoinPath({first, second, third, fourth})), required,
                    std::source_location::current());
  }
  // The child whose name is `prefix` followed by `number`.
  template <class T = engine::Node>
  static Bound<T> GetNumberedChild(const engine::Node* parent, std::string_view prefix, int number,
                                   bool required = true) {
    return GetChild<T>(parent, std::string(prefix) + std::to_string(number), required);
  }
  template <class T>
  static Bound<T> Bind(Bound<T>& member, const engine::Node* parent, std::string_view path) {
    return member = GetChild<T>(parent, path);
  }
  // Logs "<view>: ui::Layout* null !" for a missing root, at the caller's place. A view goes on without its layout:
  // every widget it binds stays missing, and each use of one falls on nothing.
  static bool VerifyRoot(const engine::Node* root, std::string_view view,
                         std::source_location where = std::source_location::current());

  // Listeners. A widget has one: a new one replaces the old. With `lock` the whole UI is locked from the press until
  // the release bounce has ended.
  // For buttons. A disabled button is deaf; the callback runs after the bounce and the unlock.
  static void AddClickListener(engine::Widget* button, engine::Callback callback, EAudioId sound = kClickSound,
                               bool animate = true);
  // For images and panels; the callback runs after the bounce and the unlock.
  static void AddTouchListener(engine::Widget* widget, engine::Callback callback, bool lock = true,
                               EAudioId sound = kClickSound);
  // For backgrounds: no bounce and no lock.
  static void AddTouchListenerNormal(engine::Widget* widget, engine::Callback callback, bool on_press = true,
                                     EAudioId sound = kBackgroundTapSound, float disable_seconds = 0);
  // `released` runs as the finger lifts, `after_release` once the release bounce has ended.
  static void AddTouchListener(engine::Widget* widget, engine::Callback began, engine::Callback released,
                               engine::Callback after_release, engine::Callback cancelled, bool lock, EAudioId sound,
                               bool animate);
  // In the next forms the after-release callback runs before the unlock.
  static void AddTouchListener(engine::Widget* widget, engine::Callback released, engine::Callback after_release,
                               bool lock, EAudioId sound);
  static void AddTouchListener(engine::Widget* widget, engine::Callback released, engine::Callback after_release,
                               engine::Callback cancelled, bool lock, EAudioId sound);
  static void AddTouchListenerWithTag(engine::Widget* widget, TagCallback released, bool lock, EAudioId sound);
  static void AddTouchListenerWithTag(engine::Widget* widget, TagCallback released, TagCallback after_release,
                                      bool lock, EAudioId sound);
  static void AddTouchListenerWithNode(engine::Widget* widget, NodeCallback released, bool lock, EAudioId sound);
  static void AddTouchListenerWithNode(engine::Widget* widget, NodeCallback released, NodeCallback after_release,
                                       bool lock, EAudioId sound);
  static void SetBtnClickListener(engine::Widget* widget, engine::Callback callback, bool idle, bool lock,
                                  EAudioId sound);
  // Enables a control at scale 1, as a menu does with its buttons each time it opens.
  static void ResetControl(engine::Widget* widget);
  // Sparkles on a control that leads somewhere, over the tutorial overlay, and then goes on with `then`; at once
  // where there is no overlay or no control.
  static void ClickEffect(const engine::Node* control, engine::Callback then = {});

  // Texts. `fit` shrinks the font to the box; `line_feed` turns every '/' into a new line.
  static void SetText(engine::Text* text, const std::string& value, bool fit = false, bool line_feed = false,
                      int font_size = -1, bool fit_later = false);
  static void SetText(engine::Text* text, EStringId id, bool fit = false, bool line_feed = false);
  // The text child under `parent`; the longer forms name it one level at a time, as GetChild2 to GetChild4 do.
  static void SetText(const engine::Node* parent, std::string_view name, EStringId id, bool fit = false,
                      bool line_feed = false);
  static void SetText(const engine::Node* parent, std::string_view first, std::string_view second, EStringId id,
                      bool fit = false, bool line_feed = false);
  static void SetText(const engine::Node* parent, std::string_view first, std::string_view second,
                      std::string_view third, EStringId id, bool fit = false, bool line_feed = false);
  static void SetText(const engine::Node* parent, std::string_view first, std::string_view second,
                      std::string_view third, std::string_view fourth, EStringId id, bool fit = false,
                      bool line_feed = false);
  // For a text that is not in the string table: SetChildText(cell, "Image_num/Text_num", "x3").
  static void SetChildText(const engine::Node* parent, std::string_view path, const std::string& value,
                           bool fit = false, bool line_feed = false);
  // Returns whether the text overflowed its box.
  static bool AmendTextFontSize(engine::Text* text);
  // Sizes the text's nine-slice parent around it. An empty `value` keeps the text; a limit of 0 is no limit.
  static void SetTextWith9SpirteParent(engine::Text* text, const std::string& value, engine::Vec2 scale,
                                       engine::Vec2 anchor, bool at_least_natural, engine::Size max, engine::Size min);
  static void SetTextWith9SpirteParent(engine::Text* text, const std::string& value = {}, bool at_least_natural = true,
                                       float max_width = 0, float min_width = 0);
  static void SetTextWith9SpirteParent(engine::Text* text, const std::string& value, engine::Vec2 scale,
                                       bool at_least_natural, float max_width, float min_width);
  static void SetTextWith9SpirteParent(engine::Text* text, const std::string& value, engine::Vec2 scale,
                                       engine::Vec2 anchor, bool at_least_natural, float max_width, float min_width);
  static void SetTextAtlasWith9SpirteParent(engine::TextAtlas* atlas, const std::string& value, engine::Vec2 scale,
                                            engine::Vec2 anchor);

  // Pictures. With `adapt` the widget takes the picture's size, otherwise it keeps its own.
  static void RefreshImageRes(engine::ImageView* image, const StaticRes* res, bool adapt = false);
  static void RefreshImageResId(engine::ImageView* image, EResId id, bool adapt = false);
  static void RefreshImageResFromImg(engine::ImageView* image, const engine::ImageView* source, bool adapt = false);
  static void RefreshBarRes(engine::LoadingBar* bar, const StaticRes* res, bool adapt = false);
  static void RefreshBarResId(engine::LoadingBar* bar, EResId id, bool adapt = false);
  // A sprite of a resource row; an empty one when there is no row.
  static engine::Sprite* CreateSprite(const StaticRes* res);
  static engine::Sprite* CreateSprite(EResId id);
  static std::string GetEditNodeUserData(const engine::Node* node);
  static engine::ParticleSystem* GetAniPartical(const engine::Node* parent, std::string_view animation,
                                                const std::string& bone);
  static engine::ParticleSystem* GetAniPartical(engine::Armature* animation, const std::string& bone);

  // Grids and lists. Their steps are actions of the view that is filled, so a new fill cancels an old one.
  static void InitScrollItemsForSubstep(engine::ScrollView* view, engine::Widget* item_template, int count,
                                        int min_count, int columns, int left_margin, engine::Vec2 spacing, int per_step,
                                        float step_delay, const ItemCallback& fill, const engine::Callback& done,
                                        const std::function<engine::Widget*()>& scroll_target, bool animate_scroll,
                                        engine::Widget* row_decoration, engine::Vec2 decoration_offset,
                                        engine::Widget* extra);
  // `existing_item` answers null for a cell that has no widget yet.
  static void AddScrollItemsForSubstep(engine::ScrollView* view, engine::Widget* item_template, int existing_count,
                                       int added_count, int min_count, int columns, int left_margin,
                                       engine::Vec2 spacing, int per_step, float step_delay,
                                       const std::function<engine::Widget*(int index)>& existing_item,
                                       const ItemCallback& fill, const engine::Callback& done,
                                       const ItemCallback& on_new_widget,
                                       const std::function<engine::Widget*()>& scroll_target, bool animate_scroll,
                                       engine::Widget* row_decoration, engine::Vec2 decoration_offset,
                                       engine::Widget* extra);
  // A `fill` that answers false drops its item.
  static void InitListItemsForSubstep(engine::ListView* view, engine::Widget* item_template, int count, int per_step,
                                      float margin, float step_delay,
                                      const std::function<bool(int index, engine::Widget* item)>& fill,
                                      const engine::Callback& done, const std::function<int()>& target_index,
                                      bool animate_scroll, bool ease_in);
  static void InitScrollDaynamicItemsList(
      engine::ScrollView* view, engine::Widget* item_template, int count, float left_margin, float spacing,
      const ItemCallback& fill, const std::function<void(int index, engine::Widget* item, bool visible)>& on_visibility,
      engine::Vec2 visibility_margin);
  static void ScrollToItem(engine::ScrollView* view, engine::Node* item, bool animate, float delay, float duration,
                           engine::Callback done = {});
  static void ScrollToIndex(engine::ListView* view, int index, bool animate, float delay, float duration,
                            engine::Callback done = {});

  // Menus: a full-screen `panel` whose visibility says whether the menu is open, and `content` that pops in and out.
  // False means that nothing happened.
  // Opening: `done` runs mid-entrance, when the panel takes touches again, `after` at the end of the entrance;
  // `refuse` turns it down while another menu is open, `close_others` closes the others first.
  static bool MenuIn(engine::Widget* panel, engine::Node* content, const engine::Callback& done = {},
                     const EAudioId& sound = kMenuInSound, bool refuse = false, bool close_others = false,
                     const engine::Callback& after = {}, bool hide_buttons = false);
  static bool MenuInSlowly(engine::Widget* panel, engine::Node* content, const engine::Callback& done = {},
                           const EAudioId& sound = kMenuInSound, bool refuse = false, bool close_others = false,
                           const engine::Callback& after = {}, bool hide_buttons = false);
  // Closing: `done` runs once the panel is hidden; `only_at_rest` refuses while the content is still scaling.
  static bool MenuOut(engine::Widget* panel, engine::Node* content, const engine::Callback& done = {},
                      const EAudioId& sound = kMenuOutSound, bool only_at_rest = true, bool show_buttons = false);
  // A menu's sound for its coming or going, as the helpers above play it: once for each event, however many menus
  // the event moves.
  static void SoundMenu(EAudioId sound);

  // Progress timers, centred on `position`.
  static engine::ProgressTimer* AddProgressTimer(engine::Node* parent, EResId id, engine::Vec2 position, bool reverse,
                                                 float percentage);
  static engine::ProgressTimer* AddProgressBar(engine::Node* parent, EResId id, engine::Vec2 position, bool reverse,
                                               float percentage);
  static void RunProgressTimer(engine::ProgressTimer* timer, float from, float to, float seconds,
                               engine::Callback done = {}, int tag = -1);
  static void PauseProgressTimer(engine::ProgressTimer* timer);
  static void ResumeProgressTimer(engine::ProgressTimer* timer);
  static void StopProgressTimer(engine::ProgressTimer* timer);
  static void RefreshProgressTimerRes(engine::ProgressTimer* timer, const StaticRes* res);
  static void RefreshProgressTimerResId(engine::ProgressTimer* timer, EResId id);

  // Rewards. `node` is a reward node: Image_coin, Image_gem, Image_energy, Image_props and Image_prop1 to 3.
  void RefreshRewardNode(engine::Node* node, int coins, int gems);
  void RefreshRewardNode(engine::Node* node, int coins, int gems, int prop_id, int prop_count);
  void RefreshRewardNode(engine::Node* node, int coins, int gems, const std::vector<int>& prop_ids,
                         const std::vector<int>& prop_counts);
  static void RefreshRewardTips(ActivityInfo* activity, engine::Node* tips, engine::ImageView* bubble,
                                engine::ImageView* item_template, int stage, engine::Vec2 position,
                                ERewardTipsPosType placement);
  void RefreshPropNode(engine::ImageView* icon, engine::Text* count_text, FunctionPropInfo* prop, int count);

  // Skins and idle effects.
  static void RefreshBtnMoreObviousSkin(engine::Button* button, std::string_view label = "Text_words",
                                        std::string_view second_label = "Text_num");
  static void RefreshBtnLessObviousSkin(engine::Button* button, std::string_view label = "Text_words",
                                        std::string_view second_label = "Text_num");
  static void RefreshBtnBlueSkin(engine::Button* button, std::string_view label = "Text_words",
                                 std::string_view second_label = "Text_num");
  // Both move the children Image_star1, Image_star2 and so on.
  static void RunStarsEffect(engine::Node* node);
  static void RunBalloonEffect(engine::Node* node);

 private:
  void RunAfter(float seconds, void (ViewLogic::*step)(), const engine::Callback& done);
  engine::Timeline* RestartEditorAction(int frame);
  static engine::Node* FindChild(const engine::Node* parent, std::string_view path);
  static std::string JoinPath(std::initializer_list<std::string_view> names);
  template <class T>
  static T* Typed(engine::Node* node, bool required, const std::source_location& where) {
    T* typed = dynamic_cast<T*>(node);
    if (!typed && required) ReportMissingChild(where);
    return typed;
  }
  static void ReportMissingChild(const std::source_location& where);

  EViewId id_;
  engine::Size design_size_ = {};
  engine::Size visible_size_ = {};
  engine::Vec2 origin_position_ = {};
  engine::Size frame_size_ = {};
  engine::Lifetime lifetime_;
  // The close that an exit waits for; the next entry calls it off.
  engine::Lifetime exit_;
};
