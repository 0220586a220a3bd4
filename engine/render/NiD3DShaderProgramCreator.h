#pragma once
// Turns a program file or a buffer into a shader program: compiles,
// assembles or simply loads the code, creates the Direct3D shader and fills
// the program. One creator per kind of source, registered with the program
// factory under file extensions.
#include <cstdint>
#include <vector>

class IDirect3DPixelShader9;
class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;
class NiD3DPixelShader;
class NiD3DVertexShader;
class NiRefObject;

class NiD3DShaderProgramCreator {
 public:
  virtual ~NiD3DShaderProgramCreator() = default;

  uint32_t GetShaderCreationFlags() const { return m_uiCreationFlags; }
  void SetShaderCreationFlags(uint32_t uiFlags) { m_uiCreationFlags = uiFlags; }

  // New programs carry no reference; null on failure (reported).
  virtual NiD3DVertexShader* CreateVertexShaderFromFile(const char* pcFileName, const char* pcName,
                                                        const char* pcEntryPoint, const char* pcTarget,
                                                        IDirect3DVertexDeclaration9* pkDeclaration, uint32_t uiUsage,
                                                        bool bSoftwareVP, bool bRecoverable) = 0;
  virtual NiD3DVertexShader* CreateVertexShaderFromBuffer(const void* pvBuffer, uint32_t uiSize, const char* pcName,
                                                          const char* pcEntryPoint, const char* pcTarget,
                                                          IDirect3DVertexDeclaration9* pkDeclaration,
                                                          uint32_t uiUsage, bool bSoftwareVP, bool bRecoverable) = 0;
  virtual NiD3DPixelShader* CreatePixelShaderFromFile(const char* pcFileName, const char* pcName,
                                                      const char* pcEntryPoint, const char* pcTarget,
                                                      bool bRecoverable) = 0;
  virtual NiD3DPixelShader* CreatePixelShaderFromBuffer(const void* pvBuffer, uint32_t uiSize, const char* pcName,
                                                        const char* pcEntryPoint, const char* pcTarget,
                                                        bool bRecoverable) = 0;
  // Makes the device object again from the program's code.
  virtual bool RebuildVertexShader(NiD3DVertexShader* pkProgram) = 0;
  virtual bool RebuildPixelShader(NiD3DPixelShader* pkProgram) = 0;

 protected:
  // The flags passed to the compiler: the creator's and the factory's
  // universal ones.
  uint32_t CompileFlags() const;
  // The two device routines; failures are reported with their result code.
  static IDirect3DVertexShader9* CreateDeviceVertexShader(const void* pvCode, uint32_t uiSize, bool bRecoverable);
  static IDirect3DPixelShader9* CreateDevicePixelShader(const void* pvCode, uint32_t uiSize, bool bRecoverable);
  // A program that could not be finished goes without a trace.
  static void Discard(NiRefObject* pkProgram);
  static std::vector<uint8_t> CopyCode(const void* pvCode, uint32_t uiSize);

 private:
  uint32_t m_uiCreationFlags = 0;
};
