#pragma once
// Wind: pushes particles that are slower than the air along the air's
// direction towards its velocity. The air may also carry the field
// object's own motion (inherit velocity), blow radially out of the field
// position inside a cone (spread), and weaken towards the maximum distance
// (attenuation).
#include "engine/particles/NiPSysFieldModifier.h"

class NiPSysAirFieldModifier : public NiPSysFieldModifier {
  NiDeclareTypeRecord

      public : NiPSysAirFieldModifier();
  // Friction, inherit velocity and spread are clamped to [0, 1].
  NiPSysAirFieldModifier(const char* pcName, NiAVObject* pkFieldObj, float fMagnitude, float fAttenuation,
                         bool bUseMaxDistance, float fMaxDistance, const NiPoint3& kDirection, float fAirFriction,
                         float fInheritVelocity, bool bInheritRotation, bool bComponentOnly, bool bEnableSpread,
                         float fSpread);

  void Update(float fTime, NiPSysData* pkData) override;

  const NiPoint3& GetDirection() const { return m_kDirection; }
  // A zero direction blows along +x.
  void SetDirection(const NiPoint3& kDirection);
  const NiPoint3& GetUnitDirection() const { return m_kUnitDirection; }
  float GetAirFriction() const { return m_fAirFriction; }
  void SetAirFriction(float fValue);
  float GetInheritVelocity() const { return m_fInheritVelocity; }
  void SetInheritVelocity(float fValue);
  bool GetInheritRotation() const { return m_bInheritRotation; }
  void SetInheritRotation(bool bValue) { m_bInheritRotation = bValue; }
  bool GetComponentOnly() const { return m_bComponentOnly; }
  void SetComponentOnly(bool bValue) { m_bComponentOnly = bValue; }
  bool GetEnableSpread() const { return m_bEnableSpread; }
  void SetEnableSpread(bool bValue) { m_bEnableSpread = bValue; }
  float GetSpread() const { return m_fSpread; }
  void SetSpread(float fValue);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // The three clamped values are stored as read.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Without attenuation, inherited velocity or spread.
  void UpdatePlain(float fTime, NiPSysData& kData, const NiPoint3& kPosition, const NiPoint3& kDirection);

  static constexpr float NONE = 3.4028235e38f;

  NiPoint3 m_kLastFieldPosition{NONE, NONE, NONE};
  float m_fLastUpdateTime = NONE;
  NiPoint3 m_kDirection{-1.0f, 0.0f, 0.0f};
  NiPoint3 m_kUnitDirection{-1.0f, 0.0f, 0.0f};
  float m_fAirFriction = 0.0f;
  float m_fInheritVelocity = 0.0f;
  bool m_bInheritRotation = false;
  // Kept, streamed and shown; the update does not use it.
  bool m_bComponentOnly = false;
  bool m_bEnableSpread = false;
  float m_fSpread = 0.0f;
};
