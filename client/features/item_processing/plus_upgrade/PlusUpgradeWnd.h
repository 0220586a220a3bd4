#pragma once
// The plus-upgrade window's controls the native side sets: the material
// forms' register buttons, the success rates, the progress arrow and the
// confirmation box. Each does nothing while the window or a control is
// missing.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

namespace PlusUpgradeWnd {

// The open window, else null.
XUI::CXUI_Wnd* Window();
// The material form of slot 1 (protection) or 2 (success-rate items).
XUI::CXUI_Wnd* MaterialForm(int32_t iSlot);
// The register button as asked, the deregister button the other way.
void RefreshRegButton(XUI::CXUI_Wnd* pkForm, bool bShowReg);
void ShowBothRegButtons(XUI::CXUI_Wnd* pkForm, bool bShow);
void ShowAllRegButtons();
void HideRegButtons();
void RefreshSuccessRate();
// Hides the buttons, redraws the rates and empties the arrow.
void ResetWnd();
// The arrow part-way drawn: the upgrade runs.
bool IsArrowRunning();
// The confirmation box of that id with the text, grown to a text taller
// than it; the rarity upgrade's box shares the layout.
void ShowConfirmation(const wchar_t* pwcBoxId, int32_t iTextNo, bool bPriority);

}  // namespace PlusUpgradeWnd
