#include "tools/testserver/tests/FightTestSupport.h"

#include <algorithm>

namespace roadtest {

uint64_t FightTest::KillTheSlime(uint64_t now) {
  Bytes notice;
  // 25 x 12 = 300 HP; the result's HP lies 15 bytes before the notice's end
  // (effects, extra code and value, block, packet flag).
  for (int strike = 1; strike <= 25; ++strike) {
    At(now);
    if (!m_kClient.Send(m_kSession, StrikeOutOfReach()) || !m_kClient.Next(m_kSession, notice)) {
      ADD_FAILURE() << "strike " << strike << " is not answered";
      return now;
    }
    now += kStrikeCoolTimeMs;
    if (notice.size() >= 15 && Slice(notice, notice.size() - 15, 4) == Bytes(4, 0)) return now;
  }
  ADD_FAILURE() << "the slime lives";
  return now;
}

void CopyInto(Bytes& to, size_t at, const Bytes& from, size_t fromAt, size_t count) {
  std::copy(from.begin() + long(fromAt), from.begin() + long(fromAt + count), to.begin() + long(at));
}

}  // namespace roadtest
