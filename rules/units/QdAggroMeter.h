#pragma once
// The aggro list of one unit: one record per target credited with aggro,
// found by the target alone, with the owner, a base value (15 % of it is the
// first credit's bonus) and the totals and feed counts of the two kinds of
// value fed to it. Records come from and go back to one program-wide pool.
// Every operation holds the meter's re-entrant lock.
#include <cstdint>
#include <list>
#include <map>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/memory/TObjectPool.h"
#include "base/text/GUID.h"
#include "rules/units/tagAggro.h"

class QdAggroMeter {
 public:
  using CONT_AGGRO = std::map<Kt::GUID, tagAggro*>;
  using CONT_AGGRO_LIST = std::list<tagAggro*>;
  using CONT_GUID = std::vector<Kt::GUID>;

  static constexpr int32_t kKind1 = 1;
  static constexpr int32_t kKind2 = 2;

  QdAggroMeter();
  QdAggroMeter(const Kt::GUID& owner, int32_t value);
  ~QdAggroMeter();
  QdAggroMeter(const QdAggroMeter&) = delete;
  QdAggroMeter& operator=(const QdAggroMeter&) = delete;

  // Returns every record to the pool and zeroes the totals; without
  // keepOwner the owner and the base value go too.
  void Clear(bool keepOwner);
  void SetOwner(const Kt::GUID& owner, int32_t value);

  // Feeds an amount of kind 1 or 2: the key's target at the full rate (plus
  // the bonus on the kind's first feed), its second GUID at half and, for
  // kind 1, each unit of the group at 0.3. False for another kind (logged)
  // or a null key.
  bool AddVal(int32_t kind, const tagAggro::Key& key, uint32_t amount, const CONT_GUID* group = nullptr);

  // Sort the records (aggro order: aggro, then kind-1 sum, then lower
  // kind-2 sum; sum order: kind-1 sum, then lower kind-2 sum; ties keep
  // their places) and append the targets of the first or last n records to
  // the list, lowest first for the last ones. Each answers the list's size.
  size_t GetFirstByAggro(CONT_GUID& targets, uint32_t n);
  size_t GetFirstBySum(CONT_GUID& targets, uint32_t n);
  size_t GetLastByAggro(CONT_GUID& targets, uint32_t n);
  size_t GetLastBySum(CONT_GUID& targets, uint32_t n);

  // True for the null GUID.
  bool IsInList(const Kt::GUID& target) const;
  bool FindAggro(const tagAggro::Key& key, tagAggro*& out) const;
  // False, nothing added, when the target already has a record.
  bool NewAggro(const tagAggro::Key& key, tagAggro*& out);
  bool GetOrNewAggro(const tagAggro::Key& key, tagAggro*& out);
  bool RemoveAggro(const tagAggro::Key& key);
  // Drops the records unchanged for longer than the span.
  bool RemoveByTime(uint32_t span);

  static Kt::TObjectPool<tagAggro>& EntryPool();

  const Kt::GUID& GetOwner() const { return m_kOwner; }
  int32_t GetOwnerValue() const { return m_iOwnerValue; }
  const CONT_AGGRO& GetRecords() const { return m_kRecords; }
  const CONT_AGGRO_LIST& GetRecordList() const { return m_kList; }
  int32_t GetTotal1() const { return m_iTotal1; }
  int32_t GetTotal2() const { return m_iTotal2; }
  int32_t GetCount1() const { return m_iCount1; }
  int32_t GetCount2() const { return m_iCount2; }

 private:
  // Credits the key's target: (amount + bonus) at the rate, at least 1, and
  // the kind amount into the feeding kind's sum when not 0.
  void Credit(int32_t kind, const tagAggro::Key& key, uint32_t amount, float rate, uint32_t bonus, uint32_t kindAmount);
  template <class Before>
  size_t Select(CONT_GUID& targets, uint32_t n, bool fromEnd, Before before);

  mutable Kt::CCriticalSection m_kLock;
  Kt::GUID m_kOwner;
  CONT_AGGRO m_kRecords;
  CONT_AGGRO_LIST m_kList;
  int32_t m_iOwnerValue = 0;
  int32_t m_iTotal1 = 0;
  int32_t m_iTotal2 = 0;
  int32_t m_iCount1 = 0;
  int32_t m_iCount2 = 0;
};

// Picks the records left unchanged for longer than the threshold before the
// reference tick (differences taken modulo 2^32).
struct SAggroTimeFilter {
  SAggroTimeFilter(uint32_t reference_, uint32_t threshold_, std::vector<tagAggro*>& out_)
      : reference(reference_), threshold(threshold_), out(out_) {}
  void operator()(tagAggro* record) const {
    if (record != nullptr && reference - record->dwLastUpdate > threshold) out.push_back(record);
  }

  uint32_t reference;
  uint32_t threshold;
  std::vector<tagAggro*>& out;
};
