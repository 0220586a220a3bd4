#pragma once
// The cash shop's slot tooltips: a goods of the shop, or a gift of the gift
// box, at the mouse while the cursor window is open.
struct lua_State;
class lwUIWnd;

namespace CashItemToolTip {

// Nothing without the cursor window; a gift also needs the slot's sibling
// "BTN_GET_GIFT" holding the gift's record.
void CallCashItemToolTip(lwUIWnd& kSelf, bool bGift);

void Register(lua_State* L);

}  // namespace CashItemToolTip
