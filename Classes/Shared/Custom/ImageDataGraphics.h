#pragma once

#include <string>
#include <vector>

#include "Classes/Shared/Custom/ImageDataSprite.h"

// A picture to colour by tapping: a tap fills the region around it, as far as the opaque outlines of the untouched
// picture, whatever was filled before, and keeps the outlines' soft edges.
class ImageDataGraphics : public engine::Node {
 public:
  // `savedPath` is an earlier SaveGraphics to go on from; it may be missing. A `path` that does not load is logged
  // and leaves a picture that fills nothing.
  static ImageDataGraphics* Create(const std::string& path, const std::string& savedPath = {});

  // True when the tapped pixel had not been coloured yet.
  bool FillColor(engine::Vec2 world_point, engine::Color color);
  // Leaves the texture as it is, and the working copy marked.
  void FillAreaColor(int x, int y, engine::Color color);
  void RefreshDst(int x, int y, engine::Color over, engine::Color color);

  // Whether the pixel can be filled: in the working copy, and in the picture that shows.
  bool IsInArea(int x, int y, engine::Color& color) const;
  bool IsInArea(int x, int y) const;
  bool IsInDstArea(int x, int y, engine::Color& color) const;
  bool IsInDstArea(int x, int y) const;

  void ResetFlag();
  void CleanGraphics();
  bool SaveGraphics(const std::string& path) const { return dst_ && dst_->SaveImage(path); }

  ImageDataSprite* dst_sprite() const { return dst_; }
  // The untouched picture, and the copy that marks the pixels one fill has reached.
  ImageDataSprite* origin_sprite() const { return origin_sprite_; }
  ImageDataSprite* flag_sprite() const { return flag_sprite_; }

 private:
  struct Point {
    int x;
    int y;
  };

  ImageDataGraphics() = default;
  bool Init(const std::string& path, const std::string& savedPath);

  engine::RefPtr<ImageDataSprite> dst_;
  engine::RefPtr<ImageDataSprite> origin_sprite_;
  engine::RefPtr<ImageDataSprite> flag_sprite_;
};
