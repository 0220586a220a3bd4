/*
 * Defines the type record of the level-of-detail data base.
 */
#include "engine/scene/NiLODData.h"

NiImplementTypeRecord(NiLODData, NiObject);
