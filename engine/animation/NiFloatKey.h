#pragma once
// Float keys: the base record (value only) and its kinds, linear, Bezier
// (explicit tangents), TCB (tension, continuity, bias; tangents derived)
// and hold.
#include "engine/animation/NiAnimationKey.h"

class NiFloatKey : public NiAnimationKey {
 public:
  float m_fValue = 0.0f;

  // The value at fTime inside the keys' range, with the caller's hint.
  static float InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                               uint32_t& uiLastIndex, uint8_t ucSize);
  // The value at any time; the default for no keys.
  static float InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                      uint8_t ucSize);
  static void SetDefaultValue(float fValue);
  static float ValueOf(const NiAnimationKey* pkKey) { return static_cast<const NiFloatKey*>(pkKey)->m_fValue; }
  static void RegisterKinds();

  // The value of the curve of the keys at this key's time.
  void SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize);
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiLinFloatKey : public NiFloatKey {};

class NiBezFloatKey : public NiFloatKey {
 public:
  float m_InTan = 0.0f;
  float m_OutTan = 0.0f;

  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiTCBFloatKey : public NiFloatKey {
 public:
  float m_fTension = 0.0f;
  float m_fContinuity = 0.0f;
  float m_fBias = 0.0f;
  float m_InTan = 0.0f;
  float m_OutTan = 0.0f;

  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiHoldFloatKey : public NiFloatKey {};
