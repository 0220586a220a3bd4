#pragma once
// A lock that its owning thread may enter again, as Win32 critical sections
// are; it is free once left as often as entered.
#include <mutex>

namespace win32 {

class CriticalSection {
 public:
  void Enter();
  void Leave();
  // Enters when no other thread holds it; never waits.
  bool TryEnter();

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace win32
