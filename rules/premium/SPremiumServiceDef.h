#pragma once
// One premium service: its number, grade, days per grant, title and the
// kinds it grants by type id.
#include <cstdint>
#include <map>
#include <string>

#include "rules/premium/SPremiumServiceType.h"

using CONT_PREMIUM_SERVICE_TYPE = std::map<int32_t, SPremiumServiceTypePtr>;

struct SPremiumServiceDef {
  int32_t ServiceNo = 0;
  uint8_t Grade = 0;
  uint16_t UseDays = 0;
  CONT_PREMIUM_SERVICE_TYPE Services;
  std::wstring Name;
};
