#pragma once
// The buffs of a house's decorations: the strongest buff of each buff
// group, and their icons in a small window while the player is in a house.
#include "client/features/housing/SMyhomeBuffInfo.h"

class QdMyHome;
struct lua_State;
namespace XUI {
class CXUI_List;
}

namespace MyhomeBuffDisplay {

// The decorations of the house unit's furniture bag (expired ones too),
// each with a buff row; false without the unit, its inventory or the buff
// rows.
bool GetMyhomeBuffList(const QdMyHome* pkHouse, CONT_MYHOME_BUFF& kOut);
// One list item a buff, in group order: its name in "FRM_BUFF_NAME" and,
// as its custom data, where the house's first item of the decoration lies
// (an empty position when none does).
void FillBuffList(XUI::CXUI_List& kList, const QdMyHome& kHouse, const CONT_MYHOME_BUFF& kBuffs);
// "FRM_MYHOME_BUFF_DISPLAY" with one buff icon a slot, in group order, and
// the house size tooltip above it; nothing outside a house.
void OnMyhomeBuffDisplay();

void Register(lua_State* L);

}  // namespace MyhomeBuffDisplay
