#include <GLES2/gl2.h>

#include "Classes/Shared/Tools/ShaderCollection.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/Bone.h"
#include "Engine/Render/Device.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/UI/Widget.h"
#include "Tests/Engine/StageTest.h"
#include "Tests/Support/GameTest.h"

using namespace engine;

namespace {

class ShaderCollectionTest : public StageTest {
 protected:
  ShaderCollectionTest() {
    Show(R"({"Panel_back": {"color": "#FFFFFF"}, "Panel_bare": {}, "Text_a": {},
             "Image_a": {"pic": "puppet/calm", "size": 100}, "Image_b": {"pic": "paint/line_art", "at": [0, 70]}})");
  }

  ShaderCollection& shaders_ = ShaderCollection::SharedShaderCollection();
  LogWatch log_;
};

TEST_F(ShaderCollectionTest, EachEffectChangesThePictureUntilItIsTakenOff) {
  Node* image = &Get("Image_a");
  shaders_.SetGreyShader(image);
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color{150, 150, 150}));
  shaders_.SetShadowShader(image);
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color{128, 128, 128}));
  shaders_.SetSepiaShader(image);
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color{180, 150, 112}));
  shaders_.SetBrightnessShader(image);
  EXPECT_GT(ColorAt(75, 125).r, 10);
  shaders_.SetLensFlareShader(image);
  EXPECT_GT(ColorAt(75, 125).r, 10);
  shaders_.SetNoisyShader(image);
  EXPECT_FALSE(ColorAt(60, 100) == ColorAt(100, 100) && ColorAt(100, 100) == ColorAt(140, 90));
  shaders_.SetSpriteShader(image);
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color::kGreen));
  EXPECT_EQ(log_.TakeComplaints(), "");
}

// Stands in for the hardware while it lives: notes each program it is asked to build, and whether the node already
// draws with that program when the driver's error is read.
class CheckRecorder : public Device {
 public:
  explicit CheckRecorder(const Node& node) : node_(node) { Device::set_current(this); }
  ~CheckRecorder() override { Device::set_current(nullptr); }

  void Prepare(const Material& material) override {
    built_ = &material;
    steps.push_back("build");
  }
  unsigned TakeError() override {
    steps.push_back(built_ && node_.material() == built_ ? "read, set" : "read");
    return 0;
  }

  std::vector<std::string> steps;

 private:
  const Node& node_;
  const Material* built_ = nullptr;
};

// Every program is built at once, so that a check can see it fail; grey and shadow are checked once the node draws
// with them, the other effects as soon as their program is built.
TEST(ShaderCheckTest, EachEffectAsksTheDriverAtItsOwnStep) {
  UseTestResources();
  RefPtr<Sprite> sprite = Sprite::Create("paint/sheet.png");
  ShaderCollection& shaders = ShaderCollection::SharedShaderCollection();
  {
    CheckRecorder device(*sprite);
    shaders.SetGreyShader(sprite.get());
    EXPECT_THAT(device.steps, testing::ElementsAre("build", "read, set"));
    device.steps.clear();
    shaders.SetSepiaShader(sprite.get());
    shaders.SetBlurShader(sprite.get(), 1, 2);
    EXPECT_THAT(device.steps, testing::ElementsAre("build", "read", "build", "read"));
  }
  sprite.reset();
  DrainAutoreleasePool();
}

TEST_F(ShaderCollectionTest, BlurAndBloomSpreadALineAndOnlyTakeSprites) {
  EXPECT_EQ(ColorAt(100, 173).r, 255);
  shaders_.SetBlurShader(&Get("Image_b"), 6, 6);
  EXPECT_LT(ColorAt(100, 173).r, 245);
  shaders_.SetBloomShader(&Get("Image_b"));
  EXPECT_LT(ColorAt(100, 173).r, 245);

  shaders_.SetBlurShader(&Get("Text_a"), 6, 6);
  EXPECT_EQ(Get("Text_a").material(), nullptr);
  EXPECT_EQ(shaders_.GetRealShaderNode(&Get("Panel_bare")), nullptr);
  EXPECT_EQ(log_.TakeComplaints(), "");
}

// A bone's effect goes on what it shows at the moment, an emitter as well as a picture.
TEST_F(ShaderCollectionTest, ABoneGivesWhatItShows) {
  Armature* puffer = Armature::Create("puffer.json");
  scene().AddChild(puffer);
  Bone& bone = *puffer->FindBone("puff");
  for (const char* clip : {"puff", "dot"}) {
    ASSERT_TRUE(puffer->Play(clip));
    Step(6);
    ASSERT_NE(bone.display_node(), nullptr) << clip;
    EXPECT_EQ(shaders_.GetRealShaderNode(&bone), bone.display_node()) << clip;
  }
  EXPECT_EQ(log_.TakeComplaints(), "");
}

TEST_F(ShaderCollectionTest, TheOutlineFollowsTheEdgeAndBlinksOnlyWhenAsked) {
  for (const bool blink : {false, true}) {
    shaders_.SetOutLineShader(&Get("Image_a"), Color::kRed, blink, 0.008f, 1.75f);
    const Color before = ColorAt(51, 100);
    Step(10);
    EXPECT_EQ(ColorAt(51, 100) != before, blink);
    EXPECT_TRUE(blink || before == Color::kRed);
    EXPECT_THAT(ColorAt(100, 100), LooksLike(Color::kGreen));
  }
}

TEST_F(ShaderCollectionTest, ADriverErrorIsLoggedAgainstTheEffectAndTheEffectStillGoesOn) {
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color::kGreen)) << "the driver is up";
  // Any call the driver refuses leaves its error pending for the next set-up to find.
  glEnable(0xFFFF);
  log_.Allow("OpenGL error");
  shaders_.SetGreyShader(&Get("Image_a"));
  EXPECT_TRUE(log_.Saw("OpenGL error 0x0500 in "));
  EXPECT_TRUE(log_.Saw(" SetGreyShader "));
  EXPECT_THAT(ColorAt(100, 100), LooksLike(Color{150, 150, 150}));

  shaders_.SetSepiaShader(&Get("Image_a"));
  EXPECT_FALSE(log_.Saw("SetSepiaShader")) << "the error was taken once";
}

}  // namespace
