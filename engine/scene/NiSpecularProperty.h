/*
 * Packs the specular switch into bit 0 of a 16-bit flag word, which SetSpecular changes in place
 * and GetSpecular tests; the bit is clear at construction.
 */
#pragma once
// Switches specular lighting for the surfaces below it.
#include <cstdint>

#include "engine/scene/NiProperty.h"

class NiSpecularProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  bool GetSpecular() const { return (m_usFlags & SPECULAR_MASK) != 0; }
  void SetSpecular(bool bOn) {
    // The other fifteen bits survive either way: 0x0006 becomes 0x0007 when switched on and 0x0006
    // again when switched off.
    m_usFlags = static_cast<uint16_t>(bOn ? (m_usFlags | SPECULAR_MASK) : (m_usFlags & ~SPECULAR_MASK));
  }
  uint16_t GetFlags() const { return m_usFlags; }

  uint32_t GetPropertyType() const override { return SPECULAR; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t SPECULAR_MASK = 0x0001;

  uint16_t m_usFlags = 0;
};
