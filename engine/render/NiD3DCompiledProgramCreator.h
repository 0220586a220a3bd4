#pragma once
// Makes programs from code compiled beforehand ("vso", "pso"): the bytes are
// used as they are.
#include "engine/render/NiD3DCodeProgramCreator.h"

class NiD3DCompiledProgramCreator : public NiD3DCodeProgramCreator {
 public:
  // The buffer holds 4 zero bytes more than the file.
  bool LoadCodeFromFile(const char* pcFileName, std::vector<uint8_t>& kCode, uint32_t& uiSize,
                        bool bRecoverable) override;
  bool LoadCodeFromBuffer(const void* pvBuffer, uint32_t uiSize, std::vector<uint8_t>& kCode, uint32_t& uiCodeSize,
                          bool bRecoverable) override;
};
