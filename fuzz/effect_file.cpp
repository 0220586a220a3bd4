// Effect files: effect text compiled by the effects stand-in (preprocessed,
// parameters, functions and techniques read), without a device or includes.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/d3dx/ID3DXEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ID3DXEffect* pkEffect = nullptr;
  std::string kErrors;
  D3DXCreateEffect(nullptr, std::string(reinterpret_cast<const char*>(data), size), "fuzz.fx", nullptr, nullptr,
                   &pkEffect, &kErrors);
  if (pkEffect != nullptr) pkEffect->Release();
  return 0;
}
