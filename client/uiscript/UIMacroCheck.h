#pragma once
// The anti-macro check: the server starts it with a key character shown a
// number of times inside a coloured, shuffled ten-character code, and ends
// it. The call-order window shows the code, the failures so far and the
// time the player has.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

class UIMacroCheck {
 public:
  static constexpr uint16_t kStartPacket = 16501;
  static constexpr uint16_t kEndPacket = 16503;
  // More repetitions of the key than this refuse the start packet.
  static constexpr int32_t kMaxKeyCount = 100;

  // The code: the key count times, filled up to ten characters from A-Z and
  // 2-9 without the key, shuffled, each character after a colour switch
  // "{C=%x/}". "Error", after a message box, for a key outside that
  // alphabet.
  static std::wstring MakePassCode(char16_t key, int32_t count);
  // Packets 16501 and 16503, the stream after the type. The start packet's
  // values go to the check record (QdMacroCheck) and the player's flag goes
  // up; a field the packet lacks is 0. One that repeats the key more than
  // kMaxKeyCount times is refused (logged); nothing is shown then.
  static void ProcessPacket(uint16_t type, Kt::Stream& stream);
  // Places "FRM_CALL_ORDER" at a random alignment and fills it: the code,
  // the key's notice, the failures so far with their sound, and the game
  // time it was shown at.
  static void CallPassCodeWnd(char16_t key, int32_t count, uint16_t failures);
};
