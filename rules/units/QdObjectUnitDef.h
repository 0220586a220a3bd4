#pragma once
// An object-unit definition: the abilities of the object table's row and its
// ability rows, its number, its name text number (ability 2030) and its
// height. The object row is its number, its name number and ten ability-row
// numbers, so no row carries a height (0 unless set).
#include <cstdint>

#include "rules/units/CAbilObject.h"

class QdObjectUnitDef : public CAbilObject {
 public:
  // The 64-bit types are refused (logged, 0).
  int32_t GetAbil(uint16_t type) const override;

  // The definition's own number.
  int32_t GetNo() const { return m_iNo; }
  void SetNo(int32_t no) { m_iNo = no; }
  int32_t GetNameNo() const { return m_iNameNo; }
  void SetNameNo(int32_t nameNo) { m_iNameNo = nameNo; }
  // Number, name text number and the 32-bit abilities; the 64-bit ones do
  // not travel. The reader replaces the 32-bit abilities and answers whether
  // they were read whole.
  virtual void WriteToPacket(Kt::Stream& stream) const;
  virtual bool ReadFromPacket(Kt::Stream& stream);

  const float& GetHeight() const { return m_fHeight; }
  void SetHeight(float height) { m_fHeight = height; }

 private:
  int32_t m_iNo = 0;
  int32_t m_iNameNo = 0;
  float m_fHeight = 0.0f;
};
