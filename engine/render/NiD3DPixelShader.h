#pragma once
// A pixel program with its Direct3D pixel shader.
#include "engine/render/NiD3DShaderProgram.h"

class IDirect3DPixelShader9;

class NiD3DPixelShader : public NiD3DShaderProgram {
 public:
  NiDeclareTypeRecord;

  explicit NiD3DPixelShader(NiDX9Renderer* pkRenderer);
  // Leaves the program factory's registry and drops the device object.
  ~NiD3DPixelShader() override;

  IDirect3DPixelShader9* GetPixelShader() const { return m_pkShader; }
  // Takes a reference to the new shader, drops the old one.
  void SetPixelShader(IDirect3DPixelShader9* pkShader);
  // The renderer unbinds and releases the device object; the code stays.
  void ReleaseDeviceShader() override;
  bool RestoreDeviceShader() override;
  bool HasDeviceShader() const override { return m_pkShader != nullptr; }

 private:
  IDirect3DPixelShader9* m_pkShader = nullptr;
};
