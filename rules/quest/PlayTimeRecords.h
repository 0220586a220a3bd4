#pragma once
// The records of the play-time limit's definition: its header, the rows the
// servers fill it from, and the range entries and notices built from them.
#include <cstdint>
#include <tuple>

#include "base/text/PackedTime.h"

#pragma pack(push, 1)
struct SPlayTimeHeader {
  // 1 after enough rest, 2 at fixed intervals from midnight, 3 daily at a
  // time of day; anything else never resets.
  uint8_t byResetType = 0;
  // Minutes in the data, seconds once built.
  int32_t iResetTime = 0;
  Kt::PackedTime kResetBaseTime;
  // 0x02 only minors are limited; 0x04 exempted starts are not limited.
  uint16_t wOption = 0;
  int32_t iLimitTime = 0;
  int32_t iFlag = 0;
  uint8_t byUse = 0;
  Kt::PackedTime kLastResetTime;
};
static_assert(sizeof(SPlayTimeHeader) == 24);

// A definition row: kind 1 a range entry of table `bySub`, kind 2 a notice
// of type `bySub`.
struct SPlayTimeRow {
  uint8_t byKind = 0;
  uint8_t bySub = 0;
  int32_t iA = 0;
  int32_t iB = 0;
  int32_t iC = 0;
};
static_assert(sizeof(SPlayTimeRow) == 14);

// Counted play seconds [start, end] (end 0: open) and the table's value.
struct SPlayTimeRange {
  int32_t iTable = 0;
  int32_t iStart = 0;
  int32_t iEnd = 0;
  int32_t iValue = 0;

  bool operator<(const SPlayTimeRange& other) const {
    return std::make_tuple(iStart, iEnd) < std::make_tuple(other.iStart, other.iEnd);
  }
};
static_assert(sizeof(SPlayTimeRange) == 16);

// A play time at which the client shows a message: type 1 every `iTime`,
// 2 at the limit + `iTime`, 3 every `iTime` after the limit, 4 once.
struct SPlayTimeNotice {
  uint8_t byType = 0;
  uint8_t byPad[3] = {};
  int32_t iTime = 0;
  int32_t iDisplayKind = 0;
  int32_t iTextNo = 0;

  bool operator<(const SPlayTimeNotice& other) const {
    return std::make_tuple(byType, iTime) < std::make_tuple(other.byType, other.iTime);
  }
};
static_assert(sizeof(SPlayTimeNotice) == 16);
#pragma pack(pop)
