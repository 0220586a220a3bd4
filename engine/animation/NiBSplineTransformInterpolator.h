#pragma once
// A transform from three B-spline curves: translation (3 values per
// control point), rotation (4: w, x, y, z) and scale (1). A part without a
// curve keeps the stored value's part.
#include "engine/animation/NiBSplineInterpolator.h"
#include "engine/animation/NiQuatTransform.h"

class NiBSplineTransformInterpolator : public NiBSplineInterpolator {
  NiDeclareTypeRecord

 public:
  enum Channel : uint16_t { POSITION = 0, ROTATION = 1, SCALE = 2 };

  NiBSplineTransformInterpolator() = default;
  explicit NiBSplineTransformInterpolator(const NiQuatTransform& kValue) : m_kTransformValue(kValue) {}
  NiBSplineTransformInterpolator(NiBSplineData* pkData, NiBSplineBasisData* pkBasisData, uint32_t uiTransHandle,
                                 uint32_t uiRotHandle, uint32_t uiScaleHandle);

  // Each stores the part and drops that part's curve (the data stays).
  void SetPoseTranslate(const NiPoint3& kTranslate);
  void SetPoseRotate(const NiQuaternion& kRotate);
  void SetPoseScale(float fScale);
  // Stores the whole transform and drops every curve and the data.
  void SetPoseValue(const NiQuatTransform& kValue);

  bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) override;
  bool SupportsTransform() const override { return true; }
  uint16_t GetChannelCount() const override { return 3; }
  uint32_t GetDimension(uint16_t usChannel) const override;
  bool IsChannelPosed(uint16_t usChannel) const override;
  uint32_t GetControlHandle(uint16_t usChannel) const override;
  void SetControlHandle(uint32_t uiHandle, uint16_t usChannel) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  void CopyMembers(NiBSplineTransformInterpolator* pkDest, NiCloneContext& kContext);

  NiQuatTransform m_kTransformValue;
  uint32_t m_auiHandles[3] = {INVALID_HANDLE, INVALID_HANDLE, INVALID_HANDLE};
};
