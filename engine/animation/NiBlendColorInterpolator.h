/*
 * Declares a blend that works on sources able to give a colour and holds the last blended colour
 * between updates.
 */
#pragma once
// Mixes the colours of several sources.
#include "engine/animation/NiBlendInterpolator.h"
#include "engine/system/NiColorA.h"

class NiBlendColorInterpolator : public NiBlendInterpolator {
  NiDeclareTypeRecord

 public:
  NiBlendColorInterpolator() = default;
  NiBlendColorInterpolator(bool bManagerControlled, float fWeightThreshold, uint8_t ucArraySize)
      : NiBlendInterpolator(bManagerControlled, fWeightThreshold, ucArraySize) {}

  bool UpdateColor(float fTime, NiObjectNET* pkTarget, NiColorA& kValue) override;
  bool SupportsColor() const override { return true; }
  // UpdateColor asks its sources for a colour, so one that does not support colours is turned down
  // here.
  bool AcceptsInterpolator(NiInterpolator* pkInterpolator) const override { return pkInterpolator->SupportsColor(); }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // A stored value that is not wholly unset marks the value valid.
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Starts unset, so a blend saved before its first update stores the same marker that
  // LoadFromStream tests for.
  NiColorA m_kColorValue{INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT, INVALID_FLOAT};
  bool m_bValidValue = false;
};
