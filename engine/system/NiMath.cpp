#include "engine/system/NiMath.h"

#include <cstring>

#include "engine/system/EngineHeap.h"

namespace {

uint32_t SqrtMantissa(uint32_t uiUpperBits) {
  uint32_t uiBits = uiUpperBits << 16;
  float fValue;
  std::memcpy(&fValue, &uiBits, sizeof(fValue));
  float fRoot = std::sqrt(fValue);
  std::memcpy(&uiBits, &fRoot, sizeof(uiBits));
  return uiBits & 0x007FFFFFu;
}

}  // namespace

uint32_t* NiMakeSqrtMantissaTable() {
  auto* puiTable = static_cast<uint32_t*>(EngineHeap::Alloc(256 * sizeof(uint32_t)));
  for (uint32_t i = 0; i < 128; ++i) {
    puiTable[i] = SqrtMantissa(0x3F80u + i);
    puiTable[128 + i] = SqrtMantissa(0x4000u + i);
  }
  return puiTable;
}
