/*
 * Holds two lists read from packets: events, which ReadEventList indexes by number together with
 * their reward groups, and coupon events, kept as a plain list. The Collect methods pick out the
 * titles of what runs at the current second, and the Find methods give a copy of one entry by its
 * number without looking at the time.
 */
#include "client/features/dungeon_events/QdEventViewClient.h"

#include "base/memory/CAutoLock.h"
#include "base/text/Stream.h"
#include "client/net/DispatchLog.h"

namespace {

// Both ends are excluded: an event that starts at this very second does not run yet.
bool Inside(uint64_t begin, uint64_t now, uint64_t end) { return begin < now && now < end; }

}  // namespace

QdEventViewClient& QdEventViewClient::Instance() {
  static QdEventViewClient s_kInstance;
  return s_kInstance;
}

// The base class reads the packet first, because the index is rebuilt from m_kContEvent and
// m_kContReward. Where a number repeats within the events, or within one event's rewards, the
// first is kept.
void QdEventViewClient::ReadEventList(Kt::Stream& packet) {
  ReadFromPacket(packet);
  Kt::CAutoLock lock(m_kLock);
  m_kContEntry.clear();
  for (const SCouponEvent& event : m_kContEvent) {
    auto placed = m_kContEntry.emplace(event.iEventNo, SEventViewEntry{event, {}});
    if (!placed.second) continue;
    for (const SCouponEventItem& reward : m_kContReward) {
      if (reward.iEventNo == event.iEventNo) placed.first->second.kRewards.emplace(reward.iItemRecordNo, reward);
    }
  }
}

void QdEventViewClient::ReadCouponEventList(Kt::Stream& packet) {
  if (!SCouponEventInfo::ReadList(packet, m_kContCouponEvent)) {
    DispatchDebugLine("[QdEventViewClient] coupon event list refused or short\n");
  }
}

bool QdEventViewClient::CollectEvents(CONT_TITLE& out) const {
  Kt::CAutoLock lock(m_kLock);
  const uint64_t now = NowSeconds();
  for (const auto& entry : m_kContEntry) {
    const SCouponEvent& event = entry.second.kEvent;
    if (Inside(Seconds(event.kBegin), now, Seconds(event.kEnd)) && !out.emplace(entry.first, event.kTitle).second) {
      return false;
    }
  }
  return !out.empty();
}

bool QdEventViewClient::CollectCouponEvents(CONT_TITLE& out) const {
  Kt::CAutoLock lock(m_kLock);
  const uint64_t now = NowSeconds();
  for (const SCouponEventInfo& coupon : m_kContCouponEvent) {
    // A second running event under the same number ends the search with false; out then still
    // holds the titles found before it.
    if (Inside(Seconds(coupon.kStartTime), now, Seconds(coupon.kEndTime)) &&
        !out.emplace(coupon.iEventNo, coupon.kTitle).second) {
      return false;
    }
  }
  return true;
}

bool QdEventViewClient::FindEvent(uint32_t eventNo, SCouponEvent& event, CONT_ENTRY_REWARD& rewards) const {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kContEntry.find(eventNo);
  if (found == m_kContEntry.end()) return false;
  event = found->second.kEvent;
  rewards = found->second.kRewards;
  return true;
}

bool QdEventViewClient::FindCouponEvent(uint32_t eventNo, SCouponEventInfo& coupon) const {
  for (const SCouponEventInfo& candidate : m_kContCouponEvent) {
    if (candidate.iEventNo == eventNo) {
      coupon = candidate;
      return true;
    }
  }
  return false;
}
