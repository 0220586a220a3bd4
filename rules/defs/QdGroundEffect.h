#pragma once
// One effect a ground carries: its effect number, its ground number and the
// abilities of its map-effect row.
#include <cstdint>

#include "rules/units/CAbilObject.h"

class QdGroundEffect : public CAbilObject {
 public:
  int32_t GetEffectNo() const { return m_iEffectNo; }
  void SetEffectNo(int32_t effectNo) { m_iEffectNo = effectNo; }
  int32_t GetGroundNo() const { return m_iGroundNo; }
  void SetGroundNo(int32_t groundNo) { m_iGroundNo = groundNo; }

 private:
  int32_t m_iEffectNo = 0;
  int32_t m_iGroundNo = 0;
};
