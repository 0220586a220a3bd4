#pragma once
// What the party window's recovery is worth (its fee is a hundredth of it).
#include <cstdint>

// The player's 64-bit ability 567, never below 0 while the class
// definition's ability 512 is positive at the player's level and the next;
// 0 without a player.
int64_t UIRecoveryAmount();
