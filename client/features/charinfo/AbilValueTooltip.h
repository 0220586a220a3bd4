#pragma once
// The tooltip of a value row of the character window: where the value
// comes from (the unit, its equipment, its status effects), its cap, the
// resulting success rate for some abilities and a closing description.
#include <string>

namespace XUI {
class CXUI_Wnd;
}

class CUnit;

namespace charinfo {

// The value window holds the row's ability number; the page two levels up
// names the unit. Empty for a pet, a stat row or a missing unit.
std::wstring ViewPlusAbilValue(XUI::CXUI_Wnd* value);

}  // namespace charinfo
