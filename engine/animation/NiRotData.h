#pragma once
// Owns one array of rotation keys, the Euler kind included.
#include "engine/animation/NiKeyArrayData.h"

class NiRotData : public NiKeyArrayData {
  NiDeclareTypeRecord

 public:
  NiRotData() : NiKeyArrayData(NiAnimationKey::ROTKEY) {}

  // New data holding the keys of [fBegin, fEnd], rebased.
  NiRotData* CopyKeyRange(float fBegin, float fEnd) const { return CopyKeyRangeAs<NiRotData>(fBegin, fEnd); }
};
