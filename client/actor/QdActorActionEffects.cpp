// Effects added to and taken from the current action's result for one of
// its targets.
#include <utility>
#include <vector>

#include "client/actor/QdActor.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionTargetInfo.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/objects/ClientServices.h"

namespace {

// The result of the pilot's target in the action, or null.
QdActionResult* TargetResultOf(QdAction* pkAction, const QdPilot* pkPilot) {
  // Null stands for each way the lookup can fail, so the callers need a single test. The pointer
  // returned points into the action's own target list and must not be kept beyond the call.
  if (pkAction == nullptr || pkPilot == nullptr) return nullptr;
  QdActionTargetList& kTargets = pkAction->GetTargetList();
  if (kTargets.empty()) return nullptr;
  QdActionTargetInfo* pkInfo = kTargets.FindTargetInfo(pkPilot->GetGuid());
  return pkInfo != nullptr ? &pkInfo->kResult : nullptr;
}

}  // namespace

// Adds the effect only while the action with this very instance number is still current. A report
// that comes after the next action has begun gets false and changes nothing, as does a pilot who
// is not among the targets.
bool QdActor::AddEffectToAction(const QdPilot* pkPilot, int32_t iEffectNo, int32_t iValue, int32_t iInstanceNo) {
  if (GetPilot() == nullptr) client::AssertLine("QdActor::AddEffectToAction", __LINE__, "GetPilot()");
  if (m_pkAction == nullptr || m_pkAction->GetActionInstanceID() != iInstanceNo) return false;
  QdActionResult* pkResult = TargetResultOf(m_pkAction, pkPilot);
  if (pkResult == nullptr) return false;
  pkResult->AddAttachedEffect(iEffectNo, iValue);
  return true;
}

// Takes no instance number, so it works on whichever action is current when it is called.
void QdActor::RemoveEffectFromAction(const QdPilot* pkPilot, int32_t iEffectNo) {
  if (GetPilot() == nullptr) client::AssertLine("QdActor::RemoveEffectFromAction", __LINE__, "GetPilot()");
  QdActionResult* pkResult = TargetResultOf(m_pkAction, pkPilot);
  if (pkResult == nullptr) return;
  // Removal is done by rebuilding the list. With (5,10), (7,3), (5,20) attached, removing 5 drops
  // both of its entries and leaves (7,3).
  std::vector<std::pair<int32_t, int32_t>> kKept;
  for (int i = 0; i < pkResult->GetAttachedEffectCount(); ++i) {
    const std::pair<int32_t, int32_t>* pkEffect = pkResult->GetAttachedEffect(i);
    if (pkEffect->first != iEffectNo) kKept.push_back(*pkEffect);
  }
  // The clearing has to wait until the loop has copied the pairs out, because the loop reads them
  // through pointers handed out by the result.
  pkResult->ClearAttachedEffects();
  for (const auto& [iNo, iValue] : kKept) pkResult->AddAttachedEffect(iNo, iValue);
}
