#pragma once
// A pixel shader: its checked code. Survives device resets.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/d3d9/D3D9Object.h"

class IDirect3DPixelShader9 : public D3D9Object {
 public:
  explicit IDirect3DPixelShader9(std::vector<uint32_t> kTokens) : m_kTokens(std::move(kTokens)) {}
  const std::vector<uint32_t>& Tokens() const { return m_kTokens; }

 private:
  std::vector<uint32_t> m_kTokens;
};
