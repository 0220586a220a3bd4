#pragma once
// A vertex shader: its checked code. Survives device resets.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9Object.h"
#include "platform/d3d9/D3D9ShaderCode.h"

class IDirect3DVertexShader9 : public D3D9Object {
 public:
  explicit IDirect3DVertexShader9(std::vector<uint32_t> kTokens)
      : m_kTokens(std::move(kTokens)), m_uiSerial(D3D9NextShaderSerial()) {}
  const std::vector<uint32_t>& Tokens() const { return m_kTokens; }
  // Never the same for two shaders of the process, so backends can key
  // what they make of a shader by it.
  uint64_t Serial() const { return m_uiSerial; }

 private:
  std::vector<uint32_t> m_kTokens;
  uint64_t m_uiSerial;
};
