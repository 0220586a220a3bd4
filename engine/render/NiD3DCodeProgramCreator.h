#pragma once
// The creators whose programs are code loaded as a whole (assembled or
// already compiled): each gets the code its own way and shares the rest.
#include <cstddef>
#include <vector>

#include "engine/render/NiD3DShaderProgramCreator.h"

class NiD3DCodeProgramCreator : public NiD3DShaderProgramCreator {
 public:
  NiD3DVertexShader* CreateVertexShaderFromFile(const char* pcFileName, const char* pcName, const char* pcEntryPoint,
                                                const char* pcTarget, IDirect3DVertexDeclaration9* pkDeclaration,
                                                uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable) override;
  NiD3DVertexShader* CreateVertexShaderFromBuffer(const void* pvBuffer, uint32_t uiSize, const char* pcName,
                                                  const char* pcEntryPoint, const char* pcTarget,
                                                  IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage,
                                                  bool bSoftwareVP, bool bRecoverable) override;
  NiD3DPixelShader* CreatePixelShaderFromFile(const char* pcFileName, const char* pcName, const char* pcEntryPoint,
                                              const char* pcTarget, bool bRecoverable) override;
  NiD3DPixelShader* CreatePixelShaderFromBuffer(const void* pvBuffer, uint32_t uiSize, const char* pcName,
                                                const char* pcEntryPoint, const char* pcTarget,
                                                bool bRecoverable) override;
  bool RebuildVertexShader(NiD3DVertexShader* pkProgram) override;
  bool RebuildPixelShader(NiD3DPixelShader* pkProgram) override;

  // The code of a file or a buffer; false after reporting why not.
  virtual bool LoadCodeFromFile(const char* pcFileName, std::vector<uint8_t>& kCode, uint32_t& uiSize,
                                bool bRecoverable) = 0;
  virtual bool LoadCodeFromBuffer(const void* pvBuffer, uint32_t uiSize, std::vector<uint8_t>& kCode,
                                  uint32_t& uiCodeSize, bool bRecoverable) = 0;

 protected:
  // The program file found through the program directories; false after
  // reporting an empty name or a missing file.
  static bool FindProgramFile(const char* pcFileName, char* pcPath, size_t stPathSize, bool bRecoverable);

 private:
  NiD3DVertexShader* FinishVertex(std::vector<uint8_t> kCode, uint32_t uiSize, const char* pcName, const char* pcFileName,
                                  IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP,
                                  bool bRecoverable);
  NiD3DPixelShader* FinishPixel(std::vector<uint8_t> kCode, uint32_t uiSize, const char* pcName, const char* pcFileName,
                                bool bRecoverable);
};
