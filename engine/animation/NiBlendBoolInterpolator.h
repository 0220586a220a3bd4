#pragma once
// Mixes the bools of several sources: true when the weighted share of true
// sources is at least one half. The value byte is 0, 1 or 2 (unset).
#include "engine/animation/NiBlendInterpolator.h"

class NiBlendBoolInterpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  static constexpr uint8_t INVALID_BOOL = 2;

  NiBlendBoolInterpolator() = default;
  NiBlendBoolInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
      : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize) {}

  bool UpdateBool(float fTime, NiObjectNET* pkTarget, bool& bValue) override;
  bool SupportsBool() const override { return true; }
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override { return pkInterpolator->SupportsBool(); }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  uint8_t m_ucBoolValue = INVALID_BOOL;
};
