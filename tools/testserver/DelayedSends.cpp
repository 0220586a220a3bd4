/*
 * A worker thread takes the earliest packet from a map shared under one mutex and sends it with
 * the mutex released. Add and the destructor change the shared state under that mutex, then wake
 * the thread.
 */
#include "tools/testserver/DelayedSends.h"

#include <algorithm>
#include <chrono>

#include "net/core/CCoreCenter.h"

namespace testserver {

namespace {

// The longest wait before the clock is looked at again.
constexpr uint64_t kLookAgainMs = 5;

}  // namespace

// The thread is the last member declared, so Run starts only once the lock, map and stop flag
// exist.
DelayedSends::DelayedSends(Tesk::CCoreCenter& centre, RoadClock clock)
    : m_kCentre(centre), m_kClock(std::move(clock)), m_kThread([this] { Run(); }) {}

DelayedSends::~DelayedSends() {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_bStop = true;
  }
  m_kChanged.notify_all();
  // Joined outside the lock, which Run needs to leave its wait.
  m_kThread.join();
}

void DelayedSends::Add(const Tesk::SESSION_KEY& key, const Kt::Stream& packet, uint64_t dueMs) {
  {
    std::lock_guard<std::mutex> guard(m_kLock);
    m_kWaiting.emplace(dueMs, std::make_pair(key, packet));
  }
  m_kChanged.notify_all();
}

void DelayedSends::Run() {
  std::unique_lock<std::mutex> guard(m_kLock);
  while (!m_bStop) {
    if (m_kWaiting.empty()) {
      m_kChanged.wait(guard);
      continue;
    }
    const auto first = m_kWaiting.begin();
    const uint64_t now = m_kClock();
    if (now < first->first) {
      // Due at 1000, a clock at 990 waits 5 ms, one at 997 waits 3.
      m_kChanged.wait_for(guard, std::chrono::milliseconds(std::min(first->first - now, kLookAgainMs)));
      continue;
    }
    const std::pair<Tesk::SESSION_KEY, Kt::Stream> due = first->second;
    m_kWaiting.erase(first);
    // Sending may call back into the road: not under this lock.
    guard.unlock();
    m_kCentre.Send(due.first, due.second);
    guard.lock();
  }
}

}  // namespace testserver
