/*
 * Finds the socket window by name on each call and changes its controls directly, keeping no
 * pointer or state between calls. Numbered controls are addressed by a prefix and a number, with
 * material lines counted from 0 to 3 and sockets from 1 to 3. ResetWindow puts the controls in
 * their empty state; the other setters adjust one area, using the menu, order and item the caller
 * passes in.
 */
#include "client/features/item_processing/socket/SocketSystemWnd.h"

#include "client/features/item_mixing/MixControls.h"
#include "client/script/InterfaceText.h"
#include "rules/items/ItemSocketRules.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/manager/CXUI_Manager.h"

namespace SocketSystemWnd {
namespace {

constexpr uint32_t kNeedTextColor = 0xFF7B2E00;

XUI::CXUI_Wnd* LineControl(const wchar_t* pwcPrefix, int32_t iLine) {
  XUI::CXUI_Wnd* pkWindow = Window();
  return pkWindow != nullptr ? pkWindow->GetControl(pwcPrefix + std::to_wstring(iLine)) : nullptr;
}

// Stores a four-byte zero as the control's data, so the slot no longer carries an item number.
void SetZeroData(XUI::CXUI_Wnd* pkWnd) {
  const int32_t iZero = 0;
  mixui::Store(pkWnd, &iZero, sizeof iZero);
}

std::wstring NeedText() { return FormatTTW(790177, 260, 0); }

XUI::CXUI_Wnd* SocketButton(int32_t iSocket) { return Control((L"BTN_" + std::to_wstring(iSocket)).c_str()); }

void CheckOn(XUI::CXUI_Wnd* pkButton) {
  // The cast gives null for a null pointer as well as for another control type, so
  // UpdateMenuButtons can pass its result on even when no card was found.
  if (auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(pkButton)) pkCheck->SetCheckState(true);
}

}  // namespace

XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_SOCKET_SYSTEM"); }

XUI::CXUI_Wnd* Control(const wchar_t* pwcId) { return mixui::Child(Window(), pwcId); }

void ResetWindow() {
  XUI::CXUI_Wnd* pkWindow = Window();
  if (pkWindow == nullptr) return;
  for (int32_t iLine = 0; iLine < 4; ++iLine) {
    SetZeroData(LineControl(L"ICN_MATERIAL", iLine));
    // An empty line shows neither button, only the lock; RefreshMaterialButtons brings the
    // register buttons back.
    mixui::Show(LineControl(L"BTN_REG", iLine), false);
    mixui::Show(LineControl(L"BTN_DEREG", iLine), false);
    mixui::Show(LineControl(L"IMG_LOCK", iLine), true);
  }
  mixui::Show(Control(L"IMG_ITEM"), true);
  SetZeroData(Control(L"ICN_SRC"));
  SetZeroData(Control(L"ICN_MATERIAL_SOUL"));
  XUI::CXUI_Wnd* pkCount = Control(L"SFRM_MATERIAL_ITEM_COUNT");
  mixui::SetText(pkCount, TTW(790168));
  mixui::Show(pkCount, false);
  mixui::SetText(mixui::Child(Control(L"SFRM_SHADOW"), L"SFRM_COLOR_ITEM_NEED"), NeedText());
  ClearSoulDisplay();
  for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) mixui::Show(SocketButton(iSocket), false);
  pkWindow->SetInvalidate(true);
}

void SetMaterialSlotButtons(int32_t iLine, bool bShowRegister) {
  XUI::CXUI_Wnd* pkReg = LineControl(L"BTN_REG", iLine);
  XUI::CXUI_Wnd* pkDereg = LineControl(L"BTN_DEREG", iLine);
  // Both buttons must exist or neither is touched, so a change always leaves exactly one of the
  // pair switched on.
  if (pkReg == nullptr || pkDereg == nullptr) return;
  pkReg->VVisible(bShowRegister);
  pkDereg->VVisible(!bShowRegister);
}

void RefreshMaterialButtons(int32_t iMenu) {
  if (Window() == nullptr || iMenu == 4) return;
  for (int32_t iLine = 0; iLine < 4; ++iLine) SetMaterialSlotButtons(iLine, true);
}

void UpdateMenuButtons(int32_t iMenu, int32_t iOrder, const QdBase_Item& kItem) {
  XUI::CXUI_Wnd* apkButton[3] = {SocketButton(1), SocketButton(2), SocketButton(3)};
  if (Window() == nullptr || apkButton[0] == nullptr || apkButton[1] == nullptr || apkButton[2] == nullptr ||
      kItem.IsEmpty()) {
    return;
  }
  if (iMenu == 1 || iMenu == 3) {
    // With order 2 only BTN_2 shows and gets checked; order 0 hides all three and checks none.
    for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) apkButton[iSocket - 1]->VVisible(iSocket == iOrder);
    if (iOrder >= 1 && iOrder <= 3) CheckOn(apkButton[iOrder - 1]);
    return;
  }
  if (iMenu != 2 && iMenu != 4) return;
  SetExplane(iMenu == 2 ? 790156 : 790165);
  XUI::CXUI_Wnd* pkChecked = nullptr;
  for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) {
    const bool bCard = GetCardSocketNo(kItem, iSocket) != 0;
    apkButton[iSocket - 1]->VVisible(bCard);
    // Remove keeps the first socket with a card, extraction the last: with cards in sockets 1 and
    // 3, menu 2 checks BTN_1 and menu 4 checks BTN_3.
    if (bCard && (pkChecked == nullptr || iMenu == 4)) pkChecked = apkButton[iSocket - 1];
  }
  CheckOn(pkChecked);
}

void ClearSoulDisplay() {
  XUI::CXUI_Wnd* pkShadow = Control(L"SFRM_SHADOW");
  if (pkShadow == nullptr) return;
  pkShadow->VSetText(std::wstring());
  SetZeroData(pkShadow->GetControl(L"ICN_IN_GAME_ITEM"));
  XUI::CXUI_Wnd* pkSoul = pkShadow->GetControl(L"ICN_SOULITEM");
  SetZeroData(pkSoul);
  mixui::SetText(mixui::Child(pkSoul, L"FRM_SOULITEM_TEXT"), std::wstring());
  if (XUI::CXUI_Wnd* pkNeed = pkShadow->GetControl(L"SFRM_COLOR_ITEM_NEED")) {
    // The colour is set along with the text, so a different colour given to this line does not
    // outlast the clearing.
    pkNeed->SetFontColor(kNeedTextColor);
    pkNeed->VSetText(NeedText());
  }
}

void SetExplane(int32_t iTextNo) { mixui::SetText(Control(L"SFRM_EXPLANE1"), TTW(iTextNo)); }

}  // namespace SocketSystemWnd
