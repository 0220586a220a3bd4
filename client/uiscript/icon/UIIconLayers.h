#pragma once
// The layers an icon slot is drawn from, each a draw request to the UI
// scene. The scene puts every request in front of those before it, so the
// layers of one icon are asked for from the top down: count text,
// quest mark, the overlay layers C, B and A, then the icon itself.
#include <cstdint>

#include "base/util/POINT2.h"

class CItemDef;
class QdBase_Item;

namespace XUI {
class CXUI_Wnd;
}

namespace UIIconLayers {

constexpr uint16_t kIconSize = 40;

POINT2 ScreenPosition(const XUI::CXUI_Wnd& window);
// One cell of the resource's icon sheet.
void Icon(int32_t resourceNo, const POINT2& at, uint16_t width, uint16_t height, bool gray);
// The icon at 40 x 40, gray as the window is, cut where it leaves the
// window's parent; nothing when it lies wholly outside.
void IconClippedToParent(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at);
// The icon at the window's own size, gray as the window is.
void IconAtWindowSize(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at);
// The icon at the window's own size, gray and tinted as the window is.
void IconInWindowsLook(XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at);
// The decimal count in "Font_Text", outlined, at the icon's top left.
void CountText(uint32_t count, const POINT2& at);
void AmountText(int64_t amount, const POINT2& at);

const CItemDef* ItemDefinition(int32_t itemNo);
// Only items that count in huge amounts with more than one to a stack show
// their count.
bool IsStackable(const CItemDef& definition);

// Layers C, B and A of the resource's row, each one that has a row of its
// own; gray as the window is.
void DrawIconLayers(const XUI::CXUI_Wnd& window, int32_t resourceNo, const POINT2& at, uint16_t width,
                    uint16_t height);
void DrawIconLayers(int32_t resourceNo, const POINT2& at, uint16_t width, uint16_t height, bool gray);
// The item icon of a number: its layers and its icon, 40 x 40, gray as the
// window is; nothing without a definition.
void DrawItemIcon(const XUI::CXUI_Wnd& window, int32_t itemNo, const POINT2& at);
void DrawItemIcon(int32_t itemNo, const POINT2& at, bool gray);
// An inventory item with its count, quest mark and layers; the window turns
// gray exactly when the item's use time is over.
void DrawIconDetail(XUI::CXUI_Wnd& window, int32_t group, const QdBase_Item& item, const POINT2& at,
                    bool greyed = false);
// An item number and count: a count of 0 is shown too; the icon at the
// window's own size.
void DrawIconDetail(XUI::CXUI_Wnd& window, int32_t itemNo, uint32_t count, const POINT2& at);
void DrawItemCountText(uint32_t count, const CItemDef* definition, const POINT2& at);

}  // namespace UIIconLayers
