#pragma once
// Pushes particles away from the field position (pulls them towards it
// with a negative magnitude) in proportion to their distance from it.
#include "engine/particles/NiPSysFieldModifier.h"

class NiPSysRadialFieldModifier : public NiPSysFieldModifier {
  NiDeclareTypeRecord

      public : NiPSysRadialFieldModifier();
  NiPSysRadialFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                            bool bUseMaxDistance, float fMaxDistance, float fRadialType);

  void Update(float fTime, NiPSysData* pkData) override;

  float GetRadialType() const { return m_fRadialType; }
  void SetRadialType(float fValue) { m_fRadialType = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fRadialType = 0.0f;
};
