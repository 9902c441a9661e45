/*
 * Gathers the sources and uniform values of a shader program without touching the graphics device.
 * Load reads both files and passes them to Create, which keeps them with a hash of the pair. The
 * setters wrap each value in a Uniform and go through Set, so a name has one value at a time.
 */
#include "Engine/Render/Material.h"

#include <algorithm>
#include <functional>

#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"

namespace engine {
namespace {

// The weights sum to 1, so white stays white, and with premultiplied input the grey cannot exceed
// the alpha.
constexpr char kGreyShader[] = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

}  // namespace

Material* Material::Load(const std::string& vertex_path, const std::string& fragment_path) {
  std::optional<std::string> vertex = Files::Shared().Read(vertex_path);
  std::optional<std::string> fragment = Files::Shared().Read(fragment_path);
  if (vertex && fragment) return Create(std::move(*vertex), std::move(*fragment), fragment_path);
  // When both files are missing, the vertex path is the one reported.
  LogError("{}: no such shader", vertex ? fragment_path : vertex_path);
  return nullptr;
}

Material* Material::Create(std::string vertex_source, std::string fragment_source, std::string name) {
  auto* material = Make<Material>();
  // The zero byte marks where one source ends; without it "ab" with "c" would hash the same text
  // as "a" with "bc".
  material->program_key_ = std::hash<std::string>()(vertex_source + '\0' + fragment_source);
  material->vertex_source_ = std::move(vertex_source);
  material->fragment_source_ = std::move(fragment_source);
  material->name_ = std::move(name);
  return material;
}

Material* Material::Grey() { return Create({}, kGreyShader, "the grey shader"); }

void Material::SetInt(const std::string& name, int value) {
  Set({name, EUniformType::kInt, {static_cast<float>(value)}});
}

void Material::SetFloat(const std::string& name, float value) { Set({name, EUniformType::kFloat, {value}}); }

void Material::SetVec2(const std::string& name, Vec2 value) { Set({name, EUniformType::kVec2, {value.x, value.y}}); }

void Material::SetVec3(const std::string& name, float x, float y, float z) {
  Set({name, EUniformType::kVec3, {x, y, z}});
}

void Material::SetVec4(const std::string& name, float x, float y, float z, float w) {
  Set({name, EUniformType::kVec4, {x, y, z, w}});
}

void Material::SetTexture(const std::string& name, Texture* texture) {
  Set({name, EUniformType::kTexture, {}, texture});
}

void Material::Set(Uniform uniform) {
  // A uniform that is set again is replaced, whatever its old type, and moves to the end of the
  // list.
  std::erase_if(uniforms_, [&](const Uniform& old) { return old.name == uniform.name; });
  uniforms_.push_back(std::move(uniform));
}

}  // namespace engine
