#pragma once
// Makes programs from shader assembly ("vsh", "psh").
#include <string>

#include "engine/render/NiD3DCodeProgramCreator.h"

class NiD3DAssemblyProgramCreator : public NiD3DCodeProgramCreator {
 public:
  bool LoadCodeFromFile(const char* pcFileName, std::vector<uint8_t>& kCode, uint32_t& uiSize,
                        bool bRecoverable) override;
  bool LoadCodeFromBuffer(const void* pvBuffer, uint32_t uiSize, std::vector<uint8_t>& kCode, uint32_t& uiCodeSize,
                          bool bRecoverable) override;

 private:
  // The assembler takes only the debug and skip-validation bits.
  uint32_t AssemblerFlags() const { return CompileFlags() & 0x3; }
};
