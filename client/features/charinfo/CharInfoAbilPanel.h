#pragma once
// The two ability panels of the character window: each shows one of seven
// groups of five rows, the group chosen from a drop-down list and kept in
// the options. The pet page's panel takes its groups the same way.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

namespace charinfo {

// The window is the page FRM_CHAR_INFO, a window holding it, or the pet
// page's FRM_INFO. With save the header shows the group and the choice is
// saved; without it the group the header holds is shown again.
void SetCharAbilInfo(XUI::CXUI_Wnd* window, int32_t group, const std::string& side, bool save);
// One row: its label, its value with colour and cap mark, and the ability
// number its tooltip reads. A null label names the ability.
void SetAbilRow(XUI::CXUI_Wnd* row, const Kt::GUID& guid, uint16_t ability, const std::wstring* label);
// The header text of a group.
std::wstring GroupHeaderText(int32_t group);

}  // namespace charinfo
