/*
 * Ties an owned allocator's life to these options: once they are destroyed it is gone, while a
 * borrowed one stays.
 */
#include "engine/system/NiEngineStartOptions.h"

#include "engine/system/NiStandardAllocator.h"

NiEngineStartOptions::NiEngineStartOptions() : m_pkAllocator(new NiStandardAllocator), m_bOwnsAllocator(true) {}

NiEngineStartOptions::NiEngineStartOptions(NiAllocator* allocator, bool ownsAllocator)
    : m_pkAllocator(allocator), m_bOwnsAllocator(ownsAllocator) {}

NiEngineStartOptions::~NiEngineStartOptions() {
  if (m_bOwnsAllocator) delete m_pkAllocator;
}
