#pragma once

#include <string>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Render/Bitmap.h"

namespace engine {

// A picture on the graphics device, with premultiplied alpha and its top row at v = 0.
// It is decoded and uploaded when it is first drawn, so a run that draws nothing pays for neither.
class Texture : public Ref {
 public:
  ~Texture() override;

  static Texture* Create(Bitmap bitmap);
  // Transparent, to be drawn into.
  static Texture* Create(int width, int height);
  // A stand-alone file, past the cache. Logs and gives null when it is missing or no picture.
  static Texture* Load(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Replaces all pixels, and the size with them.
  void Update(Bitmap bitmap);
  // Replaces the pixels under `patch`, whose top left corner goes to (x, y).
  void Update(int x, int y, Bitmap patch);
  // The device's name for the texture, uploading it first if need be.
  unsigned Upload();

 private:
  void Discard();

  std::string path_;
  Bitmap pending_;
  int width_ = 0;
  int height_ = 0;
  unsigned handle_ = 0;
  unsigned device_generation_ = 0;
};

}  // namespace engine
