#pragma once
// What the character creation shows of one class of a jumping-character
// event: the class at its start level, with the class definition's values
// and the event's start data.
#include <cstdint>

#include "rules/content/SJumpingCharEvent.h"
#include "rules/defs/QdClassDefMgr.h"

struct SJumpingCharCreateInfo {
  int32_t iClass = 0;
  uint16_t wLevel = 0;
  // From the class definitions of that class and level.
  int64_t i64Exp = 0;  // 512
  int32_t iMaxHP = 0;  // 7001
  int32_t iMaxMP = 0;  // 7021
  tagClassBaseAbil kBaseAbil;
  int32_t iRowValue = 0;
  // The row's five data blocks (sizes in SJumpingCharEvent::kBlockSizes).
  const uint8_t* pkBlocks[SJumpingCharEvent::kBlockCount] = {};
  int32_t iEventValue2 = 0;
  int32_t iRowFinalValue = 0;
};
