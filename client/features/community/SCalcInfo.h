#pragma once
// The request record of the sell calculator: every feature that opens the
// calculator starts from this default (maximum 100) and sets what it needs.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

#pragma pack(push, 1)
struct SCalcInfo {
  int32_t iMode = 0;
  // The calculator's two values.
  int32_t iValue1 = 0;
  int32_t iValue2 = 0;
  Kt::GUID kFirstGuid;
  Kt::GUID kSecondGuid;
  int32_t iItemNo = 0;
  SItemPos kItemPos;
  int32_t iMaximum = 100;
  int32_t iParam = 0;
  uint8_t byFlag = 0;
};
#pragma pack(pop)
static_assert(sizeof(SCalcInfo) == 59, "the calculator's request record is 59 bytes");
