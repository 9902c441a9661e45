#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "Classes/Shared/Custom/E_INPUT_KIND.h"

namespace FingerRecognizer {

// In the view's coordinates: y runs down. Unlike the vector it builds on, a point made with no coordinates is at the
// origin rather than wherever its memory stood.
struct Point2D : glm::dvec2 {
  constexpr Point2D() : glm::dvec2(0.0) {}
  constexpr Point2D(double x, double y) : glm::dvec2(x, y) {}
  // Sums, differences and products of points are points again.
  constexpr Point2D(const glm::dvec2& vector) : glm::dvec2(vector) {}  // NOLINT(google-explicit-constructor)
};
using Path = std::vector<Point2D>;

// An upright box, from its corner with the least coordinates.
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// The nearest stored shape, and how near it is.
struct RecognitionResult {
  E_INPUT_KIND kind;
  double score;  // 1 for a perfect match; it may fall below 0.
};

// A stored shape.
struct GestureTemplate {
  E_INPUT_KIND kind;
  Path points;  // Normalized.
};

// Names the stored shape that one stroke is nearest to, however far that is. Strokes are compared point by point
// after being resampled, stretched over one square and centred.
class GeometricRecognizer {
 public:
  static constexpr size_t kPointCount = 128;

  // While on, strokes are also turned to a common angle, and the best turn within 45 degrees counts.
  // Templates stay as they were when they were added.
  void setRotationInvariance(bool on) { rotation_invariance_ = on; }
  bool getRotationInvariance() const { return rotation_invariance_; }

  // The built-in shapes. Of equally near templates the earlier wins.
  void loadTemplates();
  // A single point, or one spot held, is kept as a shape at the centre; no points at all are no shape.
  void addTemplate(E_INPUT_KIND kind, const Path& points);
  RecognitionResult recognize(const Path& points) const;

  // The steps. They need a stroke that has some length.
  Path normalizePath(const Path& points) const;
  static Path resample(const Path& points);
  static Path rotateToZero(const Path& points);
  static Path rotateBy(Path points, double radians);
  static Path scaleToSquare(Path points);
  static Path translateToOrigin(Path points);
  static Rectangle boundingBox(const Path& points);
  static Point2D centroid(const Path& points);
  static double pathLength(const Path& points);
  static double pathDistance(const Path& a, const Path& b);
  static double getDistance(Point2D a, Point2D b);
  static double distanceAtAngle(const Path& points, const GestureTemplate& shape, double degrees);
  double distanceAtBestAngle(const Path& points, const GestureTemplate& shape) const;

 private:
  std::vector<GestureTemplate> templates_;
  bool rotation_invariance_ = false;
};

}  // namespace FingerRecognizer
