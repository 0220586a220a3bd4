#pragma once
// The sold list's script globals: its pages, the selected entry and the
// request for its money.
#include "client/uiscript/lwUIWnd.h"

namespace lwMarketSold {

void DrawSoldPage();
void NextSoldPageInfo();
void PrevSoldPageInfo();
void DrawSoldPageInfo(lwUIWnd kTarget);
void BuildItemCheckUpdate(lwUIWnd kLine);
// Asks for the money of the selected entry (16126); the answer removes it.
void RequestSoldReceive(lwUIWnd kTab);

}  // namespace lwMarketSold
