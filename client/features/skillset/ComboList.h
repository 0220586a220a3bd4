#pragma once
// The combo window's list and the combo notice: for each combo of the
// player's weapon its class and level limits, its stars, whether it starts
// from a dash and up to six steps with their skills and keys, greyed when
// the player cannot use it yet. The combos are the skill tree's.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// Refills the window's "LST_COMBO" for the player's weapon.
void CallComboUI(XUI::CXUI_Wnd* pkWindow);
int32_t GetMaxComboCount(int32_t iWeaponType);
// Fills the notice window with one combo, shown as usable.
void SetComboAlramUI(XUI::CXUI_Wnd* pkWindow, int32_t iWeaponType, int32_t iComboID);
