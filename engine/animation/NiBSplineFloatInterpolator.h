#pragma once
// A float from one B-spline curve of 1 value(s) per control point; without
// a curve the stored value stands.
#include "engine/animation/NiBSplineInterpolator.h"


class NiBSplineFloatInterpolator : public NiBSplineInterpolator {
  NiDeclareTypeRecord

 public:
  NiBSplineFloatInterpolator() = default;
  explicit NiBSplineFloatInterpolator(const float& kValue) : m_fFloatValue(kValue) {}
  NiBSplineFloatInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiHandle)
      : NiBSplineInterpolator(pkData, pkBasisData), m_kFloatCPHandle(uiHandle) {}

  // Drops the curve: the value holds from now on.
  void SetPoseValue(const float& kValue);

  bool UpdateFloat(float fTime, NiObjectNET* pkTarget, float& kValue) override;
  bool SupportsFloat() const override { return true; }
  uint16_t GetChannelCount() const override { return 1; }
  uint32_t GetDimension(uint16_t usChannel) const override { return usChannel == 0 ? 1 : 0; }
  bool IsChannelPosed(uint16_t usChannel) const override { return usChannel == 0 && GetControlPointCount(0) == 0; }
  uint32_t GetControlHandle(uint16_t usChannel) const override { return usChannel == 0 ? m_kFloatCPHandle : INVALID_HANDLE; }
  void SetControlHandle(uint32_t uiHandle, uint16_t usChannel) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiBSplineFloatInterpolator* pkDest, NiCloneContext& kContext);

  float m_fFloatValue = INVALID_FLOAT;
  uint32_t m_kFloatCPHandle = INVALID_HANDLE;
};
