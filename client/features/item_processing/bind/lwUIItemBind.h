#pragma once
// The binding and unbinding windows' script functions, and their openings
// from a used binding or unbinding item.
#include <cstdint>

struct SItemPos;
struct lua_State;

namespace lwUIItemBind {

void RegisterWrapper(lua_State* L);

// Each refuses while the other window is open; false when the window or
// one of its required controls is missing.
bool CallBindItemUI();
// The window's text shows n.
bool CallUnbindItemUI(int32_t iCount);
// Open the window, then take the used item.
void UseBindItem(const SItemPos& kPos);
void UseUnbindItem(const SItemPos& kPos, int32_t iCount);

}  // namespace lwUIItemBind
