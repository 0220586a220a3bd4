#pragma once
// Gravity placed by a scene object: a pull along its axis (planar, fading
// with the distance from the plane through the centre) or towards its
// position (spherical, fading with the distance from it), with random
// turbulence added to each particle.
#include <cstdint>

#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;

class NiPSysGravityModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : enum ForceType : uint32_t {
        FORCE_PLANAR = 0,
        FORCE_SPHERICAL = 1
      };

  NiPSysGravityModifier();
  NiPSysGravityModifier(const char* pcName, NiAVObject* pkGravityObj, const NiPoint3& kGravityAxis, float fDecay,
                        float fStrength, ForceType eForceType, float fTurbulence, float fTurbulenceScale);

  void Update(float fTime, NiPSysData* pkData) override;

  NiAVObject* GetGravityObj() const { return m_pkGravityObj; }
  void SetGravityObj(NiAVObject* pkObject) { m_pkGravityObj = pkObject; }
  const NiPoint3& GetGravityAxis() const { return m_kGravityAxis; }
  void SetGravityAxis(const NiPoint3& kAxis) { m_kGravityAxis = kAxis; }
  float GetDecay() const { return m_fDecay; }
  void SetDecay(float fValue) { m_fDecay = fValue; }
  float GetStrength() const { return m_fStrength; }
  void SetStrength(float fValue) { m_fStrength = fValue; }
  ForceType GetForceType() const { return m_eForceType; }
  void SetForceType(ForceType eType) { m_eForceType = eType; }
  float GetTurbulence() const { return m_fTurbulence; }
  void SetTurbulence(float fValue) { m_fTurbulence = fValue; }
  float GetTurbulenceScale() const { return m_fTurbulenceScale; }
  void SetTurbulenceScale(float fValue) { m_fTurbulenceScale = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Turbulence and its scale from 10.0.1.14 on.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiAVObject* m_pkGravityObj = nullptr;
  NiPoint3 m_kGravityAxis{1.0f, 0.0f, 0.0f};
  float m_fDecay = 0.0f;
  float m_fStrength = 1.0f;
  ForceType m_eForceType = FORCE_PLANAR;
  float m_fTurbulence = 0.0f;
  float m_fTurbulenceScale = 1.0f;
};
