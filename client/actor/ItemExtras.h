#pragma once
// What an equipped item or a complete item set adds to an actor beside its
// model: its particles by point of time and the looks a set shows.
#include <cstdint>
#include <string>

#include "client/world/objects/QdPOTParticleTable.h"

// The item a complete set shows at a position; inventory kind 11 is a cash
// look, any other an equipment look.
struct SSetLook {
  int32_t iPosition = 0;
  int32_t iItemNo = 0;
  int32_t iInventory = 0;
};
