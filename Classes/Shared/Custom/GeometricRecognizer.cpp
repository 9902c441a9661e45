/*
 * Finds the stored shape closest to a stroke by comparing their points in pairs. Templates are
 * normalized once, when added, and a stroke goes through the same steps in recognize: resampling
 * to a fixed count, an optional turn, scaling and centring. The mean distance between paired
 * points then ranks the templates, and the smallest becomes the score. Rotation invariance should
 * be chosen before templates are loaded, since it decides how they are stored as well as how
 * strokes are compared.
 */
#include "Classes/Shared/Custom/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <numbers>
#include <numeric>

#include "Classes/Shared/Custom/SampleGestures.h"

namespace FingerRecognizer {
namespace {

constexpr double kSquareSize = 250;
// About 176.8, the distance that scores 0: a mean distance of 17.7 scores about 0.9, and anything
// beyond 176.8 is negative.
constexpr double kHalfDiagonal = kSquareSize * std::numbers::sqrt2 / 2;
constexpr double kGoldenRatio = std::numbers::phi - 1;
constexpr double kAngleRange = 45;
constexpr double kAnglePrecision = 2;

}  // namespace

void GeometricRecognizer::loadTemplates() {
  for (const auto& [kind, points] : SampleGestures::All()) addTemplate(kind, points);
}

void GeometricRecognizer::addTemplate(E_INPUT_KIND kind, const Path& points) {
  // A shape of no points has no first point to resample from, nor a centre.
  if (points.empty()) return;
  templates_.push_back({kind, normalizePath(points)});
}

RecognitionResult GeometricRecognizer::recognize(const Path& points) const {
  if (templates_.empty() || pathLength(points) <= 0) return {E_INPUT_KIND::kNoMatch, 0};
  const Path stroke = normalizePath(points);
  RecognitionResult result{E_INPUT_KIND::kNoMatch, 1};
  double best = std::numeric_limits<double>::max();
  for (const GestureTemplate& shape : templates_) {
    const double distance = distanceAtBestAngle(stroke, shape);
    if (distance < best) {
      best = distance;
      result = {shape.kind, 1 - distance / kHalfDiagonal};
    }
  }
  return result;
}

Path GeometricRecognizer::normalizePath(const Path& points) const {
  const Path even = resample(points);
  return translateToOrigin(scaleToSquare(rotation_invariance_ ? rotateToZero(even) : even));
}

Path GeometricRecognizer::resample(const Path& points) {
  // 128 points have 127 gaps between them, so a path 254 long gets a point every 2 units.
  const double interval = pathLength(points) / (kPointCount - 1);
  Path result = {points.front()};
  Point2D here = points.front();
  double walked = 0;
  // next moves on only when a segment is used up, so one long segment can yield many points.
  // walked carries what is left of a short segment into the next one, which keeps the spacing even
  // around corners.
  for (size_t next = 1; next < points.size() && result.size() < kPointCount;) {
    const double way = getDistance(here, points[next]);
    if (way > 0 && walked + way >= interval) {
      here += (points[next] - here) * ((interval - walked) / way);
      result.push_back(here);
      walked = 0;
    } else {
      walked += way;
      here = points[next++];
    }
  }
  // Rounding may stop the walk just short of the last point. A path of no length stops at its first point, and is
  // filled out all the same: a template of fewer points would be measured by those alone, and so come nearer to
  // every stroke than any real shape.
  result.resize(kPointCount, points.back());
  return result;
}

Path GeometricRecognizer::rotateToZero(const Path& points) {
  // The turn brings the line from the first point to the centre onto the positive x axis, so the
  // result depends on which end the stroke was started from.
  const Point2D to_centre = centroid(points) - points.front();
  return rotateBy(points, -std::atan2(to_centre.y, to_centre.x));
}

Path GeometricRecognizer::rotateBy(Path points, double radians) {
  const Point2D centre = centroid(points);
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  for (Point2D& point : points) {
    const Point2D arm = point - centre;
    point = centre + Point2D{arm.x * cos - arm.y * sin, arm.x * sin + arm.y * cos};
  }
  return points;
}

Path GeometricRecognizer::scaleToSquare(Path points) {
  const Rectangle box = boundingBox(points);
  // Each axis has its own factor: a box of 100 x 50 gets 2.5 and 5. A perfectly upright or level
  // line has one side of 0, and the factor 0 flattens that axis instead of dividing by zero.
  // Scaling also shifts the box, so centring has to come afterwards.
  const glm::dvec2 factor{box.width > 0 ? kSquareSize / box.width : 0, box.height > 0 ? kSquareSize / box.height : 0};
  for (Point2D& point : points) point *= factor;
  return points;
}

Path GeometricRecognizer::translateToOrigin(Path points) {
  const glm::dvec2 centre = centroid(points);
  for (Point2D& point : points) point -= centre;
  return points;
}

Rectangle GeometricRecognizer::boundingBox(const Path& points) {
  // The box starts inside out, so that the first point sets all four bounds.
  glm::dvec2 low(std::numeric_limits<double>::max());
  glm::dvec2 high = -low;
  for (const glm::dvec2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Point2D GeometricRecognizer::centroid(const Path& points) {
  // The path must not be empty, or this divides zero by zero.
  return std::accumulate(points.begin(), points.end(), Point2D{0, 0}) / static_cast<double>(points.size());
}

double GeometricRecognizer::pathLength(const Path& points) {
  double length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += getDistance(points[i - 1], points[i]);
  return length;
}

double GeometricRecognizer::pathDistance(const Path& a, const Path& b) {
  double sum = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += getDistance(a[i], b[i]);
  return sum / static_cast<double>(a.size());
}

double GeometricRecognizer::getDistance(Point2D a, Point2D b) { return glm::length(a - b); }

double GeometricRecognizer::distanceAtAngle(const Path& points, const GestureTemplate& shape, double degrees) {
  return pathDistance(rotateBy(points, glm::radians(degrees)), shape.points);
}

// A golden-section search.
double GeometricRecognizer::distanceAtBestAngle(const Path& points, const GestureTemplate& shape) const {
  struct Probe {
    double angle;
    double distance;
  };
  const auto probe = [&](double near, double far) {
    // The angle lies nearer to the first argument: between -45 and 45 degrees the two probes start
    // at about -10.6 and 10.6.
    const double angle = kGoldenRatio * near + (1 - kGoldenRatio) * far;
    return Probe{angle, distanceAtAngle(points, shape, angle)};
  };
  // Without rotation both ends are 0, the loop is skipped and the stroke is measured as it was
  // drawn.
  double high = rotation_invariance_ ? kAngleRange : 0;
  double low = -high;
  Probe lower = probe(low, high);
  Probe upper = probe(high, low);
  while (high - low > kAnglePrecision) {
    // The golden ratio makes the surviving probe fall where the narrower range needs one, so a
    // round costs one new measurement. If -10.6 is the better, the range becomes -45 to 10.6 and
    // -10.6 is its upper probe. Eight rounds bring 90 degrees below 2.
    if (lower.distance < upper.distance) {
      high = upper.angle;
      upper = lower;
      lower = probe(low, high);
    } else {
      low = lower.angle;
      lower = upper;
      upper = probe(high, low);
    }
  }
  return std::min(lower.distance, upper.distance);
}

}  // namespace FingerRecognizer
