/*
 * Defines the type record, which names NiExtraData as the parent.
 */
#include "engine/scene/NiIntegersExtraData.h"

NiImplementTypeRecord(NiIntegersExtraData, NiExtraData);
