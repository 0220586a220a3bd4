#pragma once
// Icons of key bindings (group 151): the builder names each icon after the
// key number it stands for ("ICON_KEY_MAP_" and the number), the icon keeps
// that number as its custom data and the bound key as its record's key, and
// shows the bound key's caption and icon.
#include <cstdint>

#include "base/util/POINT2.h"
#include "xui/base/tagIconRecord.h"

namespace XUI {
class CXUI_Icon;
class CXUI_Wnd;
}  // namespace XUI

namespace UIKeyBindingIcons {

constexpr int32_t kGroup = 151;

// The service region's own numbering of some keys; true when the key
// changed.
bool RemapBuildIconKey(int32_t& key);
// The record's key for the icon the builder made, from the number in its
// name; stores that number as the icon's custom data. 0, logged, for a name
// without a number.
uint32_t BuildIconKey(XUI::CXUI_Icon& icon);
// Takes the key now bound to the icon's number into its record; false,
// logged, when the icon holds no number or the number has no key-set name.
bool RefreshBoundKey(XUI::CXUI_Icon& icon);
// The carried key-binding icon dropped on another one of its window: the
// two icons change records and each key number is bound to the key its
// icon now shows. False when nothing was swapped (logged).
bool SwapBindings(XUI::CXUI_Icon& target, const XUI::tagIconRecord& cursor);
// The caption and icon of the bound key, when it has a display entry.
void Draw(const XUI::CXUI_Wnd& window, uint32_t key, const POINT2& at);

}  // namespace UIKeyBindingIcons
