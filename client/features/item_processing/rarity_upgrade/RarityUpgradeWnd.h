#pragma once
// The rarity upgrade window's controls the native side sets: each line's
// icon and register buttons, the target icon and the explanation. Each
// does nothing while the window or a control is missing.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace RarityUpgradeWnd {

XUI::CXUI_Wnd* Window();
void ResetWnd();
// The line's register button as asked, its deregister button the other way.
void RefreshRegButton(int32_t iLine, bool bShowReg);
void ShowAllRegButtons();

}  // namespace RarityUpgradeWnd
