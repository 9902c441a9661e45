#pragma once

#include <algorithm>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Implementary/Data/Static/ListCells.h"
#include "Classes/Implementary/GameObject/RuntimeInfo.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Node.h"

namespace engine {
class ImageView;
class Sprite;
}  // namespace engine

class BaseFoodInfo;
class GameContent;
class GameMenu;
class GameObject;
class GameScreen;
class MainFoodInfo;
class StaticRes;
enum class EChapterSubType : int;
enum class EConstantID : int;
enum class EResId : int;

// Short names for what the level and the kitchen reach for all the time.
namespace kitchen {

using ::Level;
inline BaseFoodCollection& Sources() { return RuntimeInfo::SharedBaseFoodCollection(); }
inline MachineCollection& Machines() { return RuntimeInfo::SharedMachineCollection(); }
inline MakingFoodCollection& Slots() { return RuntimeInfo::SharedMakingFoodCollection(); }
inline FoodMissionCollection& Orders() { return RuntimeInfo::SharedFoodMissionCollection(); }
using ::Boosters;
inline TutorManager& Tutors() { return RuntimeInfo::SharedTutorManager(); }
inline int EnteredLevelId() { return RuntimeInfo::SharedRuntimeInfo().cur_enter_level_id(); }
inline bool IsNormalPlaying() { return RuntimeInfo::SharedRuntimeInfo().IsNormalPlaying(); }
using ::Actions;

// Null while they are not on screen.
GameMenu* Hud();
GameContent* Content();
GameScreen* Screen();

// The player's records; both assert that there is one, under the caller's name and place.
MainFoodInfo* FindDish(int main_food_id, std::string_view name = {},
                       std::source_location where = std::source_location::current());
BaseFoodInfo* FindIngredient(int base_food_id, std::string_view name = {},
                             std::source_location where = std::source_location::current());
// The dish's ingredients in recipe order, without the empty positions.
std::vector<int> IngredientsOf(const MainFoodInfo& dish);
// The table's value, truncated.
float WholeConstant(EConstantID id);
void CountChapterWork(EChapterSubType type, int key, int amount = 1);

// The developer auto-play switches.
bool IsAutoMake();
bool IsAutoMatch();
bool IsAutoSubmit();

// Runs `step` after a delay, as an action of the current screen.
void Later(float seconds, const engine::Callback& step);
// Holds the actions that the node is running now. Unlike Node::Pause it is undone by starting a new action, which is
// how a tutorial can cook and serve in a paused kitchen.
void PauseActions(const engine::Node* node);
void ResumeActions(const engine::Node* node);

// A child that the layout may leave out.
template <typename T = engine::Node>
T* FindChild(const engine::Node* parent, std::string_view name) {
  return parent ? parent->GetChild<T>(name) : nullptr;
}
template <typename T = engine::Node>
T* FindSibling(const engine::Node* node, std::string_view name) {
  return node ? FindChild<T>(node->parent(), name) : nullptr;
}
inline std::string Numbered(std::string_view prefix, int number) {
  return std::string(prefix) + std::to_string(number);
}

// These three do nothing when a pointer is null.
void SetShown(engine::Node* node, bool shown);
void LoadPicture(engine::ImageView* image, const StaticRes* res);
// Tints a panel's background, so that a developer can see where it takes touches.
void ShowTouchArea(engine::Node* widget);
engine::Sprite* CreateSprite(EResId id);
// The mark that rises over whatever a booster or the auto-play has just worked.
void ShowAssistMark(const GameObject& object);
// The hop of a source or machine that the player has to use next; does nothing when the node is null.
void HopAsHint(engine::Node* node, float delay = 0);

inline constexpr engine::Color kPressedTint{190, 190, 190};

// For the collections. EntryAt asserts that the index lies in the list, with the given message, or by its place
// alone when the message is empty.
template <typename T>
T* EntryAt(const std::vector<engine::RefPtr<T>>& items, int index, std::string_view message,
           std::source_location where = std::source_location::current()) {
  return engine::Verify(index >= 0 && index < SizeOf(items), message, where) ? items[index].get() : nullptr;
}

// Asserts, by the caller's place, that no entry of the list is empty.
template <typename Pointer>
bool HasNoGaps(const std::vector<Pointer>& items, std::source_location where = std::source_location::current()) {
  return engine::Verify(std::ranges::none_of(items, [](const Pointer& item) { return item == nullptr; }), {}, where);
}

template <typename Pointer, typename Test>
auto FindItem(const std::vector<Pointer>& items, Test test) -> decltype(&*items.front()) {
  for (const auto& item : items) {
    if (std::invoke(test, *item)) return &*item;
  }
  return nullptr;
}

template <typename Pointer, typename Test>
int CountItems(const std::vector<Pointer>& items, Test test) {
  int count = 0;
  for (const auto& item : items) count += std::invoke(test, *item) ? 1 : 0;
  return count;
}

template <typename Pointer, typename Out, typename Test>
void AppendItems(const std::vector<Pointer>& items, std::vector<Out*>& out, Test test) {
  for (const auto& item : items) {
    if (std::invoke(test, *item)) out.push_back(&*item);
  }
}

// As ForEachItem, for a list that ought to hold no empty entry: each one found is asserted, with the message, and
// passed over.
template <typename Pointer, typename Operation>
int ForEachEntry(const std::vector<Pointer>& items, Operation operation, std::string_view message,
                 std::source_location where = std::source_location::current()) {
  for (const auto& item : items) {
    if (engine::Verify(item != nullptr, message, where)) std::invoke(operation, *item);
  }
  return SizeOf(items);
}

// Returns the number of items.
template <typename Pointer, typename Operation>
int ForEachItem(const std::vector<Pointer>& items, Operation operation) {
  for (const auto& item : items) std::invoke(operation, *item);
  return SizeOf(items);
}

// Gives every item its turn, also after one has acted.
template <typename Pointer, typename Operation>
bool AnyActs(const std::vector<Pointer>& items, Operation operation) {
  return CountItems(items, operation) > 0;
}

}  // namespace kitchen
