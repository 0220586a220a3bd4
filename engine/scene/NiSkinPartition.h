#pragma once
// The partitioning of a skin into pieces the hardware can draw. Only its
// identity matters to the geometry: the renderer keeps data for it.
#include "engine/scene/NiObject.h"

class NiSkinPartition : public NiObject {
  NiDeclareTypeRecord
};
