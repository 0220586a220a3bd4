/*
 * Tracks which pools have objects out and folds a pool's figures into the statistics of its name
 * when its count returns to zero or the pool is destroyed. CPoolObserver drives it through AddUse,
 * DropUse and Forget, which change counters and registry under one lock so that the two agree.
 */
#include "base/memory/CObjectObserver.h"

#include <algorithm>

#include "base/memory/CAutoLock.h"
#include "base/memory/CPoolObserver.h"

namespace Kt {

// A plain bool needs no destruction, so Get can still read it after the observer is gone.
bool CObjectObserver::s_bDestroyed = false;

CObjectObserver* CObjectObserver::Get() {
  static CObjectObserver observer;
  return s_bDestroyed ? nullptr : &observer;
}

CObjectObserver::~CObjectObserver() {
  CAutoLock lock(m_cs);
  s_bDestroyed = true;
}

bool CObjectObserver::IsInRegistry(const CPoolObserver& pool) {
  CAutoLock lock(m_cs);
  return m_registry.count(&pool) != 0;
}

std::optional<CObjectObserver::SStatistics> CObjectObserver::FindStatistics(const std::string& name) {
  CAutoLock lock(m_cs);
  const auto entry = m_statistics.find(name);
  if (entry == m_statistics.end()) {
    return std::nullopt;
  }
  return entry->second;
}

void CObjectObserver::AddUse(CPoolObserver& pool) {
  CAutoLock lock(m_cs);
  pool.Count(1);
  m_registry.insert(&pool);
}

void CObjectObserver::DropUse(CPoolObserver& pool) {
  CAutoLock lock(m_cs);
  pool.Count(-1);
  if (pool.m_nUseCount == 0) {
    Leave(pool);
  }
}

void CObjectObserver::Forget(CPoolObserver& pool) {
  CAutoLock lock(m_cs);
  if (m_registry.count(&pool) != 0) {
    Leave(pool);
  }
}

// Called with the lock held. Figures accumulate per name over every busy
// period of every pool of that name.
void CObjectObserver::Leave(CPoolObserver& pool) {
  m_registry.erase(&pool);
  // An existing entry is left as it is and merged below: busy periods with peaks 5 and 3 leave a
  // peak of 5.
  const auto [entry, inserted] = m_statistics.try_emplace(pool.m_strName, SStatistics{pool.m_nUseCount, pool.m_nPeak});
  if (!inserted) {
    entry->second.nTotal += pool.m_nUseCount;
    entry->second.nPeak = std::max(entry->second.nPeak, pool.m_nPeak);
  }
}

}  // namespace Kt
