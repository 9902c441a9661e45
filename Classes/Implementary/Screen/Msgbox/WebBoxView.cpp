#include "Classes/Implementary/Screen/Msgbox/WebBoxView.h"

#include <cmath>

#include "Classes/Implementary/Common/Common.h"
#include "Classes/Shared/Tools/ActionCollection.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/Files.h"
#include "Engine/UI/ImageView.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

using namespace engine;

namespace {

constexpr float kScreenShare = 0.85f;
constexpr float kSideMargins = 50;
constexpr float kFontSize = 20;

// The terms are kept in two files.
std::vector<std::string> FilesOf(const std::string& path) {
  if (path != "html/tarvolintermsofuse.txt") return {path};
  return {"html/tarvolintermsofuse_1.txt", "html/tarvolintermsofuse_2.txt"};
}

Text* CreatePage(const std::string& file, float width) {
  Text* page = Text::Create(Files::Shared().Read(file).value_or(""), kFontSize);
  page->set_text_color(Color::kBlack);
  page->set_anchor_point({0, 1});
  page->SetAlignment(EHAlign::kCenter, EVAlign::kTop);
  // The lines can be counted only once they are wrapped to the width.
  page->set_content_size({width, 0});
  page->set_content_size({width, std::ceil(static_cast<float>(page->line_count()) * page->line_height())});
  return page;
}

}  // namespace

void WebBoxView::InitView(Node* root) {
  VerifyRoot(root, "WebBoxView");
  Bind(panel_bg_, root, "Panel_bg");
  Bind(img_close_, panel_bg_, "Image_close");
  Bind(web_view_, panel_bg_, "WebView");
}

bool WebBoxView::OnBackKeyPressed() {
  if (!is_show_panel()) return false;
  Log("---coding--- WebBoxView::OnBackKeyPressed");
  img_close_->Press();
  return true;
}

void WebBoxView::EnterWebViewWithUrl(const std::string& path, bool closable, bool background_closes) {
  MenuIn(panel_bg_, web_view_);
  const Callback close = [this] { ExitMsg(); };
  ResetControl(img_close_);
  AddTouchListener(img_close_, closable ? close : Callback());
  AddTouchListenerNormal(panel_bg_, closable && background_closes ? close : Callback());
  Common::SharedActionCollection().UICloseBtnEaseIn(img_close_, ActionCollection::kDefaultDelay, true, false);

  web_view_->set_content_size(design_size() * kScreenShare);
  img_close_->set_position(web_view_->position() + web_view_->content_size().center() +
                           img_close_->content_size().center());
  FillTexts(path);
}

// Texts of an earlier call stay until the box has closed; the content is sized for the new ones only.
void WebBoxView::FillTexts(const std::string& path) {
  std::vector<Text*> pages;
  float height = 0;
  for (const std::string& file : FilesOf(path)) {
    pages.push_back(CreatePage(file, web_view_->width() - kSideMargins));
    web_view_->AddChild(pages.back());
    height += pages.back()->height();
  }
  web_view_->set_inner_size({web_view_->width(), height});

  float top = web_view_->inner_size().height;
  for (Text* page : pages) {
    page->set_position(kSideMargins / 2, top);
    top -= page->height();
  }
}

void WebBoxView::ExitMsg() {
  const Callback hidden = [this] {
    UnlockockBtns();
    web_view_->RemoveAllChildren();
  };
  // Locked even when the exit is refused: the box is still easing in then, and its entrance gives the image back.
  LockBtns();
  MenuOut(panel_bg_, web_view_, hidden, kMenuInSound);
}
