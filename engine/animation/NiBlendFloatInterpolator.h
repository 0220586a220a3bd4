/*
 * Declares a blend over sources able to give a float, which keeps its last result between updates.
 */
#pragma once
// Mixes the floats of several sources.
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendFloatInterpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  NiBlendFloatInterpolator() = default;
  NiBlendFloatInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
      : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize) {}

  bool UpdateFloat(float fTime, NiObjectNET* pkTarget, float& fValue) override;
  bool SupportsFloat() const override { return true; }
  // UpdateFloat asks its sources for a float, so one that does not support floats is turned down.
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override { return pkInterpolator->SupportsFloat(); }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // INVALID_FLOAT marks that no value has been produced; UpdateFloat returns false whenever it
  // ends up with it.
  float m_fFloatValue = INVALID_FLOAT;
};
