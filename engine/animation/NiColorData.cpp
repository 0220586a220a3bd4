/*
 * Implements the type record of NiColorData, with NiKeyArrayData as its parent.
 */
#include "engine/animation/NiColorData.h"

NiImplementTypeRecord(NiColorData, NiKeyArrayData);
