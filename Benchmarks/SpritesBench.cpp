// What the scene tree costs over the bare device: the same moving sprites are drawn as nodes and from one hand-filled
// buffer, in alternating rounds so that both meet the same machine.
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <glm/trigonometric.hpp>
#include <vector>

#include "Engine/Base/Random.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/Stage.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 32;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpRounds = 10;
constexpr int kRounds = 60;
constexpr int kFramesPerRound = 5;

// Of this thread only: the rasteriser has threads of its own.
thread_local long allocations = 0;

struct Mover {
  Vec2 home;
  float phase;

  Vec2 Position(float time) const { return home + 20.0f * Vec2(std::cos(time + phase), std::sin(time + phase)); }
  float Degrees(float time) const { return 90 * (time + phase); }
};

class Bench {
 public:
  Bench() : texture_(Texture::Create(Bitmap(kSide, kSide, {255, 160, 60, 200}))), vertices_(4 * kSprites) {
    Scene* scene = Scene::Create();
    for (int i = 0; i < kSprites; ++i) {
      movers_.push_back({{Random::Float(40, kWidth - 40), Random::Float(40, kHeight - 40)}, Random::Float(0, 7)});
      sprites_.push_back(Sprite::CreateWithTexture(texture_));
      scene->AddChild(sprites_.back());
    }
    Stage::Shared().ShowScene(scene);
  }

  void DrawNodes(float time) {
    for (int i = 0; i < kSprites; ++i) {
      sprites_[i]->set_position(movers_[i].Position(time));
      sprites_[i]->set_rotation(movers_[i].Degrees(time));
    }
    Stage::Shared().Step(Stage::Shared().frame_interval());
  }

  void DrawBuffer(float time) {
    Vertex* vertex = vertices_.data();
    for (const Mover& mover : movers_) {
      const Vec2 centre = mover.Position(time);
      const float angle = glm::radians(mover.Degrees(time));
      const Vec2 right = Vec2(std::cos(angle), -std::sin(angle)) * (kSide / 2.0f);
      const Vec2 up(-right.y, right.x);
      for (const Vec2 uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        const Vec2 corner = centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y);
        *vertex++ = {corner.x, corner.y, uv.x, uv.y, Color::kWhite};
      }
    }
    Device::Current().Clear(Color::kBlack);
    Device::Current().DrawQuads({texture_}, vertices_);
    Stage::Shared().window()->Present();
  }

 private:
  RefPtr<Texture> texture_;
  std::vector<Mover> movers_;
  std::vector<Sprite*> sprites_;
  std::vector<Vertex> vertices_;
};

// The processor time of this thread alone, which other work on a busy machine barely moves.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Times {
  std::vector<double> wall;
  std::vector<double> thread;
};

void TimeRound(Bench& bench, void (Bench::*draw)(float), Times& times) {
  for (int frame = 0; frame < kFramesPerRound; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    const double thread_start = ThreadMilliseconds();
    (bench.*draw)(static_cast<float>(times.wall.size()) / 60);
    glFinish();
    times.thread.push_back(ThreadMilliseconds() - thread_start);
    times.wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main() {
  Stage& stage = Stage::Shared();
  // The game's buffers, so that the frames cost what the game's do.
  Window::set_context_attributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
  stage.Open({.width = kWidth, .height = kHeight, .backend = EBackend::kOffscreen});
  if (!stage.window()->EnsureContext()) {
    fmt::print(stderr, "There is no OpenGL ES 2 context; install libegl-mesa0 and libgl1-mesa-dri.\n");
    return EXIT_FAILURE;
  }
  Random::Seed(1);
  Bench bench;
  Times nodes, buffer;
  // The first frames compile shaders and size the buffers.
  for (int round = 0; round < kWarmUpRounds; ++round) TimeRound(bench, &Bench::DrawNodes, nodes);
  nodes = {};
  for (Times* times : {&nodes, &buffer}) {
    times->wall.reserve(kRounds * kFramesPerRound);
    times->thread.reserve(kRounds * kFramesPerRound);
  }

  // The median round leaves out the odd one in which the graphics driver compiles a shader, and allocates for that.
  std::vector<double> allocations_per_frame;
  for (int round = 0; round < kRounds; ++round) {
    const long before = allocations;
    TimeRound(bench, &Bench::DrawNodes, nodes);
    allocations_per_frame.push_back(static_cast<double>(allocations - before) / kFramesPerRound);
    TimeRound(bench, &Bench::DrawBuffer, buffer);
  }
  fmt::print("sprites.frame {:.2f} ms\n", Median(nodes.wall));
  fmt::print("sprites.ratio {:.3f} times\n", Median(nodes.wall) / Median(buffer.wall));
  // What the tree adds to a frame: the figure to cut, which the ratio hides when the rasteriser is slow.
  fmt::print("sprites.overhead {:.3f} ms\n", Median(nodes.wall) - Median(buffer.wall));
  // The same in this thread's processor time, which holds still on a loaded machine where the others do not.
  fmt::print("sprites.overhead_cpu {:.3f} ms\n", Median(nodes.thread) - Median(buffer.thread));
  fmt::print("sprites.allocations {:g} per-frame\n", Median(allocations_per_frame));
}
