#pragma once
// The sender of a megaphone message: two values, the sender's name and two
// further texts, a last value.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

class SChatSender {
 public:
  // False when a field cannot be read (the fields before it are kept).
  bool ReadFromPacket(Kt::Stream& stream);

  uint32_t dwFirst = 0;
  uint32_t dwSecond = 0;
  std::wstring kName;
  std::wstring kSecondText;
  std::wstring kThirdText;
  uint32_t dwLast = 0;
};
