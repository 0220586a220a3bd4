#pragma once
// The decoration buffs of the house the player stands in: asking for the
// house's record before the buff window opens, and using the buffs ticked
// in that window.
struct lua_State;
struct SHouseInfo;
class lwUIWnd;

namespace HomeDecoBuffs {

// Asks for the current house's record (kind 5); any house, not only the
// player's own.
bool ReserveMyHomeUseDecoUIEvent();
// The record's answer: "SFRM_HOME_USE_DECO" lists the buffs of the
// record's house unit to tick; false without the unit or its buffs.
bool OnCallUIUseDecoUI(const SHouseInfo& kHouse);
// 17244 once per ticked buff of "LIST_DECO_LIST", each unticked; the
// layout's particle script hears how many were sent.
bool SendMyHomeUseDeco_Packet(lwUIWnd kWnd);

void Register(lua_State* L);

}  // namespace HomeDecoBuffs
