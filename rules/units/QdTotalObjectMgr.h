#pragma once
// The unit factory: the one place where units of every kind are made and
// destroyed. Each kind is reached through its unit type; a registry finds the
// live units by GUID, and released units wait in a release set until the next
// flush destroys them. One program-wide instance (Kt::TSingleton).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/memory/CCriticalSection.h"
#include "base/memory/TObjectPool.h"
#include "base/text/GUID.h"
#include "rules/units/CUnit.h"

class QdTotalObjectMgr {
 public:
  // How the units of one class are made and destroyed (TUnitPool).
  struct SUnitKind {
    CUnit* (*pfnNew)() = nullptr;
    void (*pfnDelete)(CUnit* unit) = nullptr;
  };

  QdTotalObjectMgr();
  virtual ~QdTotalObjectMgr() = default;
  QdTotalObjectMgr(const QdTotalObjectMgr&) = delete;
  QdTotalObjectMgr& operator=(const QdTotalObjectMgr&) = delete;

  // Installs the kind of a unit type (at start-up, before units are made).
  // Only the types of the unit kinds are accepted.
  bool SetKind(EUnitType type, const SUnitKind& kind);
  SUnitKind GetKind(EUnitType type) const;

  // A fresh unit of the type's class, reset, with the GUID, no observers and
  // not registered; null for a type without a class. With `existing` given,
  // a unit registered under the GUID is answered instead, untouched and
  // whatever its type (existing set true).
  CUnit* CreateUnit(EUnitType type, const Kt::GUID& guid, bool* existing = nullptr);
  // False when the GUID is registered already (the first unit stays).
  bool RegistUnit(CUnit* unit);
  // Erases the entry of the unit's GUID, whatever unit it holds; true.
  bool UnRegistUnit(CUnit* unit);
  CUnit* FindUnit(const Kt::GUID& guid);
  // The unit waits for the next flush; a second release changes nothing.
  bool ReleaseUnit(CUnit* unit);
  // Resets and destroys every released unit; the client runs it from the
  // network core's timer thread.
  bool ReleaseFlush();
  size_t GetReleaseCount();
  // Told of each unit the flush destroys, before it goes, so that holders
  // outside the rules (script values) can let go of it: they would keep a
  // pointer to a destroyed unit otherwise.
  using UnitGone = void (*)(const CUnit* unit);
  void SetUnitGoneHook(UnitGone pfnGone) { m_pfnUnitGone = pfnGone; }
  // The hooks nobody set, by name (the neutral-seams list).
  std::vector<std::string> NeutralEntries() const;

 private:
  std::map<Kt::GUID, CUnit*> m_kRegistry;
  std::map<uint32_t, SUnitKind> m_kKinds;
  std::set<CUnit*> m_kReleased;
  Kt::CCriticalSection m_kRegistryLock;
  Kt::CCriticalSection m_kReleaseLock;
  UnitGone m_pfnUnitGone = nullptr;
};

// The kind of one unit class: objects from its pool; destroyed only as
// objects of that class.
template <class T>
struct TUnitPool {
  static Kt::TObjectPool<T>& Pool() {
    static Kt::TObjectPool<T> pool;
    return pool;
  }
  static CUnit* New() { return Pool().New(); }
  static void Delete(CUnit* unit) {
    T* object = dynamic_cast<T*>(unit);
    Pool().Delete(object);
  }
  static QdTotalObjectMgr::SUnitKind Kind() { return {&New, &Delete}; }
};

// Installs the unit kinds of the program in the factory.
void RegisterUnitKinds(QdTotalObjectMgr& factory);
