#include "rules/units/QdAggroMeter.h"

#include "base/memory/CAutoLock.h"
#include "base/util/Clock.h"

Kt::TObjectPool<tagAggro>& QdAggroMeter::EntryPool() {
  static Kt::TObjectPool<tagAggro> pool;
  return pool;
}

QdAggroMeter::QdAggroMeter() { Clear(false); }

QdAggroMeter::QdAggroMeter(const Kt::GUID& owner, int32_t value) : QdAggroMeter() { SetOwner(owner, value); }

QdAggroMeter::~QdAggroMeter() { Clear(false); }

void QdAggroMeter::Clear(bool keepOwner) {
  Kt::CAutoLock lock(m_kLock);
  for (tagAggro* record : m_kList) {
    if (record != nullptr) EntryPool().Delete(record);
  }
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

tagAggro* QdAggroMeter::FindOrCreateRecord(const Kt::GUID& first, const Kt::GUID& second) {
  Kt::CAutoLock lock(m_kLock);
  const auto found = m_kRecords.find({first, second});
  if (found != m_kRecords.end()) return found->second;
  tagAggro* record = EntryPool().New();
  record->kFirst = first;
  record->kSecond = second;
  record->dwLastUpdate = Kt::TimeGetTime();
  m_kRecords.emplace(record->GetKey(), record);
  m_kList.push_back(record);
  return record;
}
