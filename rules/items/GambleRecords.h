#pragma once
// The definitions of the gamble machine as they travel: drawable entries in
// groups, bundles, costume-mix rules and their groups.
#include <cstdint>
#include <string>
#include <vector>

namespace Kt {
class Stream;
}

// One drawable entry: 24 bytes on the wire in the natural layout, padding
// written as zeros and ignored on reading.
struct tagGambleItem {
  static constexpr uint32_t kWireSize = 24;

  int32_t iItemNo = 0;
  int16_t sCount = 0;
  int32_t iWeight = 0;
  uint8_t byTimeUnit = 0;
  int16_t sPeriod = 0;  // 0 or less: not time-limited
  uint8_t byGrade = 0;
  int32_t iBundle = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// A group's entries and their total weight (of the entries above 0).
struct tagGambleGroup {
  int32_t iTotal = 0;
  std::vector<tagGambleItem> kItems;

  void RecalcTotal();
};

// Carried for the cash-shop windows only.
struct tagGambleBundle {
  int32_t iValue1 = 0;
  uint8_t byValue2 = 0;
  uint8_t byValue3 = 0;
  int16_t sValue4 = 0;
  std::wstring kText[3];
  int32_t iValue5 = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

// One group of a costume-mix rule: 8 bytes, padding as above.
struct tagGambleMixGroup {
  static constexpr uint32_t kWireSize = 8;

  uint8_t byGroup = 0;
  int32_t iWeight = 0;

  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);
};

struct tagGambleMixRule {
  int32_t iValue = 0;
  std::vector<tagGambleMixGroup> kGroups;
};
