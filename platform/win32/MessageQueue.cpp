/*
 * One lock guards the deque and the quit request; posting changes them under it and then wakes the
 * waiters. Quit is a flag and not a queued message, so it yields even to messages posted after it.
 */
#include "platform/win32/MessageQueue.h"

#include <chrono>

#include "platform/win32/Clock.h"

namespace win32 {

void MessageQueue::Post(const MSG& message) {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_kMessages.push_back(message);
    // The stored copy is stamped here, so a time set by the caller is overwritten.
    m_kMessages.back().time = timeGetTime();
  }
  m_kPosted.notify_all();
}

void MessageQueue::PostQuit(int exitCode) {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_bQuit = true;
    m_iExitCode = exitCode;
  }
  m_kPosted.notify_all();
}

bool MessageQueue::Take(MSG& out, bool remove) {
  std::lock_guard<std::mutex> guard(m_kLock);
  if (!m_kMessages.empty()) {
    out = m_kMessages.front();
    if (remove) m_kMessages.pop_front();
    return true;
  }
  if (!m_bQuit) return false;
  out = MSG{};
  out.message = WM_QUIT;
  out.wParam = static_cast<WPARAM>(m_iExitCode);
  out.time = timeGetTime();
  // A peek leaves the request standing. Two PostQuit calls before a removal give one WM_QUIT, with
  // the later exit code.
  if (remove) m_bQuit = false;
  return true;
}

bool MessageQueue::IsEmpty() const {
  std::lock_guard<std::mutex> guard(m_kLock);
  return !HasMessageLocked();
}

bool MessageQueue::WaitUntilNotEmpty(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> guard(m_kLock);
  return m_kPosted.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return HasMessageLocked(); });
}

void MessageQueue::Clear() {
  std::lock_guard<std::mutex> guard(m_kLock);
  m_kMessages.clear();
  m_bQuit = false;
}

}  // namespace win32
