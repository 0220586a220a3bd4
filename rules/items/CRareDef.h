#pragma once
// The definition of one rarity number.
#include <cstdint>

#include "rules/units/CAbilObject.h"

class CRareDef : public CAbilObject {
 public:
  // The 32-bit ability, as GetAbil.
  virtual int32_t GetAbilValue(uint16_t type) const { return GetAbil(type); }
  virtual void SetRareNo(int32_t rareNo) { m_iRareNo = rareNo; }
  virtual int32_t GetRareNo() const { return m_iRareNo; }
  virtual void SetValue(int32_t value) { m_iValue = value; }
  virtual int32_t GetValue() const { return m_iValue; }

 private:
  int32_t m_iRareNo = 0;
  int32_t m_iValue = 0;
};
