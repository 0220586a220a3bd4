#pragma once
// Switches between smooth and flat shading for the surfaces below it.
#include <cstdint>

#include "engine/scene/NiProperty.h"

class NiShadeProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  bool GetSmooth() const { return (m_usFlags & SMOOTH_MASK) != 0; }
  void SetSmooth(bool bOn) {
    m_usFlags = static_cast<uint16_t>(bOn ? (m_usFlags | SMOOTH_MASK) : (m_usFlags & ~SMOOTH_MASK));
  }
  uint16_t GetFlags() const { return m_usFlags; }

  uint32_t GetPropertyType() const override { return SHADE; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t SMOOTH_MASK = 0x0001;

  uint16_t m_usFlags = 1;
};
