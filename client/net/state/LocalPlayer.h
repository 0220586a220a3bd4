#pragma once
// The local player as the handlers reach it through the pilot registry.
class IDispatchPilot;
class IDispatchPlayer;
class IDispatchWorld;

// Null without a player (or without the registry).
IDispatchPilot* LocalPlayerPilot();
// The local player's records; null without a player unit.
IDispatchPlayer* LocalPlayerRecord();
// The loaded world; null between maps.
IDispatchWorld* CurrentWorld();
