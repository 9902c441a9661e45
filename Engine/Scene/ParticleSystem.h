#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace engine {

struct ParticleRecipe;

// What live particles do when their emitter moves.
enum class EParticleMotion : int {
  kFree,      // stay where they are on the screen
  kRelative,  // stay where they are in the emitter's parent, and so move with that
  kGrouped,   // move with the emitter
};

// Emits particles from its position, as a particle file describes (docs/particles.md). It starts by itself.
class ParticleSystem : public Node {
 public:
  // Null (logged) when the file is missing or malformed.
  static ParticleSystem* Create(const std::string& path);

  // Drops the live particles and emits from the beginning.
  void Restart();
  // Emits no more; the live particles run out.
  void Stop() { emitting_ = false; }
  int particle_count() const { return static_cast<int>(particles_.size()); }

  EParticleMotion motion() const { return motion_; }
  void set_motion(EParticleMotion motion) { motion_ = motion; }
  // Whether the node leaves its parent once the last particle is gone.
  void set_remove_when_finished(bool remove) { remove_when_finished_ = remove; }

 protected:
  void Update(float dt) override;
  void Draw(Renderer& renderer, const DrawState& state) override;
  Node* CloneSelf() const override;

 private:
  struct Particle {
    Vec2 birthplace, offset, velocity;
    float age, life, start_size, end_size, rotation, spin;
    int look;
  };

  static ParticleSystem* Create(std::shared_ptr<const ParticleRecipe> recipe);
  void Emit();

  std::shared_ptr<const ParticleRecipe> recipe_;
  std::vector<Particle> particles_;
  EParticleMotion motion_ = EParticleMotion::kFree;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool remove_when_finished_ = false;
};

}  // namespace engine
