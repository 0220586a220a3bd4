#include "platform/win32/Event.h"

#include <condition_variable>
#include <mutex>

namespace win32 {
namespace {

// One lock for every event: a wait on several sees them change together.
std::mutex& EventStateLock() {
  static std::mutex lock;
  return lock;
}

std::condition_variable& EventStateChanged() {
  static std::condition_variable changed;
  return changed;
}

}  // namespace

void Event::Set() {
  std::lock_guard<std::mutex> lock(EventStateLock());
  m_signaled = true;
  EventStateChanged().notify_all();
}

void Event::Reset() {
  std::lock_guard<std::mutex> lock(EventStateLock());
  m_signaled = false;
}

WaitResult Event::Wait(uint32_t timeoutMs) { return WaitForAny({this}, timeoutMs) == 0 ? WaitResult::Signaled : WaitResult::TimedOut; }

int Event::WaitForAny(std::initializer_list<Event*> events, uint32_t timeoutMs) {
  if (events.size() == 0) return -1;
  std::unique_lock<std::mutex> lock(EventStateLock());
  auto lowestSignaled = [&events] {
    int index = 0;
    for (const Event* event : events) {
      if (event->m_signaled) return index;
      ++index;
    }
    return -1;
  };
  if (WaitFor(EventStateChanged(), lock, timeoutMs, [&] { return lowestSignaled() >= 0; }) != WaitResult::Signaled)
    return -1;
  const int index = lowestSignaled();
  (*(events.begin() + index))->m_signaled = false;
  return index;
}

}  // namespace win32
