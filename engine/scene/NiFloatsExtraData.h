#pragma once
// Extra data holding an array of floats.
#include "engine/scene/NiTValuesExtraData.h"

class NiFloatsExtraData : public NiTValuesExtraData<NiFloatsExtraData, float> {
  NiDeclareTypeRecord

 public:
  using NiTValuesExtraData::NiTValuesExtraData;
  static constexpr const char* VALUE_NAME = "m_pfValue";
};
