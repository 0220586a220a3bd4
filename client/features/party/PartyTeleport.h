#pragma once
// A party teleport played on the other members' characters: the action is
// queued as each one's next, with the script's number as its parameter
// 100. A member without an actor ends the walk with false.
#include <cstdint>

bool TeleportPartyMembers(const char* pcAction, int32_t iValue);
