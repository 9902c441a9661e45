/*
 * Emits, moves and draws particles from a shared, constant recipe. Each Update ages and moves the
 * live particles, drops the expired ones and then emits what the rate has made due, so a new
 * particle is first drawn at age 0. Emit makes all random choices for a particle; Draw derives its
 * fade, size and place from its age and the motion mode.
 */
#include "Engine/Scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "Engine/Base/Random.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ParticleRecipe.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 500;
constexpr float kFadingShare = 1.0f / 3;

}  // namespace

ParticleSystem* ParticleSystem::Create(const std::string& path) { return Create(ParticleRecipe::Load(path)); }

ParticleSystem* ParticleSystem::Create(std::shared_ptr<const ParticleRecipe> recipe) {
  // Other methods use recipe_ unchecked, so no system is made without one.
  if (!recipe) return nullptr;
  auto* system = Make<ParticleSystem>();
  system->recipe_ = std::move(recipe);
  system->set_updates(true);
  return system;
}

void ParticleSystem::Restart() {
  particles_.clear();
  elapsed_ = 0;
  owed_ = 0;
  emitting_ = true;
}

void ParticleSystem::Emit() {
  const ParticleRecipe& recipe = *recipe_;
  const float angle = glm::radians(recipe.angle.Draw());
  const float size = recipe.size.Draw();
  const float spin = recipe.spin.Draw();
  // The birthplace is in world or parent coordinates depending on the motion, and Draw must undo
  // the same transform.
  particles_.push_back({.birthplace = motion_ == EParticleMotion::kFree ? WorldPosition() : position(),
                        .offset = recipe.area * Vec2{Random::Float(-0.5f, 0.5f), Random::Float(-0.5f, 0.5f)},
                        .velocity = Vec2(std::cos(angle), std::sin(angle)) * recipe.speed.Draw(),
                        .age = 0,
                        .life = recipe.life.Draw(),
                        .start_size = size,
                        .end_size = size * recipe.end_scale.Draw(),
                        .rotation = spin != 0 ? Random::Float(0, 360) : 0,
                        .spin = spin,
                        .look = Random::Next()});
}

void ParticleSystem::Update(float dt) {
  for (Particle& particle : particles_) {
    particle.age += dt;
    // The factor stops at 0 so that a long step cannot turn a particle round: drag 2 and dt 0.6
    // would give -0.2.
    particle.velocity = (particle.velocity + recipe_->gravity * dt) * std::max(0.0f, 1 - recipe_->drag * dt);
    particle.offset += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    // A negative duration never ends. The last step counts only the time left: with duration 1,
    // elapsed 0.9 and dt 0.2, it earns 0.1 seconds of particles.
    const bool ends = recipe_->duration >= 0 && elapsed_ + dt >= recipe_->duration;
    owed_ += recipe_->rate * (ends ? recipe_->duration - elapsed_ : dt);
    elapsed_ += dt;
    emitting_ = !ends;
    // What nobody sees need not be made.
    const size_t room = IsShown() ? kMostParticles - particles_.size() : 0;
    const float due = std::floor(std::max(owed_, 0.0f));
    // The fraction carries over: rate 20 at dt 0.016 owes 0.32 a step, so the fourth step emits
    // one and keeps 0.28. Whole particles without room are dropped, not saved up for a later
    // burst.
    owed_ -= due;
    for (size_t i = std::min(room, static_cast<size_t>(due)); i > 0; --i) Emit();
  }
  if (remove_when_finished_ && !emitting_ && particles_.empty()) RemoveFromParent();
}

void ParticleSystem::Draw(Renderer& renderer, const DrawState& state) {
  const Transform to_local = (motion_ == EParticleMotion::kFree ? state.transform : NodeToParent()).Inverse();
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const size_t look = particle.look;
    // One number picks both: with 2 pictures and 3 colours, look 5 gives picture 5 % 2 = 1 and
    // colour 5 / 2 % 3 = 2.
    const Picture& picture = recipe_->pictures[look % recipe_->pictures.size()];
    Color color = recipe_->colors[look / recipe_->pictures.size() % recipe_->colors.size()];
    // Full alpha until two thirds of the life, then a linear fade: at progress 5/6 half is left.
    color.a = static_cast<std::uint8_t>(color.a * std::clamp((1 - progress) / kFadingShare, 0.0f, 1.0f));

    const Vec2 source = motion_ == EParticleMotion::kGrouped ? Vec2(0) : to_local.Apply(particle.birthplace);
    // Sizes are widths, and the height follows in proportion: size 24 scales a picture 48 wide by
    // 0.5.
    const float scale = std::lerp(particle.start_size, particle.end_size, progress) / picture.size().width;
    renderer.DrawRect({picture.texture, material(), recipe_->additive ? kBlendAdditive : kBlendNormal},
                      state.transform * Transform::Compose(source + particle.offset, particle.rotation, Vec2(scale)),
                      {-picture.size().center(), picture.size()}, picture.region, Modulate(color, state.tint));
  }
}

// The copy shares the recipe but starts with no particles and no elapsed time; a stopped system
// gives a stopped copy.
Node* ParticleSystem::CloneSelf() const {
  ParticleSystem* copy = Create(recipe_);
  copy->motion_ = motion_;
  copy->emitting_ = emitting_;
  return copy;
}

}  // namespace engine
