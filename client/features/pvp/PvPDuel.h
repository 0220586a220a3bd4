#pragma once
// Asking another player for a duel, and whether the player may fight here.
#include "base/text/GUID.h"

// The loaded ground allows PvP and the player lives; a ground that forbids
// it is told.
bool IsJoinPvP();
// Asks the character for a duel through the ask-out box, unless a check
// refuses it (each is told).
void RequestDuel(const Kt::GUID& character);
