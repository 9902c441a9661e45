#pragma once

#include <optional>
#include <source_location>
#include <span>

#include "Engine/Base/Geometry.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Blend.h"

namespace engine {

class Material;
class Texture;

// One corner of a quad: its place in the target's world and its place on the texture, from 0 to 1.
struct Vertex {
  float x, y;
  float u, v;
  // Premultiplied.
  Color color;
};

// What a quad is drawn with. Quads with equal brushes can share a draw call.
struct Brush {
  // Null for a plain colour.
  Texture* texture = nullptr;
  Material* material = nullptr;
  Blend blend;
};

// Pixels of a target, from its lower left corner, as GL counts them.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Where drawing goes: `world` is mapped onto the viewport of a texture, or of the window if there is none.
struct RenderTarget {
  Texture* texture = nullptr;
  PixelRect viewport;
  Size world;
};

// The little that the renderer needs of the graphics hardware. This base class is the null back end.
class Device {
 public:
  virtual ~Device() = default;

  // The device that textures are on; the null one while no renderer has another.
  static Device& Current();
  static void set_current(Device* device);
  // Changes with the current device, so that a texture can tell that its handle is void.
  static unsigned generation();

  // The pixels are premultiplied; null leaves the texture transparent.
  virtual unsigned CreateTexture(int /*width*/, int /*height*/, const Bitmap* /*pixels*/) { return 0; }
  virtual void UpdateTexture(unsigned /*handle*/, int /*x*/, int /*y*/, const Bitmap& /*pixels*/) {}
  virtual void DeleteTexture(unsigned /*handle*/) {}

  virtual void SetTarget(const RenderTarget& /*target*/) {}
  virtual void SetTime(float /*seconds*/) {}
  virtual void Clear(Color /*color*/) {}
  // Bottom row first, as they are stored.
  virtual Bitmap ReadPixels(int width, int height) { return {width, height}; }

  virtual void SetScissor(std::optional<PixelRect> /*box*/) {}
  // Until the next UseMasks, drawing opens (or, inverted, closes) that layer of the mask instead of showing.
  virtual void WriteMask(int /*layer*/, bool /*inverted*/, float /*alpha_threshold*/) {}
  // Drawing shows only where the first `count` layers are all open.
  virtual void UseMasks(int /*count*/) {}

  // Builds the material's program now instead of at its first draw, so that a set-up can check it as it goes.
  virtual void Prepare(const Material& /*material*/) {}
  // Four vertices to a quad, going round it.
  virtual void DrawQuads(const Brush& /*brush*/, std::span<const Vertex> /*vertices*/) {}
  // Returns once the hardware has carried out everything asked of it so far.
  virtual void Finish() {}
  // The hardware's error code since the last call, and clears it; 0 when there was none.
  virtual unsigned TakeError() { return 0; }
};

// Logs the current device's pending error, if any, as "OpenGL error 0x.... in <file> <function> <line>", and clears
// it. Shader set-ups call it after each step, so that a driver's complaint is seen where it arose.
void CheckDeviceError(std::source_location where = std::source_location::current());

}  // namespace engine
