#pragma once
// The add-unit workers reach the pilot registry and the current world
// through the client hooks, and the equipment workers count their loads on
// the actors; this fills them from the program's own.
class CUnit;

// True when the unit is a ground box and the local player may take it.
bool IsLocalPlayersDropBox(const CUnit* pkUnit);
// A pet learns the player who called it, a sub-player the player it
// belongs to, before either is built.
void LinkUnitOwner(CUnit& kUnit);

void InstallClientWorkerHooks();
