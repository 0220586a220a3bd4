#pragma once
// An icon control showing one cell of an actor's icon picture, as the world
// map draws NPCs: the record names the value under group 225 with the cell.
#include <cstdint>
#include <string>

#include "xui/base/SUVInfo.h"

namespace XUI {
class CXUI_Wnd;
}

// Shows the control with the picture's cell; false when the picture does
// not load (the control is shown and keeps the record all the same).
bool SetIconFromNpcIcon(XUI::CXUI_Wnd& kIcon, int32_t iValue, const XUI::SUVInfo& kCells, const std::wstring& kTexture);
