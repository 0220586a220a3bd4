#pragma once
// A re-entrant lock with the behaviour of a Win32 critical section: the
// owning thread may enter again and must leave as often as it entered.
#include <mutex>

namespace Kt {

class CCriticalSection {
 public:
  CCriticalSection() = default;
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  void Enter();
  void Leave();

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace Kt
