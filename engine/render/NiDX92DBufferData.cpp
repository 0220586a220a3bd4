/*
 * Wraps a Direct3D surface as a buffer's renderer data and translates between D3DFORMAT values and
 * engine pixel formats. A surface enters through AdoptSurface, which reads its description and
 * derives the pixel format, while Attach links the record and its buffer to each other. Binding
 * goes through one static set of bindings shared by all records, so it must mirror the device:
 * SetTargetLimits has to run before a colour target can be bound, and ForgetBindings clears the
 * set without calling the device.
 */
#include "engine/render/NiDX92DBufferData.h"

#include "engine/scene/NiDepthStencilBuffer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

NiImplementRootTypeRecord(NiDX92DBufferData);

// The surfaces are held here as plain pointers without a reference, for comparison with the next
// surface to bind. The target count starts at 0, so SetRenderTarget refuses all indexes until
// limits are set.
NiDX92DBufferData::Bindings NiDX92DBufferData::ms_kBindings;

namespace {

// Several Direct3D formats may share one pixel format, as D3DFMT_D16 and D3DFMT_D16_LOCKABLE share
// FMT_D16. The record alone therefore does not lead back to one format; CreatePixelFormat stores
// the exact one in its copy.
struct FormatRecord {
  D3DFORMAT eFormat;
  const NiPixelFormatDesc* pkRecord;
};

// Direct3D formats with a predefined pixel format.
const FormatRecord kRecords[] = {
    {D3DFMT_R8G8B8, &NiPixelFormatDesc::FMT_R8G8B8},
    {D3DFMT_A8R8G8B8, &NiPixelFormatDesc::FMT_A8R8G8B8},
    {D3DFMT_X8R8G8B8, &NiPixelFormatDesc::FMT_X8R8G8B8},
    {D3DFMT_R5G6B5, &NiPixelFormatDesc::FMT_R5G6B5},
    {D3DFMT_X1R5G5B5, &NiPixelFormatDesc::FMT_X1R5G5B5},
    {D3DFMT_A1R5G5B5, &NiPixelFormatDesc::FMT_A1R5G5B5},
    {D3DFMT_A4R4G4B4, &NiPixelFormatDesc::FMT_A4R4G4B4},
    {D3DFMT_R3G3B2, &NiPixelFormatDesc::FMT_R3G3B2},
    {D3DFMT_A8, &NiPixelFormatDesc::FMT_A8},
    {D3DFMT_A8R3G3B2, &NiPixelFormatDesc::FMT_A8R3G3B2},
    {D3DFMT_X4R4G4B4, &NiPixelFormatDesc::FMT_X4R4G4B4},
    {D3DFMT_A2B10G10R10, &NiPixelFormatDesc::FMT_A2B10G10R10},
    {D3DFMT_A8B8G8R8, &NiPixelFormatDesc::FMT_A8B8G8R8},
    {D3DFMT_X8B8G8R8, &NiPixelFormatDesc::FMT_X8B8G8R8},
    {D3DFMT_G16R16, &NiPixelFormatDesc::FMT_G16R16},
    {D3DFMT_A2R10G10B10, &NiPixelFormatDesc::FMT_A2R10G10B10},
    {D3DFMT_A16B16G16R16, &NiPixelFormatDesc::FMT_A16B16G16R16F},
    {D3DFMT_A8P8, &NiPixelFormatDesc::FMT_A8P8},
    {D3DFMT_P8, &NiPixelFormatDesc::FMT_P8},
    {D3DFMT_L8, &NiPixelFormatDesc::FMT_L8},
    {D3DFMT_A8L8, &NiPixelFormatDesc::FMT_A8L8},
    {D3DFMT_A4L4, &NiPixelFormatDesc::FMT_A4L4},
    {D3DFMT_V8U8, &NiPixelFormatDesc::FMT_V8U8},
    {D3DFMT_L6V5U5, &NiPixelFormatDesc::FMT_L6V5U5},
    {D3DFMT_X8L8V8U8, &NiPixelFormatDesc::FMT_X8L8V8U8},
    {D3DFMT_Q8W8V8U8, &NiPixelFormatDesc::FMT_Q8W8V8U8},
    {D3DFMT_V16U16, &NiPixelFormatDesc::FMT_V16U16},
    {D3DFMT_A2W10V10U10, &NiPixelFormatDesc::FMT_A2W10V10U10},
    {D3DFMT_L16, &NiPixelFormatDesc::FMT_L16},
    {D3DFMT_D16_LOCKABLE, &NiPixelFormatDesc::FMT_D16},
    {D3DFMT_D16, &NiPixelFormatDesc::FMT_D16},
    {D3DFMT_D32, &NiPixelFormatDesc::FMT_D32},
    {D3DFMT_D15S1, &NiPixelFormatDesc::FMT_D15S1},
    {D3DFMT_D24S8, &NiPixelFormatDesc::FMT_D24S8},
    {D3DFMT_D24X8, &NiPixelFormatDesc::FMT_D24X8},
    {D3DFMT_D24X4S4, &NiPixelFormatDesc::FMT_D24X4S4},
    {D3DFMT_D32F_LOCKABLE, &NiPixelFormatDesc::FMT_OPAQUE32},
    {D3DFMT_D24FS8, &NiPixelFormatDesc::FMT_OPAQUE32},
    {D3DFMT_Q16W16V16U16, &NiPixelFormatDesc::FMT_OPAQUE64},
    {D3DFMT_CxV8U8, &NiPixelFormatDesc::FMT_OPAQUE16},
    {D3DFMT_R16F, &NiPixelFormatDesc::FMT_R16F},
    {D3DFMT_G16R16F, &NiPixelFormatDesc::FMT_G16R16F},
    {D3DFMT_A16B16G16R16F, &NiPixelFormatDesc::FMT_A16B16G16R16F},
    {D3DFMT_R32F, &NiPixelFormatDesc::FMT_R32F},
    {D3DFMT_G32R32F, &NiPixelFormatDesc::FMT_G32R32F},
    {D3DFMT_A32B32G32R32F, &NiPixelFormatDesc::FMT_A32B32G32R32F},
    {D3DFMT_DXT1, &NiPixelFormatDesc::FMT_DXT1},
    {D3DFMT_DXT3, &NiPixelFormatDesc::FMT_DXT3},
    {D3DFMT_DXT5, &NiPixelFormatDesc::FMT_DXT5},
};

bool HasChannel(const NiPixelFormatDesc& kFormat, NiPixelFormatDesc::Channel eChannel) {
  for (uint32_t i = 0; i < NiPixelFormatDesc::SLOT_COUNT; ++i) {
    if (kFormat.GetSlot(i).m_eChannel == eChannel) return true;
  }
  return false;
}

// The bit count narrows the choice and the position of the red mask settles it. At 16 bits, 0xF800
// is five bits at the top, so R5G6B5, while 0x7C00 starts one bit lower, so X1R5G5B5. No red at 8
// or 16 bits is taken as luminance. At 24 bits the mask is not consulted.
D3DFORMAT RgbFormat(const NiPixelFormatDesc& kFormat, uint32_t uiBits) {
  const uint32_t uiRed = kFormat.GetChannelMask(NiPixelFormatDesc::CHAN_RED);
  switch (uiBits) {
    case 8:
      return uiRed == 0xE0 ? D3DFMT_R3G3B2 : uiRed == 0 ? D3DFMT_L8 : D3DFMT_UNKNOWN;
    case 16:
      return uiRed == 0xF800 ? D3DFMT_R5G6B5
             : uiRed == 0x7C00 ? D3DFMT_X1R5G5B5
             : uiRed == 0x0F00 ? D3DFMT_X4R4G4B4
             : uiRed == 0 ? D3DFMT_L16
                          : D3DFMT_UNKNOWN;
    case 24:
      return D3DFMT_R8G8B8;
    case 32:
      return uiRed == 0xFF0000 ? D3DFMT_X8R8G8B8
             : uiRed == 0xFF ? D3DFMT_X8B8G8R8
             : uiRed == 0xFFFF0000 ? D3DFMT_G16R16
                                   : D3DFMT_UNKNOWN;
    default:
      return D3DFMT_UNKNOWN;
  }
}

D3DFORMAT RgbaFormat(const NiPixelFormatDesc& kFormat, uint32_t uiBits) {
  const uint32_t uiRed = kFormat.GetChannelMask(NiPixelFormatDesc::CHAN_RED);
  switch (uiBits) {
    // Neither format here has red, so the luminance mask decides: no luminance is A8, a mask of
    // 0x0F is A4L4.
    case 8: {
      const uint32_t uiLuma = kFormat.GetChannelMask(NiPixelFormatDesc::CHAN_LUMA);
      return uiLuma == 0 ? D3DFMT_A8 : uiLuma == 0x0F ? D3DFMT_A4L4 : D3DFMT_UNKNOWN;
    }
    case 16:
      return uiRed == 0x7C00 ? D3DFMT_A1R5G5B5
             : uiRed == 0x0F00 ? D3DFMT_A4R4G4B4
             : uiRed == 0xE0 ? D3DFMT_A8R3G3B2
             : uiRed == 0 ? D3DFMT_A8L8
                          : D3DFMT_UNKNOWN;
    case 32:
      return uiRed == 0xFF0000 ? D3DFMT_A8R8G8B8
             : uiRed == 0x3FF ? D3DFMT_A2B10G10R10
             : uiRed == 0xFF ? D3DFMT_A8B8G8R8
             : uiRed == 0x3FF00000 ? D3DFMT_A2R10G10B10
                                   : D3DFMT_UNKNOWN;
    case 64:
      return D3DFMT_A16B16G16R16F;
    case 128:
      return D3DFMT_A32B32G32R32F;
    default:
      return D3DFMT_UNKNOWN;
  }
}

// Stencil bits are tested before depth bits. A 32-bit format with 8 stencil bits is D24S8; with no
// stencil it is D24X8 when depth has 24 bits and D32 otherwise. At 16 bits a single stencil bit
// means D15S1.
D3DFORMAT DepthFormat(const NiPixelFormatDesc& kFormat, uint32_t uiBits) {
  const uint32_t uiStencil = kFormat.GetChannelBits(NiPixelFormatDesc::CHAN_STENCIL);
  if (uiBits == 16) return uiStencil == 1 ? D3DFMT_D15S1 : D3DFMT_D16;
  if (uiBits != 32) return D3DFMT_UNKNOWN;
  if (uiStencil == 4) return D3DFMT_D24X4S4;
  if (uiStencil == 8) return D3DFMT_D24S8;
  return kFormat.GetChannelBits(NiPixelFormatDesc::CHAN_DEPTH) == 24 ? D3DFMT_D24X8 : D3DFMT_D32;
}

}  // namespace

// A virtual call from here would not reach a subclass's override, so subclasses must release their
// own objects in their own destructors.
NiDX92DBufferData::~NiDX92DBufferData() {
  if (m_pkSurface) m_pkSurface->Release();
}

// Clearing the pointer makes a second call harmless and lets Recreate tell that no surface is
// held.
void NiDX92DBufferData::ReleaseReferences() {
  if (m_pkSurface) m_pkSurface->Release();
  m_pkSurface = nullptr;
  SetPixelFormat(nullptr);
}

bool NiDX92DBufferData::Shutdown() {
  ReleaseReferences();
  return true;
}

// Takes over the caller's reference without adding one, so the caller must not release the
// surface, even on failure. A surface already held would be overwritten unreleased, so the record
// must be empty first. A null surface gives false.
bool NiDX92DBufferData::AdoptSurface(IDirect3DSurface9* pkSurface, D3DSURFACE_DESC& kDesc) {
  m_pkSurface = pkSurface;
  if (!pkSurface || FAILED(pkSurface->GetDesc(&kDesc))) {
    if (pkSurface) pkSurface->Release();
    m_pkSurface = nullptr;
    return false;
  }
  SetPixelFormat(CreatePixelFormat(kDesc.Format).get());
  return true;
}

bool NiDX92DBufferData::ReplaceSurface(IDirect3DSurface9* pkSurface) {
  // The old surface goes first, so a failed adoption leaves the record with no surface rather than
  // the old one.
  ReleaseReferences();
  D3DSURFACE_DESC kDesc{};
  return AdoptSurface(pkSurface, kDesc);
}

void NiDX92DBufferData::Attach(NiDX92DBufferData* pkData, Ni2DBuffer*& rpkBuffer, bool bDepth,
                               const D3DSURFACE_DESC& kDesc) {
  if (!rpkBuffer) {
    rpkBuffer = bDepth ? NiDepthStencilBuffer::Create(kDesc.Width, kDesc.Height, pkData)
                       : Ni2DBuffer::Create(kDesc.Width, kDesc.Height, pkData);
  } else {
    rpkBuffer->SetRendererData(pkData);
  }
  pkData->m_pkBuffer = rpkBuffer;
}

bool NiDX92DBufferData::SetRenderTarget(IDirect3DDevice9* pkDevice, uint32_t uiIndex) {
  // Both limits matter: a device reporting 8 targets would pass index 4 by the count alone, but
  // the cache has 4 entries, 0 to 3.
  if (!m_pkSurface || uiIndex >= ms_kBindings.uiTargets || uiIndex >= MAX_TARGETS) return false;
  if (ms_kBindings.apkTargets[uiIndex] == m_pkSurface) return true;
  if (FAILED(pkDevice->SetRenderTarget(uiIndex, m_pkSurface))) return false;
  // Recorded after the device accepted it, so a failed bind is tried again next time.
  ms_kBindings.apkTargets[uiIndex] = m_pkSurface;
  return true;
}

void NiDX92DBufferData::ClearRenderTarget(IDirect3DDevice9* pkDevice, uint32_t uiIndex) {
  // Direct3D 9 does not accept a null surface for target 0, so that one can be replaced but not
  // cleared.
  if (uiIndex == 0 || uiIndex >= MAX_TARGETS || !ms_kBindings.apkTargets[uiIndex]) return;
  pkDevice->SetRenderTarget(uiIndex, nullptr);
  ms_kBindings.apkTargets[uiIndex] = nullptr;
}

bool NiDX92DBufferData::ClearDepthStencilTarget(IDirect3DDevice9* pkDevice) {
  if (!ms_kBindings.pkDepthStencil) return true;
  if (FAILED(pkDevice->SetDepthStencilSurface(nullptr))) return false;
  ms_kBindings.pkDepthStencil = nullptr;
  return true;
}

void NiDX92DBufferData::SetTargetLimits(uint32_t uiTargets, bool bIndependentBitDepths) {
  ms_kBindings.uiTargets = uiTargets;
  ms_kBindings.bIndependentBitDepths = bIndependentBitDepths;
}

// This resets the target limits along with the surfaces, so SetTargetLimits must be called again
// before SetRenderTarget can succeed.
void NiDX92DBufferData::ForgetBindings() { ms_kBindings = Bindings(); }

std::unique_ptr<NiPixelFormatDesc> NiDX92DBufferData::CreatePixelFormat(D3DFORMAT eFormat) {
  // Stays in place for a format that is not in the table; the copy still carries eFormat, so
  // GetD3DFormat can return it.
  const NiPixelFormatDesc* pkRecord = &NiPixelFormatDesc::FMT_DEVICE_OTHER;
  for (const FormatRecord& kRecord : kRecords) {
    if (kRecord.eFormat == eFormat) pkRecord = kRecord.pkRecord;
  }
  auto spFormat = std::make_unique<NiPixelFormatDesc>(*pkRecord);
  spFormat->SetRendererFormat(eFormat);
  spFormat->SetRendererExtra(0);
  return spFormat;
}

D3DFORMAT NiDX92DBufferData::GetD3DFormat(const NiPixelFormatDesc& kFormat) {
  // A format made by CreatePixelFormat answers here with its exact number, so D3DFMT_D16_LOCKABLE
  // comes back as itself. The choice by kind and masks below has no case that yields it.
  if (kFormat.GetRendererFormat() != NiPixelFormatDesc::ANY_RENDERER_FORMAT) return kFormat.GetRendererFormat();
  const uint32_t uiBits = kFormat.GetBitsPerPixel();
  switch (static_cast<uint32_t>(kFormat.GetKind())) {
    case NiPixelFormatDesc::PF_RGB:
      return RgbFormat(kFormat, uiBits);
    case NiPixelFormatDesc::PF_RGBA:
      return RgbaFormat(kFormat, uiBits);
    case NiPixelFormatDesc::PF_PAL:
      return D3DFMT_P8;
    case NiPixelFormatDesc::PF_DXT1:
      return D3DFMT_DXT1;
    case NiPixelFormatDesc::PF_DXT3:
      return D3DFMT_DXT3;
    case NiPixelFormatDesc::PF_DXT5:
      return D3DFMT_DXT5;
    case NiPixelFormatDesc::PF_BUMP:
      return D3DFMT_V8U8;
    case NiPixelFormatDesc::PF_BUMPLUMA:
      return uiBits == 16 ? D3DFMT_L6V5U5 : uiBits == 32 ? D3DFMT_X8L8V8U8 : D3DFMT_UNKNOWN;
    case NiPixelFormatDesc::PF_ONE_CHANNEL:
      // Alpha and luminance are both a single 8-bit channel, so the channel's kind tells them
      // apart.
      if (uiBits == 8) return HasChannel(kFormat, NiPixelFormatDesc::CHAN_ALPHA) ? D3DFMT_A8 : D3DFMT_L8;
      return uiBits == 16 ? D3DFMT_R16F : uiBits == 32 ? D3DFMT_R32F : D3DFMT_UNKNOWN;
    case NiPixelFormatDesc::PF_TWO_CHANNEL:
      return uiBits == 16 ? D3DFMT_A8L8 : uiBits == 32 ? D3DFMT_G16R16F : uiBits == 64 ? D3DFMT_G32R32F
                                                                                     : D3DFMT_UNKNOWN;
    case 14:  // four float channels
      return uiBits == 32 ? D3DFMT_A8R8G8B8
             : uiBits == 64 ? D3DFMT_A16B16G16R16F
             : uiBits == 128 ? D3DFMT_A32B32G32R32F
                             : D3DFMT_UNKNOWN;
    case NiPixelFormatDesc::PF_DEPTH_STENCIL:
      return DepthFormat(kFormat, uiBits);
    default:
      return D3DFMT_UNKNOWN;
  }
}
