#pragma once
// The player's action request (13110) as the client sends it: the action
// header, the synchronised time and find-target value, the targets (a
// one-byte count, then per target its GUID and the index of the shape that
// was hit) and, behind a flag, the action's own data to the body's end.
#include <cstdint>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

namespace testserver {

struct ActionTarget {
  Kt::GUID guid;
  uint8_t shape = 0;
};

struct ActionRequest {
  Kt::GUID guid;
  uint8_t enable = 0;
  uint8_t direction = 0;  // high nibble the facing, low nibble the moving code
  int8_t moving[3] = {};
  float start[3] = {};    // 25 below the actor's position
  int8_t pathNormal[2] = {};
  uint32_t term = 0;
  uint32_t actionNo = 0;
  uint32_t instance = 0;
  uint8_t actionParam = 0;
  uint32_t timeStamp = 0;
  uint32_t unitState = 0;
  uint32_t syncTime = 0;
  int32_t findTarget = 0;
  std::vector<ActionTarget> targets;
  std::vector<uint8_t> extra;  // present when the flag says so
};

// False when a field is cut short, the enable flag is neither 0 nor 1, the
// targets claimed do not fit in the bytes left, the extra-data flag is
// neither 0 nor 1, or bytes follow the targets without the flag.
bool ReadActionRequest(Kt::Stream& body, ActionRequest& request);

}  // namespace testserver
