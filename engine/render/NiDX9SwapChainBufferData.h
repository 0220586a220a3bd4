#pragma once
// The back buffer of an extra window: an additional swap chain of its own,
// presented by the chain and made again after a device reset.
#include "engine/render/NiDX9OnscreenBufferData.h"

class IDirect3DSwapChain9;

class NiDX9SwapChainBufferData : public NiDX9OnscreenBufferData {
  NiDeclareTypeRecord

 public:
  // A new chain with the parameters and a new buffer of its size (into
  // rpkBuffer when given); null on failure.
  static NiDX9SwapChainBufferData* Create(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams,
                                          Ni2DBuffer*& rpkBuffer);
  ~NiDX9SwapChainBufferData() override;

  bool DisplayFrame() override;
  bool Recreate(IDirect3DDevice9* pkDevice) override;

 protected:
  void ReleaseReferences() override;

 private:
  NiDX9SwapChainBufferData() = default;
  bool Build(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc, const char* pcWho);

  IDirect3DSwapChain9* m_pkSwapChain = nullptr;
};
