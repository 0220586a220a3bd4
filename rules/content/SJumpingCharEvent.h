#pragma once
// One jumping-character event: a period in which players may create a
// character that starts at a higher level, and the classes it offers, each
// with its start row in the jumping-class table.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/text/PackedTime.h"
#include "base/text/TimeStamp.h"
#include "rules/tables/Records164To208.h"
#include "rules/tables/TableMap.h"

struct SJumpingCharEvent {
  using CONT_CLASS_TABLE = TableMap<int32_t, std::set<tagTblDefTableB140Elem>>;
  // Class number to its row; the rows belong to the table manager.
  using CONT_CLASS = std::map<int32_t, const tagTblDefTableB140Elem*>;

  // Byte offsets of the class row's fields.
  static constexpr size_t kRowClass = 4;
  static constexpr size_t kRowLevel = 8;
  static constexpr size_t kRowValue = 12;
  static constexpr size_t kRowFinalValue = 1366;
  static constexpr size_t kBlockCount = 5;
  static constexpr size_t kBlockOffsets[kBlockCount] = {16, 366, 496, 626, 886};
  static constexpr size_t kBlockSizes[kBlockCount] = {350, 130, 130, 260, 480};

  // Copies the event row; the class rows of its set in the table (when
  // there is one) join the classes, a later row of a class replacing an
  // earlier one.
  void Set(const tagTblDefTableB139& row, const CONT_CLASS_TABLE* classTable);
  const tagTblDefTableB140Elem* FindClassRow(int32_t classNo) const;
  // Strictly after the start and strictly before the end.
  bool IsInPeriod(const Kt::PackedTime& now) const;
  // A 32-bit field of a class row.
  static int32_t RowValue(const tagTblDefTableB140Elem& row, size_t offset);

  int32_t iEventNo = 0;
  Kt::TimeStamp kStartTime;
  Kt::TimeStamp kEndTime;
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  int32_t iClassSetNo = 0;
  CONT_CLASS m_kClass;
};
