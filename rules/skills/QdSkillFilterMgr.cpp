/*
 * Turns active effects into skill filters and asks them whether a skill may be used. AdaptEffect
 * reads the kind and the list from an effect's definition, gets a filter from that kind's pool
 * through CreateNew and files it under the effect number; CheckFilter then walks the filed filters
 * until one refuses. The map owns its filters, so RemoveEffect and Init hand them back before
 * their entries go. Packets carry effect numbers only, and the reader rebuilds the filters from
 * its definitions.
 */
#include "rules/skills/QdSkillFilterMgr.h"

#include <string>

#include "base/memory/TObjectPool.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/QdSkillFilterKinds.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

const QdControlDefMgr& FilterDefs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

template <class T>
Kt::TObjectPool<T>& FilterPool() {
  // Each T gets its own static pool, built on first use and shared by all managers.
  static Kt::TObjectPool<T> pool;
  return pool;
}

template <class T>
QdSkillFilter* NewFilter() {
  return FilterPool<T>().New();
}

template <class T>
void DeleteFilter(QdSkillFilter* filter) {
  // The cast checks nothing itself; it holds because ReturnToPool picks T by the filter's kind.
  T* typed = static_cast<T*>(filter);
  FilterPool<T>().Delete(typed);
}

// The pool of a kind; false for an unknown kind.
bool ReturnToPool(QdSkillFilter* filter) {
  // The pairs of kind and class must match those in CreateNew, or a filter would be deleted as the
  // wrong type. A new kind needs a case in both switches.
  switch (filter->GetType()) {
    case QdSkillFilter_EnableAll::kKind: DeleteFilter<QdSkillFilter_EnableAll>(filter); return true;
    case QdSkillFilter_DisableAll::kKind: DeleteFilter<QdSkillFilter_DisableAll>(filter); return true;
    case QdSkillFilter_DeleteEffect::kKind: DeleteFilter<QdSkillFilter_DeleteEffect>(filter); return true;
    case QdSkillFilter_DeleteEffect_From_Caster::kKind:
      DeleteFilter<QdSkillFilter_DeleteEffect_From_Caster>(filter);
      return true;
    case QdSkillFilter_CannotAttack::kKind: DeleteFilter<QdSkillFilter_CannotAttack>(filter); return true;
    case QdSkillFilter_Ignore_Action_Effect::kKind: DeleteFilter<QdSkillFilter_Ignore_Action_Effect>(filter); return true;
    case QdSkillFilter_Disable_OnEffect::kKind: DeleteFilter<QdSkillFilter_Disable_OnEffect>(filter); return true;
    default: return false;
  }
}

std::wstring KindText(uint16_t kind) { return L"SkillFilter type [" + std::to_wstring(kind) + L"]"; }

}  // namespace

// Ignores the filter's list and goes by the skill's type alone.
bool QdSkillFilter_CannotAttack::CheckFilter(int32_t number) const {
  const CSkillDef* def = FilterDefs().GetSkillDefMgr().GetDef(number);
  if (def == nullptr) {
    rulelog::VerifyInfo(2, "QdSkillFilter_CannotAttack::CheckFilter", 86,
                        L"Cannot Get SkillDef [" + std::to_wstring(number) + L"]");
    return false;
  }
  return def->GetType() == 0 || def->GetType() == 1;
}

QdSkillFilter* QdSkillFilterMgr::CreateNew(int32_t effectNo, uint16_t kind) {
  QdSkillFilter* filter = nullptr;
  switch (kind) {
    case QdSkillFilter_EnableAll::kKind: filter = NewFilter<QdSkillFilter_EnableAll>(); break;
    case QdSkillFilter_DisableAll::kKind: filter = NewFilter<QdSkillFilter_DisableAll>(); break;
    case QdSkillFilter_DeleteEffect::kKind: filter = NewFilter<QdSkillFilter_DeleteEffect>(); break;
    case QdSkillFilter_DeleteEffect_From_Caster::kKind:
      filter = NewFilter<QdSkillFilter_DeleteEffect_From_Caster>();
      break;
    case QdSkillFilter_CannotAttack::kKind: filter = NewFilter<QdSkillFilter_CannotAttack>(); break;
    case QdSkillFilter_Ignore_Action_Effect::kKind: filter = NewFilter<QdSkillFilter_Ignore_Action_Effect>(); break;
    case QdSkillFilter_Disable_OnEffect::kKind: filter = NewFilter<QdSkillFilter_Disable_OnEffect>(); break;
    default:
      tablelog::Post(tablelog::kInfoLog, 5, "QdSkillFilterMgr::CreateNew", 369, L"Unknown " + KindText(kind));
      return nullptr;
  }
  // Clear must come first because it also sets the effect number to 0.
  filter->Clear();
  filter->SetEffectNo(effectNo);
  return filter;
}

void QdSkillFilterMgr::RemovePool(QdSkillFilter* filter) {
  if (filter == nullptr || ReturnToPool(filter)) return;
  tablelog::Post(tablelog::kInfoLog, 5, "QdSkillFilterMgr::RemovePool", 449, L"Unknown " + KindText(filter->GetType()));
  delete filter;  // from no pool: freed here so it does not leak
}

void QdSkillFilterMgr::Init() {
  for (auto& [effectNo, filter] : m_kFilters) {
    if (ReturnToPool(filter)) continue;
    tablelog::Post(tablelog::kInfoLog, 5, "QdSkillFilterMgr::Init", 200, L"unknown " + KindText(filter->GetType()));
    delete filter;
  }
  m_kFilters.clear();
  m_kUnresolved.clear();
}

bool QdSkillFilterMgr::AdaptEffect(int32_t effectNo) {
  const CEffectDef* def = FilterDefs().GetEffectDefMgr().GetDef(effectNo);
  if (def == nullptr) {
    tablelog::Post(tablelog::kCautionLog, 4, "QdSkillFilterMgr::AdaptEffect", 216,
                   L"Cannot get EffectDef<" + std::to_wstring(effectNo) + L">");
    return false;
  }
  const uint16_t kind = static_cast<uint16_t>(def->GetAbil(210));
  // Kind 0 means the effect makes no filter, an ordinary case that is not logged.
  if (kind == 0) return false;
  QdSkillFilter* filter = CreateNew(effectNo, kind);
  if (filter == nullptr) return false;
  // Each range stops at its first number that is not positive, but 300 to 399 are tried even when
  // this one ends early: 211 = 5, 212 = 0 and 300 = 9 give the list 5, 9.
  for (uint16_t type = 211; type <= 220; ++type) {
    const int32_t number = def->GetAbil(type);
    if (number <= 0) break;
    filter->AddNo(number);
  }
  for (uint16_t type = 300; type <= 399; ++type) {
    const int32_t number = def->GetAbil(type);
    if (number <= 0) break;
    filter->AddNo(number);
  }
  // The filter filed first stays and the answer is still true, so a repeated effect does not count
  // as unresolved in ReadFromPacket.
  if (!m_kFilters.emplace(effectNo, filter).second) RemovePool(filter);
  return true;
}

void QdSkillFilterMgr::RemoveEffect(int32_t effectNo) {
  const auto found = m_kFilters.find(effectNo);
  if (found == m_kFilters.end()) return;
  RemovePool(found->second);
  m_kFilters.erase(found);
}

bool QdSkillFilterMgr::CheckFilter(int32_t skillNo, SSkillCheckResult* result, uint16_t kind) const {
  const CSkillDefMgr& skills = FilterDefs().GetSkillDefMgr();
  const int32_t parent = skills.GetAbil(skillNo, 540);
  // A skill with a parent is tested by the parent's number, while the exemptions below are read
  // from the skill itself.
  const int32_t tested = parent != 0 ? parent : skillNo;
  if (skills.GetAbil(skillNo, 2600) == 1 || skills.GetAbil(skillNo, 2601) == 1) return true;
  for (const auto& [effectNo, filter] : m_kFilters) {
    const uint16_t type = filter->GetType();
    // Kinds 3 and 4 hold effects to remove and pass only listed numbers, so asking them by default
    // would refuse a skill merely for not being listed.
    if (kind != 0 ? type != kind : (type == 3 || type == 4 || type == 6)) continue;
    if (filter->CheckFilter(tested)) continue;
    // The first refusal ends the walk, and as the map is ordered it names the lowest such effect:
    // 300 before 500. On a pass the result is left untouched.
    if (result != nullptr) {
      result->iReason = 2;
      result->iNo = effectNo;
    }
    return false;
  }
  return true;
}

QdSkillFilter* QdSkillFilterMgr::GetFilter(int32_t effectNo) const {
  const auto found = m_kFilters.find(effectNo);
  return found == m_kFilters.end() ? nullptr : found->second;
}

void QdSkillFilterMgr::WriteToPacket(Kt::Stream& stream) const {
  if (m_kUnresolved.empty()) {
    stream.Push(static_cast<int32_t>(m_kFilters.size()));
    for (const auto& [effectNo, filter] : m_kFilters) stream.Push(effectNo);
    return;
  }
  stream.Push(static_cast<int32_t>(m_kUnresolved.size()));
  for (int32_t effectNo : m_kUnresolved) stream.Push(effectNo);
}

void QdSkillFilterMgr::ReadFromPacket(Kt::Stream& stream) {
  // The old filters go first, so a count that does not fit leaves the manager empty.
  Init();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(int32_t))) return;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t effectNo = 0;
    stream.Pop(effectNo);
    // Numbers that made no filter are kept so that WriteToPacket can pass them on; zero and
    // negative ones are dropped.
    if (effectNo > 0 && !AdaptEffect(effectNo)) m_kUnresolved.push_back(effectNo);
  }
}
