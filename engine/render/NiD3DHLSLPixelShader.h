#pragma once
// A pixel program compiled from HLSL: its entry point, target and constant
// table; constants are found by variable name.
#include "engine/render/NiD3DPixelShader.h"

class NiD3DHLSLPixelShader : public NiD3DPixelShader {
 public:
  NiDeclareTypeRecord;

  explicit NiD3DHLSLPixelShader(NiDX9Renderer* pkRenderer) : NiD3DPixelShader(pkRenderer) {}
  ~NiD3DHLSLPixelShader() override;

  uint32_t GetConstantCount() const override;
  const char* GetConstantName(uint32_t uiIndex) const override;
  bool SetShaderConstant(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount = 0) override;
  // The element count comes from the variable's registers.
  bool SetShaderConstantArray(NiConstantMapEntry* pkEntry, const void* pvData, uint32_t uiCount,
                              uint32_t uiRegistersPerElement, const uint16_t* puiIndices = nullptr) override;
  // Drops the constant table first.
  void ReleaseDeviceShader() override;

  const char* GetEntryPoint() const { return m_kEntryPoint.empty() ? nullptr : m_kEntryPoint.c_str(); }
  void SetEntryPoint(const char* pcEntry) { m_kEntryPoint = pcEntry ? pcEntry : ""; }
  const char* GetTarget() const { return m_kTarget.empty() ? nullptr : m_kTarget.c_str(); }
  void SetTarget(const char* pcTarget) { m_kTarget = pcTarget ? pcTarget : ""; }
  ID3DXConstantTable* GetConstantTable() const { return m_pkConstantTable; }
  // Takes a reference to the new table, drops the old one.
  void SetConstantTable(ID3DXConstantTable* pkTable);

 private:
  std::string m_kEntryPoint;
  std::string m_kTarget;
  ID3DXConstantTable* m_pkConstantTable = nullptr;
};
