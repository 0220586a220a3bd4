#pragma once
// Switches colour dithering for the objects below it.
#include <cstdint>

#include "engine/scene/NiProperty.h"

class NiDitherProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  static NiObject* CreateObject() { return new NiDitherProperty; }

  bool GetDither() const { return (m_usFlags & DITHER_MASK) != 0; }
  void SetDither(bool bDither) {
    m_usFlags = static_cast<uint16_t>(bDither ? m_usFlags | DITHER_MASK : m_usFlags & ~DITHER_MASK);
  }
  uint16_t GetFlags() const { return m_usFlags; }

  uint32_t GetPropertyType() const override { return DITHER; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t DITHER_MASK = 0x0001;
  uint16_t m_usFlags = 0;
};
