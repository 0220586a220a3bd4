#pragma once
// The lucky changer: a lucky item (use kind 40) opens it, the placed
// equipment lists its soul option lines as four rows to choose from, and
// the OK button asks a yes/no box carrying the change request.
#include "client/uiscript/lwUIWnd.h"

struct SItemPos;
struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

namespace LuckyChangerWnd {

void CallLuckyChangerUI();
// Whether the item at the position may be placed on the changer.
bool CheckLuckyChangerItem(const SItemPos& kPosition);
// The icon holds the placed item's position.
void RegLuckyChangerItem(XUI::CXUI_Wnd* pkIcon);
void OnClickLuckyUISlot(lwUIWnd kButton);
void OnOKLuckyChange(lwUIWnd kButton);

void RegisterScript(lua_State* L);

}  // namespace LuckyChangerWnd
