#pragma once
// A constant pull along a direction turned by the field object; with
// attenuation the pull falls with the distance to the field position raised
// to it, never above the full pull.
#include "engine/particles/NiPSysFieldModifier.h"

class NiPSysGravityFieldModifier : public NiPSysFieldModifier {
  NiDeclareTypeRecord

      public : NiPSysGravityFieldModifier();
  NiPSysGravityFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                             bool bUseMaxDistance, float fMaxDistance, const NiPoint3& kDirection);

  void Update(float fTime, NiPSysData* pkData) override;

  const NiPoint3& GetDirection() const { return m_kDirection; }
  // A zero direction pulls nowhere.
  void SetDirection(const NiPoint3& kDirection);
  const NiPoint3& GetUnitDirection() const { return m_kUnitDirection; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPoint3 m_kDirection{0.0f, -1.0f, 0.0f};
  NiPoint3 m_kUnitDirection{0.0f, -1.0f, 0.0f};
};
