/*
 * Clears and fills the tracker's allocation records; Reset also clears the bucket links, while
 * Fill leaves them as they are.
 */
#include "engine/system/NiAllocUnit.h"

#include "platform/win32/Thread.h"

void NiAllocUnit::Reset() {
  m_uiId = 0;
  m_pvAddress = nullptr;
  m_stAlignment = 0;
  m_stRequestedSize = 0;
  m_stActualSize = 0;
  m_pkPrev = nullptr;
  m_pkNext = nullptr;
  m_uiThreadId = 0;
  m_fAllocTime = 0.0f;
  m_eKind = NI_MEM_ALLOC;
  m_pcFile = "";
  m_pcFunction = "";
  m_iLine = 0;
}

void NiAllocUnit::Fill(uint32_t id, void* address, size_t alignment, size_t requestedSize, size_t actualSize,
                       NiMemEventType kind, float time, const char* file, int line, const char* function) {
  m_uiId = id;
  m_pvAddress = address;
  m_stAlignment = alignment;
  m_stRequestedSize = requestedSize;
  m_stActualSize = actualSize;
  // Takes the id of the calling thread, so Fill has to run on the thread that made the allocation.
  m_uiThreadId = win32::Thread::CurrentId();
  m_fAllocTime = time;
  m_eKind = kind;
  // Only the pointers are kept, so both strings must outlive the record.
  m_pcFile = file;
  m_pcFunction = function;
  m_iLine = line;
}
