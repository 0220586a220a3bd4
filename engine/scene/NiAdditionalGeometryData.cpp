#include "engine/scene/NiAdditionalGeometryData.h"

NiImplementTypeRecord(NiAdditionalGeometryData, NiObject);
