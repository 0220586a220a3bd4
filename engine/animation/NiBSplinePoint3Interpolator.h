#pragma once
// A point from one B-spline curve of 3 value(s) per control point; without
// a curve the stored value stands.
#include "engine/animation/NiBSplineInterpolator.h"
#include "engine/system/NiPoint3.h"

class NiBSplinePoint3Interpolator : public NiBSplineInterpolator {
  NiDeclareTypeRecord

 public:
  NiBSplinePoint3Interpolator() = default;
  explicit NiBSplinePoint3Interpolator(const NiPoint3& kValue) : m_kPoint3Value(kValue) {}
  NiBSplinePoint3Interpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle)
      : NiBSplineInterpolator(pkData, pkBasisData), m_kPoint3CPHandle(uiHandle) {}

  // Drops the curve: the value holds from now on.
  void SetPoseValue(const NiPoint3& kValue);

  bool UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue) override;
  bool SupportsPoint3() const override { return true; }
  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetDimension(uint16_t usChannel) const override { return usChannel == 0 ? 3 : 0; }
  bool IsChannelPosed(uint16_t usChannel) const override { return usChannel == 0 && GetControlPointCount(0) == 0; }
  uint32_t GetControlHandle(uint16_t usChannel) const override { return usChannel == 0 ? m_kPoint3CPHandle : INVALID_HANDLE; }
  void SetControlHandle(uint32_t uiHandle, uint16_t usChannel) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiBSplinePoint3Interpolator* pkDest, NiCloneContext& kContext);

  NiPoint3 m_kPoint3Value{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  uint32_t m_kPoint3CPHandle = INVALID_HANDLE;
};
