#pragma once
// Owns one array of bool keys.
#include "engine/animation/NiKeyArrayData.h"

class NiBoolData : public NiKeyArrayData {
  NiDeclareTypeRecord

 public:
  NiBoolData() : NiKeyArrayData(NiAnimationKey::BOOLKEY) {}

  // Files before 10.1.0.104 store no key type: their keys hold.
  void LoadFromStream(NiNIFStream& kStream) override;

  // New data holding the keys of [fBegin, fEnd], rebased.
  NiBoolData* CopyKeyRange(float fBegin, float fEnd) const { return CopyKeyRangeAs<NiBoolData>(fBegin, fEnd); }
};
