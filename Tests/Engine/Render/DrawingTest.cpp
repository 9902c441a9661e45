/*
 * Builds small scenes on the offscreen stage and judges them by the pixels read back. ColorAt and
 * Count take a screenshot, which draws the scene as it stands, so a change shows without a step,
 * and draw_calls is read after one of them to learn what that drawing cost. ColorAt counts y from
 * the bottom of the screen, while a Bitmap counts it from the top. The default screen is 200 by
 * 200, so a block of that size covers it and its middle lies at 100, 100.
 */
#include <vector>

#include "Engine/Files/Files.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Engine/Scene/RenderTexture.h"
#include "Engine/Scene/ShapeNode.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Text.h"
#include "Tests/Engine/StageTest.h"

namespace engine {
namespace {

class DrawingTest : public StageTest {
 protected:
  // Stretches the texture over the rectangle; the position is the rectangle's centre because a
  // sprite is placed by its middle.
  static Sprite* Block(Texture* texture, Rect rect) {
    Sprite* sprite = Sprite::CreateWithTexture(texture);
    sprite->set_content_size(rect.size);
    sprite->set_position(rect.center());
    return sprite;
  }
  static Texture* Solid(Color color) { return Texture::Create(Bitmap(4, 4, color)); }
  Sprite* Add(Color color, Rect rect) {
    Sprite* sprite = Block(Solid(color), rect);
    scene().AddChild(sprite);
    return sprite;
  }
  // How many pixels of the screen have exactly that colour.
  int Count(Color color) {
    // One screenshot serves the whole count. Only exact matches count, so blended pixels at a soft
    // edge are left out.
    const Bitmap screen = stage_.Screenshot();
    int count = 0;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) count += screen.pixel(x, y) == color;
    }
    return count;
  }
};

TEST_F(DrawingTest, PicturesStandUprightAndFadeWithTheirParent) {
  Bitmap flag(2, 2, Color::kRed);
  // Row 0 of a bitmap is its top, so the green pixel is the top left one and shows at 5, 195 when
  // counted from the bottom.
  flag.set_pixel(0, 0, Color::kGreen);
  Sprite* sprite = Block(Texture::Create(flag), {0, 0, 200, 200});
  scene().AddChild(sprite);
  EXPECT_EQ(ColorAt(5, 195), Color::kGreen);
  EXPECT_EQ(ColorAt(5, 5), Color::kRed);

  // A quarter turn clockwise brings the top left corner to the top right.
  sprite->set_rotation(90);
  EXPECT_EQ(ColorAt(195, 195), Color::kGreen);

  // The sprite takes over its parent's opacity: red at 128 of 255 over black gives about 128.
  // Without the cascade it is opaque again, though the scene keeps its 128.
  scene().set_opacity(128);
  EXPECT_THAT(ColorAt(5, 5), LooksLike(Color{128, 0, 0}));
  scene().set_cascade_opacity(false);
  EXPECT_EQ(ColorAt(5, 5), Color::kRed);
}

// Turned apart, the two axes slant a picture: here the x axis stays level and the y axis leans 45 degrees right.
TEST_F(DrawingTest, APictureWhoseAxesTurnApartIsSlanted) {
  const Transform slant = Transform::Compose({0, 0}, Vec2{0, 45}, {1, 1});
  EXPECT_EQ(slant.Apply(Vec2{1, 0}), Vec2(1, 0));
  EXPECT_NEAR(slant.Apply(Vec2{0, 1}).x, std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(slant.Apply(Vec2{0, 1}).y, std::sqrt(0.5f), 1e-5f);

  // Big enough that the quarters meet only at their edges when the picture is filtered.
  constexpr int kSide = 64;
  Bitmap quarters(kSide, kSide, Color::kRed);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool left = x < kSide / 2;
      if (y < kSide / 2 && left) quarters.set_pixel(x, y, Color::kGreen);
      if (y >= kSide / 2) quarters.set_pixel(x, y, left ? Color::kBlue : Color::kWhite);
    }
  }
  Sprite* sprite = Block(Texture::Create(quarters), {0, 0, 200, 200});
  scene().AddChild(sprite);
  EXPECT_EQ(ColorAt(153, 163), Color::kRed);
  // From the centre, 153, 163 lies 53 right and 63 up. Along the leaning axis that is 63 / 0.707 =
  // 89 up, which already carries it 63 to the right, so it lies 10 left of the picture's middle:
  // the green quarter. Likewise 153, 93 comes from 60 right and 10 down, the white one.
  sprite->set_rotation_xy({0, 45});
  EXPECT_EQ(sprite->rotation(), 0);
  // Upright this is the top right quarter, and turned 45 degrees about both axes the top right one again.
  EXPECT_EQ(ColorAt(153, 163), Color::kGreen);
  EXPECT_EQ(ColorAt(153, 93), Color::kWhite);
}

// Seen head on, a picture turned in space keeps only its shadow on the screen: 60 degrees about x halves its
// height, 60 about y its width, and a turn about z goes clockwise as a plain rotation does.
TEST_F(DrawingTest, APictureTurnedInSpaceIsSquashedAlongTheTurnedAxis) {
  constexpr int kSide = 64;
  Bitmap halves(kSide, kSide, Color::kRed);
  for (int y = 0; y < kSide / 2; ++y) {
    for (int x = 0; x < kSide; ++x) halves.set_pixel(x, y, x < kSide / 2 ? Color::kGreen : Color::kBlue);
  }
  // The background is read before the sprite covers it, so the later checks do not depend on a
  // fixed clear colour.
  const Color empty = ColorAt(100, 40);
  Sprite* sprite = Block(Texture::Create(halves), {0, 0, 200, 200});
  scene().AddChild(sprite);
  EXPECT_EQ(ColorAt(100, 40), Color::kRed);

  // The height shrinks from 200 to 100, so the picture covers y from 50 to 150: 40 and 160 are
  // bare, 60 and 140 are not. The points at x 5 and 195 show that the full width stays, with no
  // narrowing by perspective.
  sprite->set_rotation3d({60, 0, 0});
  EXPECT_EQ(ColorAt(100, 40), empty);
  EXPECT_EQ(ColorAt(100, 160), empty);
  EXPECT_EQ(ColorAt(50, 140), Color::kGreen);
  EXPECT_EQ(ColorAt(150, 140), Color::kBlue);
  EXPECT_EQ(ColorAt(100, 60), Color::kRed);
  EXPECT_EQ(ColorAt(5, 80), Color::kRed);
  EXPECT_EQ(ColorAt(195, 80), Color::kRed);

  // Now the width is halved and x runs from 50 to 150, while the height still reaches down to y 5.
  sprite->set_rotation3d({0, 60, 0});
  EXPECT_EQ(ColorAt(40, 150), empty);
  EXPECT_EQ(ColorAt(160, 150), empty);
  EXPECT_EQ(ColorAt(60, 150), Color::kGreen);
  EXPECT_EQ(ColorAt(140, 150), Color::kBlue);
  EXPECT_EQ(ColorAt(100, 5), Color::kRed);

  // The green top left quarter goes to the top right, and the blue top right one to the bottom
  // right.
  sprite->set_rotation3d({0, 0, 90});
  EXPECT_EQ(ColorAt(150, 150), Color::kGreen);
  EXPECT_EQ(ColorAt(150, 50), Color::kBlue);
  sprite->set_rotation3d({});
  EXPECT_EQ(ColorAt(50, 150), Color::kGreen);
}

TEST_F(DrawingTest, BatchesJoinOnlyWhereThePictureStaysTheSame) {
  Texture* red = Solid(Color::kRed);
  Texture* blue = Solid(Color::kBlue);
  // The two textures alternate, but no red block overlaps a blue one added before it: the blue at
  // 0 ends at 10 and the next red starts at 20. All reds may therefore be drawn first and all
  // blues after them, in two calls.
  for (float x = 0; x < 200; x += 20) {
    scene().AddChild(Block(red, {x, 0, 20, 20}));
    scene().AddChild(Block(blue, {x, 0, 10, 10}));
  }
  EXPECT_EQ(ColorAt(185, 5), Color::kBlue);
  EXPECT_EQ(stage_.draw_calls(), 2);

  // This one covers the blue block at 180. Joining the earlier red batch would put it underneath,
  // so it needs a third call.
  scene().AddChild(Block(red, {180, 0, 10, 10}));
  EXPECT_EQ(ColorAt(185, 5), Color::kRed);
  EXPECT_EQ(stage_.draw_calls(), 3);
}

TEST_F(DrawingTest, AFrameOfManyQuadsShowsThemAllAndTheNextFrameOnlyItsOwn) {
  Texture* red = Solid(Color::kRed);
  std::vector<Sprite*> blocks;
  for (int i = 0; i < 300; ++i) {
    // Twenty blocks to a row, 10 apart: block 299 lies at 190, 140. None touch, so each adds its
    // full 4 pixels to the count.
    blocks.push_back(Block(red, {static_cast<float>(i % 20 * 10), static_cast<float>(i / 20 * 10), 2, 2}));
    scene().AddChild(blocks.back());
  }
  EXPECT_EQ(Count(Color::kRed), 300 * 4);
  EXPECT_EQ(stage_.draw_calls(), 1);

  // The first 200 fill the rows from y 0 to 90. The 100 that stay begin at y 100, well clear of
  // the corner used next.
  for (int i = 0; i < 200; ++i) blocks[i]->RemoveFromParent();
  // The red blocks that are left join the batch of one drawn before a blue block that none of them overlaps.
  scene().AddChild(Block(red, {0, 0, 2, 2}), -2);
  // The blue block exactly hides the red one behind it, so 101 red blocks are drawn but only 100 *
  // 4 red pixels are seen.
  scene().AddChild(Block(Solid(Color::kBlue), {0, 0, 2, 2}), -1);
  EXPECT_EQ(Count(Color::kRed), 100 * 4);
  EXPECT_EQ(Count(Color::kBlue), 4);
  EXPECT_EQ(stage_.draw_calls(), 2);
}

TEST_F(DrawingTest, NineSliceKeepsItsBorder) {
  Bitmap framed(12, 12, Color::kRed);
  // Fills the 4 by 4 square from 4, 4 to 7, 7: i = 6 gives the pixel 6, 5.
  for (int i = 0; i < 16; ++i) framed.set_pixel(4 + i % 4, 4 + i / 4, Color::kGreen);
  Sprite* sprite = Block(Texture::Create(framed), {0, 0, 200, 200});
  // The insets take in one green pixel on each side. The border keeps its 5 pixels on the screen,
  // so 6 is already green; stretched as a whole, each pixel would be about 17 wide and 6 would
  // still be red.
  sprite->set_insets({5, 5, 5, 5});
  scene().AddChild(sprite);
  EXPECT_EQ(ColorAt(2, 100), Color::kRed);
  EXPECT_EQ(ColorAt(6, 100), Color::kGreen);
  EXPECT_EQ(ColorAt(100, 193), Color::kGreen);
}

TEST_F(DrawingTest, AnInvertedClipCutsAHoleWhereItsStencilIsSolidEnough) {
  Node* stencil = Node::Create();
  stencil->AddChild(Block(Solid(Color::kWhite), {0, 0, 50, 50}));
  // An alpha of 100 is 0.39 of 255, below the threshold of 0.6, so this half of the stencil counts
  // as absent.
  stencil->AddChild(Block(Solid({255, 255, 255, 100}), {100, 0, 50, 50}));
  ClippingNode* clip = ClippingNode::Create(stencil);
  clip->set_inverted(true);
  clip->set_alpha_threshold(0.6f);
  clip->AddChild(Block(Solid(Color::kRed), {0, 0, 200, 200}));
  scene().AddChild(clip);
  // Drawn after the clip and outside it, this block shows inside the hole: the stencil must not
  // reach beyond the clip's own children.
  Add(Color::kBlue, {0, 0, 10, 10});
  EXPECT_EQ(ColorAt(25, 25), Color::kBlack);
  EXPECT_EQ(ColorAt(125, 25), Color::kRed);
  EXPECT_EQ(ColorAt(5, 5), Color::kBlue);

  clip->set_inverted(false);
  EXPECT_EQ(ColorAt(25, 25), Color::kRed);
  EXPECT_EQ(ColorAt(125, 25), Color::kBlack);
}

TEST_F(DrawingTest, NestedPanelsClipInALetterboxedWindow) {
  // A 100 by 50 design in a 200 by 200 window is drawn at twice its size, with bars 50 pixels high
  // above and below. The two panels share 50 by 20 units, which makes 100 by 40 pixels. Window
  // points count y from the top, so 200, 50 is the top right corner of the design.
  stage_.set_design_size({100, 50});
  Show(R"({"Panel_outer": {"clip": true, "size": [50, 50], "xy": [25, 25],
            "Panel_inner": {"clip": true, "size": [100, 20], "Panel_fill": {"color": "#FF0000", "size": 500}}}})");
  EXPECT_EQ(Count(Color::kRed), 100 * 40);
  EXPECT_EQ(ColorAt(99, 100), Color::kRed);
  EXPECT_EQ(stage_.WindowToWorld({200, 50}), Vec2(100, 50));
}

TEST_F(DrawingTest, ProgressTimersShowTheirShare) {
  ProgressTimer* timer = ProgressTimer::Create(Block(Solid(Color::kRed), {0, 0, 200, 200}));
  timer->set_position(100, 100);
  // The share is swept clockwise from the top, so 25 percent is exactly the top right quarter.
  timer->set_percentage(25);
  scene().AddChild(timer);
  EXPECT_EQ(ColorAt(190, 190), Color::kRed);
  EXPECT_EQ(Count(Color::kRed), 100 * 100);

  // Reversed, the sweep runs the other way from the top and fills the top left quarter.
  timer->set_reversed(true);
  timer->set_sprite(Block(Solid(Color::kBlue), {0, 0, 200, 200}));
  EXPECT_EQ(ColorAt(10, 190), Color::kBlue);
  EXPECT_EQ(ColorAt(190, 190), Color::kBlack);
  EXPECT_EQ(Count(Color::kBlue), 100 * 100) << "the new sprite shows the same share";

  timer->set_type(EProgressType::kBar);
  // The bar starts at the left edge and changes along x only: a quarter of 200 is 50 columns, each
  // at full height.
  timer->set_midpoint({0, 0});
  timer->set_bar_change_rate({1, 0});
  EXPECT_EQ(ColorAt(45, 10), Color::kBlue);
  EXPECT_EQ(Count(Color::kBlue), 50 * 200);
}

TEST_F(DrawingTest, ARenderTextureIsPaintedErasedReadBackAndSaved) {
  RenderTexture* canvas = RenderTexture::Create(40, 40);
  ShapeNode* eraser = ShapeNode::Create();
  eraser->AddDot({10, 10}, 8, Color::kWhite);
  // The erasing blend takes away what the canvas holds under the dot, alpha included, so the dot's
  // white never shows.
  eraser->set_blend(kBlendErase);
  canvas->BeginWithClear(Color::kGreen);
  canvas->Paint(*eraser);
  canvas->End();

  const ScratchFolder folder;
  const std::string path = folder.path() / "canvas.png";
  ASSERT_TRUE(canvas->Save(path));
  const Bitmap saved = Bitmap::Load(path).value();
  // The saved picture counts rows from the top: row 30 is 9 from the bottom, inside the dot around
  // 10, 10, and row 10 is outside it.
  EXPECT_EQ(saved.pixel(10, 30).a, 0);
  EXPECT_EQ(saved.pixel(10, 10), Color::kGreen);

  canvas->set_position(20, 20);
  scene().AddChild(canvas);
  EXPECT_EQ(ColorAt(10, 10), Color::kBlack);
  EXPECT_EQ(ColorAt(10, 30), Color::kGreen);
}

TEST_F(DrawingTest, MaterialsKeepTheirOwnUniformsAndABrokenOneDrawsPlainly) {
  // Both materials have the same source and differ only in their uniform. Were the value shared,
  // the two sprites would come out in one colour.
  const auto paint = [](float red) {
    Material* material = Material::Create({}, "uniform vec4 ink; void main() { gl_FragColor = ink; }");
    material->SetVec4("ink", red, 0, 1, 1);
    return material;
  };
  Add(Color::kGreen, {0, 0, 20, 20})->set_material(paint(0));
  Add(Color::kGreen, {20, 0, 20, 20})->set_material(paint(1));
  // A program that does not compile leaves the sprite its plain drawing, and the name given here
  // is what the log has to mention.
  Add(Color::kGreen, {40, 0, 20, 20})->set_material(Material::Create({}, "nonsense", "broken.fsh"));
  LogWatch log;
  EXPECT_EQ(ColorAt(10, 10), Color::kBlue);
  EXPECT_EQ(ColorAt(30, 10), (Color{255, 0, 255}));
  EXPECT_EQ(ColorAt(50, 10), Color::kGreen);
  EXPECT_THAT(log.TakeComplaints(), testing::HasSubstr("broken.fsh"));
}

TEST_F(DrawingTest, TextIsOutlinedInBothScriptsWithOneDrawCall) {
  for (const char* words : {"H", "国"}) {
    Text* text = Text::Create(words, 80);
    text->SetOutline(Color::kRed, 5);
    text->set_position(100, 100);
    // The first character must go, or its pixels would be counted with those of the second.
    scene().RemoveAllChildren();
    scene().AddChild(text);
    EXPECT_GT(Count(Color::kWhite), 500) << words;
    EXPECT_GT(Count(Color::kRed), 500) << words;
    EXPECT_EQ(stage_.draw_calls(), 1);
  }
}

// The typeface is set to a size and an outline for each glyph it draws: a glyph comes out at its own size and outline
// whatever was drawn before it.
TEST_F(DrawingTest, AGlyphIsDrawnAtItsOwnSizeAndOutlineWhateverCameBefore) {
  struct Request {
    char32_t character;
    int pixel_size;
    int outline;
  };
  // Neighbours differ in size, outline or character, so a setting left over from the glyph before
  // would show in the bounds.
  const std::vector<Request> requests = {{U'H', 40, 0}, {U'H', 40, 3}, {U'g', 40, 3},  {U'g', 90, 0}, {U'国', 90, 6},
                                         {U'H', 25, 0}, {U'g', 90, 3}, {U'国', 40, 0}, {U'H', 90, 6}, {U'g', 25, 3}};
  const auto bounds = [](char32_t character, int pixel_size, int outline) {
    const Font::Glyph& glyph = Font::Shared().GetGlyph(character, pixel_size, outline);
    EXPECT_NE(glyph.texture, nullptr);
    return glyph.bounds;
  };
  std::vector<Rect> in_turn;
  for (const Request& request : requests)
    in_turn.push_back(bounds(request.character, request.pixel_size, request.outline));

  for (size_t i = 0; i < requests.size(); ++i) {
    const auto [character, pixel_size, outline] = requests[i];
    // With the kept glyphs cleared, the plain one is drawn again, straight after one of size 20.
    Font::Shared().Clear();
    const Rect small = bounds(character, 20, 0);
    const Rect plain = bounds(character, pixel_size, 0);
    // Size 90 gives a scale of 4.5. A pixel of rounding in the small glyph grows by as much, hence
    // the tolerance of 1 + scale.
    const float scale = static_cast<float>(pixel_size) / 20;
    // The bounds keep one clear pixel all round.
    EXPECT_NEAR(plain.size.height - 2, (small.size.height - 2) * scale, 1 + scale) << "request " << i;
    // An outline grows the glyph by its width all round.
    const float grown = 2.0f * static_cast<float>(outline);
    // An outline of 3 makes the glyph 6 wider and higher and moves its origin by 3 to the left and
    // down.
    EXPECT_NEAR(in_turn[i].size.width, plain.size.width + grown, 1.5f) << "request " << i;
    EXPECT_NEAR(in_turn[i].size.height, plain.size.height + grown, 1.5f) << "request " << i;
    EXPECT_NEAR(in_turn[i].origin.x, plain.origin.x - static_cast<float>(outline), 1.5f) << "request " << i;
    EXPECT_NEAR(in_turn[i].origin.y, plain.origin.y - static_cast<float>(outline), 1.5f) << "request " << i;
  }
}

TEST_F(DrawingTest, APurgeSparesTheTexturesInUse) {
  TextureCache& cache = TextureCache::Shared();
  ImageView* coin = ImageView::Create("icons/coin.png");
  coin->set_position(100, 100);
  scene().AddChild(coin);
  // No node shows this picture, so the purge may drop its texture, while the coin's stays. Loading
  // it again afterwards must still give its insets.
  Picture::Load("kit/card.png");
  Step();
  cache.PurgeUnused();
  cache.Unload("never/loaded.png");
  EXPECT_EQ(cache.texture_count(), 1);
  EXPECT_NE(ColorAt(100, 100), Color::kBlack);
  EXPECT_GT(Picture::Load("kit/card.png").insets.left, 0);
}

TEST_F(DrawingTest, ABadFileLogsOneLineAndGivesNothing) {
  const ScratchFolder folder;
  const std::string cut = folder.path() / "cut.png";
  // A PNG's signature and header fit in the first 100 bytes, so decoding begins and then runs out
  // of data.
  Files::Write(cut, Files::Shared().Read("kit.png")->substr(0, 100));
  LogWatch log;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Sprite::Create(cut));
  EXPECT_FALSE(Sprite::Create("kit/nothing.png"));
  EXPECT_FALSE(ParticleSystem::Create("nothing.plist"));
  EXPECT_FALSE(Material::Load("nothing.vsh", "nothing.fsh"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the console stays quiet";
  const std::string complaints = log.TakeComplaints();
  // Four failed loads make four lines: the material lacks both of its files and still logs only
  // once.
  EXPECT_EQ(std::ranges::count(complaints, '\n'), 4) << complaints;
  for (const char* file : {"cut.png", "kit/nothing.png", "nothing.plist", "nothing.vsh"})
    EXPECT_THAT(complaints, testing::HasSubstr(file));
  EXPECT_THAT(complaints, testing::HasSubstr("cut.png: read beyond end of data")) << "the reason reaches the log";
}

TEST_F(DrawingTest, ABurstOfParticlesShowsRunsOutAndRestarts) {
  ParticleSystem* burst = ParticleSystem::Create("particles/sparkle.json");
  burst->set_position(100, 100);
  scene().AddChild(burst);
  Step(8);
  // More than 200 of the 40,000 pixels must be lit.
  EXPECT_LT(Count(Color::kBlack), 200 * 200 - 200);
  Step(60);
  EXPECT_EQ(burst->particle_count(), 0);
  burst->Restart();
  // The first burst ran out and stayed in the scene, which is why it could restart. With this set
  // it leaves the scene by itself, so the pointer is not used after the last steps.
  burst->set_remove_when_finished(true);
  Step(2);
  EXPECT_GT(burst->particle_count(), 0);
  Step(60);
  EXPECT_EQ(scene().child_count(), 0);
}

}  // namespace
}  // namespace engine
