#pragma once
// Held drop boxes let fall by their dropper, and what the boxes ask of the
// loaded world: their picker's place, their removal, the physics lock and the
// item models.
#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

// The box of the GUID in the loaded world falls from the point (a power of
// 0 or below draws its height) and shows again; false without world or
// when the GUID is no box there.
bool LaunchDropBox(const Kt::GUID& kBox, const NiPoint3& kFrom, float fPower);

void InstallClientLaunchDropBox();
