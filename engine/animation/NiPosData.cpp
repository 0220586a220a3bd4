/*
 * Defines the type record that places NiPosData under NiKeyArrayData.
 */
#include "engine/animation/NiPosData.h"

NiImplementTypeRecord(NiPosData, NiKeyArrayData);
