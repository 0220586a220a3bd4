#pragma once
// The renderer data of a back buffer that is presented: the device's own or
// that of an additional swap chain, with the present parameters of the
// chain that presents it.
#include "engine/render/NiDX92DBufferData.h"

class NiDX9OnscreenBufferData : public NiDX92DBufferData {
  NiDeclareTypeRecord

 public:
  ~NiDX9OnscreenBufferData() override = default;

  bool CanDisplayFrame() const override { return true; }
  // The parameters of the chain: the device is reset with those of its own
  // back buffer; an additional chain is made again with its own.
  D3DPRESENT_PARAMETERS& GetPresentParameters() { return m_kParams; }
  const D3DPRESENT_PARAMETERS& GetPresentParameters() const { return m_kParams; }

 protected:
  NiDX9OnscreenBufferData() = default;

  D3DPRESENT_PARAMETERS m_kParams{};
};
