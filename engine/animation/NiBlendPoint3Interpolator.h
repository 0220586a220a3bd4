/*
 * Declares the blend for sources that support points, together with the stored result that is
 * saved, loaded and cloned with it.
 */
#pragma once
// Mixes the points of several sources.
#include "engine/animation/NiBlendInterpolator.h"
#include "engine/system/NiPoint3.h"

class NiBlendPoint3Interpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  NiBlendPoint3Interpolator() = default;
  NiBlendPoint3Interpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
      : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize) {}

  bool UpdatePoint3(float fTime, NiObjectNET* pkTarget, NiPoint3& kValue) override;
  bool SupportsPoint3() const override { return true; }
  // The source is asked without a null test, so callers must pass a real one.
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override { return pkInterpolator->SupportsPoint3(); }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // A stored value that is not wholly unset marks the value valid.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Starts out unset in each component, so a blend saved before its first evaluation loads again
  // as having no valid value.
  NiPoint3 m_kPoint3Value{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  bool m_bValidValue = false;
};
