#pragma once
// Packets the road sends later: each goes out at its time on the road's
// clock from a thread of its own, through the centre, to a session that may
// have gone meanwhile (then it is dropped). Those still waiting when the
// sender goes are dropped. The clock is looked at every few milliseconds,
// so one a test moves is followed too.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "base/text/Stream.h"
#include "net/core/SESSION_KEY.h"
#include "tools/testserver/ServerLimits.h"

namespace Tesk {
class CCoreCenter;
}

namespace testserver {

class DelayedSends {
 public:
  DelayedSends(Tesk::CCoreCenter& centre, RoadClock clock);
  ~DelayedSends();
  DelayedSends(const DelayedSends&) = delete;
  DelayedSends& operator=(const DelayedSends&) = delete;

  uint64_t Now() const { return m_kClock(); }
  // At its time on the clock; packets of one time go in the order they were
  // added.
  void Add(const Tesk::SESSION_KEY& key, const Kt::Stream& packet, uint64_t dueMs);

 private:
  void Run();

  Tesk::CCoreCenter& m_kCentre;
  const RoadClock m_kClock;
  std::mutex m_kLock;
  std::condition_variable m_kChanged;
  std::multimap<uint64_t, std::pair<Tesk::SESSION_KEY, Kt::Stream>> m_kWaiting;  // by the time due, in ms
  bool m_bStop = false;
  std::thread m_kThread;
};

}  // namespace testserver
