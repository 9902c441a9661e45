/*
 * Turns the properties of a layout entry into a scene node. LayoutKind::Of picks an entry of
 * kKinds, whose function creates the node and applies what is special to that kind; the With...
 * templates hold what several kinds share and hand back the type they were given.
 * ApplyCommonProperties then sets what any node can have, over the defaults that creation left.
 * Texts given as ids go through the function held by LayoutTextResolver, so it has to be set
 * before nodes with such texts are created.
 */
#include "Engine/UI/LayoutKinds.h"

#include <algorithm>
#include <set>

#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextAtlas.h"
#include "Engine/UI/TextField.h"

namespace engine {
namespace {

using Properties = LayoutProperties;

// A text atlas is a strip of digit pictures unless the layout says how many cells it has.
constexpr int kDigitCells = 10;

// The id, if the property is one, and the words.
std::pair<int, std::string> Words(const Properties& properties, std::string_view key) {
  // A whole number is a text id, looked up through the resolver, or no words while none is set.
  // Anything else is read as the words themselves, with 0 for the id.
  const LayoutPlan::Json* value = properties.Find(key);
  if (!value || !value->IsInt()) return {0, properties.String(key).value_or("")};
  return {value->GetInt(), LayoutTextResolver() ? LayoutTextResolver()(value->GetInt()) : ""};
}

template <typename Target>
void ApplyInsets(const Properties& properties, Target& target) {
  const LayoutPlan::Json* value = properties.Find("insets");
  const std::vector<float> sides = value ? ToNumbers(*value) : std::vector<float>();
  // Only a list of exactly four numbers is applied; otherwise the target keeps the insets it has,
  // such as those its picture brought.
  if (sides.size() == 4) return target.set_insets({sides[0], sides[1], sides[2], sides[3]});
  properties.Reject("insets");
}

template <typename Image>
Image* WithPicture(const Properties& properties, Image* image) {
  const std::optional<std::string> icon = properties.PicturePath("icon");
  // An icon wins over a plain picture, which is used when the icon gives no path. The insets come
  // after it, because set_insets compares them with those of the picture then loaded.
  if (const auto path = icon ? icon : properties.PicturePath("pic")) image->LoadPicture(*path);
  image->set_keep_aspect(properties.NamesIcon());
  ApplyInsets(properties, *image);
  if (properties.Flag("additive") == true) image->sprite().set_blend(kBlendAdditive);
  return image;
}

template <typename Label>
Label* WithText(const Properties& properties, Label* text) {
  // Font, width, colour and underline are set only when given, so that the label's own defaults
  // stand. Outline and alignment are set in any case: a black outline of width 0, and the middle
  // both ways.
  if (const auto size = properties.Number("font")) text->set_font_size(*size);
  if (const auto width = properties.Number("max")) text->set_max_width(*width);
  if (const auto color = properties.Colour("color")) text->set_text_color(*color);
  if (const auto width = properties.Number("underline")) text->set_underline(*width);
  text->SetOutline(properties.Colour("outline").value_or(Color::kBlack), properties.Number("stroke").value_or(0));
  // Choice gives the position of the word in its list, which is cast straight to the enum: the
  // words must stay in the order of the enum's values. The fallback 1 is "center" in both lists.
  text->SetAlignment(static_cast<EHAlign>(properties.Choice("align", {"left", "center", "right"}).value_or(1)),
                     static_cast<EVAlign>(properties.Choice("valign", {"top", "center", "bottom"}).value_or(1)));
  const auto [id, words] = Words(properties, "text");
  text->set_text(words);
  text->set_text_id(id);
  return text;
}

template <typename Box>
Box* WithBackground(const Properties& properties, Box* panel) {
  if (const auto path = properties.PicturePath("pic")) panel->LoadBackground(*path);
  if (const auto color = properties.Colour("color")) panel->set_background_color(*color);
  if (const auto clip = properties.Flag("clip")) panel->set_clips_children(*clip);
  // The insets belong to the background's picture, so they are looked at only when there is a
  // background to take them.
  if (panel->background()) ApplyInsets(properties, *panel->background());
  return panel;
}

template <typename View>
View* WithScrolling(const Properties& properties, View* view) {
  // The words must stay in the order of EScrollDirection, as their position is cast to it; the
  // fallback 1 is "y".
  view->set_direction(static_cast<EScrollDirection>(properties.Choice("scroll", {"none", "y", "x", "xy"}).value_or(1)));
  view->set_bounces(properties.Flag("bounce").value_or(true));
  view->set_scroll_bar_enabled(properties.Flag("bar").value_or(true));
  return WithBackground(properties, view);
}

Node* CreateSprite(const Properties& properties) {
  Sprite* sprite = Sprite::Create();
  // The mere presence of "icon" decides here: unlike in WithPicture, an icon that gives no path
  // does not fall back to "pic".
  if (const auto path = properties.PicturePath(properties.Has("icon") ? "icon" : "pic")) sprite->LoadPicture(*path);
  ApplyInsets(properties, *sprite);
  if (properties.Flag("additive") == true) sprite->set_blend(kBlendAdditive);
  return sprite;
}

Node* CreateButton(const Properties& properties) {
  const auto path = [&](std::string_view key) { return properties.PicturePath(key).value_or(""); };
  // A key that gives no path becomes an empty one, which LoadPictures skips, so that state shows
  // the normal picture.
  Button* button = Button::Create(path(properties.Has("icon") ? "icon" : "pic"), path("down"), path("off"));
  ApplyInsets(properties, *button);
  return button;
}

Node* CreateTextField(const Properties& properties) {
  TextField* field = WithText(properties, TextField::Create());
  // Only the words of the hint are used; the id that comes with them is dropped.
  field->set_placeholder(Words(properties, "hint").second);
  field->set_max_length(properties.Integer("length").value_or(0));
  if (const auto path = properties.PicturePath("pic")) field->LoadBackground(*path);
  return field;
}

Node* CreateTextAtlas(const Properties& properties) {
  // Only the first character of "first" counts. Without "first" and "cells" the strip starts at
  // '0' and has ten cells, which makes it the digits 0 to 9.
  TextAtlas* atlas =
      TextAtlas::Create(properties.PicturePath("pic").value_or(""), properties.Integer("cells").value_or(kDigitCells),
                        properties.String("first").value_or("0")[0]);
  atlas->set_text(Words(properties, "text").second);
  return atlas;
}

Node* CreateLoadingBar(const Properties& properties) {
  LoadingBar* bar = WithPicture(properties, LoadingBar::Create());
  bar->set_reversed(properties.Flag("reversed").value_or(false));
  // A bar is full unless the layout says otherwise, while a slider starts at 0.
  bar->set_percent(properties.Number("percent").value_or(100));
  return bar;
}

Node* CreateCheckBox(const Properties& properties) {
  CheckBox* box = WithPicture(properties, CheckBox::Create());
  if (const auto path = properties.PicturePath("mark")) box->LoadMark(*path);
  // Goes through set_selected, which does not call the change handler.
  box->set_selected(properties.Flag("checked").value_or(false));
  return box;
}

Node* CreateSlider(const Properties& properties) {
  Slider* slider = WithPicture(properties, Slider::Create());
  if (const auto path = properties.PicturePath("fill")) slider->LoadFill(*path);
  if (const auto path = properties.PicturePath("thumb")) slider->LoadThumb(*path);
  slider->set_percent(properties.Integer("percent").value_or(0));
  return slider;
}

Node* CreateListView(const Properties& properties) {
  ListView* list = WithScrolling(properties, ListView::Create());
  list->set_item_margin(properties.Number("gap").value_or(0));
  list->set_padding(properties.Number("pad").value_or(0));
  return list;
}

Node* CreateArmature(const Properties& properties) {
  Armature* armature = Armature::Create(properties.String("rig").value_or(""), properties.String("skin").value_or(""));
  // Create may give null, so the node is tested before it is used, and the null is passed on to
  // the caller. Skeletons and particles are handled the same way.
  if (const auto clip = properties.String("play"); armature && clip) armature->Play(*clip);
  return armature;
}

Node* CreateSkeleton(const Properties& properties) {
  Skeleton* skeleton = Skeleton::Create(properties.String("skeleton").value_or(""));
  // The skin is put on before the animation is started.
  if (const auto skin = properties.String("skin"); skeleton && skin) skeleton->SetSkin(*skin);
  if (const auto clip = properties.String("play"); skeleton && clip) skeleton->SetAnimation(*clip, true);
  return skeleton;
}

Node* CreateParticles(const Properties& properties) {
  ParticleSystem* particles = ParticleSystem::Create(properties.String("particles").value_or(""));
  if (particles && properties.Flag("stopped") == true) particles->Stop();
  return particles;
}

// Names are matched exactly, capitals included. LayoutKind::Of uses the results for "rig",
// "skeleton", "particles", "Image", "Text" and "Node" without a test for null, so those entries
// must stay under these names.
constexpr LayoutKind kKinds[] = {
    {"Node", [](const Properties&) { return Node::Create(); }},
    {"Sprite", CreateSprite},
    {"Panel", [](const Properties& properties) -> Node* { return WithBackground(properties, Panel::Create()); }},
    {"Image", [](const Properties& properties) -> Node* { return WithPicture(properties, ImageView::Create()); }},
    {"Button", CreateButton},
    {"Text", [](const Properties& properties) -> Node* { return WithText(properties, Text::Create()); }},
    {"TextField", CreateTextField},
    {"TextAtlas", CreateTextAtlas},
    {"LoadingBar", CreateLoadingBar},
    {"CheckBox", CreateCheckBox},
    {"Slider", CreateSlider},
    {"ScrollView",
     [](const Properties& properties) -> Node* { return WithScrolling(properties, ScrollView::Create()); }},
    {"ListView", CreateListView},
    {"rig", CreateArmature},
    {"skeleton", CreateSkeleton},
    {"particles", CreateParticles},
};

const LayoutKind* FindKind(std::string_view name) {
  // Searches by name from the start of the table; null tells the caller that there is no such
  // kind.
  const auto* const found = std::ranges::find(kKinds, name, &LayoutKind::name);
  return found != std::end(kKinds) ? found : nullptr;
}

void ApplyFlip(const Properties& properties, Node& node) {
  const std::string axes = properties.String("flip").value_or("");
  // The first letter is tested for x and the last for y: "x" flips one axis, "y" the other, and
  // "xy" both.
  const bool x = axes.starts_with('x');
  const bool y = axes.ends_with('y');
  const auto flip = [x, y](auto& target) {
    target.set_flipped_x(x);
    target.set_flipped_y(y);
  };
  if (auto* widget = dynamic_cast<Widget*>(&node)) return flip(*widget);
  if (auto* sprite = dynamic_cast<Sprite*>(&node)) return flip(*sprite);
  // A node that is neither widget nor sprite is mirrored by a negative scale. This multiplies the
  // scale it has, so a scale from the layout must be set before: 2 by 2 with "x" becomes -2 by 2.
  node.set_scale(node.scale_xy() * Vec2(x ? -1 : 1, y ? -1 : 1));
}

}  // namespace

// Goes from the surest sign to the weakest: a key that only one kind has, the declared type, the
// start of the name, and last the content. The last step ends in "Node", so there is a kind for
// any entry.
const LayoutKind& LayoutKind::Of(const LayoutProperties& properties) {
  for (const std::string_view key : {"rig", "skeleton", "particles"}) {
    if (properties.Has(key)) return *FindKind(key);
  }
  if (const std::optional<std::string> type = properties.String("type")) {
    if (const LayoutKind* kind = FindKind(*type)) return *kind;
    // An unknown type is rejected but does not end the search: the name and the content still
    // decide.
    properties.Reject("type");
  }
  const std::string name = properties.name();
  // The name counts up to its first underscore or digit: "Button_12" and "Button3" both give
  // "Button". A name with neither is looked up whole.
  if (const LayoutKind* kind = FindKind(name.substr(0, name.find_first_of("_0123456789")))) return *kind;
  return *FindKind(properties.Has("pic") || properties.Has("icon") ? "Image"
                   : properties.Has("text")                        ? "Text"
                                                                   : "Node");
}

void ApplyCommonProperties(const LayoutProperties& properties, Node& node) {
  node.set_name(properties.name());
  // A rig stands on its own origin, whatever size it declares.
  const bool centred = !dynamic_cast<Rig*>(&node);
  // An anchor from the layout wins even for a rig; without one a rig keeps its own, and other
  // nodes turn and scale about their middle.
  node.set_anchor_point(properties.Pair("anchor").value_or(centred ? Vec2(0.5f) : node.anchor_point()));
  // From here on a property that is absent changes nothing, so what the node's creation set up
  // stays. An explicit false is still applied, as the test is for presence and not for the value.
  if (const auto scale = properties.Pair("scale")) node.set_scale(*scale);
  if (const auto degrees = properties.Number("rot")) node.set_rotation(*degrees);
  if (const auto hidden = properties.Flag("hidden")) node.set_visible(!*hidden);
  // The cast keeps only the low eight bits, so opacity is meant to be given from 0 to 255.
  if (const auto opacity = properties.Integer("opacity")) node.set_opacity(static_cast<std::uint8_t>(*opacity));
  if (const auto tint = properties.Colour("tint")) node.set_color(*tint);
  if (const auto cascade = properties.Flag("cascade")) node.set_cascade_opacity(*cascade);
  if (const auto z_order = properties.Integer("z")) node.set_z_order(*z_order);
  if (const auto tag = properties.Integer("tag")) node.set_tag(*tag);
  if (const auto data = properties.String("data")) node.set_user_data(*data);
  // Comes after the scale, which ApplyFlip may multiply: set later, the scale would undo the
  // mirroring.
  if (properties.Has("flip")) ApplyFlip(properties, node);

  auto* widget = dynamic_cast<Widget*>(&node);
  if (!widget) return;
  // These exist on widgets alone. They override the constructors, so "touch" set to false turns
  // off a button, which enables touches when it is made.
  if (const auto touch = properties.Flag("touch")) widget->set_touch_enabled(*touch);
  if (const auto swallow = properties.Flag("swallow")) widget->set_swallows_touches(*swallow);
  if (const auto enabled = properties.Flag("enabled")) widget->set_enabled(*enabled);
}

bool IsLayoutProperty(std::string_view key) {
  // Holds the keys read above and some that other layout code can use. A new property read here
  // needs its key in this set too, or this function will not know it. The set is built once, on
  // the first call, and its views point at literals, which live as long as the program.
  static const std::set<std::string_view> kKeys = {
      "additive", "align",    "anchor",  "at",     "bar",       "bounce",  "cascade", "cells", "checked",
      "clip",     "color",    "columns", "data",   "down",      "each",    "enabled", "fill",  "first",
      "flip",     "font",     "from",    "gap",    "hidden",    "hint",    "icon",    "inner", "insets",
      "length",   "mark",     "max",     "name",   "off",       "opacity", "outline", "pad",   "particles",
      "percent",  "pic",      "play",    "repeat", "reversed",  "rig",     "rot",     "scale", "scroll",
      "size",     "skeleton", "skin",    "step",   "stopped",   "stroke",  "swallow", "tag",   "text",
      "thumb",    "tint",     "touch",   "type",   "underline", "valign",  "xy",      "z"};
  // A key that starts with '$' passes whatever follows.
  return key.starts_with('$') || kKeys.contains(key);
}

std::function<std::string(int)>& LayoutTextResolver() {
  // Made on the first call and then shared: the reference lets a caller install a function by
  // assigning to it. Until then it is empty, and calling an empty std::function throws, which is
  // why Words tests it first.
  static std::function<std::string(int)> resolver;
  return resolver;
}

}  // namespace engine
