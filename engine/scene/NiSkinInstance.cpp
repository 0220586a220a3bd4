#include "engine/scene/NiSkinInstance.h"

NiImplementTypeRecord(NiSkinInstance, NiObject);
