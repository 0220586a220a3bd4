#pragma once
// Owns one array of position keys (a three-float curve).
#include "engine/animation/NiKeyArrayData.h"

class NiPosData : public NiKeyArrayData {
  NiDeclareTypeRecord

 public:
  NiPosData() : NiKeyArrayData(NiAnimationKey::POSKEY) {}

  // New data holding the keys of [fBegin, fEnd], rebased.
  NiPosData* CopyKeyRange(float fBegin, float fEnd) const { return CopyKeyRangeAs<NiPosData>(fBegin, fEnd); }
};
