/*
 * Passes each SDK allocation call straight to its engine counterpart, adding no bookkeeping of its
 * own.
 */
#include "engine/physics/NiPhysXMemoryAllocator.h"

#include "engine/system/NiMemory.h"

void* NiPhysXMemoryAllocator::malloc(size_t size) { return NiMemAlloc(size); }
void* NiPhysXMemoryAllocator::realloc(void* memory, size_t size) { return NiMemRealloc(memory, size); }
void NiPhysXMemoryAllocator::free(void* memory) { NiMemFree(memory); }
