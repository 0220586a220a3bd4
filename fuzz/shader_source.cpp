// Text shader files: parsed from memory into binary shaders, each saved
// again in both byte orders, as the shader tools do.
#include <string>

#include "engine/shaderlib/NSFParser.h"
#include "engine/system/NiMemoryStream.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartEngine();
  NSFParser kParser;
  kParser.ParseText("fuzz.nsf", std::string(reinterpret_cast<const char*>(data), size));
  for (const NSBShaderPtr& spShader : kParser.GetShaders()) {
    for (bool bSwap : {false, true}) {
      NiMemoryStream kOut;
      spShader->SaveBinary(kOut, bSwap);
    }
  }
  return 0;
}
