#pragma once
// One line of the race's live ranking: the runner and its record (-1 for a
// runner without a time).
#include <cstdint>
#include <string>

struct SRunningRecord {
  bool operator==(const SRunningRecord& kOther) const { return kName == kOther.kName && iValue == kOther.iValue; }
  bool operator!=(const SRunningRecord& kOther) const { return !(*this == kOther); }

  std::wstring kName;
  int32_t iValue = 0;
};
