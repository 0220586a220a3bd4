#pragma once
// The script methods that draw icon slots (each slot's display event calls
// one of them every frame) and the setters of their records: bag slots keep
// their cannot-equip and binding marks current, the cursor draws what it
// carries, image windows show an inventory item's icon.
#include <cstdint>

#include "base/util/POINT2.h"
#include "xui/base/tagIconRecord.h"

class lwUIWnd;
struct lua_State;

namespace XUI {
class CXUI_Wnd;
}

namespace UIIconDrawing {

// Adds the methods to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

void DrawIcon(lwUIWnd& self);
void DrawCursorIcon(lwUIWnd& self);
void DrawImageIcon(lwUIWnd& self, int32_t kind);
void SetIconGroup(lwUIWnd& self, int32_t group);
void SetBuildIconKey(lwUIWnd& self);
void SetBuildIChannelBtn(lwUIWnd& self);

// What a record of the group and key shows, at the position; value icons
// show their count only when asked.
void DrawIconByGroup(XUI::CXUI_Wnd& window, int32_t group, uint32_t key, const POINT2& at,
                     const XUI::tagIconRecord& record, bool countText);

}  // namespace UIIconDrawing
