/*
 * Declares the blend for sources that support rotations, together with the stored rotation that is
 * saved, loaded, cloned and compared with it.
 */
#pragma once
// Mixes the rotations of several sources, each brought into the running
// blend's hemisphere first.
#include "engine/animation/NiBlendInterpolator.h"
#include "engine/system/NiQuaternion.h"

class NiBlendQuaternionInterpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  NiBlendQuaternionInterpolator() = default;
  NiBlendQuaternionInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
      : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize) {}

  bool UpdateQuaternion(float fTime, NiObjectNET* pkTarget, NiQuaternion& kValue) override;
  bool SupportsQuaternion() const override { return true; }
  // Reads the source without a null test, so callers must pass a real one.
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override {
    return pkInterpolator->SupportsQuaternion();
  }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Unset until the first evaluation or load; a failed evaluation of one or more entries puts it
  // back to this state.
  NiQuaternion m_kQuaternionValue{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
};
