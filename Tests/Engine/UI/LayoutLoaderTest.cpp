/*
 * Builds nodes and timelines from small JSON layouts and checks places, sizes, texts and log
 * complaints. Show puts a layout on the 1280 by 720 stage and returns its root, and Get then finds
 * nodes by name. The last test loads a layout from a file instead and saves a picture of it.
 */
#include <filesystem>

#include "Engine/Animation/Timeline.h"
#include "Engine/Files/Files.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Driver/LogWatch.h"
#include "Tests/Engine/StageTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class LayoutLoaderTest : public StageTest {
 protected:
  LayoutLoaderTest() : StageTest(1280, 720) {}
};

TEST_F(LayoutLoaderTest, NodesArePlacedFromCentresEdgesAndSharesAndFollowTheRoot) {
  Node& root = Show(R"({"a": {"at": [10, -20]}, "b": {"at": ["r-40", "b+30"]}, "c": {"xy": [5, "25%+8"]},
                        "Panel_d": {"size": ["100%-80", 50]}, "Panel_e": {}})");
  // Plain numbers in "at" count from the parent's centre: (640, 360) plus (10, -20) is (650, 340).
  // A share is taken of the parent's size: 25% of 720 is 180, plus 8 is 188.
  EXPECT_EQ(Get("a").position(), Vec2(650, 340));
  EXPECT_EQ(Get("c").position(), Vec2(5, 188));
  EXPECT_EQ(Get("Panel_e").WorldBoundingBox(), Rect(0, 0, 1280, 720));
  // The layout's terms are worked out again for the new width of 960: "r-40" gives 920 and
  // "100%-80" gives 880.
  root.set_content_size({960, 720});
  root.ArrangeChildren();
  EXPECT_EQ(Get("b").position(), Vec2(920, 30));
  EXPECT_EQ(Get("Panel_d").content_size(), Size(880, 50));
}

TEST_F(LayoutLoaderTest, ARepeatMakesACentredGridOfNumberedSiblings) {
  Show(R"({"Text_n{n}": {"repeat": 4, "from": 0, "columns": 2, "step": [100, -50], "tag": "{n}", "text": "No. {n}",
                          "each": [{"font": 50}]}})");
  // Two columns 100 apart and two rows 50 apart are centred on (640, 360), so the first node lies
  // 50 to the left and 25 above.
  EXPECT_EQ(Get("Text_n0").position(), Vec2(590, 385));
  EXPECT_EQ(Get<Text>("Text_n0").font_size(), 50);
  EXPECT_EQ(Get("Text_n3").position(), Vec2(690, 335));
  EXPECT_EQ(Get("Text_n3").tag(), 3);
  EXPECT_EQ(Get<Text>("Text_n3").text(), "No. 3");
}

TEST_F(LayoutLoaderTest, ComponentsTakeParametersAndOverrides) {
  std::string language = "en";
  LayoutLoader::SetTextResolver([&](int id) { return language + std::to_string(id); });
  // The 7 given as $name is handed on as $title and ends as a text id, which the resolver turns
  // into "en7". A null removes the inherited node.
  Node& root = Show(R"({"styles": {"box": {"use": "dialog", "$title": "$name", "Text_gone": {}}},
    "Image_box": {"use": "box", "$name": 7, "Text_gone": null, "Image_close": {"name": "Button_close"},
                  "Image_title/Text_title": {"font": 30}, "Text_set": {"text": 8}}})");
  EXPECT_EQ(Get<Text>("Text_title").text(), "en7");
  EXPECT_EQ(Get<Text>("Text_title").font_size(), 30);
  EXPECT_EQ(Get<Button>("Button_close").picture_path(), "kit/close.png");
  EXPECT_FALSE(root.FindDescendant("Text_gone"));

  // Text set by code is no longer tied to its id, so a refresh must not overwrite it.
  Get<Text>("Text_set").set_text("by the game");
  language = "zh";
  LayoutLoader::RefreshTexts(root);
  EXPECT_EQ(Get<Text>("Text_title").text(), "zh7");
  EXPECT_EQ(Get<Text>("Text_set").text(), "by the game");
}

TEST_F(LayoutLoaderTest, FaultsAreLoggedAndNeverCrash) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"a\": }", "test.json:2"},
      {"[]", "not a JSON object"},
      {R"({"a": {"use": "nothing"}})", "no style"},
      {R"({"styles": {"s": {"use": "s"}}, "a": {"use": "s"}})", "uses itself"},
      {R"({"a": {"at": ["x+1", 0]}})", "\"at\""},
      {R"({"a": {"colour": "#FFFFFF"}})", "no property"},
      {R"({"Panel_a": {"color": 5}})", "\"color\""},
      {R"({"Image_a": {"pic": "nothing"}})", "nothing.png"},
      {R"({"a": {"particles": "nothing.json"}})", "nothing.json"},
  };
  for (const auto& [layout, complaint] : cases) {
    // A new watch each round keeps one layout's complaint from answering for the next.
    LogWatch log;
    LayoutLoader::LoadFromText(layout, "test.json");
    EXPECT_THAT(log.TakeComplaints(), HasSubstr(complaint)) << layout;
  }
}

TEST_F(LayoutLoaderTest, ATimelineComesFromTheTextAndIsEmptyWhenTheTextHasNone) {
  const RefPtr<Timeline> playing =
      LayoutLoader::LoadTimelineFromText(R"({"timeline": {"pop": {"frames": 4, "a.x": "0:0 4:10"}}})", "test.json");
  ASSERT_TRUE(playing);
  EXPECT_TRUE(playing->HasClip("pop"));
  // A layout without a timeline is no fault and gives an empty one; null is the answer to a wrong
  // type or broken JSON.
  const RefPtr<Timeline> still = LayoutLoader::LoadTimelineFromText(R"({"a": {}})", "test.json");
  ASSERT_TRUE(still);
  EXPECT_FALSE(still->HasClip("pop"));

  LogWatch log;
  EXPECT_FALSE(LayoutLoader::LoadTimelineFromText(R"({"timeline": 5})", "test.json"));
  EXPECT_FALSE(LayoutLoader::LoadTimelineFromText("{", "test.json"));
  EXPECT_THAT(log.TakeComplaints(), HasSubstr("test.json"));
}

TEST_F(LayoutLoaderTest, TheWholeKitDrawsInAFewCalls) {
  LogWatch log;
  scene().AddChild(LayoutLoader::Load("layouts/kit_gallery.json"));
  const std::filesystem::path shots = std::filesystem::path(Files::Shared().resource_root()) / "../../shots";
  std::filesystem::create_directories(shots);
  EXPECT_TRUE(stage_.Screenshot().Save(shots / "kit_gallery.png"));
  EXPECT_LE(stage_.draw_calls(), 8);
  EXPECT_EQ(log.TakeComplaints(), "");
}

}  // namespace
}  // namespace engine
