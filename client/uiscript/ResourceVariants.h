#pragma once
// The player-dependent resource variants of item definitions: an item with
// ability 59000 or 59001 takes its resource number plus the variant of the
// local player's gender (or the type given) and class.
#include <cstdint>

class CUnit;

// The look rule of both: 0 to 3 for the player's gender, or the type given
// when it names one (1 or 2): female or male, plus 2 when the player's class
// is one of the mask's; 0 without a player.
int32_t LookVariant(const CUnit* pkPlayer, int32_t iType);
// 0 to 3 for ability 59000: female or male, and whether the class is one of
// the mask's; 0 without a local player.
int32_t FirstResourceVariant(int32_t iType);
// 0 or 1 for ability 59001: 1 for a male look; 0 without a local player.
int32_t SecondResourceVariant(int32_t iType);
// Both callbacks into the item definitions.
void InstallResourceVariants();
