#pragma once
// One side job of the side-job board: the job, its price in the house and
// the house offering it.
#include <cstdint>

#include "client/features/housing/SHouseInfo.h"

struct SSideJobBoardRow {
  uint32_t type = 0;
  int32_t kind = 0;
  float price = 0.0f;
  SHouseInfo house;
};
