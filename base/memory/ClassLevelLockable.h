#pragma once
// Threading policy for Loki::SingletonHolder: one critical section per host
// class. Loki's own ClassLevelLockable does not compile on this platform (its
// pthread branch returns values from void functions).
#include "base/memory/CCriticalSection.h"

namespace Kt {

// MutexPolicy is part of the shape SingletonHolder expects; it is not used.
template <class Host, class MutexPolicy>
class ClassLevelLockable {
 public:
  class Lock {
   public:
    Lock() { Section().Enter(); }
    ~Lock() { Section().Leave(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
  };

  typedef volatile Host VolatileType;

 private:
  // Never destroyed, so that a holder used late in exit still finds it.
  static CCriticalSection& Section() {
    static CCriticalSection* const section = new CCriticalSection;
    return *section;
  }
};

}  // namespace Kt
