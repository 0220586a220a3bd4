#pragma once
// Draws the surfaces below it as wireframe.
#include <cstdint>

#include "engine/scene/NiProperty.h"

class NiWireframeProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  bool GetWireframe() const { return (m_usFlags & WIREFRAME_MASK) != 0; }
  void SetWireframe(bool bOn) {
    m_usFlags = static_cast<uint16_t>(bOn ? (m_usFlags | WIREFRAME_MASK) : (m_usFlags & ~WIREFRAME_MASK));
  }
  uint16_t GetFlags() const { return m_usFlags; }

  uint32_t GetPropertyType() const override { return WIREFRAME; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t WIREFRAME_MASK = 0x0001;

  uint16_t m_usFlags = 0;
};
