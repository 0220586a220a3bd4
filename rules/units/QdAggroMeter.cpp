/*
 * Keeps a score for each target that is credited and hands out targets in score order. AddVal
 * updates the meter's totals, then Credit finds or creates the record through GetOrNewAggro and
 * raises it; Select sorts the list and copies targets out. A record comes from EntryPool and is
 * held in both m_kRecords and m_kList, so adding or removing one must keep all three in step.
 * Locked methods call one another, so m_kLock must be one that its holder can take again.
 */
#include "rules/units/QdAggroMeter.h"

#include <algorithm>
#include <string>

#include "base/memory/CAutoLock.h"
#include "base/util/Clock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr float kFirstFeedBonus = 0.15f;
constexpr float kSecondRate = 0.5f;
constexpr float kGroupRate = 0.3f;

// The float truncated into 0 .. 0xFFFFFFFF.
uint32_t AggroToUint32(float value) {
  // Written as a negation so that a NaN also ends here as 0.
  if (!(value > 0.0f)) return 0;
  // This is 2 to the power of 32; converting a float that large to uint32_t is undefined.
  if (value >= 4294967296.0f) return UINT32_MAX;
  return static_cast<uint32_t>(value);
}

// The meter's totals and feed counts are plain 32-bit sums that wrap round.
void AggroAddTotal(int32_t& total, uint32_t amount) {
  total = static_cast<int32_t>(static_cast<uint32_t>(total) + amount);
}

bool AggroBefore(const tagAggro* a, const tagAggro* b) {
  if (a->dwAggro != b->dwAggro) return a->dwAggro > b->dwAggro;
  if (a->dwSum1 != b->dwSum1) return a->dwSum1 > b->dwSum1;
  // On a full tie the smaller dwSum2 comes first, opposite to the other two fields.
  return a->dwSum2 < b->dwSum2;
}

bool SumBefore(const tagAggro* a, const tagAggro* b) {
  if (a->dwSum1 != b->dwSum1) return a->dwSum1 > b->dwSum1;
  return a->dwSum2 < b->dwSum2;
}

}  // namespace

Kt::TObjectPool<tagAggro>& QdAggroMeter::EntryPool() {
  static Kt::TObjectPool<tagAggro> pool;
  return pool;
}

QdAggroMeter::QdAggroMeter() { Clear(false); }

QdAggroMeter::QdAggroMeter(const Kt::GUID& owner, int32_t value) : QdAggroMeter() { SetOwner(owner, value); }

QdAggroMeter::~QdAggroMeter() { Clear(false); }

void QdAggroMeter::Clear(bool keepOwner) {
  Kt::CAutoLock lock(m_kLock);
  // The list holds plain pointers, so the records go back to the pool before the containers are
  // emptied.
  for (tagAggro* record : m_kList) EntryPool().Delete(record);
  m_kRecords.clear();
  m_kList.clear();
  m_iTotal2 = m_iTotal1 = m_iCount2 = m_iCount1 = 0;
  if (!keepOwner) {
    m_kOwner.Clear();
    m_iOwnerValue = 0;
  }
}

void QdAggroMeter::SetOwner(const Kt::GUID& owner, int32_t value) {
  Kt::CAutoLock lock(m_kLock);
  m_kOwner = owner;
  m_iOwnerValue = value;
}

bool QdAggroMeter::AddVal(int32_t kind, const tagAggro::Key& key, uint32_t amount, const CONT_GUID* group) {
  Kt::CAutoLock lock(m_kLock);
  if (kind != kKind1 && kind != kKind2) {
    rulelog::VerifyInfo(1, "QdAggroMeter::AddVal", 192, L"Invalid AddVal Type: " + std::to_wstring(kind));
    return false;
  }
  if (key.IsNull()) return false;
  int32_t& total = kind == kKind1 ? m_iTotal1 : m_iTotal2;
  int32_t& feeds = kind == kKind1 ? m_iCount1 : m_iCount2;
  // Must be worked out before the total grows. An owner value of 1000 gives the first feed of a
  // kind 150 extra. A feed of 0 leaves the total at 0, so the bonus stays open for the next.
  const uint32_t bonus = total == 0 ? AggroToUint32(static_cast<float>(m_iOwnerValue) * kFirstFeedBonus) : 0;
  AggroAddTotal(total, amount);
  AggroAddTotal(feeds, 1);
  Credit(kind, key, amount, 1.0f, bonus, amount);
  // The second GUID gets its own record and half the amount. For 100 that is 50, and each group
  // member gets 30; the final 0 keeps these shares out of the per-kind sums and counts.
  if (!key.kSecond.IsNull()) Credit(kind, tagAggro::Key{key.kSecond, Kt::GUID()}, amount, kSecondRate, 0, 0);
  if (kind == kKind1 && group != nullptr) {
    for (const Kt::GUID& member : *group) Credit(kind, tagAggro::Key{member, Kt::GUID()}, amount, kGroupRate, 0, 0);
  }
  return true;
}

void QdAggroMeter::Credit(int32_t kind, const tagAggro::Key& key, uint32_t amount, float rate, uint32_t bonus,
                          uint32_t kindAmount) {
  // Takes no lock itself and relies on AddVal holding it.
  if (amount == 0 || key.kTarget.IsNull()) return;
  tagAggro* record = nullptr;
  if (!GetOrNewAggro(key, record)) return;
  // Truncation could leave nothing, as with 1 at half rate, so a credit is worth at least 1.
  const uint32_t increment = std::max(AggroToUint32(static_cast<float>(amount + bonus) * rate), 1u);
  if (kindAmount != 0) {
    uint32_t& sum = kind == kKind1 ? record->dwSum1 : record->dwSum2;
    uint32_t& count = kind == kKind1 ? record->dwCount1 : record->dwCount2;
    sum += kindAmount;
    ++count;
  }
  record->dwAggro += increment;
  record->dwLastUpdate = Kt::TimeGetTime();
}

template <class Before>
size_t QdAggroMeter::Select(CONT_GUID& targets, uint32_t n, bool fromEnd, Before before) {
  Kt::CAutoLock lock(m_kLock);
  // Sorting relinks the list's nodes and leaves the records in place, so the pointers in
  // m_kRecords stay valid.
  m_kList.sort(before);
  const size_t take = std::min<size_t>(n, m_kList.size());
  if (fromEnd) {
    auto it = m_kList.rbegin();
    for (size_t i = 0; i < take; ++i, ++it) targets.push_back((*it)->kTarget);
  } else {
    auto it = m_kList.begin();
    for (size_t i = 0; i < take; ++i, ++it) targets.push_back((*it)->kTarget);
  }
  // Includes whatever the caller's container already held.
  return targets.size();
}

size_t QdAggroMeter::GetFirstByAggro(CONT_GUID& targets, uint32_t n) { return Select(targets, n, false, AggroBefore); }
size_t QdAggroMeter::GetFirstBySum(CONT_GUID& targets, uint32_t n) { return Select(targets, n, false, SumBefore); }
size_t QdAggroMeter::GetLastByAggro(CONT_GUID& targets, uint32_t n) { return Select(targets, n, true, AggroBefore); }
size_t QdAggroMeter::GetLastBySum(CONT_GUID& targets, uint32_t n) { return Select(targets, n, true, SumBefore); }

bool QdAggroMeter::IsInList(const Kt::GUID& target) const {
  Kt::CAutoLock lock(m_kLock);
  return target.IsNull() || m_kRecords.count(target) != 0;
}

bool QdAggroMeter::FindAggro(const tagAggro::Key& key, tagAggro*& out) const {
  Kt::CAutoLock lock(m_kLock);
  // Only kTarget identifies a record, so an existing one keeps the kSecond it was created with.
  const auto found = m_kRecords.find(key.kTarget);
  if (found == m_kRecords.end()) return false;
  out = found->second;
  return true;
}

bool QdAggroMeter::NewAggro(const tagAggro::Key& key, tagAggro*& out) {
  Kt::CAutoLock lock(m_kLock);
  tagAggro* record = EntryPool().New();
  if (record == nullptr) return false;
  *record = tagAggro();
  record->kTarget = key.kTarget;
  record->kSecond = key.kSecond;
  record->dwLastUpdate = Kt::TimeGetTime();
  // If the target already has a record, the new one goes back to the pool and the existing one
  // stays.
  if (!m_kRecords.emplace(key.kTarget, record).second) {
    EntryPool().Delete(record);
    return false;
  }
  m_kList.push_back(record);
  out = record;
  return true;
}

bool QdAggroMeter::GetOrNewAggro(const tagAggro::Key& key, tagAggro*& out) {
  Kt::CAutoLock lock(m_kLock);
  return FindAggro(key, out) || NewAggro(key, out);
}

bool QdAggroMeter::RemoveAggro(const tagAggro::Key& key) {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kRecords.find(key.kTarget);
  if (found == m_kRecords.end()) return false;
  tagAggro* record = found->second;
  m_kRecords.erase(found);
  m_kList.remove(record);
  EntryPool().Delete(record);
  return true;
}

bool QdAggroMeter::RemoveByTime(uint32_t span) {
  Kt::CAutoLock lock(m_kLock);
  // Idle records are collected first, because RemoveAggro takes nodes out of m_kList and would
  // break a loop still running over it.
  std::vector<tagAggro*> idle;
  const SAggroTimeFilter filter(Kt::TimeGetTime(), span, idle);
  for (tagAggro* record : m_kList) filter(record);
  for (const tagAggro* record : idle) RemoveAggro(record->GetKey());
  return true;
}
