#pragma once
// The socket window's controls the native side sets: the material lines,
// the check buttons of the three sockets, the soul and extraction area.
// Each does nothing while the window or a control is missing.
#include <cstdint>
#include <string>

namespace XUI {
class CXUI_Wnd;
}
class QdBase_Item;

namespace SocketSystemWnd {

XUI::CXUI_Wnd* Window();
XUI::CXUI_Wnd* Control(const wchar_t* pwcId);
void ResetWindow();
// The line's register button as asked, its unregister button the other way.
void SetMaterialSlotButtons(int32_t iLine, bool bShowRegister);
// Every line's register button, outside the extraction menu.
void RefreshMaterialButtons(int32_t iMenu);
// Only the socket the menu acts on is offered; in the remove and
// extraction menus every socket that holds a card.
void UpdateMenuButtons(int32_t iMenu, int32_t iOrder, const QdBase_Item& kItem);
void ClearSoulDisplay();
void SetExplane(int32_t iTextNo);

}  // namespace SocketSystemWnd
