#pragma once
// A realm-quest record; made from a packet only.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

class SRealmQuestInfo {
 public:
  explicit SRealmQuestInfo(Kt::Stream& stream) { ReadFromPacket(stream); }
  void ReadFromPacket(Kt::Stream& stream);

  std::wstring kText;
  uint8_t byFlag = 0;
  uint32_t dwFirst = 0;
  uint32_t dwSecond = 0;
};
