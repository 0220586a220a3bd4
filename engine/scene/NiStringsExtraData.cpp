/*
 * Defines the type record with NiExtraData as parent, passing over the template class between
 * them.
 */
#include "engine/scene/NiStringsExtraData.h"

NiImplementTypeRecord(NiStringsExtraData, NiExtraData);
