#pragma once

#include <array>
#include <cstdint>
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
  void Finish() override;
  unsigned TakeError() override;

 private:
  struct Program {
    unsigned handle = 0;
    int projection = -1;
    int time = -1;
  };
  struct Framebuffer {
    unsigned handle = 0;
    unsigned stencil = 0;
  };

  static Program Link(const std::string& vertex_source, const std::string& fragment_source, const std::string& name);
  const Program& ProgramFor(const Material* material);
  static void SetUniforms(const Program& program, const Material& material);
  unsigned FramebufferFor(Texture& texture);

  Program default_program_;
  Program mask_program_;
  std::unordered_map<std::size_t, Program> programs_;
  std::unordered_map<unsigned, Framebuffer> framebuffers_;
  std::vector<std::uint16_t> indices_;
  std::array<float, 16> projection_{};
  unsigned white_texture_ = 0;
  float time_ = 0;
  bool writing_mask_ = false;
};

}  // namespace engine
