#pragma once
// A vertex program with its Direct3D vertex shader, the declaration and usage
// it was made for and its software-processing choice.
#include <cstdint>

#include "engine/render/NiD3DShaderProgram.h"

class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;

class NiD3DVertexShader : public NiD3DShaderProgram {
 public:
  NiDeclareTypeRecord;

  explicit NiD3DVertexShader(NiDX9Renderer* pkRenderer);
  ~NiD3DVertexShader() override;

  uint32_t GetUsage() const { return m_uiUsage; }
  void SetUsage(uint32_t uiUsage) { m_uiUsage = uiUsage; }
  IDirect3DVertexShader9* GetVertexShader() const { return m_pkShader; }
  void SetVertexShader(IDirect3DVertexShader9* pkShader);
  // Kept with the program and handed to its creator, not to Direct3D.
  IDirect3DVertexDeclaration9* GetDeclarationValue() const { return m_pkDeclaration; }
  void SetDeclarationValue(IDirect3DVertexDeclaration9* pkDeclaration) { m_pkDeclaration = pkDeclaration; }
  bool GetSoftwareVertexProcessing() const { return m_bSoftwareVertexProcessing; }
  void SetSoftwareVertexProcessing(bool bSoftware) { m_bSoftwareVertexProcessing = bSoftware; }
  void ReleaseDeviceShader() override;
  bool RestoreDeviceShader() override;
  bool HasDeviceShader() const override { return m_pkShader != nullptr; }

 private:
  bool m_bSoftwareVertexProcessing = false;
  uint32_t m_uiUsage = 0;
  IDirect3DVertexShader9* m_pkShader = nullptr;
  IDirect3DVertexDeclaration9* m_pkDeclaration = nullptr;
};
