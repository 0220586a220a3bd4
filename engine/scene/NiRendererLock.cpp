#include "engine/scene/NiRendererLock.h"

#include "platform/win32/Thread.h"

bool NiRendererLock::Lock() {
  m_kSection.Enter();
  m_uiOwnerThread = win32::Thread::CurrentId();
  return ++m_uiLockCount == 1;
}

bool NiRendererLock::Unlock() {
  if (m_uiOwnerThread.load() != win32::Thread::CurrentId() || m_uiLockCount == 0) return false;
  bool bOutermost = --m_uiLockCount == 0;
  if (bOutermost) m_uiOwnerThread = 0;
  m_kSection.Leave();
  return bOutermost;
}

bool NiRendererLock::IsLastTake() const {
  return m_uiOwnerThread.load() == win32::Thread::CurrentId() && m_uiLockCount == 1;
}
