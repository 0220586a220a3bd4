#pragma once
// The aggro table of one unit: one record per unit credited with aggro, the
// owner and the totals and counts of the two kinds of value added to it.
// Records come from and go back to one program-wide pool.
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
  using CONT_AGGRO = std::map<tagAggro::Key, tagAggro*>;
  using CONT_AGGRO_LIST = std::list<tagAggro*>;

  QdAggroMeter();
  QdAggroMeter(const Kt::GUID& owner, int32_t value);
  ~QdAggroMeter();
  QdAggroMeter(const QdAggroMeter&) = delete;
  QdAggroMeter& operator=(const QdAggroMeter&) = delete;

  // Returns every record to the pool and zeroes the counters; without
  // keepOwner the owner goes too.
  void Clear(bool keepOwner);
  void SetOwner(const Kt::GUID& owner, int32_t value);
  // The record of a unit, made (stamped now) when it has none.
  tagAggro* FindOrCreateRecord(const Kt::GUID& first, const Kt::GUID& second);

  static Kt::TObjectPool<tagAggro>& EntryPool();

  const Kt::GUID& GetOwner() const { return m_kOwner; }
  int32_t GetOwnerValue() const { return m_iOwnerValue; }
  const CONT_AGGRO& GetRecords() const { return m_kRecords; }
  const CONT_AGGRO_LIST& GetRecordList() const { return m_kList; }
  int32_t GetTotal1() const { return m_iTotal1; }
  int32_t GetTotal2() const { return m_iTotal2; }
  int32_t GetCount1() const { return m_iCount1; }
  int32_t GetCount2() const { return m_iCount2; }
  Kt::CCriticalSection& Lock() { return m_kLock; }

 private:
  Kt::CCriticalSection m_kLock;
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
