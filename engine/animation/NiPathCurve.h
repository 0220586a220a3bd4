#pragma once
// The path shared by the path interpolator and the path controller: a
// curve of position keys walked at the pace of a fraction curve (float
// keys over time), with the frame that follows, banks into and flips along
// it. Without constant velocity a fraction is matched against the path
// keys' times; with it, a fraction measures arc length.
#include <cstdint>
#include <vector>

#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiPosData.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiNIFStream;

class NiPathCurve {
 public:
  // Path flags.
  static constexpr uint16_t LENGTHS_DIRTY = 0x01;
  static constexpr uint16_t OPEN_CURVE = 0x02;
  static constexpr uint16_t CURVE_FRAME = 0x04;
  static constexpr uint16_t BANK = 0x08;
  static constexpr uint16_t CONSTANT_VELOCITY = 0x10;
  static constexpr uint16_t FOLLOW = 0x20;
  static constexpr uint16_t FLIP = 0x40;
  static constexpr uint16_t STORED_FLAGS = 0x7F;

  NiPathCurve(NiPosData* pkPathData = nullptr, NiFloatData* pkPercentData = nullptr);
  ~NiPathCurve();
  // The settings and data of another curve; its length table too when it
  // has one, else a table of its own when the pace is constant.
  void CopyFrom(const NiPathCurve& kSource);

  uint16_t GetFlags() const { return m_usFlags; }
  void SetFlags(uint16_t usFlags) { m_usFlags = usFlags; }
  bool GetFlag(uint16_t usFlag) const { return (m_usFlags & usFlag) != 0; }
  void SetFlag(uint16_t usFlag, bool bSet);
  int32_t GetBankDir() const { return m_iBankDir; }
  void SetBankDir(int32_t iDir) { m_iBankDir = iDir; }
  float GetMaxBankAngle() const { return m_fMaxBankAngle; }
  void SetMaxBankAngle(float fAngle) { m_fMaxBankAngle = fAngle; }
  float GetSmoothing() const { return m_fSmoothing; }
  void SetSmoothing(float fSmoothing) { m_fSmoothing = fSmoothing; }
  int16_t GetFollowAxis() const { return m_sFollowAxis; }
  void SetFollowAxis(int16_t sAxis) { m_sFollowAxis = sAxis; }
  float GetMaxCurvature() const { return m_fMaxCurvature; }

  NiPosData* GetPathData() const { return m_spPathData; }
  NiFloatData* GetPercentData() const { return m_spPercentData; }
  void SetPercentData(NiFloatData* pkData) { m_spPercentData = pkData; }
  void SetPathKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void SetPercentKeys(NiAnimationKey* pkKeys, uint32_t uiCount, NiAnimationKey::KeyType eType);
  void ResetPercentIndex() { m_uiLastPctIdx = 0; }
  // Whether there is something to walk: fraction keys and at least two
  // path keys (one key makes no segment).
  bool CanEvaluate() const;

  // The point (and, when pkRotate is given, the frame) at time t; false
  // when the curve cannot be walked.
  bool Evaluate(float fTime, NiPoint3& kPosition, NiMatrix3* pkRotate);
  // The segment and its parameter for a fraction matched against key times.
  void FindSegment(float fFraction, uint32_t& uiI1, uint32_t& uiI2, float& fU);
  // The same for a fraction of the arc length.
  void FindConstantVelocitySegment(float fFraction, uint32_t& uiI1, uint32_t& uiI2, float& fU);
  NiPoint3 GetPositionAt(uint32_t uiI1, uint32_t uiI2, float fU) const;
  float GetTotalLength();
  float GetArcLength(uint32_t uiI1, uint32_t uiI2, float fU) const;
  float GetSpeed(uint32_t uiI1, uint32_t uiI2, float fU) const;
  void BuildLengthTable();
  NiMatrix3 ComputeRotation(uint32_t uiI1, uint32_t uiI2, float fU) const;

  // Stream fields: flags (unless the caller has them), bank direction,
  // bank angle, smoothing, follow axis, then the two data links.
  void LoadFields(NiNIFStream& kStream, bool bFlagsStored);
  void Link(NiNIFStream& kStream);
  void SaveFields(NiNIFStream& kStream) const;
  // Registers the path and fraction data for saving.
  void RegisterData(NiNIFStream& kStream) const;
  bool IsEqual(const NiPathCurve& kOther) const;

 private:
  NiPoint3 Derivative(uint32_t uiI1, uint32_t uiI2, float fU) const;
  void FrameAt(uint32_t uiI1, uint32_t uiI2, float fU, NiPoint3& kT, NiPoint3& kN, NiPoint3& kB, float& fC) const;
  void UpdateMaxCurvature();
  void MarkLengthsDirty();

  uint16_t m_usFlags = LENGTHS_DIRTY | OPEN_CURVE;
  uint32_t m_uiLastPathIdx = 0;
  uint32_t m_uiLastPctIdx = 0;
  NiPointer<NiPosData> m_spPathData;
  NiPointer<NiFloatData> m_spPercentData;
  std::vector<float> m_kPartialLengths;
  float m_fTotalLength = -1.0f;
  float m_fMaxBankAngle = 0.0f;
  float m_fSmoothing = 0.0f;
  int16_t m_sFollowAxis = 0;
  float m_fMaxCurvature = 0.0f;
  int32_t m_iBankDir = 1;
};
