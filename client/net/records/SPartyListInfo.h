#pragma once
// One entry of a party list (dungeon and constellation party windows). Its
// smallest wire size is 75 bytes (all three texts empty).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

class SPartyListInfo {
 public:
  static constexpr uint32_t kMinWireSize = 75;

  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kPartyGuid;
  Kt::GUID kSecondGuid;
  std::wstring kLeaderName;
  uint32_t dwClass = 0;
  uint32_t dwLevel = 0;
  uint32_t dwValue = 0;
  std::wstring kTitle;
  std::wstring kSecondText;
  uint8_t byFirst = 0;
  uint8_t bySecond = 0;
  uint32_t dwOption = 0;
  uint8_t byThird = 0;
  uint32_t adwValues[3] = {};
};
