#pragma once
// The automatic pick-up of the loaded world's drop boxes, and the world
// objects' own scripts called with the object as the scripts know it.
#include <vector>

#include "base/text/GUID.h"
#include "engine/system/NiPoint3.h"

// The pilot GUIDs of the boxes lying on the ground within the radius that
// may be asked for: ready, or dropped 10 s ago or more.
std::vector<Kt::GUID> DropBoxesAround(const NiPoint3& kPoint, float fRadius);
// The box of the GUID in the loaded world (a unit's object goes by its
// pilot's GUID) runs its pick-up script for the requester.
void PickUpDropBox(const Kt::GUID& kBox, const Kt::GUID& kRequester);

void InstallClientPickUp();
