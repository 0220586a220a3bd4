#pragma once
// A force that a scene object exerts on the particles of a system: the
// kinds change every live particle's velocity once an update (the position
// modifier moves them later). The field object's world transform, taken
// into the system's particle space, places and orients the field; without
// it, or with no live particle, a field does nothing.
#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;

class NiPSysFieldModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiAVObject*
               GetFieldObj() const {
    return m_pkFieldObj;
  }
  void SetFieldObj(NiAVObject* pkObject) { m_pkFieldObj = pkObject; }
  float GetMagnitude() const { return m_fMagnitude; }
  void SetMagnitude(float fValue) { m_fMagnitude = fValue; }
  float GetAttenuation() const { return m_fAttenuation; }
  void SetAttenuation(float fValue) { m_fAttenuation = fValue; }
  bool GetUseMaxDistance() const { return m_bUseMaxDistance; }
  void SetUseMaxDistance(bool bUse) { m_bUseMaxDistance = bUse; }
  float GetMaxDistance() const { return m_fMaxDistance; }
  float GetMaxDistanceSquared() const { return m_fMaxDistanceSquared; }
  // Also its square.
  void SetMaxDistance(float fValue);

  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysFieldModifier() : NiPSysModifier(nullptr, ORDER_FORCE) {}
  NiPSysFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                      bool bUseMaxDistance, float fMaxDistance);
  void CopyMembers(NiPSysFieldModifier* pkDest, NiCloneContext& kContext);

  // The field's position and rotation in the system's particle space;
  // false when the field acts on nothing (no field object, no system, no
  // live particle).
  bool ComputeFieldFrame(const NiPSysData& kData, NiPoint3& kPosition, NiMatrix3& kRotation) const;
  bool WithinMaxDistanceSquared(float fDistanceSquared) const {
    return !m_bUseMaxDistance || fDistanceSquared <= m_fMaxDistanceSquared;
  }
  bool WithinMaxDistance(float fDistance) const { return !m_bUseMaxDistance || fDistance <= m_fMaxDistance; }
  static NiPoint3 UnitOrZero(const NiPoint3& kVector);

 private:
  NiAVObject* m_pkFieldObj = nullptr;
  float m_fMagnitude = 0.0f;
  float m_fAttenuation = 0.0f;
  bool m_bUseMaxDistance = false;
  float m_fMaxDistance = 0.0f;
  float m_fMaxDistanceSquared = 0.0f;
};
