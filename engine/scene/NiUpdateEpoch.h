#pragma once
// The epoch of kept scene updates. A subtree whose update can be repeated
// from its kept results carries the epoch of that update; a change that no
// object can report to the ancestors it affects (a controller added to an
// object or a property, the bound of model data shared by several shapes)
// starts a new epoch, which makes every kept update stale at once.
#include <atomic>
#include <cstdint>

class NiUpdateEpoch {
 public:
  // Never 0: 0 marks an update that is not kept.
  static uint32_t Current() { return s_uiEpoch.load(std::memory_order_relaxed); }
  static void Advance();

 private:
  static std::atomic<uint32_t> s_uiEpoch;
};
