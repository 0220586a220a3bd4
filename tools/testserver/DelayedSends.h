#pragma once
// Packets the road sends later: each goes out at its time from a thread of
// its own, through the centre, to a session that may have gone meanwhile
// (then it is dropped). Those still waiting when the sender goes are dropped.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "base/text/Stream.h"
#include "net/core/SESSION_KEY.h"

namespace Tesk {
class CCoreCenter;
}

namespace testserver {

class DelayedSends {
 public:
  explicit DelayedSends(Tesk::CCoreCenter& centre);
  ~DelayedSends();
  DelayedSends(const DelayedSends&) = delete;
  DelayedSends& operator=(const DelayedSends&) = delete;

  // Packets of one time go in the order they were added.
  void Add(const Tesk::SESSION_KEY& key, const Kt::Stream& packet, uint32_t delayMs);

 private:
  using Clock = std::chrono::steady_clock;
  void Run();

  Tesk::CCoreCenter& m_kCentre;
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  std::multimap<Clock::time_point, std::pair<Tesk::SESSION_KEY, Kt::Stream>> m_kWaiting;
  bool m_bStop = false;
  std::thread m_kThread;
};

}  // namespace testserver
