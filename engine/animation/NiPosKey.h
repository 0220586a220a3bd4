#pragma once
// Position keys: the base record (a point) and its kinds, linear, Bezier
// (explicit tangents), TCB (tension, continuity, bias; tangents derived) and
// hold. Bezier and TCB keys also keep the derived coefficients A and B of
// the cubic from their key to the next.
#include "engine/animation/NiAnimationKey.h"
#include "engine/system/NiPoint3.h"

class NiPosKey : public NiAnimationKey {
 public:
  NiPoint3 m_Pos{0.0f, 0.0f, 0.0f};

  static NiPoint3 InterpolateKeys(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount,
                                  uint32_t& uiLastIndex, uint8_t ucSize);
  static NiPoint3 InterpolateKeysClamped(float fTime, const NiAnimationKey* pkKeys, uint32_t uiType,
                                         uint32_t uiCount, uint8_t ucSize);
  static void SetDefaultValue(const NiPoint3& kValue);
  static NiPoint3 ValueOf(const NiAnimationKey* pkKey) { return static_cast<const NiPosKey*>(pkKey)->m_Pos; }
  static void RegisterKinds();

  // Tangent, normal, binormal and curvature of the curve at s between two
  // keys of the type.
  static void FrenetFrame(float fS, const NiAnimationKey* pkKey0, const NiAnimationKey* pkKey1, uint32_t uiType,
                          NiPoint3& kTangent, NiPoint3& kNormal, NiPoint3& kBinormal, float& fCurvature);

  // The value of the curve of the keys at this key's time.
  void SetValueFromCurve(const NiAnimationKey* pkKeys, uint32_t uiType, uint32_t uiCount, uint8_t ucSize);
  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiLinPosKey : public NiPosKey {};

class NiBezPosKey : public NiPosKey {
 public:
  NiPoint3 m_InTan{0.0f, 0.0f, 0.0f};
  NiPoint3 m_OutTan{0.0f, 0.0f, 0.0f};
  NiPoint3 m_A{0.0f, 0.0f, 0.0f};
  NiPoint3 m_B{0.0f, 0.0f, 0.0f};

  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiTCBPosKey : public NiPosKey {
 public:
  float m_fTension = 0.0f;
  float m_fContinuity = 0.0f;
  float m_fBias = 0.0f;
  NiPoint3 m_InTan{0.0f, 0.0f, 0.0f};
  NiPoint3 m_OutTan{0.0f, 0.0f, 0.0f};
  NiPoint3 m_A{0.0f, 0.0f, 0.0f};
  NiPoint3 m_B{0.0f, 0.0f, 0.0f};

  void Load(NiNIFStream& kStream);
  void Save(NiNIFStream& kStream) const;
};

class NiHoldPosKey : public NiPosKey {};
