#include "engine/scene/NiSkinPartition.h"

NiImplementTypeRecord(NiSkinPartition, NiObject);
