#pragma once
// Buying more room: rental safe pages expanded with the player's expansion
// items, and the guides over the locked rows and pages of the guild
// inventory.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIBagExpansion {

constexpr uint16_t kExpandPagePacket = 16331;

void Register(lua_State* L);

// The button's custom data names the page kind: one kind of expansion item
// is asked about in a yes/no box, several go to the item selector, none
// open the cash shop's offer.
void ExpandCashBox(lwUIWnd button);
// Shows the guide over a page not bought or over its locked rows, then
// switches the guild inventory to the page. Called whenever the guild
// inventory changes.
void ShowGuildInvExtendGuide(uint8_t group);

}  // namespace UIBagExpansion
