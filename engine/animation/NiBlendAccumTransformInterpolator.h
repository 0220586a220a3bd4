#pragma once
// A transform blend that accumulates root motion: it returns the motion of
// the animated root summed over time, so that a looping source keeps moving
// the object forward across each wrap instead of jumping back. Each entry
// keeps its source's last value, its motion since the previous update and
// the frame that motion is turned into.
#include <vector>

#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/system/NiMatrix3.h"

class NiBlendAccumTransformInterpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  struct AccumEntry {
    float m_fLastTime = INVALID_TIME;
    NiQuatTransform m_kLastValue;
    NiQuatTransform m_kDeltaValue;
    NiMatrix3 m_kRefFrame = IdentityFrame();
  };

  NiBlendAccumTransformInterpolator() = default;
  NiBlendAccumTransformInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize);

  uint8_t AddInterpInfo(NiInterpolator* pkInterpolator, float fWeight, int8_t cPriority = 0,
                        float fEaseSpinner = 1.0f) override;
  NiPointer<NiInterpolator> RemoveInterpInfo(uint8_t ucIndex) override;
  bool GrowEntries() override;
  // False while nothing has accumulated.
  bool GetAccumulatedTransform(NiQuatTransform& kValue) const;
  // Takes the set parts of the transform; the next update starts from it.
  void SetAccumulatedTransform(const NiQuatTransform& kValue);
  // Unset with one entry, identity otherwise; the next update starts anew.
  void ResetAccumulation();

  bool UpdateTransform(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue) override;
  bool SupportsTransform() const override { return true; }
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override {
    return pkInterpolator->SupportsTransform();
  }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static NiMatrix3 IdentityFrame();
  // Rotation of the accumulated transform times the inverse of the value's
  // rotation (identity for unset ones).
  NiMatrix3 FrameFor(const NiQuatTransform& kValue) const;
  bool UpdateSingle(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue);
  bool UpdateBlended(float fTime, NiObjectNET* pkTarget, NiQuatTransform& kValue);
  // The entry's motion since its previous update, turned into its frame.
  void ComputeDelta(uint8_t ucIndex, float fTime, NiObjectNET* pkTarget);
  static NiQuatTransform SourceValue(NiInterpolator* pkSource, float fTime, NiObjectNET* pkTarget);

  NiQuatTransform m_kAccumulatedTransform;
  std::vector<AccumEntry> m_kAccumEntries;
  bool m_bReset = false;
};
