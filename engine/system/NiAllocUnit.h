#pragma once
// The memory tracker's record of one live allocation.
#include <cstddef>
#include <cstdint>

#include "engine/system/NiAllocator.h"

struct NiAllocUnit {
  // A free record carries an empty source position.
  void Reset();
  // A live record of the calling thread; the bucket links are left alone.
  void Fill(uint32_t id, void* address, size_t alignment, size_t requestedSize, size_t actualSize,
            NiMemEventType kind, float time, const char* file, int line, const char* function);

  uint32_t m_uiId;
  void* m_pvAddress;
  size_t m_stAlignment;
  size_t m_stRequestedSize;
  // What the wrapped allocator took, guards and headers included.
  size_t m_stActualSize;
  NiAllocUnit* m_pkPrev;
  NiAllocUnit* m_pkNext;
  uint32_t m_uiThreadId;
  float m_fAllocTime;
  NiMemEventType m_eKind;
  const char* m_pcFile;
  const char* m_pcFunction;
  int m_iLine;
};
