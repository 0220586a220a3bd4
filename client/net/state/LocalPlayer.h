#pragma once
// The local player as the handlers reach it through the pilot registry.
#include "base/text/GUID.h"

class CUnit;
class IDispatchPilot;
class IDispatchPlayer;
class IDispatchWorld;

// Null without a player (or without the registry).
IDispatchPilot* LocalPlayerPilot();
// The local player's records; null without a player unit.
IDispatchPlayer* LocalPlayerRecord();
// The GUID of the item at a unit's pet slot (7, 26): its active pet's GUID.
// Null without an item there.
Kt::GUID ActivePetGuid(CUnit& unit);
// The loaded world; null between maps.
IDispatchWorld* CurrentWorld();
