#pragma once
// The program-wide registry of object pools: the pools that have objects out,
// and figures kept per pool name for the pools that went idle or were
// destroyed. It is made on first use and destroyed at exit; pools that are
// used or destroyed after that skip it.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/memory/CCriticalSection.h"

namespace Kt {

class CPoolObserver;

class CObjectObserver {
 public:
  struct SStatistics {
    int32_t nTotal;  // objects still out when pools of the name left the registry
    int32_t nPeak;   // highest peak of any pool of the name
  };

  // Null once the observer has been destroyed at exit.
  static CObjectObserver* Get();
  virtual ~CObjectObserver();

  CObjectObserver(const CObjectObserver&) = delete;
  CObjectObserver& operator=(const CObjectObserver&) = delete;

  // Guards the registry, the statistics and the counters of every pool.
  CCriticalSection& GetLock() { return m_cs; }

  bool IsInRegistry(const CPoolObserver& pool);
  std::optional<SStatistics> FindStatistics(const std::string& name);

 private:
  friend class CPoolObserver;

  CObjectObserver() = default;

  void AddUse(CPoolObserver& pool);
  void DropUse(CPoolObserver& pool);
  void Forget(CPoolObserver& pool);
  void Leave(CPoolObserver& pool);

  std::set<const CPoolObserver*> m_registry;
  std::map<std::string, SStatistics> m_statistics;
  CCriticalSection m_cs;

  static bool s_bDestroyed;
};

}  // namespace Kt
