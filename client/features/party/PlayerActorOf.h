#pragma once
// The player unit and actor of a character's pilot, whose party or
// expedition GUID the groups set.
#include "base/text/GUID.h"

class QdActor;
class QdPlayer;

// False when the pilot, its actor or its player unit is missing.
bool FindPlayerActor(const Kt::GUID& kCharGuid, QdPlayer*& pkPlayer, QdActor*& pkActor);
