/*
 * Fills the nodes of a built layout: sets strings and shrinks them to their boxes, sizes a box
 * round its text, and swaps the pictures of images and bars. The SetText overloads look up a node,
 * a string or both, then end in the first one, which does the work. The nine-slice overloads
 * likewise end in one function, which must set the text before it measures it. The picture helpers
 * turn an id or a row into a path and meet in ShowPicture. A null text, atlas or image is passed
 * over without a change.
 */
#include <algorithm>

#include "Classes/Implementary/Data/Static/GameStringTbl.h"
#include "Classes/Implementary/Data/Static/StaticResTbl.h"
#include "Classes/Implementary/Screen/ViewLogic.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/LoadingBar.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAtlas.h"

using namespace engine;

namespace {

constexpr int kSmallestFontSize = 10;
constexpr Vec2 kTextAnchorInParent = {0.5f, 0.48f};

Size ScaledSize(const Node& node, Vec2 scale) { return Size(node.content_size().vec() * node.scale_xy() * scale); }

// A limit of 0 is no limit, and the minimum wins.
float Limit(float value, float max, float min) { return std::max(max > 0 ? std::min(value, max) : value, min); }

// Sizes the parent first, then places the content at a fraction of that size: a 200 x 100 box with
// anchor {0.5, 0.48} puts it at (100, 48). The parent is not checked here, so callers must have
// done it.
void FitParent(Node& content, Size size, Vec2 anchor) {
  content.parent()->set_content_size(size);
  content.set_position(size.vec() * anchor);
}

// A bar takes the new picture's insets; an image keeps its own.
void ShowPicture(ImageView* image, const std::string& path, bool adapt, bool keep_insets = true) {
  if (!image) return;
  // Taken before the load so that the image's own insets can be put back on the new picture
  // afterwards.
  const Insets insets = image->insets();
  if (!adapt) image->set_content_size(image->content_size());
  image->LoadPicture(path);
  if (adapt) image->set_auto_size(true);
  // Default insets are not written back, so an image that had none stays with whatever the load
  // left it.
  if (keep_insets && insets != Insets{}) image->set_insets(insets);
}

}  // namespace

void ViewLogic::SetText(Text* text, const std::string& value, bool fit, bool line_feed, int font_size, bool fit_later) {
  if (!text) return;
  // Set before the fit, which only ever shrinks from the size it finds; 0 or less keeps the
  // present size.
  if (font_size > 0) text->set_font_size(static_cast<float>(font_size));
  std::string lines = value;
  // Every slash becomes a line break, so "A/B" shows as two lines and a text that must show a
  // slash needs line_feed off.
  if (line_feed) std::ranges::replace(lines, '/', '\n');
  text->set_text(lines);
  if (fit && fit_later) {
    // Hands the fit over with a delay of 0 instead of measuring now, for boxes whose size is
    // settled only after this call.
    DelayTimeFunc(
        0, [text] { AmendTextFontSize(text); }, text);
  } else if (fit) {
    AmendTextFontSize(text);
  }
}

void ViewLogic::SetText(Text* text, EStringId id, bool fit, bool line_feed) {
  const GameStringTbl& strings = GameStringTbl::SharedGameStringTbl();
  // The table can ask for a fit as well as the caller, so passing false does not turn off a fit
  // that the string's row demands.
  SetText(text, strings.str(id), fit || strings.is_str_fit(id), line_feed);
}

// This and the longer overloads differ only in how deep they search; a lookup that gives null ends
// quietly in the first SetText.
void ViewLogic::SetText(const Node* parent, std::string_view name, EStringId id, bool fit, bool line_feed) {
  SetText(GetChild<Text>(parent, name), id, fit, line_feed);
}

void ViewLogic::SetText(const Node* parent, std::string_view first, std::string_view second, EStringId id, bool fit,
                        bool line_feed) {
  SetText(GetChild2<Text>(parent, first, second), id, fit, line_feed);
}

void ViewLogic::SetText(const Node* parent, std::string_view first, std::string_view second, std::string_view third,
                        EStringId id, bool fit, bool line_feed) {
  SetText(GetChild3<Text>(parent, first, second, third), id, fit, line_feed);
}

void ViewLogic::SetText(const Node* parent, std::string_view first, std::string_view second, std::string_view third,
                        std::string_view fourth, EStringId id, bool fit, bool line_feed) {
  SetText(GetChild4<Text>(parent, first, second, third, fourth), id, fit, line_feed);
}

void ViewLogic::SetChildText(const Node* parent, std::string_view path, const std::string& value, bool fit,
                             bool line_feed) {
  SetText(GetChild<Text>(parent, path), value, fit, line_feed);
}

// Returns true when the text was larger than its box, not when the font changed: a text too wide
// for its box whose wrapped lines fit in height returns true at its old size.
bool ViewLogic::AmendTextFontSize(Text* text) {
  // A text without a box of its own is as large as it needs to be.
  if (!text || text->auto_size()) return false;
  const Size needed = text->natural_size();
  if (text->width() >= needed.width && text->height() >= needed.height) return false;
  // Only the height drives the loop, and the lines are counted anew on each pass. With 3 lines of
  // 24 in a box 60 high, 72 is too much, so the font drops a point and is measured again.
  while (static_cast<float>(text->line_count()) * text->line_height() > text->height()) {
    const int size = static_cast<int>(text->font_size()) - 1;
    text->set_font_size(static_cast<float>(size));
    // Ends the loop even if the lines still overflow: from 12 it tries 11, then 10, and stays
    // there.
    if (size <= kSmallestFontSize) break;
  }
  return true;
}

// An empty value keeps the present text and only fits the box to it again. The text is set before
// the parent is checked, so with an unsuitable parent the string changes but the box does not.
void ViewLogic::SetTextWith9SpirteParent(Text* text, const std::string& value, Vec2 scale, Vec2 anchor,
                                         bool at_least_natural, Size max, Size min) {
  if (!text) return;
  if (!value.empty()) text->set_text(value);
  const auto* parent = dynamic_cast<ImageView*>(text->parent());
  if (!Verify(parent && parent->nine_slice())) return;

  Size size = ScaledSize(*text, scale);
  // Only the side insets are added; the height comes from the text and scale alone. A text 100
  // wide at scale 1.1 with insets of 20 each side asks for 150.
  size.width += parent->insets().left + parent->insets().right;
  // The picture's natural size is a floor for the text's size, but the limits come later: 150 with
  // a natural width of 180 becomes 180, and a maximum of 160 then cuts it to 160.
  if (at_least_natural)
    size = {std::max(size.width, parent->natural_size().width), std::max(size.height, parent->natural_size().height)};
  FitParent(*text, {Limit(size.width, max.width, min.width), Limit(size.height, max.height, min.height)}, anchor);
}

void ViewLogic::SetTextWith9SpirteParent(Text* text, const std::string& value, bool at_least_natural, float max_width,
                                         float min_width) {
  SetTextWith9SpirteParent(text, value, {1, 1}, at_least_natural, max_width, min_width);
}

void ViewLogic::SetTextWith9SpirteParent(Text* text, const std::string& value, Vec2 scale, bool at_least_natural,
                                         float max_width, float min_width) {
  SetTextWith9SpirteParent(text, value, scale, kTextAnchorInParent, at_least_natural, max_width, min_width);
}

void ViewLogic::SetTextWith9SpirteParent(Text* text, const std::string& value, Vec2 scale, Vec2 anchor,
                                         bool at_least_natural, float max_width, float min_width) {
  // The zero heights leave the height without a maximum or a minimum, so these overloads limit the
  // width alone.
  SetTextWith9SpirteParent(text, value, scale, anchor, at_least_natural, Size(max_width, 0), Size(min_width, 0));
}

// Unlike the text version it accepts an ImageView that is not nine-slice and adds no insets: an
// atlas of 50 x 20 with scale {1.2, 1.5} gives a box of 60 x 30.
void ViewLogic::SetTextAtlasWith9SpirteParent(TextAtlas* atlas, const std::string& value, Vec2 scale, Vec2 anchor) {
  if (!atlas) return;
  if (!value.empty()) atlas->set_text(value);
  if (!Verify(dynamic_cast<ImageView*>(atlas->parent()))) {
    return;
  }
  FitParent(*atlas, ScaledSize(*atlas, scale), anchor);
}

void ViewLogic::RefreshImageRes(ImageView* image, const StaticRes* res, bool adapt) {
  if (res) ShowPicture(image, res->res_file(), adapt);
}

void ViewLogic::RefreshImageResId(ImageView* image, EResId id, bool adapt) {
  RefreshImageRes(image, StaticResTbl::SharedStaticResTbl().static_res(id), adapt);
}

void ViewLogic::RefreshImageResFromImg(ImageView* image, const ImageView* source, bool adapt) {
  if (source) ShowPicture(image, source->picture_path(), adapt);
}

void ViewLogic::RefreshBarRes(LoadingBar* bar, const StaticRes* res, bool adapt) {
  // Passes false for keep_insets, so the bar's old insets are not put back over the new picture's.
  if (res) ShowPicture(bar, res->res_file(), adapt, false);
}

void ViewLogic::RefreshBarResId(LoadingBar* bar, EResId id, bool adapt) {
  RefreshBarRes(bar, StaticResTbl::SharedStaticResTbl().static_res(id), adapt);
}

Sprite* ViewLogic::CreateSprite(const StaticRes* res) {
  Sprite* sprite = res ? Sprite::Create(res->res_file()) : nullptr;
  // A null row or a failed load falls back to a sprite without a picture, so callers need not
  // treat either case apart.
  return sprite ? sprite : Sprite::Create();
}

Sprite* ViewLogic::CreateSprite(EResId id) { return CreateSprite(StaticResTbl::SharedStaticResTbl().static_res(id)); }

std::string ViewLogic::GetEditNodeUserData(const Node* node) { return node ? node->user_data() : std::string(); }

ParticleSystem* ViewLogic::GetAniPartical(const Node* parent, std::string_view animation, const std::string& bone) {
  Armature* armature = GetChild<Armature>(parent, animation);
  // A missing armature is reported through Verify, while a missing bone, or one that shows
  // something other than particles, just gives null.
  if (!Verify(armature)) return nullptr;
  return GetAniPartical(armature, bone);
}

ParticleSystem* ViewLogic::GetAniPartical(Armature* animation, const std::string& bone) {
  const Bone* joint = animation ? animation->FindBone(bone) : nullptr;
  return joint ? dynamic_cast<ParticleSystem*>(joint->display_node()) : nullptr;
}
