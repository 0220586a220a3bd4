#pragma once
// Using an item whose definition gives it a custom type (item ability
// 5019): many consumables open a window, ask a question or send a request
// of their own instead of the plain item use.
#include <cstdint>

class QdBase_Item;
struct SItemPos;

namespace UICustomTypeItems {

// True when the use was handled (the caller stops), also after a refusal
// that told the player why; false when the plain use request follows. The
// flag lets the bundle manufacture open (the fast move passes its own); it
// waits for the manufacture window.
bool UseCustomTypeItem(int32_t itemNo, const QdBase_Item& item, const SItemPos& position, bool flag);

}  // namespace UICustomTypeItems
