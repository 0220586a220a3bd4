#pragma once
// The calculator's request, kept as the calculator window's custom data:
// every feature that opens the calculator starts from this default
// (maximum 100) and sets what it needs.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/items/SItemPos.h"

#pragma pack(push, 1)
struct tagCalculatorInfo {
  int32_t iKind = 0;
  // Unit price in the smallest unit of the money type.
  int64_t i64Price = 0;
  Kt::GUID kFirstGuid;
  Kt::GUID kSecondGuid;
  int32_t iItemNo = 0;
  SItemPos kItemPos;
  // The number available: the calculator's maximum.
  int32_t iCount = 100;
  int32_t iExtra = 0;
  // 0 game money, otherwise cash.
  uint8_t byMoneyType = 0;
};
#pragma pack(pop)
static_assert(sizeof(tagCalculatorInfo) == 59, "the calculator's request record is 59 bytes");
