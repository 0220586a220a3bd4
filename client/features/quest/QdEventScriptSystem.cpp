/*
 * Takes each event from the queue to the running list and out again, with start and end steps
 * around its play. ActivateEvent appends to the queue; Update moves the front entry over, advances
 * it and ends it. Stopping a running event only records its number in m_kStopRequests, and Update
 * acts on that at its next pass.
 */
#include "client/features/quest/QdEventScriptSystem.h"

#include <string>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdError.h"
#include "client/app/QdOption.h"
#include "client/features/quest/EventScriptCache.h"
#include "client/features/quest/QdEventScriptInstance.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IQuestPort.h"
#include "client/script/ScriptCall.h"
#include "client/script/feature/QdEventTimer.h"

namespace {

void SendEventScriptNotice(uint16_t usType, int32_t iEventNo) {
  Kt::Stream kPacket(usType);
  kPacket.Push(iEventNo);
  g_kNetwork.SendPacket(kPacket);
}

// With no quest port set this counts as no dialog open, so events may start.
bool IsQuestDialogOpen() { return Ports().quest != nullptr && Ports().quest->IsInDialog(); }

}  // namespace

// The script cache is made first so that it outlives the instances that
// point into it when the program ends.
QdEventScriptSystem::QdEventScriptSystem() { ClearEventScriptData(); }

QdEventScriptSystem::~QdEventScriptSystem() = default;

QdEventScriptSystem& QdEventScriptSystem::Instance() {
  static QdEventScriptSystem s_kSystem;
  return s_kSystem;
}

bool QdEventScriptSystem::ActivateEvent(int32_t iEventNo) {
  if (iEventNo < 0) return false;
  if (IsNowActivated(iEventNo)) {
    _QdMessageBox("ActivateEvent Failed.", "Event %d has been already activated.", iEventNo);
    return false;
  }
  // Update leaves a stopped event's number in the set after ending it. Left there, it would end
  // the new instance at its first update.
  m_kStopRequests.erase(iEventNo);
  m_kPending.erase(iEventNo);
  QdEventScriptData* pkScript = GetEventScriptData(iEventNo);
  if (pkScript == nullptr) return false;
  m_kQueue.push_back(std::make_unique<QdEventScriptInstance>(pkScript));
  return true;
}

bool QdEventScriptSystem::ActivateEvent(int32_t iEventNo, float fDelay) {
  if (fDelay <= 0.0f) {
    _QdMessageBox("Error", "[%s] Can't Event Script DelayTime 0.f", "QdEventScriptSystem::ActivateEvent");
    return false;
  }
  // The number stays pending until its timer activates it; without a world
  // no timer holds it, and a second delayed event replaces the first's timer.
  m_kPending.insert(iEventNo);
  tagTimerEvent kTimer;
  // The timer carries the activation as script text; for event 12 it is
  // "GetEventScriptSystem():ActivateEvent(12)".
  kTimer.Set(fDelay, "GetEventScriptSystem():ActivateEvent(" + std::to_string(iEventNo) + ")", 1);
  QdEventTimer::Instance().AddTimer("EVENT_END_BEGIN_EVENT_SCRIPT", kTimer, false);
  return true;
}

bool QdEventScriptSystem::DeactivateEvent(int32_t iEventNo) {
  if (!IsNowActivated(iEventNo)) return false;
  // A queued instance has run no command and had no start steps, so it can go at once. A running
  // one waits for Update, which calls its end steps.
  m_kQueue.remove_if([iEventNo](const auto& pkInstance) { return pkInstance->GetEventNo() == iEventNo; });
  if (HasEvent(m_kRunning, iEventNo)) m_kStopRequests.insert(iEventNo);
  return true;
}

void QdEventScriptSystem::DeactivateAll() {
  m_kQueue.clear();
  for (const auto& pkInstance : m_kRunning) m_kStopRequests.insert(pkInstance->GetEventNo());
}

bool QdEventScriptSystem::IsNowActivated(int32_t iEventNo) const {
  // A running event asked to stop counts as inactive already, though its instance stays in
  // m_kRunning until Update erases it.
  if (m_kStopRequests.count(iEventNo) != 0) return false;
  return HasEvent(m_kRunning, iEventNo) || HasEvent(m_kQueue, iEventNo);
}

bool QdEventScriptSystem::IsNowActivate() const {
  // Events still waiting for their delay count here, unlike in IsNowActivated.
  return !m_kRunning.empty() || !m_kQueue.empty() || !m_kPending.empty();
}

void QdEventScriptSystem::ReloadAll() { ReloadAllEventScriptData(); }

void QdEventScriptSystem::Reload(int32_t iEventNo) { ReloadEventScriptData(iEventNo); }

void QdEventScriptSystem::ReleaseWorld() {
  ClearAll();
  ClearEventScriptData();
}

void QdEventScriptSystem::Update(float fAccumTime, float fFrameTime) {
  m_bUpdating = true;
  // The next event moves over only when m_kRunning is empty, so the list holds at most one. An
  // open quest dialog holds back the start but does not pause an event already playing.
  if (m_kRunning.empty() && !m_kQueue.empty() && !IsQuestDialogOpen()) {
    m_kRunning.splice(m_kRunning.end(), m_kQueue, m_kQueue.begin());
    OnActivateEvent(m_kRunning.back()->GetEventNo());
  }
  for (auto kIt = m_kRunning.begin(); kIt != m_kRunning.end();) {
    const int32_t iEventNo = (*kIt)->GetEventNo();
    // The stop request is tested first, so a stopped event runs no further command.
    const bool bFinished = m_kStopRequests.count(iEventNo) != 0 || (*kIt)->Update(fAccumTime, fFrameTime);
    if (!bFinished) {
      ++kIt;
      continue;
    }
    // The end steps come before the erase, so an event that finished by itself still counts as
    // activated while its end script is called.
    OnDeactivateEvent(iEventNo);
    kIt = m_kRunning.erase(kIt);
  }
  m_bUpdating = false;
}

void QdEventScriptSystem::ClearAll() {
  // The hit-point bars a playing event hid come back with the world gone.
  if (!m_kRunning.empty()) QdOption::Instance().RestoreHPBar();
  m_kRunning.clear();
  m_kQueue.clear();
  m_kStopRequests.clear();
  m_kPending.clear();
  m_bUpdating = false;
}

void QdEventScriptSystem::OnActivateEvent(int32_t iEventNo) {
  QdOption::Instance().HideHPBar();
  CallScript("ActivateEventScript", iEventNo);
  SendEventScriptNotice(PT_C_M_NFY_BEGIN_EVENT_SCRIPT, iEventNo);
}

void QdEventScriptSystem::OnDeactivateEvent(int32_t iEventNo) {
  QdOption::Instance().RestoreHPBar();
  CallScript("DeActivateEventScript", iEventNo);
  SendEventScriptNotice(PT_C_M_NFY_END_EVENT_SCRIPT, iEventNo);
}

bool QdEventScriptSystem::HasEvent(const Instances& kInstances, int32_t iEventNo) {
  for (const auto& pkInstance : kInstances)
    if (pkInstance->GetEventNo() == iEventNo) return true;
  return false;
}
