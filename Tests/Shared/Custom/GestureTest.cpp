/*
 * Checks the stroke recogniser alone, then the touch layer that reports clicks, double clicks and
 * shapes. The recogniser cases pass point lists straight to it once templates are added. The layer
 * cases send touches through the stage's input, move the clock and the frames on together, and
 * compare the kinds collected in heard_ by the layer's callbacks.
 */
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

#include "Classes/Shared/Custom/CTouchManager.h"
#include "Classes/Shared/Custom/SampleGestures.h"
#include "Engine/Base/Clock.h"
#include "Tests/Engine/StageTest.h"

using namespace engine;
using namespace FingerRecognizer;
using enum E_INPUT_KIND;
using testing::ElementsAre;

namespace {

TEST(RecognizerTest, KnowsEachSampleAtAnySizeAndRefusesStrokesOfNoLength) {
  GeometricRecognizer recognizer;
  // With no templates yet, even an exact sample has nothing to match.
  EXPECT_EQ(recognizer.recognize(SampleGestures::getGestureStar()).kind, kNoMatch);
  recognizer.loadTemplates();
  EXPECT_EQ(SampleGestures::All().size(), 27u);
  // The binding is a copy, so scaling the points leaves the sample itself alone. A point at (10,
  // 20) moves to (70, 100), and the score must still be 1 within rounding.
  for (auto [kind, points] : SampleGestures::All()) {
    EXPECT_EQ(recognizer.normalizePath(points).size(), GeometricRecognizer::kPointCount);
    for (Point2D& point : points) point = point * 3.0 + 40.0;
    EXPECT_EQ(recognizer.recognize(points).kind, kind);
    EXPECT_NEAR(recognizer.recognize(points).score, 1, 1e-6);
  }
  // No point, one point, and two points in the same place: each has a length of zero, which leaves
  // nothing to resample or scale.
  for (const Path& dot : {Path{}, Path{{5, 5}}, Path{{5, 5}, {5, 5}}})
    EXPECT_EQ(recognizer.recognize(dot).kind, kNoMatch);
}

TEST(RecognizerTest, APointMadeWithNoCoordinatesIsAtTheOrigin) {
  // Memory that held something else, as a reused stack slot or a fresh block may.
  alignas(Point2D) unsigned char memory[sizeof(Point2D)];
  std::memset(memory, 0xff, sizeof memory);
  // Written without parentheses or braces, which could zero the members by themselves and hide a
  // constructor that leaves them unset.
  const Point2D* point = new (memory) Point2D;
  EXPECT_EQ(point->x, 0);
  EXPECT_EQ(point->y, 0);
}

TEST(RecognizerTest, SamplesHaveTheirFixedLengthsAndLoadInTheirOrder) {
  // Each of the first eleven pairs is a base and its reverse, the reverse one point shorter, as 31
  // and 30. The last five have no reverse, which makes 22 + 5 = 27.
  const std::pair<E_INPUT_KIND, size_t> kLoaded[] = {
      {kLineRight, 31},    {kLineLeft, 30},      {kLineDown, 15},     {kLineUp, 14},      {kLineDownRight, 28},
      {kLineUpLeft, 27},   {kLineUpRight, 48},   {kLineDownLeft, 47}, {kTriangle, 66},    {kTriangleR, 65},
      {kRectangle, 82},    {kRectangleR, 81},    {kCircle, 44},       {kCircleR, 43},     {kChevronDown, 47},
      {kChevronDownR, 46}, {kChevronUp, 68},     {kChevronUpR, 67},   {kChevronLeft, 68}, {kChevronLeftR, 67},
      {kChevronRight, 68}, {kChevronRightR, 67}, {kStar, 109},        {kX, 51},           {kW, 85},
      {kDelete, 53},       {kArrow, 66},
  };
  const std::vector<GestureTemplate> samples = SampleGestures::All();
  // Stops the case on a different count, as the loop indexes both lists by the same i.
  ASSERT_EQ(samples.size(), std::size(kLoaded));
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].kind, kLoaded[i].first) << i;
    EXPECT_EQ(samples[i].points.size(), kLoaded[i].second) << i;
  }
  // A reversed sample runs from the last point back, without its base's first point.
  const Path circle = SampleGestures::getGestureCircle();
  const Path reversed = SampleGestures::getGestureCircleR();
  EXPECT_EQ(reversed.front(), circle.back());
  EXPECT_EQ(reversed.back(), circle[1]);
  EXPECT_EQ(SampleGestures::getGestureUpToDownLine()[14], Point2D(0, 14));
}

// A template of no points cannot be made, and one of a single point sits at the centre, where no shape is nearer to
// a stroke than the shapes themselves.
TEST(RecognizerTest, TemplatesOfNoLengthNeverOutrankTheShapes) {
  GeometricRecognizer recognizer;
  recognizer.addTemplate(kX, {});
  recognizer.addTemplate(kW, {{40, 40}});
  recognizer.loadTemplates();
  Path circle;
  // Thirteen points 30 degrees apart, so step 12 comes back to step 0 and closes the circle.
  for (int step = 0; step <= 12; ++step) {
    const double turn = step * std::numbers::pi / 6;
    circle.push_back({-100 * std::sin(turn), -100 * std::cos(turn)});
  }
  // Drawn by hand: near their shapes, not on them.
  const std::pair<E_INPUT_KIND, Path> kStrokes[] = {
      {kChevronUp, {{20, 180}, {20, 170}, {100, 20}, {180, 170}}},
      {kCircle, circle},
  };
  for (const auto& [kind, stroke] : kStrokes) {
    const RecognitionResult result = recognizer.recognize(stroke);
    EXPECT_EQ(result.kind, kind);
    EXPECT_LT(result.score, 0.999) << "not a sample's own points";
  }
}

TEST(RecognizerTest, RotationInvarianceSeesThroughATurn) {
  GeometricRecognizer recognizer;
  // Set before the templates are added, so the same mode holds for them and for the stroke.
  recognizer.setRotationInvariance(true);
  recognizer.addTemplate(kW, SampleGestures::getGestureW());
  recognizer.addTemplate(kArrow, SampleGestures::getGestureArrow());
  const RecognitionResult result =
      recognizer.recognize(GeometricRecognizer::rotateBy(SampleGestures::getGestureW(), 2));
  EXPECT_EQ(result.kind, kW);
  EXPECT_GT(result.score, 0.98);
}

class TouchManagerTest : public StageTest {
 protected:
  // The clock is set before the layer exists, so the layer never sees time jump back. Both
  // callbacks append to one list, which keeps the order of events between them.
  TouchManagerTest() {
    Clock::Set(0);
    scene().AddChild(CTouchManager::Create([this](E_INPUT_KIND kind, Vec2) { heard_.push_back(kind); },
                                           [this](E_INPUT_KIND kind) { heard_.push_back(kind); }));
  }

  // The clock jumps the whole span first, so the frames that follow already see the later time.
  void Pass(int frames) {
    Clock::Advance(frames * kFrame);
    Step(frames);
  }

  // The moves take no time; the frames pass between the last move and the release, so they set how
  // long the touch is held. Needs at least one point, and a single one makes a press without
  // movement.
  void Stroke(const std::vector<Vec2>& points, int frames) {
    input_.TouchBegan(points.front());
    for (size_t i = 1; i < points.size(); ++i) input_.TouchMoved(points[i]);
    Pass(frames);
    input_.TouchEnded(points.back());
  }

  std::vector<E_INPUT_KIND> heard_;
  LogWatch log_;
};

TEST_F(TouchManagerTest, TellsClicksDoubleClicksAndShapesApart) {
  // Two short presses 5 frames apart give one kDoubleClick and no kClick before it, so a short
  // click is held back until a second can no longer follow.
  Stroke({{50, 50}}, 3);
  Pass(5);
  Stroke({{50, 50}}, 3);
  Pass(30);
  EXPECT_THAT(heard_, ElementsAre(kDoubleClick));

  heard_.clear();
  // It travels 70 units, yet its 9 frames make it a click and not a line. Nothing is heard at the
  // release, and the 13 idle frames keep it from pairing with the next press.
  Stroke({{50, 50}, {90, 50}, {120, 50}}, 9);
  EXPECT_TRUE(heard_.empty());
  Pass(13);
  Stroke({{50, 50}}, 18);
  // Given straight to the recogniser these points are kChevronUp; through the layer they come out
  // as kChevronDown, the vertical axis being turned over on the way.
  Stroke({{20, 180}, {20, 170}, {100, 20}, {180, 170}}, 30);
  Stroke({{20, 180}, {25, 180}}, 30);
  input_.TouchBegan({50, 50});
  input_.TouchCancelled();
  Pass(30);
  EXPECT_THAT(heard_, ElementsAre(kClick, kClick, kChevronDown, kNoMatch));
  EXPECT_EQ(log_.TakeComplaints(), "");
}

// A screen may drop the layer from its handler, whichever kind of touch it hears.
TEST_F(TouchManagerTest, AHandlerMayDropTheLayerItListensTo) {
  const struct {
    std::vector<Vec2> points;
    int frames;
    E_INPUT_KIND kind;
  } kCases[] = {{{{50, 50}}, 3, kClick},
                {{{50, 50}}, 18, kClick},
                {{{20, 180}, {20, 170}, {100, 20}, {180, 170}}, 30, kChevronDown}};
  for (const auto& each : kCases) {
    // Drops the layer made by the fixture, which would otherwise hear the same touches and add its
    // own entries.
    scene().RemoveAllChildren();
    heard_.clear();
    // Weak, so the handlers do not keep alive the layer that holds them, and so the end of the
    // case can tell whether it was destroyed.
    WeakPtr<CTouchManager> layer;
    const auto hear = [&](E_INPUT_KIND kind) {
      heard_.push_back(kind);
      layer->RemoveFromParent();
    };
    RefPtr<CTouchManager> made = CTouchManager::Create([&](E_INPUT_KIND kind, Vec2) { hear(kind); }, hear);
    layer = made.get();
    scene().AddChild(made);
    // Leaves the scene as the owner, so RemoveFromParent in the handler can destroy the layer
    // while it is still reporting.
    made.reset();
    Stroke(each.points, each.frames);
    // Gives a held-back click time to arrive, and runs on after the layer has gone to show that
    // nothing more is heard.
    Pass(30);
    EXPECT_THAT(heard_, ElementsAre(each.kind));
    EXPECT_EQ(layer.get(), nullptr);
  }
  EXPECT_EQ(log_.TakeComplaints(), "");
}

}  // namespace
