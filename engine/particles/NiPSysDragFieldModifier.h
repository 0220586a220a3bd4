#pragma once
// Slows particles down. With a direction, only motion along it is slowed
// (motion against it is sped up, motion across it untouched); attenuation
// weakens the drag with the distance from the field position.
#include "engine/particles/NiPSysFieldModifier.h"

class NiPSysDragFieldModifier : public NiPSysFieldModifier {
  NiDeclareTypeRecord

      public : NiPSysDragFieldModifier();
  NiPSysDragFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                          bool bUseMaxDistance, float fMaxDistance, bool bUseDirection, const NiPoint3& kDirection);

  void Update(float fTime, NiPSysData* pkData) override;

  bool GetUseDirection() const { return m_bUseDirection; }
  void SetUseDirection(bool bValue) { m_bUseDirection = bValue; }
  const NiPoint3& GetDirection() const { return m_kDirection; }
  void SetDirection(const NiPoint3& kDirection) { m_kDirection = kDirection; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  bool m_bUseDirection = false;
  NiPoint3 m_kDirection;
};
