/*
 * Remembers which side of which lock was taken, so that Release gives back exactly that side.
 */
#include "base/memory/CLockHolder.h"

#include "base/memory/CRecursiveRWLock.h"

namespace Kt {

void CLockHolder::Set(CRecursiveRWLock* pkLock, bool bWrite) {
  // Comes before the null check, so that setting null also gives back the old lock.
  Release();
  if (pkLock == nullptr) return;
  if (bWrite) {
    pkLock->LockWrite();
  } else {
    pkLock->LockRead();
  }
  m_pkLock = pkLock;
  m_bWrite = bWrite;
}

void CLockHolder::Release() {
  if (m_pkLock == nullptr) return;
  if (m_bWrite) {
    m_pkLock->UnlockWrite();
  } else {
    m_pkLock->UnlockRead();
  }
  m_pkLock = nullptr;
  m_bWrite = false;
}

}  // namespace Kt
