#pragma once
// The questions that extend a bag, the safe or a rental safe page with an
// extension item from the bags: one fitting item is asked about in a yes/no
// box holding the request, several go to the item selector, none open the
// cash shop's offer.
#include <cstdint>

struct lua_State;
class lwUIWnd;

namespace UIInvExtendQuestions {

constexpr uint16_t kExtendPagePacket = 16273;
constexpr uint16_t kExtendSafePagePacket = 16271;

// Adds "CallExtendInvMessageBox" and "ExtendInvSafeSlot".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// The window's custom data names the kind to extend (bags 1 to 4, the safe
// 5, rental pages 12 to 14).
void CallExtendInvMessageBox(lwUIWnd window);
// The window's custom data names the extension item; page 0 is the safe,
// pages 1 to 3 the rental pages. The window closes once the question is up.
void ExtendInvSafeSlot(lwUIWnd window, int32_t page);

}  // namespace UIInvExtendQuestions
