#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Classes/Implementary/Screen/Bound.h"
#include "Engine/Base/Callback.h"
#include "Engine/Base/Color.h"

namespace engine {
class ListView;
class ScrollView;
class Text;
class Widget;
}  // namespace engine

class StaticData;

// What the developer menu and the two editors share.

inline constexpr engine::Color kEditorOrange{255, 127, 0};
inline constexpr const char* kNotANumber = "MUST INPUT A NUMBER !!!";

// A list, and the hidden template of its items, which stands beside it in the layout.
struct EditorList {
  void Bind(const engine::Node* parent, std::string_view list_name, std::string_view template_name);
  // Colours a text of the item with that tag, if the list has one.
  void ColorItem(int tag, std::string_view text_name, engine::Color color) const;

  Bound<engine::ListView> view;
  Bound<engine::Widget> item;
};

void WhitenScrollBar(engine::ScrollView* view);
void SetTextColor(const engine::Node* parent, std::string_view name, engine::Color color);
// The label keeps its width and grows to as many lines as the text takes.
void SetWrappedText(engine::Text* label, const std::string& text);

// Goes back to the map, if the developer confirms it.
// `asker` names the caller in the assertion that a missing message box logs; without one, the line gives its place.
void AskToLeaveEditor(const char* asker = "");
void ShowEditorMessage(const std::string& text, engine::Callback on_ok = {});

// Writes the table's kept document and offers the file to the platform's share function. A save that fails is only
// logged: the file of an earlier one must not pass for it.
void SaveAndShareTable(const StaticData& table, const std::string& path);
// Offers one JSON object of texts.
void ShareFields(const std::vector<std::pair<std::string, std::string>>& fields);
