#pragma once
// The member values a party or expedition update carries: class, level, HP
// and MP, each there when its flag bit (0 to 3) is set.
#include <array>
#include <cstdint>

#include "base/text/Stream.h"

// False, with the member unchanged, when a flagged value is missing.
template <typename TMember>
bool PopFlaggedValues(Kt::Stream& kPacket, uint8_t byFlags, TMember& kMember) {
  std::array<uint16_t, 4> kValues = {static_cast<uint16_t>(kMember.Class), kMember.Level, kMember.HP, kMember.MP};
  for (size_t i = 0; i < kValues.size(); ++i) {
    if ((byFlags & (1u << i)) != 0 && !kPacket.Pop(kValues[i])) return false;
  }
  kMember.Class = kValues[0];
  kMember.Level = kValues[1];
  kMember.HP = kValues[2];
  kMember.MP = kValues[3];
  return true;
}
