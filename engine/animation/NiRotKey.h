#pragma once
// Rotation keys: the base record (a quaternion) and its kinds, linear
// (spherical interpolation), Bezier (squad with a derived control
// quaternion), TCB (squad with derived outgoing and incoming controls) and
// hold. The Euler kind is NiEulerRotKey.
#include "engine/animation/NiAnimationKey.h"
#include "engine/system/NiQuaternion.h"

class NiRotKey : public NiAnimationKey {
 public:
  NiQuaternion m_kQuat;

  static NiQuaternion InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                      uint32_t& uiLastIndex, uint8_t ucSize);
  // Not for Euler arrays.
  static NiQuaternion InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                                             uint32_t uiCount, uint8_t ucSize);
  static void SetDefaultValue(const NiQuaternion& kValue);
  static NiQuaternion ValueOf(const NiAnimationKey* pkKey) { return static_cast<const NiRotKey*>(pkKey)->m_kQuat; }
  static void RegisterKinds();

  void SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize);
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiLinRotKey : public NiRotKey {};

class NiBezRotKey : public NiRotKey {
 public:
  NiQuaternion m_kIntQuat;
};

class NiTCBRotKey : public NiRotKey {
 public:
  float m_fTension = 0.0f;
  float m_fContinuity = 0.0f;
  float m_fBias = 0.0f;
  // Outgoing and incoming control quaternions.
  NiQuaternion m_kA;
  NiQuaternion m_kB;

  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiHoldRotKey : public NiRotKey {};
