#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Base/Ref.h"
#include "Engine/Render/Texture.h"

namespace engine {

// A GLSL ES 1.00 program with its own uniform values; a node draws through it in place of the default.
// Equal sources are compiled once. The engine supplies
//   attribute vec4 a_position (world space), vec4 a_color (premultiplied), vec2 a_texCoord;
//   uniform mat4 u_projection, sampler2D u_texture (premultiplied), float u_time (seconds).
// The standard vertex shader hands on `varying vec4 v_fragmentColor` and `varying vec2 v_texCoord`.
// Fragment shaders need no precision line. A program that does not build is logged and draws as the default does.
class Material : public Ref {
 public:
  // Logs and gives null when a file is missing.
  static Material* Load(const std::string& vertex_path, const std::string& fragment_path);
  // An empty vertex source means the standard one. `name` is for the log.
  static Material* Create(std::string vertex_source, std::string fragment_source, std::string name = "shader");
  // Draws without colour, as for something locked.
  static Material* Grey();

  void SetInt(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  void SetVec2(const std::string& name, Vec2 value);
  void SetVec3(const std::string& name, float x, float y, float z);
  void SetVec4(const std::string& name, float x, float y, float z, float w);
  void SetTexture(const std::string& name, Texture* texture);

  enum class EUniformType : int { kInt, kFloat, kVec2, kVec3, kVec4, kTexture };
  struct Uniform {
    std::string name;
    EUniformType type = EUniformType::kFloat;
    std::array<float, 4> value{};
    RefPtr<Texture> texture;
  };

  // The fragment shader's path for a loaded material.
  const std::string& name() const { return name_; }
  const std::string& vertex_source() const { return vertex_source_; }
  const std::string& fragment_source() const { return fragment_source_; }
  // Equal for materials with equal sources.
  std::size_t program_key() const { return program_key_; }
  const std::vector<Uniform>& uniforms() const { return uniforms_; }

 private:
  void Set(Uniform uniform);

  std::string name_;
  std::string vertex_source_;
  std::string fragment_source_;
  std::size_t program_key_ = 0;
  std::vector<Uniform> uniforms_;
};

}  // namespace engine
