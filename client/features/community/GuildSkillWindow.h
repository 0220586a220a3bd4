#pragma once
// The guild skill window: its four skill icons, grey for a skill the
// player has not learned.
namespace XUI {
class CXUI_Wnd;
}

class GuildSkillWindow {
 public:
  // The active window without one; false when there is none or no player.
  static bool UpdateGuildSkillUI(XUI::CXUI_Wnd* pkWindow);
};
