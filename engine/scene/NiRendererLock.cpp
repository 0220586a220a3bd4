#include "engine/scene/NiRendererLock.h"

#include "platform/win32/Thread.h"

// A take by the thread that already holds the lock only counts: the draws of
// a loop that holds it nest in its take, and the section itself is entered
// once per outermost take.
bool NiRendererLock::Lock() {
  const uint32_t uiSelf = win32::Thread::CurrentId();
  if (m_uiOwnerThread.load() == uiSelf) {
    ++m_uiLockCount;
    return false;
  }
  m_kSection.Enter();
  m_uiOwnerThread = uiSelf;
  return ++m_uiLockCount == 1;
}

bool NiRendererLock::Unlock() {
  if (m_uiOwnerThread.load() != win32::Thread::CurrentId() || m_uiLockCount == 0) return false;
  if (--m_uiLockCount > 0) return false;
  m_uiOwnerThread = 0;
  m_kSection.Leave();
  return true;
}

bool NiRendererLock::IsLastTake() const {
  return m_uiOwnerThread.load() == win32::Thread::CurrentId() && m_uiLockCount == 1;
}
