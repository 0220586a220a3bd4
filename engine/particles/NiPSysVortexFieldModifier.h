#pragma once
// Swirls particles about an axis through the field position: each is
// pushed along the tangent of its circle about the axis; with attenuation
// the push grows towards the axis.
#include "engine/particles/NiPSysFieldModifier.h"

class NiPSysVortexFieldModifier : public NiPSysFieldModifier {
  NiDeclareTypeRecord

      public : NiPSysVortexFieldModifier();
  NiPSysVortexFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                            bool bUseMaxDistance, float fMaxDistance, const NiPoint3& kDirection);

  void Update(float fTime, NiPSysData* pkData) override;

  const NiPoint3& GetDirection() const { return m_kDirection; }
  void SetDirection(const NiPoint3& kDirection) { m_kDirection = kDirection; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPoint3 m_kDirection;
};
