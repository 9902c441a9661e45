/*
 * Checks how positions drawn for an editor canvas are carried to the size of the stage by each
 * horizontal fit, and how the service that does so is purged. The stage is opened before the
 * service works out its sizes.
 */
#include <gtest/gtest.h>

#include "Classes/Shared/Tools/FitResolution.h"
#include "Engine/Scene/Stage.h"

using namespace engine;
using enum FitResolution::FitType;

TEST(FitResolution, CarriesPositionsFromTheEditorCanvas) {
  Stage::Shared().Open({.width = 2880, .height = 1440, .backend = EBackend::kOffscreen});
  FitResolution& fit = FitResolution::SharedFitResolution();
  fit.InitResolutionInfo();
  EXPECT_EQ(fit.GetResolutionSize(), Size(1440, 720));

  Node* node = Make<Node>();
  // The values fit a canvas 1580 wide on a screen of 1440: right moves by the whole 140, center by
  // 70, left by none, and proportional gives 1500 * 1440 / 1580 = 1367.089.
  for (const auto& [type, x] :
       {std::pair{kRight, 1360.0f}, {kCenter, 1430}, {kProportional, 1367.089f}, {kLeft, 1500}}) {
    fit.FitNodeRelativeEditor(node, type, kTop, {1500, 700});
    EXPECT_NEAR(node->position_x(), x, 0.01);
    EXPECT_EQ(node->position_y(), 700);
  }

  fit.FitNodeRelativeEditorInWorld(node, kRight, kBottom);
  EXPECT_EQ(node->position_x(), 1500) << "no parent";
  Node* parent = Make<Node>();
  parent->set_position(100, 50);
  parent->AddChild(node);
  // The target is a world position, so the parent's offset is taken off and the node itself goes
  // to 1260, 650.
  fit.FitNodeRelativeEditorInWorld(node, kRight, kBottom, {1500, 700});
  EXPECT_EQ(node->WorldPosition(), Vec2(1360, 700));
  Stage::Shared().Close();
}

// The service is counted, but its purge deletes it whatever its count, and the next use begins afresh.
TEST(FitResolution, APurgeDeletesTheServiceEvenWhileItIsRetained) {
  FitResolution& purged = FitResolution::SharedFitResolution();
  // Changed so that a fresh service can be told from this one.
  purged.SetEditorResolution({800, 600});
  purged.Retain();
  const WeakPtr<FitResolution> watch = &purged;
  FitResolution::PurgeFitResolution();
  EXPECT_EQ(watch.get(), nullptr);
  EXPECT_EQ(FitResolution::SharedFitResolution().editor_resolution(), FitResolution::kEditorSize);
  FitResolution::PurgeFitResolution();
}
