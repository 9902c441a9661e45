#include "Classes/Shared/Tools/ShaderCollection.h"

#include <source_location>
#include <string>

#include "Classes/Shared/Tools/SharedInstance.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Stage.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/Panel.h"

using namespace engine;

namespace {

SharedInstance<ShaderCollection> instance;

// When an effect asks the driver for its error: once its program is built, or once the node draws with it.
enum class ECheck { kAfterBuild, kAfterSet };

// Null when there is no node or no such shader.
Material* Apply(Node* real_node, const std::string& fragment_path, ECheck check = ECheck::kAfterBuild,
                std::source_location where = std::source_location::current()) {
  if (!real_node) return nullptr;
  Material* material = Material::Load("shaders/Sprite.vsh", fragment_path);
  // A program links at its first draw unless it is built now, and then no check here could see it fail.
  if (material) Device::Current().Prepare(*material);
  if (check == ECheck::kAfterBuild) CheckDeviceError(where);
  if (material) real_node->set_material(material);
  if (check == ECheck::kAfterSet) CheckDeviceError(where);
  return material;
}

// For the effects that step from pixel to pixel: `size_uniform` gets the size of the sprite's texture.
Material* ApplyToSprite(Node* real_node, const std::string& fragment_path, const std::string& size_uniform,
                        std::source_location where = std::source_location::current()) {
  auto* sprite = dynamic_cast<Sprite*>(real_node);
  if (!sprite || !sprite->texture()) return nullptr;
  Material* material = Apply(sprite, fragment_path, ECheck::kAfterBuild, where);
  if (material) material->SetVec2(size_uniform, sprite->texture()->size().vec());
  return material;
}

// The part of its texture that a sprite shows, as (left, top, width, height) in shares. Without it an outline would
// pick up the neighbours of a picture that lies in a sheet.
void SetFrame(Material& material, const Node& real_node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&real_node);
  if (!sprite || !sprite->texture()) return material.SetVec4("u_frame", 0, 0, 1, 1);
  const Vec2 corner = sprite->picture().region.origin / sprite->texture()->size().vec();
  const Vec2 extent = sprite->picture().size().vec() / sprite->texture()->size().vec();
  material.SetVec4("u_frame", corner.x, corner.y, extent.x, extent.y);
}

}  // namespace

ShaderCollection& ShaderCollection::SharedShaderCollection() { return instance.Get(); }

void ShaderCollection::PurgeShaderCollection() { instance.Purge(); }

Node* ShaderCollection::GetRealShaderNode(Node* node) {
  Verify(node);
  if (auto* image = dynamic_cast<ImageView*>(node)) return &image->sprite();
  if (auto* button = dynamic_cast<Button*>(node)) return &button->sprite();
  if (auto* panel = dynamic_cast<Panel*>(node)) return panel->background();
  if (auto* bone = dynamic_cast<Bone*>(node)) return bone->display_node();
  return node;
}

void ShaderCollection::SetGreyShader(Node* node) {
  Apply(GetRealShaderNode(node), "shaders/SpriteGrey.fsh", ECheck::kAfterSet);
}

void ShaderCollection::SetShadowShader(Node* node) {
  Apply(GetRealShaderNode(node), "shaders/SpriteShadow.fsh", ECheck::kAfterSet);
}

void ShaderCollection::SetBrightnessShader(Node* node) {
  Apply(GetRealShaderNode(node), "shaders/TextureMoveBrightness.fsh");
}

void ShaderCollection::SetSepiaShader(Node* node) { Apply(GetRealShaderNode(node), "shaders/SpriteSepia.fsh"); }

void ShaderCollection::SetOutLineShader(Node* node, Color color, bool blink, float radius, float threshold) {
  Node* real_node = GetRealShaderNode(node);
  Material* material = Apply(real_node, "shaders/SpriteOutLine.fsh");
  if (!material) return;
  material->SetVec3("u_outlineColor", color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
  material->SetFloat("u_radius", radius);
  material->SetFloat("u_threshold", threshold);
  // The shader counts as stored booleans do: 0 is true.
  material->SetInt("u_isBlink", blink ? 0 : 1);
  SetFrame(*material, *real_node);
}

void ShaderCollection::SetBlurShader(Node* node, float radius, float sample_count) {
  Material* material = ApplyToSprite(GetRealShaderNode(node), "shaders/SpriteBlur.fsh", "resolution");
  if (!material) return;
  material->SetFloat("blurRadius", radius);
  material->SetFloat("sampleNum", sample_count);
}

void ShaderCollection::SetNoisyShader(Node* node) {
  ApplyToSprite(GetRealShaderNode(node), "shaders/SpriteNoisy.fsh", "resolution");
}

void ShaderCollection::SetBloomShader(Node* node) {
  ApplyToSprite(GetRealShaderNode(node), "shaders/SpriteBloom.fsh", "resolution");
}

void ShaderCollection::SetLensFlareShader(Node* node) {
  Material* material = ApplyToSprite(GetRealShaderNode(node), "shaders/SpriteLensFlare.fsh", "textureResolution");
  if (material) material->SetVec2("resolution", Stage::Shared().design_size().vec());
}

void ShaderCollection::SetSpriteShader(Node* node) {
  if (Node* real_node = GetRealShaderNode(node)) {
    real_node->set_material(nullptr);
    CheckDeviceError();
  }
}
