#pragma once
// The item-making request (14501) every mixer, the cooking window and the
// lottery send in its long form.
#include <cstdint>

#include "base/text/Stream.h"
#include "rules/items/SItemPos.h"

constexpr uint16_t PT_C_M_REQ_ITEM_MAKING = 14501;

struct SItemMakingRequest {
  int32_t iRecipeType = 0;
  int32_t iMakingNo = 0;
  int32_t iCount = 0;
  uint8_t byOption = 0;
  SItemPos kRateUp;
  SItemPos kInsurance;
};

// 23 bytes: the type, 1 for the long form, then the fields in order.
Kt::Stream ItemMakingRequest(const SItemMakingRequest& kRequest);
void SendItemMakingRequest(const SItemMakingRequest& kRequest);
