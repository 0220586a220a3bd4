/*
 * Only registers the type record; the key handling comes from NiKeyArrayData.
 */
#include "engine/animation/NiRotData.h"

NiImplementTypeRecord(NiRotData, NiKeyArrayData);
