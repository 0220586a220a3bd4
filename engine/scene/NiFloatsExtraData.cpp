/*
 * Defines the type record that places float arrays under NiExtraData.
 */
#include "engine/scene/NiFloatsExtraData.h"

NiImplementTypeRecord(NiFloatsExtraData, NiExtraData);
