#pragma once
// The defence windows' panels of what the player's team can buy.
namespace XUI {
class CXUI_Wnd;
}

namespace GuardianPanels {

// The window's "FRM_POINT" shows the team's defence points; nothing
// without a window.
void RefreshPointText(XUI::CXUI_Wnd* pkWindow);
// The point text of each open defence window that shows one.
void RefreshOpenPointTexts();

}  // namespace GuardianPanels
