#include "engine/system/NiAllocUnit.h"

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
