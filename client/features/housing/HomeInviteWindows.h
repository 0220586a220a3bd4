#pragma once
// Invitations: inviting a player into the player's house, the notice of a
// received invitation, the letter window of invitations to other houses
// with its pages, and going to an inviting house.
#include <cstdint>

struct lua_State;

namespace Kt {
class Stream;
}

namespace HomeInviteWindows {

// Opens the letter window (or takes the open one) and fills it from the
// current page of kept invitations.
void OpenLetters();
// The invitation packets; false for another type.
bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

void Register(lua_State* L);

}  // namespace HomeInviteWindows
