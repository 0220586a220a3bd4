/*
 * Holds a record whose numbers and byte block start at zero, so they have defined values before a
 * packet is read.
 */
#pragma once
// The guild record of a join result.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

class SGuildJoinInfo {
 public:
  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kGuildGuid;
  Kt::GUID kMemberGuid;
  std::wstring kName;
  uint16_t wValue = 0;
  uint8_t byValue = 0;
  std::wstring kSecondText;
  uint8_t abyBlock[16] = {};
  uint8_t bySecond = 0;
  uint64_t qwValue = 0;
};
