#pragma once
// The summon list window "FRM_SUMMON_LIST": a row for each of the local
// player's living summons with its class icon, hit-point and life-time
// bars and a selection frame, and the supply they take in the window's
// text. It keeps nothing of its own: each row carries its summon's GUID.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/util/POINT2.h"

namespace XUI {
class CXUI_Wnd;
}

namespace summonlist {

// Opens the window and builds its rows anew; closed when no row is built.
void ShowSummonList();
// The list beside the clicked control shown or hidden, the window refitted.
void Minimize(XUI::CXUI_Wnd* pkSelf);
// The header, the bars and their texts; rows of summons gone are removed.
void Tick();
void CallSummonToolTip(const Kt::GUID& kSummon, POINT2 kAt);
// Every row's selection frame shown or hidden.
void SetAllSummonSelected(bool bSelected);
// Only the summon's row framed; the menu's sound plays.
void SelectSummonItem(const Kt::GUID& kSummon);

}  // namespace summonlist
