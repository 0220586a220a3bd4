#pragma once
// Spins particles: each new particle gets an axis, an angle and a speed
// drawn about the modifier's settings, and each update advances every
// angle by its speed. Only data with rotation angles (and, for the axis,
// rotation axes) is touched.
#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPoint3.h"

class NiPSysRotationModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysRotationModifier()
      : NiPSysModifier(nullptr, ORDER_GENERAL) {}
  NiPSysRotationModifier(const char* pcName, float fInitialRotSpeed, float fInitialRotSpeedVar,
                         bool bRandomRotSpeedSign, float fInitialRotAngle, float fInitialRotAngleVar,
                         bool bRandomInitialAxis, const NiPoint3& kInitialAxis);

  void Initialize(NiPSysData* pkData, uint16_t usIndex) override;
  // An angle past 10 pi starts again at 0; negative angles are not wrapped.
  void Update(float fTime, NiPSysData* pkData) override;

  float GetInitialRotSpeed() const { return m_fInitialRotSpeed; }
  void SetInitialRotSpeed(float fValue) { m_fInitialRotSpeed = fValue; }
  float GetInitialRotSpeedVar() const { return m_fInitialRotSpeedVar; }
  void SetInitialRotSpeedVar(float fValue) { m_fInitialRotSpeedVar = fValue; }
  float GetInitialRotAngle() const { return m_fInitialRotAngle; }
  void SetInitialRotAngle(float fValue) { m_fInitialRotAngle = fValue; }
  float GetInitialRotAngleVar() const { return m_fInitialRotAngleVar; }
  void SetInitialRotAngleVar(float fValue) { m_fInitialRotAngleVar = fValue; }
  const NiPoint3& GetInitialAxis() const { return m_kInitialAxis; }
  void SetInitialAxis(const NiPoint3& kAxis) { m_kInitialAxis = kAxis; }
  bool GetRandomInitialAxis() const { return m_bRandomInitialAxis; }
  void SetRandomInitialAxis(bool bRandom) { m_bRandomInitialAxis = bRandom; }
  bool GetRandomRotSpeedSign() const { return m_bRandomRotSpeedSign; }
  void SetRandomRotSpeedSign(bool bRandom) { m_bRandomRotSpeedSign = bRandom; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // The spreads, angle and sign from 20.0.0.2 on.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Files before 20.0.0.2 had one speed for every particle.
  void PostLink(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fInitialRotSpeed = 0.0f;
  float m_fInitialRotSpeedVar = 0.0f;
  float m_fInitialRotAngle = 0.0f;
  float m_fInitialRotAngleVar = 0.0f;
  NiPoint3 m_kInitialAxis{1.0f, 0.0f, 0.0f};
  bool m_bRandomInitialAxis = true;
  bool m_bRandomRotSpeedSign = false;
};
