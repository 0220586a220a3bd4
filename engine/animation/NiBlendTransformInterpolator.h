#pragma once
// Mixes the transforms of several sources part by part.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendTransformInterpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  NiBlendTransformInterpolator() = default;
  NiBlendTransformInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
      : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize) {}

  bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) override;
  bool SupportsTransform() const override { return true; }
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override {
    return pkInterpolator->SupportsTransform();
  }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // Files before 10.1.0.110 carry one transform that is dropped.
  void LoadFromStream(NiNIFStream& kStream) override;
};
