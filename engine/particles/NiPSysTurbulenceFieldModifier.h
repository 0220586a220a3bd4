#pragma once
// Random kicks at a fixed frequency, whatever the time step: each kick adds
// a random vector of the cube [-1, 1]^3 times the magnitude (weakened with
// the distance by attenuation) to every particle in reach.
#include "engine/particles/NiPSysFieldModifier.h"

class NiPSysTurbulenceFieldModifier : public NiPSysFieldModifier {
  NiDeclareTypeRecord

      public : NiPSysTurbulenceFieldModifier();
  NiPSysTurbulenceFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                                bool bUseMaxDistance, float fMaxDistance, float fFrequency);

  void Update(float fTime, NiPSysData* pkData) override;

  float GetFrequency() const { return m_fFrequency; }
  // Also the period: 1 / frequency, or 10000 s below 1e-4.
  void SetFrequency(float fFrequency);
  float GetLastKickTime() const { return m_fLastKickTime; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fFrequency = 0.0f;
  float m_fPeriod = 10000.0f;
  float m_fLastKickTime = -3.4028235e38f;
};
