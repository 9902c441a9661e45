#include <algorithm>

#include "Classes/Shared/Custom/BlendSprite.h"
#include "Classes/Shared/Custom/FragmentGraphicBoard.h"
#include "Classes/Shared/Custom/GraphicsBoardTool.h"
#include "Classes/Shared/Custom/ImageDataGraphics.h"
#include "Classes/Shared/Custom/OverlayGraphicsBoard.h"
#include "Classes/Shared/Custom/PaletteNode.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;
using enum EGraphicsBoardMode;

namespace {

constexpr char kBrush[] = "paint/brush.png";       // white, 8 square
constexpr char kSheet[] = "paint/sheet.png";       // green, 80 square like the rest
constexpr char kTopHalf[] = "paint/top_half.png";  // white above, clear below
constexpr char kLineArt[] = "paint/line_art.png";  // a black line across the middle

// The screen behind is black.
class PaintingTest : public StageTest {
 protected:
  void TearDown() override { EXPECT_EQ(log_.TakeComplaints(), ""); }

  // With its picture's lower left corner at (20, 20).
  template <typename T>
  T& PlaceByCorner(T* node) {
    node->set_anchor_point({0, 0});
    return PlaceAt(node, {20, 20});
  }

  template <typename T>
  T& PlaceAt(T* node, Vec2 position) {
    node->set_position(position);
    scene().AddChild(node);
    return *node;
  }

  static Sprite* Palette(const char* path) {
    Sprite* palette = Sprite::Create(path);
    palette->set_position(40, 40);
    return palette;
  }

  LogWatch log_;
};

TEST_F(PaintingTest, StrokesAreSpreadEvenlyOrSteppedByUnits) {
  EXPECT_TRUE(painting::StrokePoints({0, 0}, {1, 0}, true).empty());
  EXPECT_NEAR(painting::StrokePoints({0, 0}, {3.7f, 0}, true).back().x, 3.7f * 2 / 3, 1e-4);
  EXPECT_NEAR(painting::StrokePoints({0, 0}, {3.7f, 0}, false).back().x, 2, 1e-4);
}

TEST_F(PaintingTest, EachModeMixesPaintIntoThePictureWhereTheFingerWas) {
  const Color kRed = Color::kRed, kWhite = Color::kWhite, kBlack = Color::kBlack;
  const std::tuple<EGraphicsBoardMode, Color, Color, Color> kCases[] = {
      // Painted on the picture, painted beside it, and unpainted picture.
      {kColor, kRed, kRed, kWhite},
      {kColorWithPalette, kRed, kBlack, kWhite},
      {kColorWithStencil, kRed, kBlack, kBlack},
      {kStencil, kWhite, kBlack, kBlack},
      {kEraserWithPalette, kBlack, kBlack, kWhite}};
  for (const auto& [mode, on_picture, beside, unpainted] : kCases) {
    SCOPED_TRACE(static_cast<int>(mode));
    scene().RemoveAllChildren();
    GraphicsBoard& board = PlaceByCorner(GraphicsBoard::Create(kTopHalf, kBrush, mode, kRed));
    board.BrushClick({40, 90});
    board.BrushMove({60, 30}, {90, 30});
    EXPECT_THAT(ColorAt(40, 90), LooksLike(on_picture));
    EXPECT_THAT(ColorAt(75, 30), LooksLike(beside));
    EXPECT_THAT(ColorAt(75, 90), LooksLike(unpainted));
  }
}

TEST_F(PaintingTest, ThePaintLayerFollowsTheBoardAndShowsInItsPlace) {
  // Where the screen is red, in screen pixels.
  const auto red_pixels = [this] {
    const Bitmap screen = stage_.Screenshot();
    std::vector<Vec2> pixels;
    for (int y = 0; y < screen.height(); ++y) {
      for (int x = 0; x < screen.width(); ++x) {
        const Color color = screen.pixel(x, y);
        if (color.r > 200 && color.g < 60 && color.b < 60) pixels.emplace_back(x, y);
      }
    }
    return pixels;
  };
  GraphicsBoard& board = PlaceByCorner(GraphicsBoard::Create(kTopHalf, kBrush, kColor, Color::kRed));
  board.BrushClick({40, 90});
  const std::vector<Vec2> painted = red_pixels();
  ASSERT_FALSE(painted.empty());

  // The layer is centred on the board's origin. Put there, over the picture's middle, it shows the paint in the
  // picture's place, upside down as it keeps it; the picture's rows 20 to 99 from the bottom are the screenshot's
  // rows 100 to 179.
  board.set_visible(false);
  scene().AddChild(board.render_texture());
  board.set_position(60, 60);
  const auto expected = [&](float shift) {
    std::vector<Vec2> pixels;
    for (const Vec2& pixel : painted) pixels.emplace_back(pixel.x + shift, 279 - pixel.y);
    std::ranges::sort(pixels, [](Vec2 a, Vec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return pixels;
  };
  EXPECT_EQ(red_pixels(), expected(0));
  board.set_position(90, 60);
  EXPECT_EQ(red_pixels(), expected(30));

  BlendSprite& sprite = PlaceAt(BlendSprite::Create(kBrush, kSheet), {160, 60});
  EXPECT_EQ(sprite.render_texture()->position(),
            sprite.ConvertToWorldSpace({0, 0}) + sprite.content_size().vec() / 2.0f);
}

TEST_F(PaintingTest, AFramedSheetErasesUndoesAndCopies) {
  GraphicsBoard& board = PlaceByCorner(GraphicsBoard::Create({0, 0, 80, 80}, kBrush, true, Color::kBlue));
  const RefPtr<GraphicsBoardTool> undo = GraphicsBoardTool::Create(&board);
  board.BrushClick({50, 70});
  undo->PushRender();
  board.SetEraser(nullptr, false);
  EXPECT_FALSE(board.IsBrushOrEraser());
  board.BrushClick({50, 70});
  EXPECT_THAT(ColorAt(50, 70), LooksLike(painting::kPaper));
  EXPECT_NEAR(undo->CountDrawRate(), 0.99f, 1e-4);

  undo->PopRender();
  undo->PopRender();
  PlaceAt(GraphicsBoard::Create(), {110, 20}).CopyFrom(&board);
  board.CopyFrom(&board);
  for (const int shift : {0, 90}) {
    EXPECT_THAT(ColorAt(50 + shift, 70), LooksLike(Color::kBlue));
    EXPECT_THAT(ColorAt(50 + shift, 50), LooksLike(painting::kPaper));
    EXPECT_THAT(ColorAt(25 + shift, 25), LooksLike(Color::kWhite));
  }
}

// An empty board, waiting for a copy, has no paint to take a snapshot of, and neither has a missing board; the undo
// stack says so, stays empty, and its other steps do nothing.
TEST_F(PaintingTest, AnUndoStackOverABoardWithoutPaintTakesNoSnapshot) {
  const std::string place = "Classes/Shared/Custom/GraphicsBoardTool.cpp function:";
  for (GraphicsBoard* board : {GraphicsBoard::Create(), static_cast<GraphicsBoard*>(nullptr)}) {
    const RefPtr<GraphicsBoardTool> undo = GraphicsBoardTool::Create(board);
    ASSERT_NE(undo, nullptr);
    undo->PushRender();
    undo->PopRender();
    undo->ClearRenders(true);
    EXPECT_TRUE(undo->render_sprites().empty());
    EXPECT_EQ(undo->CountDrawRate(), 0);
    EXPECT_THAT(log_.TakeComplaints(), testing::MatchesRegex((board ? "" : place + "Init line:[0-9]+\n") + place +
                                                             "PushRender line:[0-9]+\n"));
  }
}

// A board made empty for a copy has neither its paint layer nor its stamp: every stroke tells both, by its own name. A
// long stroke waits in the queue all the same, and is drawn once the copy has given the board its paint.
TEST_F(PaintingTest, AStrokeOnAnEmptyBoardTellsBothMissingPiecesAndALongOneWaitsForTheCopy) {
  GraphicsBoard& board = PlaceAt(GraphicsBoard::Create(), {20, 20});
  board.BrushClick({30, 30});
  board.BrushMove({30, 30}, {40, 30});
  board.BrushMoveIntelligent({30, 30}, {400, 30});
  EXPECT_FALSE(board.IsBrushIntelligentDone());
  for (const std::string stroke : {"BrushClick", "BrushMove", "BrushMoveIntelligent"}) {
    EXPECT_EQ(log_.Count("Classes/Shared/Custom/GraphicsBoard.cpp function:" + stroke + " line:"), 2) << stroke;
  }
  log_.TakeComplaints();

  const RefPtr<GraphicsBoard> original = GraphicsBoard::Create(kSheet, kBrush, kStencil, Color::kWhite);
  original->set_anchor_point({0, 0});
  board.CopyFrom(original.get());
  EXPECT_THAT(ColorAt(60, 30), LooksLike(Color::kBlack));
  Step(2);
  EXPECT_TRUE(board.IsBrushIntelligentDone());
  EXPECT_THAT(ColorAt(60, 30), LooksLike(Color::kGreen));
  EXPECT_THAT(ColorAt(60, 60), LooksLike(Color::kBlack));
}

TEST_F(PaintingTest, ALongStrokeTakesAFrameForEachSegmentAndShortOnesWaitBehindIt) {
  GraphicsBoard& board = PlaceByCorner(GraphicsBoard::Create(kSheet, kBrush, kColor, Color::kRed));
  board.BrushMoveIntelligent({-350, 30}, {100, 30});
  board.BrushMoveIntelligent({30, 80}, {60, 80});
  Step(3);
  EXPECT_THAT(ColorAt(90, 30), LooksLike(Color::kRed));
  EXPECT_THAT(ColorAt(45, 80), LooksLike(Color::kGreen));
  Step();
  EXPECT_TRUE(board.IsBrushIntelligentDone());
  EXPECT_THAT(ColorAt(45, 80), LooksLike(Color::kRed));
}

TEST_F(PaintingTest, ASlowClearScalesThePaintByWhatIsLeftOfItsTimeEachFrameThenStops) {
  GraphicsBoard& board = PlaceByCorner(GraphicsBoard::Create(kSheet, kBrush, kColor, Color::kRed));
  const auto middle_alpha = [&board] {
    const Bitmap layer = board.render_texture()->ReadBack();
    return static_cast<int>(layer.pixel(layer.width() / 2, layer.height() / 2).a);
  };
  board.ClearRenderTexture(Color::kWhite);
  board.ClearRenderTextureSlowly(1);
  // Each frame multiplies by 0.75, 0.5, 0.25 and 0 in turn.
  for (const int expected : {191, 95, 24, 0}) {
    board.ClearRenderScheduleCallback(0.25f);
    EXPECT_NEAR(middle_alpha(), expected, 3);
  }
  board.ClearRenderTexture(Color::kWhite);
  Step(5);
  EXPECT_EQ(middle_alpha(), 255) << "the fade has let go of the board";
}

TEST_F(PaintingTest, AnOverlayPaintsItsTopBoardAndFadesAway) {
  OverlayGraphicsBoard& overlay = PlaceAt(OverlayGraphicsBoard::Create(kSheet, kBrush, Color::kWhite), {60, 60});
  overlay.BrushClick({50, 70});
  overlay.ChangeGraphicsBoard(kTopHalf, kBrush, Color::kWhite);
  overlay.BrushMove({60, 70}, {80, 70});
  OverlayGraphicsBoard& copy = PlaceAt(OverlayGraphicsBoard::Create(kLineArt, kBrush, Color::kWhite), {150, 60});
  copy.CopyFrom(&overlay);
  copy.CopyFrom(&copy);
  EXPECT_EQ(copy.graphics_boards().size(), 2u);
  EXPECT_TRUE(copy.IsCurrentNative(kTopHalf));
  EXPECT_THAT(ColorAt(140, 70), LooksLike(Color::kGreen));
  EXPECT_THAT(ColorAt(160, 70), LooksLike(Color::kWhite));

  overlay.ClearGraphicsBoardsSlowly();
  stage_.Step(0.3f, false);
  EXPECT_THAT(ColorAt(50, 70), LooksLike(Color{0, 191, 0}));
  Step(61);
  EXPECT_TRUE(overlay.graphics_boards().empty());
}

TEST_F(PaintingTest, AColouringPageKeepsPaintInsideTheTouchedRegion) {
  // A mask whose texture is cached already must still bring its pixels.
  const RefPtr<Sprite> cached = Sprite::Create(kTopHalf);
  FragmentGraphicBoard& page = PlaceAt(FragmentGraphicBoard::Create(kLineArt), {100, 100});
  page.AddFragment(kTopHalf, kBrush, Color::kWhite);
  page.AddBackground({0, 0, 200, 200}, kBrush, Color::kWhite);
  page.SetGraphicsColor(Color::kRed);
  page.SelectCurGraphicsBoard({100, 120});
  page.BrushMove({100, 130}, {100, 70});
  EXPECT_THAT(ColorAt(100, 120), LooksLike(Color::kRed));
  EXPECT_THAT(ColorAt(100, 80), LooksLike(painting::kPaper));

  page.SetFragBrushMode(true);
  page.SetGraphicsColor(Color::kBlue);
  // Outside its picture a fragment's mask reads opaque black, so the first fragment takes the touch.
  page.SelectCurGraphicsBoard({30, 30});
  EXPECT_NE(page.cur_graphics_board(), page.bg_graphics_board());
  // Where the fragment's picture is clear, the background does.
  page.SelectCurGraphicsBoard({100, 80});
  EXPECT_EQ(page.cur_graphics_board(), page.bg_graphics_board());
  page.BrushClick({30, 30});

  const ScratchFolder folder;
  std::optional<Bitmap> saved;
  page.SaveBoard(folder.path() / "page.png", {200, 200},
                 [&](RenderTexture*, const std::string& path) { saved = Bitmap::Load(path); });
  ASSERT_TRUE(saved);
  EXPECT_THAT(saved->pixel(100, 80), LooksLike(Color::kRed));
  EXPECT_THAT(saved->pixel(120, 80), LooksLike(Color::kWhite));
  EXPECT_THAT(saved->pixel(100, 120), LooksLike(Color::kBlue));
}

TEST_F(PaintingTest, ABlendSpriteShowsOnlyWhereItIsPainted) {
  BlendSprite& sprite = PlaceByCorner(BlendSprite::Create(kBrush, kSheet));
  sprite.BrushMove({10, 90}, {50, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kGreen));
  EXPECT_THAT(ColorAt(40, 30), LooksLike(Color::kBlack));
  sprite.ShowStencil();
  sprite.SetEraser(Sprite::Create(kBrush));
  sprite.BrushClick({40, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kBlack));
  sprite.ClearRenderTextureSlowly();
  Step(121);
  EXPECT_THAT(ColorAt(60, 60), LooksLike(Color::kBlack));

  const ScratchFolder folder;
  Files::Shared().set_writable_path(folder.path());
  EXPECT_TRUE(sprite.SaveBlendTex());
  PlaceAt(BlendSprite::Create(kBrush, Color::kRed, {0, 0, 20, 20}), {150, 150});
  EXPECT_THAT(ColorAt(150, 150), LooksLike(Color{128, 128, 128}));
}

// A brush file that is missing leaves the sprite without a stamp, not without the sprite: it shows its picture, each
// stroke says what it lacks, and a stamp set later paints.
TEST_F(PaintingTest, ABlendSpriteWhoseBrushIsMissingShowsAndPaintsOnceItHasAStamp) {
  BlendSprite* made = BlendSprite::Create("paint/gone.png", kSheet);
  ASSERT_NE(made, nullptr);
  BlendSprite& sprite = PlaceByCorner(made);
  sprite.ShowStencil();
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kGreen));
  sprite.ClearRenderTexture();
  sprite.BrushClick({40, 90});
  sprite.BrushMove({10, 90}, {50, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kBlack));
  const std::string complaints = log_.TakeComplaints();
  for (const std::string step : {"SetBrush", "BrushClick", "BrushMove"}) {
    EXPECT_THAT(complaints, testing::HasSubstr("Classes/Shared/Custom/BlendSprite.cpp function:" + step + " line:"));
  }

  sprite.SetBrush(Sprite::Create(kBrush), Color::kWhite);
  sprite.BrushClick({40, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kGreen));
}

// Stands in for the graphics hardware while it lives: it notes each program it is asked to build, and what `describe`
// tells whenever the driver's error is read. The read numbered `failing_read` (from 1) finds an error.
class SetUpRecorder : public Device {
 public:
  SetUpRecorder() { Device::set_current(this); }
  ~SetUpRecorder() override { Device::set_current(nullptr); }

  void Prepare(const Material& material) override {
    built = &material;
    steps.push_back("build");
  }
  unsigned TakeError() override {
    steps.push_back("read: " + describe());
    return ++reads == failing_read ? kInvalidOperation : 0;
  }

  static constexpr unsigned kInvalidOperation = 0x0502;
  std::function<std::string()> describe = [] { return std::string(); };
  std::vector<std::string> steps;
  const Material* built = nullptr;
  int reads = 0;
  int failing_read = 0;
};

// A shader's set-up asks the driver once it is installed, after its program is built with the attribute slots bound,
// and after the layer is given to it; an error found on the way is told against the effect, and the set-up goes on.
TEST(BlendSpriteSetUpTest, TheDriverIsAskedAfterEachStepAndAnErrorDoesNotStopTheSetUp) {
  UseTestResources();
  SetUpRecorder device;
  LogWatch log;
  RefPtr<BlendSprite> sprite = BlendSprite::Create(kBrush, kSheet);
  ASSERT_NE(sprite, nullptr);
  const Material* before = sprite->material();
  device.describe = [&] {
    const Material* now = sprite->material();
    if (now == before) return std::string("old shader");
    std::string told = "new shader";
    if (device.built == now) told += ", built";
    if (std::ranges::any_of(now->uniforms(), [](const auto& uniform) { return uniform.name == "u_blend"; }))
      told += ", u_blend";
    return told;
  };
  device.steps.clear();
  device.reads = 0;
  device.failing_read = 2;
  sprite->SetColorShader();
  EXPECT_THAT(device.steps, testing::ElementsAre("read: new shader", "build", "read: new shader, built",
                                                 "read: new shader, built, u_blend"));
  EXPECT_THAT(log.TakeComplaints(),
              testing::AllOf(testing::StartsWith("OpenGL error 0x0502 in "),
                             testing::HasSubstr("Classes/Shared/Custom/BlendSprite.cpp SetColorShader ")));
  sprite.reset();
  DrainAutoreleasePool();
}

TEST_F(PaintingTest, AFillStopsAtOutlinesKeepsSoftEdgesAndEndsWhateverItsAlpha) {
  ImageDataGraphics& picture = PlaceAt(ImageDataGraphics::Create(kLineArt, "never_saved.png"), {60, 60});
  EXPECT_TRUE(picture.FillColor({60, 80}, Color::kRed));
  EXPECT_THAT(ColorAt(95, 95), LooksLike(Color::kRed));
  EXPECT_THAT(ColorAt(20, 99), LooksLike(Color{127, 0, 128}));
  EXPECT_THAT(ColorAt(60, 40), LooksLike(Color::kBlack));
  EXPECT_FALSE(picture.FillColor({60, 80}, Color::kGreen));
  EXPECT_EQ(picture.dst_sprite()->GetPixelColor({60, 80}), 0xFF00FF00);
  EXPECT_EQ(picture.dst_sprite()->GetPixelColor({0, 0}), 0xFF000000);
  EXPECT_FALSE(picture.FillColor({60, 60}, Color::kGreen));
  EXPECT_TRUE(picture.FillColor({60, 40}, {255, 255, 255, 100}));

  const ScratchFolder folder;
  ASSERT_TRUE(picture.SaveGraphics(folder.path() / "work.png"));
  picture.CleanGraphics();
  EXPECT_TRUE(picture.IsInDstArea(40, 60));
  EXPECT_FALSE(ImageDataGraphics::Create(kLineArt, folder.path() / "work.png")->IsInDstArea(40, 60));
}

// A picture that does not load is logged and leaves a node that fills nothing.
TEST_F(PaintingTest, APictureToColourWithoutItsFileFillsNothing) {
  ImageDataGraphics& picture = PlaceAt(ImageDataGraphics::Create("no_such.png"), {60, 60});
  // One line for each of the three pictures: the master copy, the working copy and the one shown.
  const std::string complaints = log_.TakeComplaints();
  EXPECT_THAT(complaints, testing::MatchesRegex("([^\n]*\n)*([^\n]*ImageDataGraphics.cpp function:Init [^\n]*\n){3}"))
      << complaints;
  EXPECT_EQ(picture.dst_sprite(), nullptr);
  EXPECT_FALSE(picture.FillColor({60, 80}, Color::kRed));
  EXPECT_FALSE(picture.IsInArea(0, 0));
  picture.CleanGraphics();
  EXPECT_FALSE(picture.SaveGraphics("never.png"));
}

// Pixels written into a sprite of a file stay out of the other sprites of that file.
TEST_F(PaintingTest, PaintOnAPixelSpriteLeavesOtherSpritesOfItsFileAlone) {
  ImageDataSprite& painted = PlaceByCorner(ImageDataSprite::Create(kSheet, true));
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) painted.SetPixelColor(x, y, Color::kRed, Color::kRed);
  }
  painted.UpdateTex();
  PlaceByCorner(Sprite::Create(kSheet)).set_position(110, 20);
  EXPECT_THAT(ColorAt(50, 50), LooksLike(Color::kRed));
  EXPECT_THAT(ColorAt(140, 50), LooksLike(Color::kGreen));
}

TEST_F(PaintingTest, AColorPaletteTakesPaintOnlyOnItsPicture) {
  Sprite* brush = Sprite::Create(kBrush);
  brush->set_color(Color::kRed);
  PlaceByCorner(ColorPaletteNode::create(brush, Palette(kTopHalf))).BrushMove({60, 90}, {60, 30});
  EXPECT_THAT(ColorAt(60, 80), LooksLike(Color::kRed));
  EXPECT_THAT(ColorAt(60, 40), LooksLike(Color::kBlack));
}

TEST_F(PaintingTest, AStencilPaletteRevealsAndHidesItsPicture) {
  StencilPaletteNode& node = PlaceByCorner(StencilPaletteNode::create(Sprite::Create(kBrush), Palette(kSheet)));
  node.BrushMove({30, 90}, {90, 90});
  node.setBrushInverted(true);
  node.BrushClick({80, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kGreen));
  EXPECT_THAT(ColorAt(80, 90), LooksLike(Color::kBlack));
  EXPECT_THAT(ColorAt(40, 30), LooksLike(Color::kBlack));
}

TEST_F(PaintingTest, AnEraserPaletteAddsLightOrWipes) {
  Sprite* brush = Sprite::Create(kBrush);
  brush->set_color(Color::kRed);
  EraserPaletteNode& node =
      PlaceByCorner(EraserPaletteNode::create(brush, Palette(kSheet), Sprite::Create(kBrush), true));
  node.BrushClick({40, 90});
  node.setCleaning(true);
  node.BrushClick({80, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kYellow));
  EXPECT_THAT(ColorAt(80, 90), LooksLike(Color::kBlack));
}

// A new brush or eraser takes the blend of the one it replaces; a null one would crash the next stamp and is refused.
TEST_F(PaintingTest, APaletteSwapsItsSpritesKeepingTheirBlendAndRefusesNone) {
  Sprite* brush = Sprite::Create(kBrush);
  Sprite* eraser = Sprite::Create(kBrush);
  EraserPaletteNode& node = PlaceByCorner(EraserPaletteNode::create(brush, Palette(kSheet), eraser, false));
  node.setBrush(nullptr);
  node.setEraser(nullptr);
  // The place alone: nothing was said of a null new sprite.
  EXPECT_THAT(log_.TakeComplaints(),
              testing::MatchesRegex("Classes/Shared/Custom/PaletteNode.cpp function:setBrush line:[0-9]+\n"
                                    "Classes/Shared/Custom/PaletteNode.cpp function:setEraser line:[0-9]+\n"));
  EXPECT_EQ(node.getBrush(), brush);
  EXPECT_EQ(node.getEraser(), eraser);
  Sprite* new_eraser = Sprite::Create(kBrush);
  node.setEraser(new_eraser);
  EXPECT_EQ(node.getEraser(), new_eraser);
  EXPECT_EQ(new_eraser->blend(), eraser->blend());

  StencilPaletteNode& stencil = PlaceByCorner(StencilPaletteNode::create(brush, Palette(kSheet)));
  stencil.setBrushInverted(true);
  stencil.setBrush(Sprite::Create(kBrush));
  stencil.BrushClick({40, 90});
  EXPECT_THAT(ColorAt(40, 90), LooksLike(Color::kBlack));
}

// Without its sprites a palette could only crash later, so none is made; each missing sprite is logged.
TEST_F(PaintingTest, APaletteIsNotMadeWithoutItsSprites) {
  Sprite* brush = Sprite::Create(kBrush);
  EXPECT_EQ(ColorPaletteNode::create(nullptr, Palette(kSheet)), nullptr);
  EXPECT_EQ(StencilPaletteNode::create(brush, nullptr), nullptr);
  EXPECT_EQ(EraserPaletteNode::create(brush, Palette(kSheet), nullptr, true), nullptr);
  EXPECT_NE(log_.TakeComplaints(), "");
}

}  // namespace
