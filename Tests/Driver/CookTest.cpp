#include <gtest/gtest.h>

#include <vector>

#include "Classes/Implementary/GameObject/KitchenTools.h"
#include "Classes/Implementary/GameObject/Level/GameLevel.h"
#include "Classes/Implementary/GameObject/MakingFood/GameMakingFood.h"
#include "Classes/Implementary/GameObject/MakingFood/MatchMakingFood.h"
#include "Tests/Driver/Cook.h"
#include "Tests/Driver/Driver.h"
#include "Tests/Support/KitchenFixture.h"

using namespace kitchen;

namespace {

using namespace grill;

constexpr int kTomato = 105;
// Bun, patty, cheese, lettuce and tomato.
constexpr int kDeluxeBurger = 108;

class CookTest : public KitchenFixture {
 protected:
  static std::vector<int> OnPlate(int index) {
    return Slot(kBoard, index)->match_making_food()->cur_match_base_food_ids();
  }
};

// An ingredient goes to the first plate that takes it. A plain burger waiting on the first plate takes the tomato
// that the order's plate further along lacks, and would make a burger that nobody ordered.
TEST_F(CookTest, ClearsASparePlateThatWouldTakeTheLastToppingOfTheOrderedOne) {
  Start({.orders = {{kDeluxeBurger}}});
  MakeBurger();
  MakeBurger();
  DoubleTap(Slot(kBoard, 0));
  TapSource(kCheese);
  TapSource(kLettuce);
  MakeBurger();
  ASSERT_EQ(OnPlate(0), (std::vector{kBun, kPatty}));
  ASSERT_EQ(OnPlate(1), (std::vector{kBun, kPatty, kCheese, kLettuce}));

  Cook cook;
  driver().PlayLevel(cook, 30);
  EXPECT_TRUE(Level().is_level_state_success());
}

}  // namespace
