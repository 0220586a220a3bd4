#pragma once
// Extra data holding an array of signed 32-bit integers.
#include <cstdint>

#include "engine/scene/NiTValuesExtraData.h"

class NiIntegersExtraData : public NiTValuesExtraData<NiIntegersExtraData, int32_t> {
  NiDeclareTypeRecord

 public:
  using NiTValuesExtraData::NiTValuesExtraData;
  static constexpr const char* VALUE_NAME = "m_piValue";
};
