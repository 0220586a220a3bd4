#pragma once
// The fields of the pet hatch and pet bonus-status rows, unpacked from their
// byte-packed table rows.
#include <cstdint>

#include "rules/tables/Records118To163.h"

struct SPetHatchRow {
  int32_t iHatchNo = 0;
  int32_t iClass[5] = {};
  uint16_t wLevel[5] = {};
  int32_t iWeight[5] = {};
  int32_t iBonusNo[5][3] = {};
  uint16_t wPeriod[10] = {};
  int32_t iPeriodWeight[10] = {};
};

struct SPetBonusStatusRow {
  int32_t iNo = 0;
  uint8_t byRate = 0;
  int32_t iType[5] = {};
  int32_t iTypeWeight[5] = {};
  int32_t iLevelWeight[31] = {};
};

SPetHatchRow UnpackPetHatchRow(const tagTblDefTable142& row);
SPetBonusStatusRow UnpackPetBonusStatusRow(const tagTblDefTable143& row);
