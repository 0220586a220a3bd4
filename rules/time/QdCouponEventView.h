#pragma once
// The running events and their reward groups, shared with the servers: the
// wire form of both lists, and the events kept only while the game clock
// is inside their period.
#include <cstdint>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"
#include "rules/time/SCouponEvent.h"
#include "rules/time/SCouponEventItem.h"

namespace Kt {
class Stream;
}

class QdCouponEventView {
 public:
  using CONT_EVENT = std::vector<SCouponEvent>;
  using CONT_REWARD = std::vector<SCouponEventItem>;

  // A message kind, then for kind 3 both lists; other kinds are logged.
  void ProcessMsg(Kt::Stream& packet);
  // Both lists; a list that does not read whole stays empty. Events not
  // running now are dropped with their rewards.
  void ReadFromPacket(Kt::Stream& packet);
  void WriteToPacket(Kt::Stream& packet) const;
  void FilterByTime(CONT_EVENT& out) const;
  void GetRewards(uint32_t eventNo, CONT_REWARD& out) const;

  // The game clock's time and given times in whole seconds.
  static uint64_t NowSeconds();
  static uint64_t Seconds(const Kt::PackedTime& time);
  static uint64_t Seconds(const Kt::TimeStamp& time);

 protected:
  CONT_EVENT m_kContEvent;
  CONT_REWARD m_kContReward;
  mutable Kt::CCriticalSection m_kLock;
};
