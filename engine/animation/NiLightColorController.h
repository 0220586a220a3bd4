#pragma once
// Drives the colours of a light: with the ambient flag its ambient colour
// (diffuse and specular go black), otherwise its diffuse and specular
// colours (ambient goes black).
#include "engine/animation/NiPoint3InterpController.h"

class NiLightColorController : public NiPoint3InterpController {
  NiDeclareTypeRecord

 public:
  static constexpr uint16_t AMBIENT = 0x0001;

  NiLightColorController() = default;

  bool GetAmbient() const { return (m_usLightFlags & AMBIENT) != 0; }
  void SetAmbient(bool bAmbient) {
    m_usLightFlags = bAmbient ? (m_usLightFlags | AMBIENT) : (m_usLightFlags & ~AMBIENT);
  }

  // Components are clamped into [0, 1]; the light counts three changes.
  void Update(float fTime) override;
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  const char* GetControllerID() const override { return GetAmbient() ? "Ambient" : "Diffuse"; }
  void GetTargetPoint3Value(NiPoint3& kValue) const override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  uint16_t m_usLightFlags = 0;
};
