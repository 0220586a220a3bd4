#pragma once
// The device's own back buffer: presented by the device, rebuilt from the
// device after a reset.
#include "engine/render/NiDX92DBufferData.h"

class NiDX9ImplicitBufferData : public NiDX92DBufferData {
  NiDeclareTypeRecord

 public:
  // Wraps render target 0 of the device; a new buffer of its size when
  // rpkBuffer is null, else into rpkBuffer. Null on failure.
  static NiDX9ImplicitBufferData* Create(IDirect3DDevice9* pkDevice, const D3DPRESENT_PARAMETERS& kParams,
                                         Ni2DBuffer*& rpkBuffer);
  ~NiDX9ImplicitBufferData() override;

  bool CanDisplayFrame() const override { return true; }
  bool DisplayFrame() override;
  bool Recreate(IDirect3DDevice9* pkDevice) override;
  // The parameters the device is reset with.
  D3DPRESENT_PARAMETERS& GetPresentParameters() { return m_kParams; }

 protected:
  void ReleaseReferences() override;

 private:
  NiDX9ImplicitBufferData() = default;
  bool Wrap(IDirect3DDevice9* pkDevice, D3DSURFACE_DESC& kDesc, const char* pcWho);

  D3DPRESENT_PARAMETERS m_kParams{};
  IDirect3DDevice9* m_pkDevice = nullptr;
};
