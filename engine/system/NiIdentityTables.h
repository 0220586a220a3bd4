#pragma once
// Two constant index tables that the shader code indexes instead of
// computing identity mappings: table A for the shader-file libraries,
// table B for the shader-constant mappings.
#include <cstdint>

// u32 values 0 to 14, byte values 0 to 14, then a byte 1.
struct NiIdentityTableA {
  uint32_t m_auiIndex[15];
  uint8_t m_aucIndex[15];
  uint8_t m_ucOne;
};

// u32 values 0 to 7 and the count 8, byte pairs (0, k) for k = 0 to 8,
// then a byte 1.
struct NiIdentityTableB {
  uint32_t m_auiIndex[8];
  uint32_t m_uiCount;
  uint8_t m_aucPairs[9][2];
  uint8_t m_ucOne;
};

extern const NiIdentityTableA g_kNiIdentityTableA;
extern const NiIdentityTableB g_kNiIdentityTableB;
