#pragma once
// The trigger request that touches a map object (12431; a shine stone sends
// kind 6, its GUID and 0) and the shine-stone notice that answers a touch
// (14301).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

constexpr uint16_t PT_C_M_REQ_TRIGGER = 12431;
constexpr uint16_t PT_M_C_NFY_SHINESTONE_MSG = 14301;

constexpr int32_t kTriggerShineStone = 6;

Kt::Stream MakeTriggerRequest(int32_t kind, const Kt::GUID& guid, int32_t value);

struct SShineStoneNotify {
  Kt::GUID kGuid;
  int32_t iItemNo = 0;
};

// False, nothing read, for a body shorter than its 20 bytes.
bool ReadShineStoneNotify(Kt::Stream& packet, SShineStoneNotify& out);
