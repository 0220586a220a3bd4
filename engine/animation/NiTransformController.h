#pragma once
// Drives the local transform of its one scene object from a transform
// interpolator.
#include "engine/animation/NiQuatTransform.h"
#include "engine/animation/NiSingleInterpController.h"

class NiAVObject;

class NiTransformController : public NiSingleInterpController {
  NiDeclareTypeRecord

 public:
  NiTransformController() = default;

  // The set parts of the value become the object's local parts; a scale is
  // taken by its size.
  static void ApplyTransform(const NiQuatTransform& kValue, NiAVObject* pkTarget);
  // The object's local transform as a value.
  static NiQuatTransform TransformOf(const NiAVObject* pkObject);

  void Update(float fTime) override;
  bool AnimatesTransform() const override { return true; }
  bool AcceptsTarget(NiObjectNET* pkTarget) const override;
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) const override;
  // Without a target the pose is wholly unset.
  NiInterpolator* MakePoseInterpolator(uint16_t usIndex = 0) override;
  // Only transform interpolators take the pose; their data drop the keys
  // of the parts the pose sets.
  void CopyPoseInto(NiInterpolator* pkInterpolator, uint16_t usIndex = 0) override;
  NiBlendInterpolator* MakeBlendInterpolator(uint16_t usIndex, bool bManagerControlled, bool bAccumulate,
                                             float fWeightThreshold, uint8_t ucArraySize) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 10.1.0.104 link old transform data instead of an
  // interpolator; linking puts a transform interpolator over it.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;
};
