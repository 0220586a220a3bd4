#pragma once
// The program's one message queue: any thread posts, the thread that pumps
// the windows takes. Posted messages come out in order; a quit request comes
// out once every posted message has been taken, as WM_QUIT does on Windows.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/win32/WindowTypes.h"

namespace win32 {

class MessageQueue {
 public:
  void Post(const MSG& message);
  void PostQuit(int exitCode);
  // The oldest message, removed or left in place; false when none waits.
  bool Take(MSG& out, bool remove);
  bool IsEmpty() const;
  // Waits until a message waits or the time has passed; true when one waits.
  bool WaitUntilNotEmpty(uint32_t timeoutMs);
  // Drops every message and the quit request.
  void Clear();

 private:
  bool HasMessageLocked() const { return !m_kMessages.empty() || m_bQuit; }

  mutable std::mutex m_kLock;
  std::condition_variable m_kPosted;
  std::deque<MSG> m_kMessages;
  bool m_bQuit = false;
  int m_iExitCode = 0;
};

}  // namespace win32
