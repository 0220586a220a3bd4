/*
 * Takes one of four kinds of lock in the constructor and gives it back in the destructor. The
 * constructor records the lock's address and kind, and the destructor switches on the kind, so it
 * touches only the pointer that was set. The lock must outlive this object.
 */
#include "base/memory/CAutoLock.h"

#include "base/memory/CCriticalSection.h"
#include "base/memory/CRecursiveRWLock.h"

namespace Kt {

CAutoLock::CAutoLock(CCriticalSection& section) : m_pSection(&section), m_kind(EKind::CriticalSection) {
  section.Enter();
}

CAutoLock::CAutoLock(ACE_RW_Thread_Mutex& mutex, bool write)
    : m_pMutex(&mutex), m_bWrite(write), m_kind(EKind::RWMutex) {
  if (write) {
    mutex.acquire_write();
  } else {
    mutex.acquire_read();
  }
}

CAutoLock::CAutoLock(ACE_Token& token) : m_pToken(&token), m_kind(EKind::Token) { token.acquire(); }

CAutoLock::CAutoLock(CRecursiveRWLock& lock, bool write)
    : m_pRecursiveLock(&lock), m_bWrite(write), m_kind(EKind::RecursiveRWLock) {
  if (write) {
    lock.LockWrite();
  } else {
    lock.LockRead();
  }
}

CAutoLock::~CAutoLock() {
  switch (m_kind) {
    case EKind::CriticalSection:
      m_pSection->Leave();
      break;
    case EKind::RWMutex:
      // One call gives back either side, so the side need not be looked up here.
      m_pMutex->release();
      break;
    case EKind::Token:
      // Gives back one nesting level; the token itself at the outermost.
      m_pToken->release();
      break;
    case EKind::RecursiveRWLock:
      // This lock counts its two sides separately, so the release must name the side that was
      // taken.
      if (m_bWrite) {
        m_pRecursiveLock->UnlockWrite();
      } else {
        m_pRecursiveLock->UnlockRead();
      }
      break;
  }
}

}  // namespace Kt
