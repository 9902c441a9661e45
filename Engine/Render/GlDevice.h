#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Device.h"

namespace engine {

// The OpenGL ES 2 back end. It must not outlive the context that was current when it was made.
class GlDevice : public Device {
 public:
  GlDevice();

  unsigned CreateTexture(int width, int height, const Bitmap* pixels) override;
  void UpdateTexture(unsigned handle, int x, int y, const Bitmap& pixels) override;
  void DeleteTexture(unsigned handle) override;

  void SetTarget(const RenderTarget& target) override;
  void SetTime(float seconds) override { time_ = seconds; }
  void Clear(Color color) override;
  Bitmap ReadPixels(int width, int height) override;

  void SetScissor(std::optional<PixelRect> box) override;
  void WriteMask(int layer, bool inverted, float alpha_threshold) override;
  void UseMasks(int count) override;

  void DrawQuads(const Brush& brush, std::span<const Vertex> vertices) override;
  void Prepare(const Material& material) override { ProgramFor(&material); }
  void Finish() override;
  unsigned TakeError() override;

 private:
  struct Program {
    unsigned handle = 0;
    int projection = -1;
    int time = -1;
    // What this program was last given, so that a frame like the last sets no uniform again.
    unsigned projection_version = 0;
    float given_time = -1;
  };
  struct Framebuffer {
    unsigned handle = 0;
    unsigned stencil = 0;
  };

  static Program Link(const std::string& vertex_source, const std::string& fragment_source, const std::string& name);
  Program& ProgramFor(const Material* material);
  static void SetUniforms(const Program& program, const Material& material);
  unsigned FramebufferFor(Texture& texture);
  // These skip the call when the context holds the value already: the driver checks its whole state again after any
  // change, and a frame sets the same few every time.
  void UseProgram(Program& program);
  void BindTexture(unsigned handle);
  void SetBlend(Blend blend);
  void Enable(unsigned capability, bool& enabled, bool on);
  void SetColorMask(bool on);

  Program default_program_;
  Program mask_program_;
  std::unordered_map<std::size_t, Program> programs_;
  std::unordered_map<unsigned, Framebuffer> framebuffers_;
  std::vector<std::uint16_t> indices_;
  std::array<float, 16> projection_{};
  unsigned white_texture_ = 0;
  float time_ = 0;
  bool writing_mask_ = false;
  // What the context holds. The stage makes a new device with each context, so nothing else sets these.
  unsigned projection_version_ = 1;
  unsigned used_program_ = 0;
  unsigned bound_texture_ = 0;
  unsigned bound_framebuffer_ = ~0u;
  PixelRect viewport_{-1, -1, -1, -1};
  std::optional<Blend> blend_;
  bool scissor_test_ = false;
  bool stencil_test_ = false;
  bool color_mask_ = true;
};

}  // namespace engine
