#pragma once
// Owns one array of float keys (a scalar curve).
#include "engine/animation/NiKeyArrayData.h"

class NiFloatData : public NiKeyArrayData {
  NiDeclareTypeRecord

 public:
  NiFloatData() : NiKeyArrayData(NiAnimationKey::FLOATKEY) {}

  // Float keys are taken only with a type; keys of type 0 leave the data
  // empty.
  void ReplaceKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType);
  void SetKeys(NiAnimationKey* pkKeys, uint32_t uiCount, KeyType eType);
  // New data holding the keys of [fBegin, fEnd], rebased.
  NiFloatData* CopyKeyRange(float fBegin, float fEnd) const { return CopyKeyRangeAs<NiFloatData>(fBegin, fEnd); }
};
