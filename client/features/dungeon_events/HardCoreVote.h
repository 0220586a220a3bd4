#pragma once
// The hard-core dungeon's entry vote window "SFRM_HCD_VOTE": one slot per
// member with its name and vote, the player's own slot marked, and the
// window's buttons enabled by the player's role and vote.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

namespace HardCoreVote {

constexpr uint16_t PT_A_C_NFY_HARDCORE_DUNGEON_VOTE = 31003;

void ShowHardCoreDungeonVote(uint16_t usType, Kt::Stream& kPacket);
// True exactly while the vote window is active; one closed in this frame no
// longer counts.
bool IsHardCoreDungeonVoting();
// The slot of a member who left the party; nothing with the window closed.
void ClearHardCoreDungeonVoteSlot(const Kt::GUID& kCharGuid);

}  // namespace HardCoreVote
