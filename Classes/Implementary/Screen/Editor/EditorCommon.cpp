/*
 * Shared helpers for the developer screens: they bind a list with its template, colour and size
 * texts, open message boxes, and pass files or text to the platform's share function. They keep no
 * state of their own. Both message functions get their box from MessageBox, and both sharing
 * functions end in Common::SharedPlatform.
 */
#include "Classes/Implementary/Screen/Editor/EditorCommon.h"

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Implementary/Data/Ids/EStringId.h"
#include "Classes/Implementary/Data/Static/StaticData.h"
#include "Classes/Implementary/Screen/Msgbox/MsgBoxView.h"
#include "Classes/Implementary/Screen/ScreenManager.h"
#include "Classes/Implementary/Screen/ViewManager.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Classes/Shared/Tools/Utils.h"
#include "Engine/Base/Log.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

// Verify reports a missing box under the asker's name, yet the null pointer is still returned, so
// callers test the result before use.
MsgBoxView* MessageBox(const char* asker = "") {
  MsgBoxView* box = ViewManager::SharedViewManager().GetMsgBoxView();
  Verify(box, asker);
  return box;
}

}  // namespace

void EditorList::Bind(const Node* parent, std::string_view list_name, std::string_view template_name) {
  WhitenScrollBar(ViewLogic::Bind(view, parent, list_name));
  ViewLogic::Bind(item, parent, template_name).Hide();
}

// Items are found by tag, so a row that is not in the list at the moment is passed over.
void EditorList::ColorItem(int tag, std::string_view text_name, Color color) const {
  if (const Node* found = view->GetChildByTag(tag)) SetTextColor(found, text_name, color);
}

void WhitenScrollBar(ScrollView* view) {
  if (view) view->set_scroll_bar_color(Color::kWhite);
}

void SetTextColor(const Node* parent, std::string_view name, Color color) {
  ViewLogic::GetChild<Text>(parent, name)->set_text_color(color);
}

void SetWrappedText(Text* label, const std::string& text) {
  if (!label) return;
  label->set_text(text);
  // The text has to be set first, because the line count is read from it. Three lines of height 20
  // give a label 61 high.
  label->set_content_size({label->width(), static_cast<float>(label->line_count()) * label->line_height() + 1});
}

void AskToLeaveEditor(const char* asker) {
  const auto leave = [] { ScreenManager::SharedSceneManager().LoadingAndGoToScreen(EGameScreenID::kGameMap, true); };
  if (MsgBoxView* box = MessageBox(asker))
    box->EnterMsgWithYN(EStringId::kBackToMap, leave, {}, {}, false, true, true, EStringId::kNone, EStringId::kNone);
}

void ShowEditorMessage(const std::string& text, Callback on_ok) {
  if (MsgBoxView* box = MessageBox()) box->EnterMsgWithOk(text, on_ok, {}, false, true, true, true, EStringId::kNone);
}

void SaveAndShareTable(const StaticData& table, const std::string& path) {
  // A save that wrote nothing shares nothing: the file at the path is an earlier save's, or none at all, and handing
  // it out would pass it off as the edits just made.
  if (table.SaveJson(path)) return Common::SharedPlatform().ShareFile(path);
  // A table without a document had nothing to write; with one, the failure lies in writing the
  // file.
  LogError("{} was not saved: {}", path, table.doc() ? "it cannot be written" : "restart with the editor's switch on");
}

// The pairs keep their order in the object, and the text that is shared is also logged.
void ShareFields(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::vector<std::string> members;
  for (const auto& [key, value] : fields) members.push_back(Utils::JsonStr(key, value));
  const std::string text = Utils::ToStringFromStringArray(members);
  Log("{}", text);
  Common::SharedPlatform().ShareTxt(text);
}
