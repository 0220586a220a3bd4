/*
 * Holds a list of events and a list of rewards joined by event number. ProcessMsg takes the
 * message kind off the packet and passes the rest to ReadFromPacket, which replaces both lists and
 * cuts them down to the events current by the game clock. Readers get copies, made under the lock.
 */
#include "rules/time/QdCouponEventView.h"

#include <string>

#include "base/log/InfoLogGroups.h"
#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/FileTime.h"
#include "base/util/TimeUnits.h"
#include "rules/time/QdGameClock.h"

namespace {

constexpr uint32_t kListsMsg = 3;
constexpr uint32_t kLogId = 4;
constexpr int32_t kLogLevel = 5;

void LogShortList(const wchar_t* list) {
  Kt::PostLogText(kLogId, kLogLevel, std::wstring(L"[QdCouponEventView::ReadFromPacket] ") + list +
                                         L" list refused or short");
}

}  // namespace

void QdCouponEventView::ProcessMsg(Kt::Stream& packet) {
  uint32_t kind = 0;
  packet.Pop(kind);
  if (kind == kListsMsg) {
    ReadFromPacket(packet);
    return;
  }
  Kt::PostLogText(kLogId, kLogLevel,
                  L"[QdCouponEventView::ProcessMsg]-[100] unhandled msg type=" + std::to_wstring(kind));
}

void QdCouponEventView::ReadFromPacket(Kt::Stream& packet) {
  // FilterByTime takes this lock again further down, so the lock has to allow re-entry by its own
  // thread.
  Kt::CAutoLock lock(m_kLock);
  m_kContEvent.clear();
  m_kContReward.clear();
  if (!SCouponEvent::ReadList(packet, m_kContEvent)) LogShortList(L"event");
  CONT_REWARD received;
  if (!SCouponEventItem::ReadList(packet, received)) LogShortList(L"reward");
  CONT_EVENT running;
  // Reads m_kContEvent, so the received events must already be stored there; the swap below then
  // puts the filtered list in their place.
  FilterByTime(running);
  CONT_REWARD kept;
  for (const SCouponEvent& event : running) {
    for (const SCouponEventItem& reward : received) {
      // Kept rewards follow the order of the events, and an event number listed twice keeps its
      // rewards twice.
      if (reward.iEventNo == event.iEventNo) kept.push_back(reward);
    }
  }
  m_kContEvent.swap(running);
  m_kContReward.swap(kept);
}

void QdCouponEventView::WriteToPacket(Kt::Stream& packet) const {
  Kt::CAutoLock lock(m_kLock);
  // Events go before rewards, as ReadFromPacket expects; the message kind is left to the caller.
  SCouponEvent::WriteList(packet, m_kContEvent);
  SCouponEventItem::WriteList(packet, m_kContReward);
}

void QdCouponEventView::FilterByTime(CONT_EVENT& out) const {
  Kt::CAutoLock lock(m_kLock);
  out.clear();
  // Taken once, so the whole list is judged at the same moment. The stored list is not changed,
  // and a later call may return fewer events.
  const Kt::PackedTime now(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp());
  for (const SCouponEvent& event : m_kContEvent) {
    if (event.IsCurrent(now)) out.push_back(event);
  }
}

void QdCouponEventView::GetRewards(uint32_t eventNo, CONT_REWARD& out) const {
  Kt::CAutoLock lock(m_kLock);
  out.clear();
  for (const SCouponEventItem& reward : m_kContReward) {
    if (reward.iEventNo == eventNo) out.push_back(reward);
  }
}

uint64_t QdCouponEventView::NowSeconds() {
  return Seconds(Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp());
}

uint64_t QdCouponEventView::Seconds(const Kt::PackedTime& time) { return Seconds(Kt::TimeStamp(time)); }

// The other overload and NowSeconds end here, so their results can be compared directly.
uint64_t QdCouponEventView::Seconds(const Kt::TimeStamp& time) {
  uint64_t seconds = 0;
  DBTimeToTimeUnits(time, seconds, Kt::kTicksPerSecond);
  return seconds;
}
