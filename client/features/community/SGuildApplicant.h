#pragma once
// A player who applied to the player's guild.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TimeStamp.h"

struct SGuildApplicant {
  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID first;
  // The key of the applicant list.
  Kt::GUID character;
  std::wstring name;
  uint16_t level = 0;
  uint8_t classNo = 0;
  std::wstring message;
  Kt::TimeStamp applied;
  // 0 = not yet answered.
  uint8_t state = 0;
  int64_t value = 0;
};
