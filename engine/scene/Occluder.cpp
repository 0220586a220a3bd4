/*
 * Gives occluders a default merge that accepts without looking.
 */
#include "engine/scene/Occluder.h"

NiImplementTypeRecord(Occluder, NiObject);

bool Occluder::Merge(NiAVObject*) { return true; }
