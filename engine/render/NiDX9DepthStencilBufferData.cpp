/*
 * Binds the surface through a shared record of the current bindings, and answers from the pixel
 * format whether depth or stencil bits exist.
 */
#include "engine/render/NiDX9DepthStencilBufferData.h"

#include "platform/d3d9/IDirect3DDevice9.h"

NiImplementTypeRecord(NiDX9DepthStencilBufferData, NiDX92DBufferData);

namespace {

bool ChannelHasBits(const NiPixelFormatDesc* pkFormat, NiPixelFormatDesc::Channel eChannel) {
  if (!pkFormat) return false;
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT; ++i) {
    const NiPixelFormatDesc::Slot& kSlot = pkFormat->GetSlot(i);
    // The first slot of the channel decides; one with zero bits counts as absent.
    if (kSlot.m_eChannel == eChannel) return kSlot.m_ucBits != 0;
  }
  return false;
}

}  // namespace

bool NiDX9DepthStencilBufferData::SetDepthTarget(IDirect3DDevice9* pkDevice) {
  if (!m_pkSurface) return false;
  if (ms_kBindings.pkDepthStencil == m_pkSurface) return true;
  if (FAILED(pkDevice->SetDepthStencilSurface(m_pkSurface))) return false;
  // Recorded only after success, so a failed bind is tried again next time instead of being
  // skipped by the test above.
  ms_kBindings.pkDepthStencil = m_pkSurface;
  return true;
}

bool NiDX9DepthStencilBufferData::HasValidDepthBuffer() const {
  return m_pkSurface && ChannelHasBits(GetPixelFormat(), NiPixelFormatDesc::CHAN_DEPTH);
}

bool NiDX9DepthStencilBufferData::HasValidStencilBuffer() const {
  return m_pkSurface && ChannelHasBits(GetPixelFormat(), NiPixelFormatDesc::CHAN_STENCIL);
}
