/*
 * Creates units through functions set for each unit type, keeps a registry of them by GUID and
 * deletes released units later in one go. CreateUnit does not register the new unit; RegistUnit
 * does that as a separate step. ReleaseUnit only collects units and leaves their registry entries
 * alone, and ReleaseFlush deletes what was collected. The registry and the released units have a
 * lock each.
 */
#include "rules/units/QdTotalObjectMgr.h"

#include <string>

#include "base/memory/CAutoLock.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralEntries.h"
#include "base/util/NeutralRegistry.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

bool IsUnitKindType(uint32_t type) {
  switch (type) {
    case UT_PLAYER: case UT_MONSTER: case UT_GROUNDBOX: case UT_PET: case UT_NPC: case UT_BOSSMONSTER:
    case UT_SUMMONED: case UT_ENTITY: case UT_OBJECT: case UT_MYHOME: case UT_SUB_PLAYER: case UT_CUSTOM_UNIT:
      return true;
    default:
      return false;
  }
}

}  // namespace

QdTotalObjectMgr::QdTotalObjectMgr() { RegisterUnitKinds(*this); }

bool QdTotalObjectMgr::SetKind(EUnitType type, const SUnitKind& kind) {
  // Only the unit types listed above can have a kind; for another value nothing is stored.
  if (!IsUnitKindType(type)) return false;
  m_kKinds[type] = kind;
  return true;
}

QdTotalObjectMgr::SUnitKind QdTotalObjectMgr::GetKind(EUnitType type) const {
  auto found = m_kKinds.find(type);
  // A type without an entry gets a default kind, so callers test its function pointers before
  // using them.
  return found == m_kKinds.end() ? SUnitKind() : found->second;
}

CUnit* QdTotalObjectMgr::CreateUnit(EUnitType type, const Kt::GUID& guid, bool* existing) {
  // The pointer also selects the lookup: with it, a registered unit of this GUID is returned as it
  // is, without a reset. With null, the registry is not consulted and a new unit is made.
  if (existing != nullptr) {
    Kt::CAutoLock lock(m_kRegistryLock);
    *existing = false;
    auto found = m_kRegistry.find(guid);
    if (found != m_kRegistry.end()) {
      *existing = true;
      return found->second;
    }
  }
  const SUnitKind kind = GetKind(type);
  CUnit* unit = kind.pfnNew != nullptr ? kind.pfnNew() : nullptr;
  if (unit == nullptr) {
    rulelog::VerifyInfo(1, "QdTotalObjectMgr::CreateUnit", 59, L" Create Unit Failed");
    return nullptr;
  }
  // Detach and reset come before the GUID is set, so the new unit starts from its initial values
  // whatever its creating function hands out.
  unit->DetachAll();
  unit->Init();
  unit->SetID(guid);
  return unit;
}

bool QdTotalObjectMgr::RegistUnit(CUnit* unit) {
  if (unit == nullptr) return false;
  Kt::CAutoLock lock(m_kRegistryLock);
  // Does not replace an entry: the unit registered first under a GUID stays, and the second one is
  // logged and refused.
  auto inserted = m_kRegistry.emplace(unit->GetID(), unit);
  if (inserted.second) return true;
  const std::wstring guid = unit->GetID().str();
  rulelog::VerifyInfo(1, "QdTotalObjectMgr::RegistUnit", 74, L" Can't Regist Unit (" + guid + L")");
  if (const CUnit* held = inserted.first->second) {
    tablelog::Post(tablelog::kInfoLog, 1, "QdTotalObjectMgr::RegistUnit", 82,
                   L" " + guid + L" unit alread exist(" + std::to_wstring(static_cast<uint32_t>(held->UnitType())) +
                       L") - try to add (" + std::to_wstring(static_cast<uint32_t>(unit->UnitType())) + L")");
  }
  return false;
}

bool QdTotalObjectMgr::UnRegistUnit(CUnit* unit) {
  // A null unit has no GUID to look up: nothing is erased.
  if (unit == nullptr) return true;
  Kt::CAutoLock lock(m_kRegistryLock);
  // The key is the unit's current GUID, so this has to run before the GUID changes; QdNpc::Clear,
  // for one, resets it.
  m_kRegistry.erase(unit->GetID());
  return true;
}

CUnit* QdTotalObjectMgr::FindUnit(const Kt::GUID& guid) {
  Kt::CAutoLock lock(m_kRegistryLock);
  auto found = m_kRegistry.find(guid);
  return found == m_kRegistry.end() ? nullptr : found->second;
}

bool QdTotalObjectMgr::ReleaseUnit(CUnit* unit) {
  if (unit == nullptr) {
    rulelog::VerifyInfo(1, "QdTotalObjectMgr::ReleaseUnit", 142, L" Can't Release Unit");
    return false;
  }
  Kt::CAutoLock lock(m_kReleaseLock);
  // Nothing is deleted here, so pointers to the unit stay usable until the next ReleaseFlush.
  m_kReleased.insert(unit);
  return true;
}

bool QdTotalObjectMgr::ReleaseFlush() {
  Kt::CAutoLock lock(m_kReleaseLock);
  for (CUnit* unit : m_kReleased) {
    // The hook comes first, while the unit still has its data. Init then resets it, and the type
    // is asked for before the delete because the unit is gone afterwards. The release lock is held
    // throughout, the hook included.
    if (m_pfnUnitGone != nullptr) m_pfnUnitGone(unit);
    unit->Init();
    const SUnitKind kind = GetKind(unit->UnitType());
    if (kind.pfnDelete != nullptr) {
      kind.pfnDelete(unit);
    } else {
      rulelog::VerifyInfo(1, "QdTotalObjectMgr::ReleaseFlush", 128, L" Unknown Unit Type");
    }
  }
  m_kReleased.clear();
  return true;
}

size_t QdTotalObjectMgr::GetReleaseCount() {
  Kt::CAutoLock lock(m_kReleaseLock);
  return m_kReleased.size();
}

std::vector<std::string> QdTotalObjectMgr::NeutralEntries() const {
  // The entry's flag is true as long as no unit-gone hook is set.
  return neutral::Defaulted({{"SetUnitGoneHook", !m_pfnUnitGone}});
}

// The function asks the singleton when it is called, so the answer reflects the hook at that
// moment and not at registration.
NEUTRAL_TABLE(QdTotalObjectMgr, "QdTotalObjectMgr",
              [] { return Kt::TSingleton<QdTotalObjectMgr>::Instance().NeutralEntries(); });
