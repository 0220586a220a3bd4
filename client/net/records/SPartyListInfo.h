#pragma once
// One entry of a party list (dungeon and constellation party windows). Its
// smallest wire size is 75 bytes (all three texts empty).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

class SPartyListInfo {
 public:
  static constexpr uint32_t kMinWireSize = 75;

  // False when a field cannot be read (the fields before it are kept).
  bool ReadFromPacket(Kt::Stream& stream);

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

// The party lists of a dungeon by a 16-bit key.
using CONT_PARTY_LIST_MAP = std::map<uint16_t, std::vector<SPartyListInfo>>;

// A count, then per entry the key and a list (a count checked against 75
// bytes an entry, then the entries). False at the first key, list or entry
// that cannot be read; the entries before it stay.
bool ReadPartyListMap(Kt::Stream& stream, CONT_PARTY_LIST_MAP& out);
