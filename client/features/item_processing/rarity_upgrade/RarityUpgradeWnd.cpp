/*
 * Finds the open rarity upgrade window by name and sets its icons, register buttons and
 * explanation text. No window pointer is kept between calls, so a closed window turns a call into
 * a no-op.
 */
#include "client/features/item_processing/rarity_upgrade/RarityUpgradeWnd.h"

#include <string>

#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace RarityUpgradeWnd {
namespace {

XUI::CXUI_Wnd* LineControl(XUI::CXUI_Wnd& kWindow, const wchar_t* pwcPrefix, int32_t iLine) {
  return kWindow.GetControl(pwcPrefix + std::to_wstring(iLine));
}

// Zero is the icon's empty state, the same number the script class stores when it has no item to
// draw.
void SetZeroData(XUI::CXUI_Wnd* pkWnd) {
  const int32_t iZero = 0;
  if (pkWnd != nullptr) pkWnd->SetCustomData(&iZero, sizeof iZero);
}

}  // namespace

XUI::CXUI_Wnd* Window() {
  return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_RARITY_UPGRADE");
}

void ResetWnd() {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return;
  for (int32_t iLine = 0; iLine < 4; ++iLine) {
    SetZeroData(LineControl(*pkWindow, L"ICN_MATERIAL", iLine));
    // Both buttons of a line are hidden here, a state RefreshRegButton cannot produce, since it
    // shows one of the two.
    for (const wchar_t* pwcButton : {L"BTN_REG", L"BTN_DEREG"}) {
      if (XUI::CXUI_Wnd* pkButton = LineControl(*pkWindow, pwcButton, iLine)) pkButton->VVisible(false);
    }
  }
  SetZeroData(pkWindow->GetControl(L"ICN_SRC"));
  SetZeroData(pkWindow->GetControl(L"ICN_MATERIAL_SOUL"));
  if (XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"SFRM_SHADOW")) pkText->VSetText(std::wstring());
  pkWindow->SetInvalidate(true);
}

void RefreshRegButton(int32_t iLine, bool bShowReg) {
  XUI::CXUI_Wnd* pkWindow = Window();
  XUI::CXUI_Wnd* pkReg = pkWindow != nullptr ? LineControl(*pkWindow, L"BTN_REG", iLine) : nullptr;
  XUI::CXUI_Wnd* pkDereg = pkWindow != nullptr ? LineControl(*pkWindow, L"BTN_DEREG", iLine) : nullptr;
  // Both must exist before either changes, which keeps the pair opposite.
  if (pkReg == nullptr || pkDereg == nullptr) return;
  pkReg->VVisible(bShowReg);
  pkDereg->VVisible(!bShowReg);
}

void ShowAllRegButtons() {
  for (int32_t iLine = 0; iLine < 4; ++iLine) RefreshRegButton(iLine, true);
}

}  // namespace RarityUpgradeWnd
