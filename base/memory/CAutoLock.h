#pragma once
// Holds one lock for the lifetime of the object: a critical section, one side
// of an ACE reader/writer mutex, an ACE token or one side of a re-entrant
// reader/writer lock.
#include <ace/RW_Thread_Mutex.h>
#include <ace/Token.h>

#include "base/memory/CCriticalSection.h"

namespace Kt {

class CRecursiveRWLock;

class CAutoLock {
 public:
  explicit CAutoLock(CCriticalSection& section);
  CAutoLock(ACE_RW_Thread_Mutex& mutex, bool write);
  explicit CAutoLock(ACE_Token& token);
  CAutoLock(CRecursiveRWLock& lock, bool write);
  ~CAutoLock();

  CAutoLock(const CAutoLock&) = delete;
  CAutoLock& operator=(const CAutoLock&) = delete;

 private:
  enum class EKind { CriticalSection = 1, RWMutex = 2, Token = 3, RecursiveRWLock = 4 };

  CCriticalSection* m_pSection = nullptr;
  ACE_RW_Thread_Mutex* m_pMutex = nullptr;
  ACE_Token* m_pToken = nullptr;
  CRecursiveRWLock* m_pRecursiveLock = nullptr;
  bool m_bWrite = false;
  EKind m_kind;
};

}  // namespace Kt
