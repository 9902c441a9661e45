#include <gtest/gtest.h>

#include <string>

#include "Engine/Files/JsonFile.h"

namespace engine {
namespace {

std::string Nested(int depth, char open, char close, const std::string& inside = "") {
  return std::string(depth, open) + inside + std::string(depth, close);
}

// A text nested far deeper than any walk could follow is refused with its reason, like any other text that is not
// JSON, and leaves the document as it was; at the limit itself, in place or not, it parses.
TEST(JsonFile, RefusesNestingBeyondTheLimitAndKeepsTheDocument) {
  rapidjson::Document json;
  ASSERT_FALSE(ParseJson(R"({"kept": 1})", json));
  for (const std::string& deep : {Nested(100000, '[', ']'), "{\"a\":" + Nested(kJsonDepthLimit, '[', ']') + "}",
                                  Nested(100000, '[', ']', "{\"a\":1}").substr(0, 50000)}) {
    const std::optional<JsonFault> fault = ParseJson(deep, json);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->reason, "nested deeper than 128 levels");
    EXPECT_LT(fault->offset, 200U);
    EXPECT_TRUE(json.IsObject() && json.HasMember("kept"));
  }

  std::string deepest = Nested(kJsonDepthLimit - 1, '[', ']', R"({"a":"b"})");
  ASSERT_FALSE(ParseJson(deepest, json));
  EXPECT_TRUE(json.IsArray());
  ASSERT_FALSE(ParseJsonInsitu(deepest.data(), json));
  const rapidjson::Value* inner = &json;
  while (inner->IsArray()) inner = &(*inner)[0];
  EXPECT_STREQ((*inner)["a"].GetString(), "b");

  std::string broken = R"({"a": [1, 2})";
  const std::optional<JsonFault> fault = ParseJsonInsitu(broken.data(), json);
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->reason, "Missing a comma or ']' after an array element.");
  EXPECT_EQ(fault->offset, 11U);
}

}  // namespace
}  // namespace engine
