#pragma once
// A reader/writer lock that a thread may take again while it holds it. Only a
// thread's first hold of a side takes the underlying mutex and only its last
// release gives it back. A thread holding one side must not ask for the other:
// the underlying mutex cannot be raised from read to write or lowered back.
#include <cstdint>
#include <map>
#include <thread>

#include <ace/RW_Thread_Mutex.h>

#include "base/memory/CCriticalSection.h"

namespace Kt {

class CRecursiveRWLock {
 public:
  CRecursiveRWLock() = default;
  CRecursiveRWLock(const CRecursiveRWLock&) = delete;
  CRecursiveRWLock& operator=(const CRecursiveRWLock&) = delete;

  void LockRead();
  void LockWrite();
  // A release by a thread that does not hold that side changes nothing.
  void UnlockRead();
  void UnlockWrite();

 private:
  uint16_t GetReadCount(std::thread::id thread);
  uint16_t GetWriteCount(std::thread::id thread);

  ACE_RW_Thread_Mutex m_mutex;
  CCriticalSection m_cs;  // guards the counts and the owner below
  std::map<std::thread::id, uint16_t> m_readCounts;
  std::thread::id m_writeOwner;  // no thread while nobody writes
  uint16_t m_writeCount = 0;
};

}  // namespace Kt
