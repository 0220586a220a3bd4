/*
 * Defines the program cache's type record, without a parent type.
 */
#include "engine/scene/NiGPUProgramCache.h"

const NiTypeRecord NiGPUProgramCache::ms_kTypeRecord("NiGPUProgramCache", nullptr);
