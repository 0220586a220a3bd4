/*
 * Lays out the chat windows for one of four presets. CallChatWindow drives it: it reads the
 * preset, places both output windows on the same rectangle, moves the system chat above the chat,
 * then sets up the buttons and passes the filter choice on to the scripts. Each step looks its
 * windows up by name and the run ends at the first one missing, so earlier steps stay in effect.
 */
#include "client/uiscript/UIChatWindowGlobals.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// Where each preset puts the chat in the 1024 x 768 layout.
constexpr UIRect kChatPresets[] = {{0, 669, 384, 120}, {53, 695, 609, 120}, {12, 715, 685, 83}, {0, 716, 384, 120}};

void DisableControl(XUI::CXUI_Wnd* control, bool disabled) {
  // The cast gives null for a missing control as well as for one that is no button, so callers
  // need not check.
  if (auto* button = dynamic_cast<XUI::CXUI_Button*>(control)) button->VDisable(disabled);
}

void Show(XUI::CXUI_Wnd* control, bool shown) {
  if (control != nullptr) control->VVisible(shown);
}

// The preset's place on this screen: over the extension bar for the
// default preset, centred for the wide ones.
POINT2 ChatPlace(int32_t preset) {
  // The preset indexes the table unchecked; the caller has to keep it within 0 to 3.
  const UIRect& rect = kChatPresets[preset];
  const POINT2 screen = XUI::Globals().screenSize;
  if (preset == 0) {
    if (XUI::CXUI_Wnd* extension = XUI::CXUI_Manager::Instance().FindOpen(L"QuickInvEx")) {
      // The extra screen height is added whole, which keeps the distance to the bottom edge. At
      // 1080 lines with an extension bar 60 high: 669 + 1080 - 768 - 60 = 921.
      return POINT2(rect.x, rect.y + screen.y - 768 - extension->Height());
    }
  }
  // Half of the extra size on each axis keeps the place relative to the screen centre. At 1920 x
  // 1080 preset 1 lands at 53 + 448 = 501 and 695 + 156 = 851.
  if (preset == 1 || preset == 2) return POINT2(rect.x + (screen.x - 1024) / 2, rect.y + (screen.y - 768) / 2);
  return POINT2(rect.x, rect.y + screen.y - 768);
}

void PlaceChatWindows(int32_t preset, const POINT2& place) {
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* chat = manager.FindActive(L"ChatOut");
  XUI::CXUI_Wnd* system = manager.FindActive(L"SysChatOut");
  if (chat == nullptr || system == nullptr) return;
  chat->SetCanDrag(preset == 0);
  // Saved before the windows move below, so the positions are those they had until now. While the
  // cash shop frame is active they are not saved.
  if (preset != 0 && manager.FindActive(L"FRM_CASH_SHOP") == nullptr) {
    UIScriptServices().SaveChatPositions(chat->Location(), system->Location());
  }
  const POINT2 size(kChatPresets[preset].width, kChatPresets[preset].height);
  // Sized first: a window is kept on the screen with the size it has.
  for (XUI::CXUI_Wnd* window : {chat, system}) {
    window->VSetSize(size, true);
    window->VSetLocation(place, true);
  }
}

// The first switched-on filter button names the filter; chat without one.
int32_t ChosenFilter(XUI::CXUI_Wnd* background) {
  // The filter number is the button's place in this list plus one, so the order matters: the guild
  // button gives 2.
  const wchar_t* const buttons[] = {L"BTN_CHATFILTER_CHAT", L"BTN_CHATFILTER_GUILD", L"BTN_CHATFILTER_PARTY",
                                    L"BTN_CHATFILTER_TRADE"};
  for (int32_t i = 0; i < 4; ++i) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(background->GetControl(buttons[i]));
    if (button != nullptr && button->GetCheckState()) return i + 1;
  }
  return 1;
}

// The chat background's controls for the preset; false when one of them
// is missing.
bool SetUpChatBackground(XUI::CXUI_Wnd* background, int32_t preset) {
  XUI::CXUI_Wnd* frame = background->GetControl(L"SFRM_CHATOUT_BG");
  XUI::CXUI_Wnd* option = background->GetControl(L"BTN_FILTER_OPTION");
  XUI::CXUI_Wnd* emoticon = background->GetControl(L"BTN_EMOTICON");
  XUI::CXUI_Wnd* emotion = background->GetControl(L"BTN_EMOTION");
  // Checked before anything is changed, so an incomplete background is left as it was.
  if (frame == nullptr || option == nullptr || emoticon == nullptr || emotion == nullptr) return false;
  for (XUI::CXUI_Wnd* button : {option, emoticon, emotion}) DisableControl(button, preset != 0);
  // The filter is taken from the buttons before the trade button is hidden for preset 1.
  UIScriptServices().SetChatFilter(ChosenFilter(background));
  Show(background->GetControl(L"BTN_CHATFILTER_TRADE"), preset != 1);
  if (XUI::CXUI_Wnd* colours = background->GetControl(L"FRM_COLOR_BG")) {
    Show(colours->GetControl(L"IMG_BTN_BG3"), preset != 1);
  }
  return true;
}

}  // namespace

namespace UIChatWindowGlobals {

void Register(lua_State* L) { lua_tinker::def(L, "CallChatWindow", &CallChatWindow); }

// Unlike ChatPlace this accepts any number, and the rectangle is not adjusted to the screen.
UIRect ChatPresetRect(int32_t preset) { return kChatPresets[preset >= 0 && preset <= 3 ? preset : 0]; }

void CallChatWindow(int32_t mode) {
  QdUIScriptServices& services = UIScriptServices();
  if (services.NativeChatWindowExists()) return;
  // Called before the preset is read, so a change made by the script counts in this run.
  CallScript("ChatSetPreset", 1);
  const int32_t preset = services.ChatPreset();
  // Needed before the preset is used as an index into the table.
  if (preset < 0 || preset > 3) return;
  PlaceChatWindows(preset, ChatPlace(preset));
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* chat = manager.FindActive(L"ChatOut");
  if (chat == nullptr) return;
  if (preset == 0) {
    // The size is read before the script that changes it runs; the other presets keep their table
    // size.
    services.ReadChatOutSize();
    CallScript("ChangeChatOutSize", 0);
  }
  XUI::CXUI_Wnd* system = manager.FindActive(L"SysChatOut");
  if (system == nullptr) return;
  // Comes after the resizing, since it uses the chat's current place and the system chat's current
  // height: a chat at y 921 and a height of 120 give 801.
  services.PlaceSysChat(POINT2(chat->Location().x, chat->Location().y - system->Height()));
  XUI::CXUI_Wnd* bar = manager.FindActive(L"ChatBar");
  if (bar == nullptr) return;
  DisableControl(bar->GetControl(L"BTN_TELL_TYPE"), preset == 1 || preset == 2);
  XUI::CXUI_Wnd* background = chat->GetControl(L"CHAT_BG");
  // The filter script runs only once the background has all its required controls.
  if (background == nullptr || !SetUpChatBackground(background, preset)) return;
  CallScript("ChatMode_FilterSet", lwUIWnd(background), mode);
}

}  // namespace UIChatWindowGlobals
