/*
 * Caches status-effect definitions by id and keeps the adds and removals reserved for each unit
 * until its pilot can be found. A reservation is stored under the lock first; if the current world
 * already finds the pilot, ProcessReservedEffects drains it at once, otherwise it waits until that
 * function is called with the pilot. Draining moves the unit's lists out under the lock and runs
 * them after the lock is released, adds before removals.
 */
#include "client/world/effects/QdStatusEffectMan.h"

#include <memory>
#include <vector>

#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffect.h"
#include "client/world/effects/QdStatusEffectInstance.h"
#include "client/world/objects/ClientServices.h"

QdStatusEffectMan& QdStatusEffectMan::Instance() {
  static QdStatusEffectMan kInstance;
  return kInstance;
}

QdStatusEffectMan::~QdStatusEffectMan() { ReleaseDefinitions(); }

void QdStatusEffectMan::ClearMapLists() { ClearAllReservedEffects(); }

QdStatusEffect* QdStatusEffectMan::GetStatusEffectEx(const std::string& kID) {
  if (kID.empty() || kID == "0") return nullptr;
  const auto it = m_kDefinitions.find(kID);
  if (it != m_kDefinitions.end()) return it->second.get();
  bool bOwned = false;
  QdIXmlObject* pkMade = client::CreateXmlObject(kID, bOwned);
  auto* pkEffect = dynamic_cast<QdStatusEffect*>(pkMade);
  // A program-wide object is not the cache's to keep, nor to delete.
  if (pkEffect == nullptr || !bOwned) {
    // An object of another class is freed here if it was handed over; pkMade may also be null,
    // which delete accepts.
    if (bOwned) delete pkMade;
    client::AssertLine("QdStatusEffectMan::GetStatusEffectEx", __LINE__, "pEffect");
    return nullptr;
  }
  // The map owns the definition from here on. Map nodes do not move, so the returned pointer
  // survives later loads and ends only with ReleaseDefinitions or the destructor.
  return m_kDefinitions.emplace(kID, std::unique_ptr<QdStatusEffect>(pkEffect)).first->second.get();
}

QdStatusEffect* QdStatusEffectMan::GetStatusEffect(const std::string& kID, int32_t iEffectValue) {
  QdStatusEffect* pkEffect = GetStatusEffectEx(kID);
  if (pkEffect == nullptr) return nullptr;
  // The target is looked up without asking for its own redirection, so A to B to C stops at B. A
  // redirection to "0" gives null, not the first definition.
  const std::optional<std::string> kRedirected = pkEffect->GetRedirection(iEffectValue);
  return kRedirected ? GetStatusEffectEx(*kRedirected) : pkEffect;
}

// Instances hold plain pointers to these definitions, so none may use its definition after this
// call.
void QdStatusEffectMan::ReleaseDefinitions() { m_kDefinitions.clear(); }

void QdStatusEffectMan::ReserveAddEffect(const SStatusEffectAddInfo& kInfo) {
  {
    // The lock must end with this block: ProcessReservedEffects takes the same mutex, which is not
    // recursive.
    std::lock_guard<std::mutex> kGuard(m_kPendingLock);
    m_kPendingAdds[kInfo.kTargetGuid].push_back(kInfo);
  }
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (IStatusEffectPilot* pkPilot = pkWorld != nullptr ? pkWorld->FindPilot(kInfo.kTargetGuid) : nullptr) {
    ProcessReservedEffects(pkPilot);
  }
}

// A removal that meets pending adds of its effect cancels them and is not
// kept itself.
void QdStatusEffectMan::ReserveRemoveEffect(const Kt::GUID& kGuid, int32_t iEffectID) {
  {
    std::lock_guard<std::mutex> kGuard(m_kPendingLock);
    bool bCancelled = false;
    const auto it = m_kPendingAdds.find(kGuid);
    if (it != m_kPendingAdds.end()) {
      const size_t uiBefore = it->second.size();
      // Cancels every pending add of the effect: two adds of effect 7 and one removal leave
      // nothing queued.
      it->second.remove_if([iEffectID](const SStatusEffectAddInfo& kAdd) { return kAdd.iEffectID == iEffectID; });
      bCancelled = it->second.size() != uiBefore;
    }
    if (!bCancelled) m_kPendingRemovals[kGuid].emplace_back(kGuid, iEffectID);
  }
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  if (IStatusEffectPilot* pkPilot = pkWorld != nullptr ? pkWorld->FindPilot(kGuid) : nullptr) {
    ProcessReservedEffects(pkPilot);
  }
}

void QdStatusEffectMan::ProcessReservedEffects(IStatusEffectPilot* pkPilot) {
  if (pkPilot == nullptr) return;
  std::list<SStatusEffectAddInfo> kAdds;
  std::list<std::pair<Kt::GUID, int32_t>> kRemovals;
  {
    std::lock_guard<std::mutex> kGuard(m_kPendingLock);
    const auto itAdds = m_kPendingAdds.find(pkPilot->GetGuid());
    if (itAdds != m_kPendingAdds.end()) {
      kAdds.swap(itAdds->second);
      m_kPendingAdds.erase(itAdds);
    }
    const auto itRemovals = m_kPendingRemovals.find(pkPilot->GetGuid());
    if (itRemovals != m_kPendingRemovals.end()) {
      kRemovals.swap(itRemovals->second);
      m_kPendingRemovals.erase(itRemovals);
    }
  }
  // The lists are local by now, so the calls below may reserve again without deadlocking on the
  // pending lock.
  for (const SStatusEffectAddInfo& kAdd : kAdds) AddStatusEffectFromInfo(kAdd);
  for (const auto& [kGuid, iEffectID] : kRemovals) RemoveStatusEffectAndNotify(pkPilot, iEffectID);
}

void QdStatusEffectMan::ClearReservedEffects(const Kt::GUID& kGuid) {
  std::lock_guard<std::mutex> kGuard(m_kPendingLock);
  m_kPendingAdds.erase(kGuid);
  m_kPendingRemovals.erase(kGuid);
}

size_t QdStatusEffectMan::ReservedCount() {
  std::lock_guard<std::mutex> kGuard(m_kPendingLock);
  size_t uiCount = 0;
  for (const auto& kEntry : m_kPendingAdds) uiCount += kEntry.second.size();
  for (const auto& kEntry : m_kPendingRemovals) uiCount += kEntry.second.size();
  return uiCount;
}

void QdStatusEffectMan::ClearAllReservedEffects() {
  std::lock_guard<std::mutex> kGuard(m_kPendingLock);
  m_kPendingAdds.clear();
  m_kPendingRemovals.clear();
}
