#pragma once
// The guild settings window: who may apply to the guild (open or not, the
// lowest level, the classes, the fee and the advertising text) and whom it
// hires as mercenaries. The window edits copies of the guild's settings
// and sends them as guild commands 42 and 41; the stored ones change only
// when the server answers.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class GuildSettingWindow {
 public:
  static constexpr int32_t TAB_ENTRANCE = 0;
  static constexpr int32_t TAB_APPLICANTS = 1;
  static constexpr int32_t TAB_MERCENARY = 2;
  // Buttons of a settings frame.
  static constexpr int32_t BUTTON_OK = 0;
  static constexpr int32_t BUTTON_NO = 1;
  static constexpr int32_t BUTTON_LEVEL = 2;
  static constexpr int32_t BUTTON_ALL_CLASSES = 3;

  // With a guild, opens the window on the entrance settings.
  static void CallGuildSettingUI();
  // Shows the tab's frame and refreshes it, unless the tab is the one
  // selected.
  static void OnClickChangeGuildSettingTab(XUI::CXUI_Wnd* button, int32_t tab);
  static void RefreshGuildEntranceSettingTab();
  static void RefreshGuildMercenarySettingTab();
  static void OnClickGuildEntranceSetBtn(XUI::CXUI_Wnd* caller, int32_t button);
  static void OnClickMercenarySetBtn(XUI::CXUI_Wnd* caller, int32_t button);
  // Sends the entrance settings when they changed, and closes the window;
  // no class chosen or a refused advertising text keep it open.
  static void OnClickGuildEntranceSetOK(XUI::CXUI_Wnd* frame);
  // Sends the mercenary settings, changed or not, and closes the window.
  static void OnClickMercenartSetOK(XUI::CXUI_Wnd* frame);
  // The level drops toggle under the caller's parent: every tenth level
  // below the limit, the entrance one from 1, the mercenary one from 20.
  static void OnCallGuildEntranceLevelDrop(XUI::CXUI_Wnd* caller, int32_t limit);
  static void OnCallMercenaryJoinLevelDrop(XUI::CXUI_Wnd* caller, int32_t limit);
};
