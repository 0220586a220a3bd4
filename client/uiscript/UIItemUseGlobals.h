#pragma once
// The enchant and repair item-use windows, item icons and tooltips drawn
// from an item number or a stored position, and item resources.
#include <cstdint>

#include "client/script/lwPoint2F.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwItemResData.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

namespace UIItemUseGlobals {

constexpr uint16_t kRepairItemUsePacket = 17701;
constexpr uint16_t kEnchantItemUsePacket = 17711;
// Item numbers above this have no resources.
constexpr int32_t kLastResourceItemNo = 506504707;

void Register(lua_State* L);

// The button's parent holds the used item's number and the target icon its
// position; a refused use opens the common box with its text number.
void ClickEnchantItemUseButton(lwUIWnd button);
// The same with the repair material's number in "ICN_MATERIAL".
void ClickRepairItemUseButton(lwUIWnd button);
// A target dropped on the window's icon is kept when the item may take the
// use; else the icon is emptied and the refusal said.
void OnMouseUpEnchantItemUseIcon(lwUIWnd icon);
void OnMouseUpRepairItemUseIcon(lwUIWnd icon);
void DrawIconToItemNo(lwUIWnd image, int32_t itemNo, float scale, lwPoint2F centre);
void ItemSelfProcessIconToolTip(lwUIWnd icon);
lwWString GetDropRes(int32_t itemNo);
// The resource table row of the item's own number, for a number in the
// resource range with such a row (no item definition needed).
bool ResourceRowOf(int32_t itemNo, tagTblDefRes& row);
// The resource table row of the item's own number into the holder, for an
// item with a definition and such a row.
bool GetItemResData(int32_t itemNo, lwItemResData data);
// The item's icon texture in 40-pixel cells, the window sized to them and
// scaled, and drawn again; item number 0 or no texture clears the image and
// gives false.
bool SetItemIconImage(XUI::CXUI_Wnd& window, int32_t itemNo, float scale);

}  // namespace UIItemUseGlobals
