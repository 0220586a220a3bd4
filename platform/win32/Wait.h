#pragma once
// Timed waits in Win32 terms: a timeout in milliseconds, Infinite for none.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace win32 {

constexpr uint32_t Infinite = 0xFFFFFFFF;

enum class WaitResult { Signaled, TimedOut, Failed };

// Waits until ready() holds or the timeout passes, on the monotonic clock.
template <typename Ready>
WaitResult WaitFor(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, uint32_t timeoutMs,
                   Ready ready) {
  if (timeoutMs == Infinite) {
    changed.wait(lock, ready);
    return WaitResult::Signaled;
  }
  const bool signaled = changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
  return signaled ? WaitResult::Signaled : WaitResult::TimedOut;
}

}  // namespace win32
