#include "base/memory/CRecursiveRWLock.h"

#include "base/memory/CAutoLock.h"

namespace Kt {

void CRecursiveRWLock::LockRead() {
  const std::thread::id self = std::this_thread::get_id();
  // The wait for the mutex happens outside the critical section, so that
  // releases of other threads can still update their counts.
  if (GetReadCount(self) == 0) {
    m_mutex.acquire_read();
  }
  CAutoLock lock(m_cs);
  ++m_readCounts[self];
}

void CRecursiveRWLock::LockWrite() {
  const std::thread::id self = std::this_thread::get_id();
  if (GetWriteCount(self) == 0) {
    m_mutex.acquire_write();
  }
  CAutoLock lock(m_cs);
  ++m_writeCount;
  m_writeOwner = self;
}

void CRecursiveRWLock::UnlockRead() {
  CAutoLock lock(m_cs);
  const auto entry = m_readCounts.find(std::this_thread::get_id());
  if (entry == m_readCounts.end()) {
    return;
  }
  if (--entry->second == 0) {
    m_readCounts.erase(entry);
    m_mutex.release();
  }
}

void CRecursiveRWLock::UnlockWrite() {
  CAutoLock lock(m_cs);
  // Without this check a stray release would wrap the count and leave the
  // mutex held for good, or free another thread's hold.
  if (GetWriteCount(std::this_thread::get_id()) == 0) {
    return;
  }
  if (--m_writeCount == 0) {
    m_writeOwner = std::thread::id();
    m_mutex.release();
  }
}

uint16_t CRecursiveRWLock::GetReadCount(std::thread::id thread) {
  CAutoLock lock(m_cs);
  const auto entry = m_readCounts.find(thread);
  return entry == m_readCounts.end() ? 0 : entry->second;
}

uint16_t CRecursiveRWLock::GetWriteCount(std::thread::id thread) {
  CAutoLock lock(m_cs);
  return m_writeOwner == thread ? m_writeCount : 0;
}

}  // namespace Kt
