#include "engine/scene/Occluder.h"

NiImplementTypeRecord(Occluder, NiObject);

bool Occluder::Merge(NiNode*) { return true; }
