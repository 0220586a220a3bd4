#pragma once
// Finding the slot of a schedule that holds a time. A schedule is a vector of
// records in ascending start order, each deriving from STimeSlot.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/util/HResult.h"
#include "rules/time/GameTimeFunctions.h"

struct STimeSlot {
  int64_t i64Begin = 0;
  int64_t i64End = 0;
};

// 0 and the slot holding t; 1 and the next slot to come (wrapping to the
// first) when none holds it; E_FAIL, output untouched, for an empty schedule.
template <class Slot>
Kt::HRESULT FindTimeSlot(const std::vector<Slot>& schedule, int64_t t, Slot& out) {
  if (schedule.empty()) return Kt::E_FAIL;
  size_t low = 0;
  size_t high = schedule.size();
  for (;;) {
    const size_t mid = low + (high - low) / 2;
    const Slot& slot = schedule[mid];
    if (IsInTimeRange(slot.i64Begin, slot.i64End, t)) {
      out = slot;
      return 0;
    }
    if (high - low < 2) {
      out = slot.i64Begin > t ? slot : schedule[(mid + 1) % schedule.size()];
      return 1;
    }
    if (slot.i64Begin > t) {
      high = mid;
    } else {
      low = mid;
    }
  }
}
