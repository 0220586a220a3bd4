#pragma once
// The device's own back buffer: presented by the device, rebuilt from the
// device after a reset.
#include "engine/render/NiDX9OnscreenBufferData.h"

class NiDX9ImplicitBufferData : public NiDX9OnscreenBufferData {
  NiDeclareTypeRecord

 public:
  // Wraps render target 0 of the device; a new buffer of its size when
  // rpkBuffer is null, else into rpkBuffer. Null on failure.
  static NiDX9ImplicitBufferData* Create(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams,
                                         Ni2DBuffer*& rpkBuffer);
  ~NiDX9ImplicitBufferData() override;

  bool DisplayFrame() override;
  bool Recreate(IDirect3DDevice9* pkDevice) override;

 protected:
  void ReleaseReferences() override;

 private:
  NiDX9ImplicitBufferData() = default;
  bool Wrap(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc, const char* pcWho);

  IDirect3DDevice9* m_pkDevice = nullptr;
};
