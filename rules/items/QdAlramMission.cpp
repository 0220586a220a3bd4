/*
 * Runs one mission from Begin through SetCount to Update, which judges the counts once the time
 * limit and its grace second are over. The counts run parallel to the definition's targets, index
 * by index. The packet methods carry the mission to a peer, where it is held as received: a copy
 * with a number and counts but no definition, which Update leaves unjudged.
 */
#include "rules/items/QdAlramMission.h"

#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/items/SAlramMissionDef.h"
#include "rules/time/QdGameClock.h"

namespace {

uint32_t AlramMissionClockNow() { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); }

}  // namespace

// Returns 1 on success, not 0. The definition is kept by pointer, so it must outlive the mission.
Kt::HRESULT QdAlramMission::Begin(const SAlramMissionDef* def, uint32_t startTime) {
  if (def == nullptr) return Kt::E_FAIL;
  m_byState = kRunning;
  m_pkDef = def;
  m_dwStartTime = startTime;
  m_iMissionNo = 0;
  m_kCounts.assign(def->kTargets.size(), 0);
  return 1;
}

bool QdAlramMission::GetCount(size_t index, int32_t& count) const {
  if (index >= m_kCounts.size()) return false;
  count = m_kCounts[index];
  return true;
}

bool QdAlramMission::SetCount(size_t index, int32_t count) {
  if (index >= m_kCounts.size()) return false;
  m_kCounts[index] = count;
  return true;
}

int32_t QdAlramMission::GetCompletedCount() const {
  if (m_pkDef == nullptr) return 0;
  int32_t completed = 0;
  for (size_t i = 0; i < m_pkDef->kTargets.size() && i < m_kCounts.size(); ++i) {
    const SAlramMissionTarget& target = m_pkDef->kTargets[i];
    // Reaching a target of flag 1 makes the mission fail in Update, so it is not counted as
    // completed.
    if (m_kCounts[i] >= target.iTotal && target.byFlag != 1) ++completed;
  }
  return completed;
}

uint32_t QdAlramMission::LimitMs() const {
  return m_pkDef != nullptr ? static_cast<uint32_t>(m_pkDef->iTimeLimit) * 1000u + 1000u : 1000u;
}

Kt::HRESULT QdAlramMission::Update(uint32_t now) {
  if (m_byState == kReceived) return 0;
  if (m_byState != kRunning && m_byState != kRunningLast) return 2;
  // Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFF00 and a now of 500
  // give 756. Targets reached early still wait for the time to run out; a limit of 60 is judged
  // after 61000 ms.
  if (now - m_dwStartTime <= LimitMs()) return 0;
  const auto fail = [this] {
    m_byState = kFailed;
    return E_ABORT;
  };
  // The size test also guards the indexing of kTargets in the loop below.
  if (m_pkDef == nullptr || m_pkDef->kTargets.size() != m_kCounts.size()) return fail();
  for (size_t i = 0; i < m_kCounts.size(); ++i) {
    const SAlramMissionTarget& target = m_pkDef->kTargets[i];
    const bool reached = m_kCounts[i] >= target.iTotal;
    // Flag 0 asks for the total to be reached, another flag for it not to be: with a total of 3, a
    // count of 3 passes the first and fails the second.
    if (target.byFlag == 0 ? !reached : reached) return fail();
  }
  m_byState = kSucceeded;
  return 1;
}

void QdAlramMission::PushCounts(Kt::Stream& stream) const {
  stream.Push(static_cast<uint32_t>(m_kCounts.size()));
  for (int32_t count : m_kCounts) stream.Push(count);
}

void QdAlramMission::WriteToPacket(Kt::Stream& stream) const { WriteToPacketAt(stream, AlramMissionClockNow()); }

void QdAlramMission::WriteToPacketAt(Kt::Stream& stream, uint32_t now) const {
  const uint32_t elapsed = now - m_dwStartTime;
  // The record drops a mission once its time limit has passed, without the
  // grace second the judgement allows.
  const uint32_t limit = m_pkDef != nullptr ? static_cast<uint32_t>(m_pkDef->iTimeLimit) * 1000u : 0u;
  if ((m_byState == kRunning || m_byState == kRunningLast) && elapsed <= limit) {
    // A running mission is sent under the received state, the one state ReadFromPacket goes on to
    // read. The order of number, time and counts must match the reads there.
    stream.Push(static_cast<uint8_t>(kReceived));
    stream.Push(m_pkDef != nullptr ? m_pkDef->iMissionNo : 0);
    stream.Push(elapsed);
    PushCounts(stream);
  } else if (m_byState == kReceived) {
    stream.Push(static_cast<uint8_t>(kReceived));
    stream.Push(m_iMissionNo);
    stream.Push(m_dwStartTime);
    PushCounts(stream);
  } else {
    stream.Push(static_cast<uint8_t>(0));
  }
}

// The received record keeps the sender's elapsed milliseconds as its start
// time, so that it travels back unchanged; a cut record keeps what was read.
bool QdAlramMission::ReadFromPacket(Kt::Stream& stream) {
  *this = QdAlramMission();
  uint8_t state = 0;
  if (!stream.Pop(state) || state != kReceived) return true;
  m_byState = kReceived;
  uint32_t count = 0;
  // A record cut here, or with a count above the limit, still leaves the mission in the received
  // state, with the fields read so far and no counts.
  if (!stream.Pop(m_iMissionNo) || !stream.Pop(m_dwStartTime) || !stream.Pop(count) || count > 0x7FFFFFFF) {
    return true;
  }
  // Nothing is reserved ahead: the count comes from the peer.
  int32_t value = 0;
  while (m_kCounts.size() < count && stream.Pop(value)) m_kCounts.push_back(value);
  return true;
}

// Unlike WriteToPacketAt, this form has no state byte and sends the start time itself, so
// ReadFromPacket cannot read it. Nothing is pushed when it fails, and kRunningLast is refused too.
Kt::HRESULT QdAlramMission::WriteRunning(Kt::Stream& stream) const {
  if (m_byState != kRunning || m_pkDef == nullptr) return Kt::E_FAIL;
  stream.Push(m_pkDef->iMissionNo);
  stream.Push(m_dwStartTime);
  PushCounts(stream);
  return 1;
}
