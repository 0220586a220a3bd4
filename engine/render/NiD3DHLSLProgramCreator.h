#pragma once
// Makes programs from HLSL source (a file or a buffer) or from code already
// compiled; the program keeps the compiler's constant table.
#include "engine/render/NiD3DShaderProgramCreator.h"

class ID3DXBuffer;
class ID3DXConstantTable;
class NiD3DHLSLPixelShader;
class NiD3DHLSLVertexShader;

class NiD3DHLSLProgramCreator : public NiD3DShaderProgramCreator {
 public:
  // Entry point "main" and the device's best profile by default.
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
  // The device object and a fresh constant table from the program's code.
  bool RebuildVertexShader(NiD3DVertexShader* pkProgram) override;
  bool RebuildPixelShader(NiD3DPixelShader* pkProgram) override;
  // From compiled code (the program cache); null when the code has no
  // constant table or its shader cannot be made.
  NiD3DVertexShader* CreateVertexShaderFromCompiled(ID3DXBuffer* pkCode, uint32_t uiSize, const char* pcName,
                                                    const char* pcEntryPoint, const char* pcTarget,
                                                    IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage,
                                                    bool bSoftwareVP, bool bRecoverable);
  NiD3DPixelShader* CreatePixelShaderFromCompiled(ID3DXBuffer* pkCode, uint32_t uiSize, const char* pcName,
                                                  const char* pcEntryPoint, const char* pcTarget, bool bRecoverable);

 private:
  // What a compile gave: the code and its table, or nothing (reported).
  struct Compiled {
    ID3DXBuffer* pkCode = nullptr;
    ID3DXConstantTable* pkTable = nullptr;
  };
  // The code and the table read from it; nothing when it has no table.
  static Compiled FromCompiled(ID3DXBuffer* pkCode, uint32_t uiSize);
  Compiled Compile(const char* pcFileName, const void* pvBuffer, uint32_t uiSize, const char* pcEntry,
                   const char* pcTarget, bool bRecoverable);
  NiD3DVertexShader* FinishVertex(NiD3DHLSLVertexShader* pkProgram, Compiled kCompiled, const char* pcName,
                                  const char* pcFileName, const char* pcEntry, const char* pcTarget,
                                  IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage, bool bSoftwareVP,
                                  bool bRecoverable);
  NiD3DPixelShader* FinishPixel(NiD3DHLSLPixelShader* pkProgram, Compiled kCompiled, const char* pcName,
                                const char* pcFileName, const char* pcEntry, const char* pcTarget, bool bRecoverable);
};
