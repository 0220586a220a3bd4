#pragma once
// How an add-unit worker hands a unit it built to the main thread: into the
// add-unit queue of the world it was built for while that world is still the
// current one (checked under the world lock, so the world cannot go
// meanwhile); otherwise the pilot, its object and the unit are freed. True
// when queued.
class CUnit;
class QdPilot;
class QdWorld;

bool HandOverBuiltUnit(QdWorld* pkWorld, CUnit* pkUnit, QdPilot* pkPilot, float fPostTime);
