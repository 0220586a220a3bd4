#pragma once
// A colour from one B-spline curve of 4 value(s) per control point; without
// a curve the stored value stands.
#include "engine/animation/NiBSplineInterpolator.h"
#include "engine/system/NiColorA.h"

class NiBSplineColorInterpolator : public NiBSplineInterpolator {
  NiDeclareTypeRecord

 public:
  NiBSplineColorInterpolator() = default;
  explicit NiBSplineColorInterpolator(const NiColorA& kValue) : m_kColorAValue(kValue) {}
  NiBSplineColorInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle)
      : NiBSplineInterpolator(pkData, pkBasisData), m_kColorACPHandle(uiHandle) {}

  // Drops the curve: the value holds from now on.
  void SetPoseValue(const NiColorA& kValue);

  bool UpdateColor(float fTime, NiObjectNET* pkTarget, NiColorA& kValue) override;
  bool SupportsColor() const override { return true; }
  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetDimension(uint16_t usChannel) const override { return usChannel == 0 ? 4 : 0; }
  bool IsChannelPosed(uint16_t usChannel) const override { return usChannel == 0 && GetControlPointCount(0) == 0; }
  uint32_t GetControlHandle(uint16_t usChannel) const override { return usChannel == 0 ? m_kColorACPHandle : INVALID_HANDLE; }
  void SetControlHandle(uint32_t uiHandle, uint16_t usChannel) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiBSplineColorInterpolator* pkDest, NiCloneContext& kContext);

  NiColorA m_kColorAValue{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  uint32_t m_kColorACPHandle = INVALID_HANDLE;
};
