#pragma once
// A point light limited to a cone about its local x axis, whose world
// direction follows every world update.
#include "engine/scene/NiPointLight.h"
#include "engine/system/NiPoint3.h"

class NiSpotLight : public NiPointLight {
  NiDeclareTypeRecord

 public:
  NiSpotLight() : NiPointLight(SPOT_LIGHT) {}

  // Derived from the world rotation; neither stored nor compared.
  const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }
  float GetSpotAngle() const { return m_fOuterSpotAngle; }
  void SetSpotAngle(float fAngle) { m_fOuterSpotAngle = fAngle; }
  float GetInnerSpotAngle() const { return m_fInnerSpotAngle; }
  void SetInnerSpotAngle(float fAngle) { m_fInnerSpotAngle = fAngle; }
  float GetSpotExponent() const { return m_fSpotExponent; }
  void SetSpotExponent(float fExponent) { m_fSpotExponent = fExponent; }

  // Takes the world direction and advances the revision once more than a
  // point light does.
  void ComputeWorldTransform() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
  float m_fOuterSpotAngle = 0.0f;
  float m_fInnerSpotAngle = 0.0f;
  float m_fSpotExponent = 1.0f;
};
