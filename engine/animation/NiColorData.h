#pragma once
// Owns one array of colour keys (r, g, b, a).
#include "engine/animation/NiKeyArrayData.h"

class NiColorData : public NiKeyArrayData {
  NiDeclareTypeRecord

 public:
  NiColorData() : NiKeyArrayData(NiAnimationKey::COLORKEY) {}

  // New data holding the keys of [fBegin, fEnd], rebased.
  NiColorData* CopyKeyRange(float fBegin, float fEnd) const { return CopyKeyRangeAs<NiColorData>(fBegin, fEnd); }
};
