#include "engine/scene/NiTexture.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"
#include "platform/win32/CriticalSection.h"
#include "platform/win32/CriticalSectionLock.h"

NiImplementTypeRecord(NiTexture, NiObjectNET);

namespace {

win32::CriticalSection& ListLock() {
  static win32::CriticalSection s_kLock;
  return s_kLock;
}

}  // namespace

const NiTexture::FormatPrefs NiTexture::ms_kDefaultPrefs;
NiTexture* NiTexture::ms_pkHead = nullptr;
NiTexture* NiTexture::ms_pkTail = nullptr;

NiTexture::NiTexture() {
  win32::CriticalSectionLock kLock(ListLock());
  m_pkPrev = ms_pkTail;
  if (ms_pkTail) {
    ms_pkTail->m_pkNext = this;
  } else {
    ms_pkHead = this;
  }
  ms_pkTail = this;
}

NiTexture::~NiTexture() {
  delete m_pkRendererData;
  win32::CriticalSectionLock kLock(ListLock());
  if (m_pkPrev) {
    m_pkPrev->m_pkNext = m_pkNext;
  } else {
    ms_pkHead = m_pkNext;
  }
  if (m_pkNext) {
    m_pkNext->m_pkPrev = m_pkPrev;
  } else {
    ms_pkTail = m_pkPrev;
  }
}

void NiTexture::SetRendererData(RendererData* pkRendererData) {
  if (pkRendererData == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = pkRendererData;
}

void NiTexture::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObjectNET::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}

void NiTexture::LockTextureList() { ListLock().Enter(); }

void NiTexture::UnlockTextureList() { ListLock().Leave(); }
