#pragma once
// A compiled vertex or pixel program of the Direct3D renderer: its names,
// its compiled code (kept so that the device object can be made again after
// a reset), the creator that made it and the renderer it writes constants
// through.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiGPUProgram.h"

class ID3DXConstantTable;
class IDirect3DDevice9;
class NiConstantMapEntry;
class NiD3DShaderProgramCreator;
class NiDX9Renderer;
class NiDX9StateCache;

class NiD3DShaderProgram : public NiGPUProgram {
 public:
  NiDeclareTypeRecord;

  // Attaches to the renderer (its device and render-state cache); none
  // without one.
  NiD3DShaderProgram(NiDX9Renderer* pkRenderer, ProgramType eType);
  ~NiD3DShaderProgram() override;

  // Null while unset.
  const char* GetName() const { return m_kName.empty() ? nullptr : m_kName.c_str(); }
  // A null or empty text clears the name.
  void SetName(const char* pcName) { m_kName = pcName ? pcName : ""; }
  const char* GetProgramFileName() const { return m_kFileName.empty() ? nullptr : m_kFileName.c_str(); }
  void SetProgramFileName(const char* pcName) { m_kFileName = pcName ? pcName : ""; }
  uint32_t GetCodeSize() const { return static_cast<uint32_t>(m_kCode.size()); }
  const void* GetCode() const { return m_kCode.empty() ? nullptr : m_kCode.data(); }
  void SetCode(std::vector<uint8_t> kCode) { m_kCode = std::move(kCode); }
  NiD3DShaderProgramCreator* GetCreator() const { return m_pkCreator; }
  void SetCreator(NiD3DShaderProgramCreator* pkCreator) { m_pkCreator = pkCreator; }
  NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
  IDirect3DDevice9* GetD3DDevice() const { return m_pkDevice; }

  // Copies the constant (data null: the entry's own; count 0: the entry's
  // register count, at least 1) to the entry's registers; false when they
  // pass the register file.
  virtual bool SetShaderConstant(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount = 0);
  // Element i (indices[i] when given) of uiRegistersPerElement float
  // registers goes to the entry's register + i x uiRegistersPerElement;
  // elements past the file are skipped.
  virtual bool SetShaderConstantArray(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount,
                                      uint32_t uiRegistersPerElement, const uint16_t* puiIndices = nullptr);

  virtual void ReleaseDeviceShader() = 0;
  virtual bool RestoreDeviceShader() = 0;
  virtual bool HasDeviceShader() const = 0;

 protected:
  // The copy and range check of the registers: booleans (type 1), integers
  // (type 3) or floats.
  bool CopyRegisters(uint32_t uiType, uint32_t uiRegister, const void* pvData, uint32_t uiCount);
  // The high-level path: the entry resolves its variable in the table, then
  // its value goes to the registers found. pcClass names the program class
  // in warnings.
  bool SetTableConstant(ID3DXConstantTable* pkTable, const char* pcClass, NiConstantMapEntry* pkEntry,
                        const void* pvData);
  // At most uiCount elements: the registers may hold more than were given.
  bool SetTableConstantArray(ID3DXConstantTable* pkTable, const char* pcClass, NiConstantMapEntry* pkEntry,
                             const void* pvData, uint32_t uiCount, uint32_t uiRegistersPerElement,
                             const uint16_t* puiIndices);
  static uint32_t CountTableConstants(ID3DXConstantTable* pkTable);
  static const char* TableConstantName(ID3DXConstantTable* pkTable, uint32_t uiIndex);

 private:
  bool Resolve(ID3DXConstantTable* pkTable, const char* pcClass, const char* pcOperation,
               NiConstantMapEntry* pkEntry, bool& bColumnMajor);

  std::string m_kName;
  std::string m_kFileName;
  std::vector<uint8_t> m_kCode;
  NiD3DShaderProgramCreator* m_pkCreator = nullptr;
  IDirect3DDevice9* m_pkDevice = nullptr;
  NiDX9Renderer* m_pkRenderer = nullptr;
  NiDX9StateCache* m_pkRenderState = nullptr;
};
