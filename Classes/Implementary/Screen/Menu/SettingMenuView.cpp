/*
 * Runs three sheets: settings, and the language and order-check sheets opened from it. BindPanels
 * finds the nodes and must come before everything else; Open attaches the handlers, and the
 * Refresh methods redraw the controls from the audio, platform and user state. EnterSheet opens
 * each sheet, and its caller fills it only if it did open. Changing language reloads the map,
 * while signing out or recovering a lost record restarts from the logo screen.
 */
#include "Classes/Implementary/Screen/Menu/SettingMenuView.h"

#include "Classes/Implementary/Auth/AuthManager.h"
#include "Classes/Implementary/Data/Dynamic/Profile/PlayerInfo.h"
#include "Classes/Implementary/GameAudio/GameAudioManager.h"
#include "Classes/Implementary/GameObject/Economy/EconomyManager.h"
#include "Classes/Implementary/GameRecord/GameRecordManager.h"
#include "Classes/Implementary/Screen/Map/HubSupport.h"
#include "Classes/Shared/Tools/Platform/PlatformInterface.h"
#include "Engine/Files/Files.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/CheckBox.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/TextField.h"

using namespace engine;
using namespace hub;

namespace {

// A row's tag is its language's code.
constexpr std::pair<std::string_view, int> kLanguageRows[] = {{"Panel_en", 0}, {"Panel_ch", 1}, {"Panel_hant", 19},
                                                              {"Panel_fr", 2}, {"Panel_it", 3}, {"Panel_de", 4},
                                                              {"Panel_ru", 7}, {"Panel_ja", 9}, {"Panel_ko", 8}};

// A switch's knob and the word on its track trade sides as it turns.
constexpr float kKnobOnX = 50;
constexpr float kKnobOffX = 160;
constexpr float kReverseOnX = 135;
constexpr float kReverseOffX = 72;

// Where the switches stand with the vibration switch, and without it.
struct SwitchPlace {
  std::string_view name;
  float x_with_vibration;
  float x_alone;
};
constexpr SwitchPlace kSwitchPlaces[] = {{"Image_sound", 185, 240}, {"Image_music", 380, 535}};
constexpr float kVibrationSwitchX = 575;
constexpr float kSwitchScaleWithVibration = 0.7f;
constexpr float kSwitchScaleAlone = 0.8f;

// The regional build's buttons close up into two rows.
constexpr float kRegionalUpperRowY = 450;
constexpr float kRegionalLowerRowY = 330;

constexpr float kOrderDialogY = 340;
// Clear of the on-screen keyboard.
constexpr float kOrderDialogTypingY = 450;

// The saved game has been replaced, and is read from the start.
void RestartGame() {
  // The login is reset before the logo screen starts loading.
  User().VisitorResetLogin();
  Screens().LoadingAndGoToScreen(EGameScreenID::kLogo, true);
}

}  // namespace

void SettingMenuView::InitView(Node* root) {
  VerifyRoot(root, "SettingMenuView");
  BindPanels(root);
}

void SettingMenuView::BindPanels(const Node* root) {
  // Each sheet is bound before its controls, because they are looked up under its board.
  setting_ = BindSheet(root, "Panel_setting");
  setting_dialog_.InitObj(setting_.bg, true);
  Bind(img_vibrate_, setting_.bg, "Image_vibrate");
  Bind(btn_language_, setting_.bg, "Button_language");
  Bind(btn_setting_facebook_, setting_.bg, "Button_facebook");
  Bind(btn_setting_login_logout_, setting_.bg, "Button_login_logout");
  langue_ = BindSheet(root, "Panel_langue");
  check_order_ = BindSheet(root, "Panel_check_order");
  Bind(list_langue_, langue_.bg, "ListView_langue")->set_scroll_bar_color(kScrollBarColor);
  // This tag is what a tap passes to SelectLangue and what RefreshLangueMenu compares with the
  // current language. A new row in the layout needs its entry in kLanguageRows.
  for (const auto& [name, code] : kLanguageRows) GetChild(list_langue_, name)->set_tag(code);
  Bind(field_email_, check_order_.bg, "TextField_email");
  Bind(btn_find_order_, check_order_.bg, "Button_find");
}

SettingMenuView::Sheet SettingMenuView::BindSheet(const Node* root, std::string_view name) {
  const auto panel = GetChild<Panel>(root, name);
  // The close button is a child of the board, so it moves with it, for instance when the order
  // dialog rises for typing.
  return {panel, GetChild<ImageView>(panel, "Image_bg"), GetChild<ImageView>(panel, "Image_bg/Image_close")};
}

void SettingMenuView::RefreshData() {
  hide_setting();
  hide_langue();
  hide_check_order();
  RefreshSettingMenu();
  // The mark is set here and not in RefreshSettingMenu, so opening the panel does not update it.
  GetChild(setting_.bg, "Button_version/Image_mark").SetVisible(HasUpdate());
}

// False wherever is_ch() holds, even with a newer version out; the mark and the version button
// both follow this.
bool SettingMenuView::HasUpdate() { return User().HasNewVersion() && !User().is_ch(); }

void SettingMenuView::Open() {
  BindSettings();
  BindOrderCheck();
  AddTouchListenerNormal(langue_.panel, [this] { ExitLangueMenu(); });
  AddTouchListener(langue_.close, [this] { ExitLangueMenu(); });
  // Each handler reads its row's tag at the moment of the tap, so one handler serves every
  // language.
  for (Widget* row : list_langue_->items())
    AddTouchListenerNormal(
        row, [this, row] { SelectLangue(row->tag()); }, false, kClickSound);
}

void SettingMenuView::BindSettings() {
  // A touch on the dimming panel closes the sheet just as its close button does.
  AddTouchListenerNormal(
      setting_.panel, [this] { ExitSettingMenu(); }, true, EAudioId::kNone);
  AddTouchListener(setting_.close, [this] { ExitSettingMenu(); });

  const auto on_switch = [this](std::string_view track, Callback toggle) {
    AddTouchListenerNormal(GetChild<Widget>(setting_.bg, track), std::move(toggle), false);
  };
  // The handlers below keep this reference after the call returns, so the manager has to outlive
  // them.
  GameAudioManager& audio = Common::SharedAudio();
  on_switch("Image_music", [this, &audio] {
    // Each switch flips the stored setting first and then redraws from it, so the knob shows what
    // the audio manager holds.
    audio.SetMusicOn(!audio.IsMusicOn());
    RefreshMusicBtn();
  });
  on_switch("Image_sound", [this, &audio] {
    audio.SetEffectOn(!audio.IsEffectOn());
    RefreshSoundBtn();
  });
  AddTouchListenerNormal(
      img_vibrate_,
      [this, &audio] {
        audio.SetVibrateOn(!audio.IsVibrateOn());
        RefreshVibrateBtn();
      },
      false);

  const auto on_click = [this](std::string_view button, Callback action) {
    AddClickListener(GetChild<Button>(setting_.bg, button), std::move(action));
  };
  // This button shares. Signing in and out belongs to btn_setting_login_logout_, whose handler
  // depends on the login state and is chosen in RefreshUsrLogin.
  AddClickListener(btn_setting_facebook_, [] { Common::SharedPlatform().ShareToFacebook(); });
  on_click("Button_feedback", [] { Common::SharedPlatform().ContactUs(User().GetFeedbackVersionInfo()); });
  on_click("Button_order", [this] { EnterOrderMenu(); });
  AddClickListener(btn_language_, [this] {
    // Checked at the tap as well, although ArrangeRegionalButtons hides the button in that build.
    if (!User().is_ch()) EnterLangueMenu();
  });
  on_click("Button_version", [] {
    // With an update the press goes to the platform and ends here; otherwise the player is told
    // that the version is the latest.
    if (HasUpdate()) return Common::SharedPlatform().Comment();
    Tell(EStringId::kLatestVersion, nullptr, nullptr, false, true, true, true, EStringId::kNone);
  });
}

void SettingMenuView::BindOrderCheck() {
  AddTouchListenerNormal(check_order_.panel, [this] { ExitOrderMenu(); });
  AddTouchListener(check_order_.close, [this] { ExitOrderMenu(); });
  AddClickListener(btn_find_order_, [this] { CheckOrder(); });
  field_email_->set_event_handler([this](TextField&, ETextFieldEvent event) {
    // Focus lifts the board from 340 to 450, and losing focus brings it back down.
    if (event == ETextFieldEvent::kFocused) check_order_.bg->set_position_y(kOrderDialogTypingY);
    if (event == ETextFieldEvent::kUnfocused) check_order_.bg->set_position_y(kOrderDialogY);
  });
}

// SignIn may have left its listener waiting. Without this, a late result could still lead to a
// restart after the view has closed.
void SettingMenuView::Close() { Common::SharedRecord().SetUserDatabaseCheckListener(nullptr); }

void SettingMenuView::RefreshTexts() {
  const LoadTimer timer("SettingMenuView::RefreshTexts");
  RefreshPanelTexts();
}

void SettingMenuView::RefreshPanelTexts() {
  using enum EStringId;
  SetCaptions(setting_.bg, {{"Image_title/Text_title", kSettings, false},
                            {"Button_language/Text_words", kLanguage},
                            {"Button_feedback/Text_words", kFeedback},
                            {"Button_order/Text_words", kCheckOrder},
                            {"Button_version/Text_words", kCheckVersion},
                            {"Button_facebook/Text_words", kShare}});
  SetText(langue_.bg, "Image_title", "Text_title", kLanguage);
  SetCaptions(check_order_.bg, {{"Image_title/Text_title", kCheckOrder},
                                {"Button_find/Text_words", kFindOrder},
                                {"Text_email", kEmailAddress},
                                {"Text_tips", kCheckOrderTips}});
  // The words on a switch depend on its state, so RefreshSwitch sets them and the caption table
  // above leaves them out.
  RefreshMusicBtn();
}

bool SettingMenuView::IsCurUIShow() { return is_show_setting() || is_show_langue(); }

bool SettingMenuView::CloseAllUI() {
  // Read before hiding, since the caller is told whether anything was open.
  const bool was_open = is_show_setting() || is_show_langue();
  hide_setting();
  hide_langue();
  return was_open;
}

bool SettingMenuView::OnBackKeyPressed() {
  // Settings comes last because the other two open over it. With the language sheet on top, the
  // first press closes that sheet, and a press after it has gone closes settings.
  for (const Sheet* sheet : {&langue_, &check_order_, &setting_}) {
    if (!sheet->panel.visible()) continue;
    sheet->close->Press();
    return true;
  }
  return false;
}

bool SettingMenuView::EnterSheet(const Sheet& sheet, const MenuInOptions& options, Node* dialog) {
  // When the menu is refused, the close button does not ease in and the caller skips its refresh.
  if (!MenuIn(sheet.panel, dialog ? dialog : sheet.bg.get(), options.done, options.sound, options.refuse_if_menu_open,
              options.close_others, options.after, options.hide_buttons))
    return false;
  EaseInClose(sheet.close);
  return true;
}

void SettingMenuView::EnterSettingMenu() {
  // The board is passed as setting_dialog_'s node, and ExitSettingMenu passes the same one, so
  // both scale the same node. Only this sheet asks to be refused while another menu is open; the
  // other two are opened from it.
  if (EnterSheet(setting_, {.refuse_if_menu_open = true, .hide_buttons = true}, setting_dialog_.node()))
    RefreshSettingMenu();
}

void SettingMenuView::EnterLangueMenu() {
  if (EnterSheet(langue_, {})) RefreshLangueMenu();
}

void SettingMenuView::EnterOrderMenu() {
  if (!EnterSheet(check_order_, {})) return;
  // The board may still stand at its typing height if the sheet was closed before the field lost
  // focus.
  check_order_.bg->set_position_y(kOrderDialogY);
  RefreshOrderMenu();
}

void SettingMenuView::ExitSettingMenu() {
  MenuOut(setting_.panel, setting_dialog_.node(), {}, kMenuOutSound, true, true);
}
void SettingMenuView::ExitLangueMenu() { MenuOut(langue_.panel, langue_.bg, {}, kMenuInSound); }

void SettingMenuView::ExitOrderMenu() { MenuOut(check_order_.panel, check_order_.bg, {}, kMenuInSound); }

// Runs on every RefreshData and every opening, so changes made elsewhere to the sound or the login
// show up. The regional step comes last and hides the login button that RefreshUsrLogin has just
// filled in.
void SettingMenuView::RefreshSettingMenu() {
  RefreshMusicBtn();
  RefreshSoundBtn();
  RefreshVibrateBtn();
  RefreshUsrLogin();
  ArrangeSwitches();
  if (User().is_ch()) ArrangeRegionalButtons();
}

void SettingMenuView::RefreshMusicBtn() { RefreshSwitch("Image_music", Common::SharedAudio().IsMusicOn()); }
void SettingMenuView::RefreshSoundBtn() { RefreshSwitch("Image_sound", Common::SharedAudio().IsEffectOn()); }
void SettingMenuView::RefreshVibrateBtn() { RefreshSwitch("Image_vibrate", Common::SharedAudio().IsVibrateOn()); }

// The knob names the present state, and the track the other one.
void SettingMenuView::RefreshSwitch(std::string_view name, bool on) {
  const auto track = GetChild(setting_.bg, name);
  const auto knob = GetChild<CheckBox>(track, "CheckBox_select");
  knob->set_selected(on);
  // On puts the knob at 50 with the word for on, and the track's word at 135 with the word for
  // off. Off puts them at 160 and 72 with the words exchanged, so the two stay on opposite sides.
  knob->set_position_x(on ? kKnobOnX : kKnobOffX);
  SetText(knob, "Text_words", on ? EStringId::kSwitchOn : EStringId::kSwitchOff);
  const auto reverse = GetChild<Text>(track, "Text_reverse");
  reverse->set_position_x(on ? kReverseOnX : kReverseOffX);
  SetText(reverse, on ? EStringId::kSwitchOff : EStringId::kSwitchOn);
}

void SettingMenuView::ArrangeSwitches() {
  // With vibration, three switches stand at 185, 380 and 575, which is 195 apart, at scale 0.7.
  // Without it, two stand at 240 and 535 at scale 0.8.
  const bool vibrates = Common::SharedPlatform().IsSupportVibrateAction();
  const auto place = [&](std::string_view name, float x) {
    const auto track = GetChild(setting_.bg, name);
    track->set_scale(vibrates ? kSwitchScaleWithVibration : kSwitchScaleAlone);
    track->set_position_x(x);
  };
  for (const SwitchPlace& switch_place : kSwitchPlaces)
    place(switch_place.name, vibrates ? switch_place.x_with_vibration : switch_place.x_alone);
  if (!vibrates) return hide_img_vibrate();
  place("Image_vibrate", kVibrationSwitchX);
  show_img_vibrate();
}

// The regional build has one language and no social network.
void SettingMenuView::ArrangeRegionalButtons() {
  hide_btn_language();
  hide_btn_setting_facebook();
  hide_btn_setting_login_logout();
  // Feedback takes the column of the hidden language button, beside the order button in the upper
  // row; the version button goes to the lower row. The positions are absolute, so running this
  // again changes nothing.
  GetChild(setting_.bg, "Button_feedback")->set_position(btn_language_->position_x(), kRegionalUpperRowY);
  GetChild(setting_.bg, "Button_order")->set_position_y(kRegionalUpperRowY);
  GetChild(setting_.bg, "Button_version")->set_position_y(kRegionalLowerRowY);
}

void SettingMenuView::RefreshUsrLogin() {
  const Bound<Button> button = btn_setting_login_logout_;
  // Both are needed: a Facebook login without a Firebase user id still shows the sign-in button.
  const bool signed_in = Common::SharedPlatform().IsFacebookLoggedin() && User().ExistFirebaseUserID();
  const std::string photo = User().GetPlayerInfo().GetFacebookPhotoPath();
  // The order matters: the picture is loaded only for a signed-in player whose photo file exists.
  // If any step fails, the photo's background is hidden.
  const bool has_photo =
      signed_in && Files::Shared().Exists(photo) && GetChild<ImageView>(button, "Image_icon")->LoadPicture(photo);
  GetChild(button, "Image_bg").SetVisible(has_photo);
  SetText(button, "Text_words", signed_in ? EStringId::kSignOut : EStringId::kSignIn, true);
  // Both choices are static methods, so the handler does not hold this view.
  AddClickListener(button, signed_in ? AskSignOut : SignIn);
}

void SettingMenuView::SignIn() {
  GameRecordManager& records = Common::SharedRecord();
  // Idle means that no database work was started or that it has finished; in any other state the
  // tap does nothing.
  const bool database_idle = records.is_database_state_null() || records.is_database_state_complete();
  if (!User().ExistFirebaseUserID() || User().is_posted_database() || !database_idle) return;
  Common::SharedAuth().FacebookLogin([&records](ELoginResultType result) {
    // Any other login result ends here without a message, and no listener is set.
    if (result != ELoginResultType::kAccountSuccess) return;
    records.SetUserDatabaseCheckListener([&records](EDatabaseCheckState state) {
      // Only found data leads on to the check of the result, which is handed RestartGame as its
      // callback; other states are ignored. Close removes this listener.
      if (state == EDatabaseCheckState::kDiscoverData) records.CheckDatabaseDiscoverResult({}, RestartGame);
    });
  });
}

void SettingMenuView::AskSignOut() {
  const auto sign_out = [] {
    // The game restarts only if the logout succeeded. Otherwise the player gets a message and
    // stays where they are.
    if (Common::SharedAuth().FacebookLogout()) return RestartGame();
    Tell(EStringId::kLoginFailed, nullptr, nullptr, false, true, true, true, EStringId::kNone);
  };
  Ask(EStringId::kSignOutQuestion, sign_out, nullptr, nullptr, true, false, false, EStringId::kNone, EStringId::kNone);
}

void SettingMenuView::RefreshLangueMenu() {
  for (const Widget* row : list_langue_->items()) {
    // Exactly the rows whose tag equals the current language code show the selection mark and the
    // flag.
    SetChildrenVisible(row, {"Image_select", "Image_flag"}, row->tag() == User().GetCurLangue());
  }
}

void SettingMenuView::SelectLangue(int language_code) {
  // The current language is ruled out first, so ChangeLangue is not called for it. If ChangeLangue
  // refuses the code, nothing is reloaded.
  if (language_code == User().GetCurLangue() || !User().ChangeLangue(language_code)) return;
  RefreshLangueMenu();
  // This also stops the HUD's countdowns.
  Screen().StopAllUI();
  // The fonts and layout load times are reset before the load begins, so the map is built again
  // without them.
  Font::Shared().Clear();
  Views().ResetLayoutsLoadSec();
  Screens().LoadingAndGoToScreen(EGameScreenID::kGameMap, true);
}

void SettingMenuView::RefreshOrderMenu() {
  // An earlier check may have left the controls off when the sheet was last used.
  EnableOrderControls(true);
  const std::string email = User().ReadUserEmail();
  field_email_->set_text(email.empty() ? "xxxx" : email);
}

void SettingMenuView::EnableOrderControls(bool enable) {
  field_email_->set_enabled(enable);
  // The back key presses this same close button when the sheet is on top.
  check_order_.close->set_enabled(enable);
  btn_find_order_->set_enabled(enable);
}

// Support files lost orders, gifts and lost progress under the player's address.
void SettingMenuView::CheckOrder() {
  // Saved before the checks, so the address is kept for the next opening whatever they find.
  User().SaveUserEmail(field_email_->text());
  // Handed to whichever check takes up the request, to turn the controls on again once it has
  // delivered.
  const Callback delivered = Guard([this] { EnableOrderControls(true); });
  // The gift check runs only if there was no lost order, and the search for a lost record only if
  // both returned false. The controls stay off while a delivery is under way.
  if (Economy().CheckLostOrder(delivered) || Economy().CheckRedeemGift(delivered)) return EnableOrderControls(false);

  if (!User().CheckLostRecord(true, false)) {
    return Tell(EStringId::kNoOrderFound, nullptr, nullptr, true, true, true, true, EStringId::kNone);
  }
  // The recovered record is written out and its upload requested before the restart, because the
  // restart reads the saved game afresh.
  Common::SharedRecord().WriteAllRecordCache(true, true);
  Common::SharedRecord().UploadAllRecord();
  RestartGame();
}
