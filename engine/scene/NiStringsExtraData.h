#pragma once
// Extra data holding an array of texts.
#include "engine/scene/NiTTextsExtraData.h"

class NiStringsExtraData : public NiTTextsExtraData<NiStringsExtraData> {
  NiDeclareTypeRecord

 public:
  using NiTTextsExtraData::NiTTextsExtraData;
};
