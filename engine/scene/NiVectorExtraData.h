#pragma once
// Extra data holding one four-component vector.
#include "engine/scene/NiExtraData.h"

class NiVectorExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  NiVectorExtraData() = default;
  NiVectorExtraData(float fX, float fY, float fZ, float fW) : m_afVector{fX, fY, fZ, fW} {}
  NiVectorExtraData(float fX, float fY, float fZ) : m_afVector{fX, fY, fZ, 0.0f} {}

  // x, y, z, w.
  const float* GetValue() const { return m_afVector; }
  void SetValue(float fX, float fY, float fZ, float fW);
  // Keeps w.
  void SetValue(float fX, float fY, float fZ);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Compares the values only, not the names.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_afVector[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
