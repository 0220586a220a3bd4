#pragma once
// Holds a critical section for the life of a scope.
#include "platform/win32/CriticalSection.h"

namespace win32 {

class CriticalSectionLock {
 public:
  explicit CriticalSectionLock(CriticalSection& section) : m_section(section) { m_section.Enter(); }
  ~CriticalSectionLock() { m_section.Leave(); }
  CriticalSectionLock(const CriticalSectionLock&) = delete;
  CriticalSectionLock& operator=(const CriticalSectionLock&) = delete;

 private:
  CriticalSection& m_section;
};

}  // namespace win32
