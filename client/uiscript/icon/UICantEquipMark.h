#pragma once
// The red "FRM_CANT_EQUIP" mark of a bag slot: shown while the item there
// cannot be used by the player or by the window that is open.
class QdBase_Item;
struct SItemPos;

namespace XUI {
class CXUI_Wnd;
}

namespace UICantEquipMark {

// The item held at the bag position: true when it may be used; false, and
// the mark hidden, for an empty slot; false without the window or its mark.
bool UpdateCantEquipMark(XUI::CXUI_Wnd* icon, const QdBase_Item* item, const SItemPos& position);

}  // namespace UICantEquipMark
