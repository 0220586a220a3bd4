// Binary shader files: loaded from memory, then saved again in both byte
// orders, as the shader library's tools do.
#include "engine/shaderlib/NSBShader.h"
#include "engine/system/NiMemoryStream.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartEngine();
  NSBShaderPtr spShader = new NSBShader();
  NiMemoryStream kIn(data, static_cast<unsigned int>(size));
  if (!spShader->LoadBinary(kIn, static_cast<uint32_t>(size))) return 0;
  for (bool bSwap : {false, true}) {
    NiMemoryStream kOut;
    spShader->SaveBinary(kOut, bSwap);
  }
  return 0;
}
