#pragma once
// How the battle square's channels reach the player: the announcement of a
// channel's state and the join window of the channel list.
#include <cstdint>

struct SBSChannelInfo;
namespace Kt {
class Stream;
}

// A chat line, the timer scripts and the blinking PvP button; nothing for
// state 5 or without a world.
void AnnounceChannel(const SBSChannelInfo& kChannel);
// Fills "FRM_BATTLE_SQUARE_JOIN" from the channel-list answer; the entries
// read (0 when the window or its list is missing).
uint32_t OpenJoinWindow(Kt::Stream& kPacket);
