#pragma once
// The depth-stencil surface of an extra window's swap chain, made in the
// chain's automatic depth format and multisampling.
#include "engine/render/NiDX9DepthStencilBufferData.h"

class NiDX9SwapChainBufferData;

class NiDX9SwapChainDepthStencilBufferData : public NiDX9DepthStencilBufferData {
  NiDeclareTypeRecord

 public:
  // Null when the surface cannot be made.
  static NiDX9SwapChainDepthStencilBufferData* Create(IDirect3DDevice9* pkDevice,
                                                      const NiDX9SwapChainBufferData& kChain,
                                                      Ni2DBuffer*& rpkBuffer);
  bool Recreate(IDirect3DDevice9* pkDevice) override;

 private:
  explicit NiDX9SwapChainDepthStencilBufferData(const NiDX9SwapChainBufferData& kChain) : m_kChain(kChain) {}
  bool Build(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc, const char* pcMessage);

  const NiDX9SwapChainBufferData& m_kChain;
};
