/*
 * Defines the accumulator's type record, with NiObject as its base.
 */
#include "engine/scene/NiAccumulator.h"

NiImplementTypeRecord(NiAccumulator, NiObject);
