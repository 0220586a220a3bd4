#pragma once
// A light at a point, shining every way, fading with distance by constant,
// linear and quadratic attenuation.
#include "engine/scene/NiLight.h"

class NiPointLight : public NiLight {
  NiDeclareTypeRecord

 public:
  NiPointLight() : NiLight(POINT_LIGHT) {}

  float GetConstantAttenuation() const { return m_fAtten0; }
  void SetConstantAttenuation(float fAtten) { m_fAtten0 = fAtten; }
  float GetLinearAttenuation() const { return m_fAtten1; }
  void SetLinearAttenuation(float fAtten) { m_fAtten1 = fAtten; }
  float GetQuadraticAttenuation() const { return m_fAtten2; }
  void SetQuadraticAttenuation(float fAtten) { m_fAtten2 = fAtten; }

  // A moved light is a new revision for the renderer.
  void ComputeWorldTransform() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  explicit NiPointLight(EffectType eType) : NiLight(eType) {}

  void CopyMembers(NiPointLight* pkDest, NiCloneContext& kContext);

 private:
  float m_fAtten0 = 0.0f;
  float m_fAtten1 = 1.0f;
  float m_fAtten2 = 0.0f;
};
