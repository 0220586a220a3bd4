#pragma once
// One material line of the socket window: its index (also its kind), the
// item it needs, how many and how many the player holds.
#include <cstdint>

struct SSocketMaterial {
  int32_t m_iType = 0;
  int32_t m_iItemNo = 0;
  int32_t m_iNeedCount = 0;
  int32_t m_iHaveCount = 0;

  // A kind-2 line never blocks.
  bool IsSatisfied() const { return m_iType == 2 || m_iHaveCount >= m_iNeedCount; }
};
