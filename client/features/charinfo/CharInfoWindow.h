#pragma once
// The character information window: the own character's ("CharInfo") and
// another player's ("SFRM_OTHER_CharInfo"), their class icon, level and
// name, guild line, ability panels, page tabs and the panel group list.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace XUI {
class CXUI_Wnd;
}

namespace charinfo {

// Fills the character page for the GUID; with save the panel groups come
// from the options and are saved again.
void FillCharInfo(XUI::CXUI_Wnd* window, const Kt::GUID& guid, bool save);
// Page 0 the character lines, page 1 the guild lines.
void SetCharInfo(XUI::CXUI_Wnd* window, int32_t page);
// Opens the group list under the panel header of the type, or closes it.
void CallInfoDrop(XUI::CXUI_Wnd* window, const std::string& type, const std::string& option);
void ChangeInfoTab(XUI::CXUI_Wnd* tab, int32_t index);
void ChangeOtherInfoTab(XUI::CXUI_Wnd* tab, int32_t index);
// After the local player's equipment or abilities changed.
void RefreshMyCharInfo();

}  // namespace charinfo
