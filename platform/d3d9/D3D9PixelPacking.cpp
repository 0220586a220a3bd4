#include "platform/d3d9/D3D9PixelPacking.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Read(const uint8_t* pucPixel, uint32_t uiBytes) {
  uint32_t uiValue = 0;
  for (uint32_t i = 0; i < uiBytes; ++i) uiValue |= static_cast<uint32_t>(pucPixel[i]) << (8 * i);
  return uiValue;
}

void Write(uint8_t* pucPixel, uint32_t uiBytes, uint32_t uiValue) {
  for (uint32_t i = 0; i < uiBytes; ++i) pucPixel[i] = static_cast<uint8_t>(uiValue >> (8 * i));
}

// A channel of `bits` bits from an 8-bit one, and back (replicating the top
// bits so that full channels stay full).
uint32_t Narrow(uint32_t uiChannel, uint32_t uiBits) { return uiChannel >> (8 - uiBits); }
uint32_t Widen(uint32_t uiValue, uint32_t uiBits) {
  uint32_t uiWide = uiValue << (8 - uiBits);
  for (uint32_t uiShift = uiBits; uiShift < 8; uiShift += uiBits) uiWide |= uiWide >> uiShift;
  return uiWide & 0xFF;
}

// Channel widths (a, r, g, b) of the packed 16-bit formats.
struct Layout16 {
  D3DFORMAT eFormat;
  uint32_t uiA, uiR, uiG, uiB;
};
constexpr Layout16 kLayouts16[] = {
    {D3DFMT_R5G6B5, 0, 5, 6, 5},
    {D3DFMT_X1R5G5B5, 0, 5, 5, 5},
    {D3DFMT_A1R5G5B5, 1, 5, 5, 5},
    {D3DFMT_A4R4G4B4, 4, 4, 4, 4},
    {D3DFMT_X4R4G4B4, 0, 4, 4, 4},
};

const Layout16* Find16(D3DFORMAT eFormat) {
  for (const Layout16& kLayout : kLayouts16) {
    if (kLayout.eFormat == eFormat) return &kLayout;
  }
  return nullptr;
}

}  // namespace

bool D3D9CanPackColour(D3DFORMAT eFormat) {
  return eFormat == D3DFMT_A8R8G8B8 || eFormat == D3DFMT_X8R8G8B8 || Find16(eFormat) != nullptr;
}

bool D3D9PackColour(D3DFORMAT eFormat, D3DCOLOR uiColour, uint8_t* pucPixel) {
  if (eFormat == D3DFMT_A8R8G8B8 || eFormat == D3DFMT_X8R8G8B8) {
    Write(pucPixel, 4, uiColour);
    return true;
  }
  const Layout16* pkLayout = Find16(eFormat);
  if (!pkLayout) return false;
  const uint32_t uiB = Narrow(uiColour & 0xFF, pkLayout->uiB);
  const uint32_t uiG = Narrow((uiColour >> 8) & 0xFF, pkLayout->uiG);
  const uint32_t uiR = Narrow((uiColour >> 16) & 0xFF, pkLayout->uiR);
  const uint32_t uiA = pkLayout->uiA ? Narrow(uiColour >> 24, pkLayout->uiA) : 0;
  const uint32_t uiValue = uiA << (pkLayout->uiR + pkLayout->uiG + pkLayout->uiB) |
                           uiR << (pkLayout->uiG + pkLayout->uiB) | uiG << pkLayout->uiB | uiB;
  Write(pucPixel, 2, uiValue);
  return true;
}

bool D3D9UnpackColour(D3DFORMAT eFormat, const uint8_t* pucPixel, D3DCOLOR& uiColour) {
  if (eFormat == D3DFMT_A8R8G8B8 || eFormat == D3DFMT_X8R8G8B8) {
    uiColour = Read(pucPixel, 4);
    if (eFormat == D3DFMT_X8R8G8B8) uiColour |= 0xFF000000;
    return true;
  }
  const Layout16* pkLayout = Find16(eFormat);
  if (!pkLayout) return false;
  const uint32_t uiValue = Read(pucPixel, 2);
  const uint32_t uiB = uiValue & ((1u << pkLayout->uiB) - 1);
  const uint32_t uiG = (uiValue >> pkLayout->uiB) & ((1u << pkLayout->uiG) - 1);
  const uint32_t uiR = (uiValue >> (pkLayout->uiG + pkLayout->uiB)) & ((1u << pkLayout->uiR) - 1);
  const uint32_t uiA = pkLayout->uiA ? Widen(uiValue >> (pkLayout->uiR + pkLayout->uiG + pkLayout->uiB), pkLayout->uiA)
                                     : 0xFF;
  uiColour = uiA << 24 | Widen(uiR, pkLayout->uiR) << 16 | Widen(uiG, pkLayout->uiG) << 8 | Widen(uiB, pkLayout->uiB);
  return true;
}

bool D3D9PackDepth(D3DFORMAT eFormat, bool bDepth, float fZ, bool bStencil, uint32_t uiStencil, uint8_t* pucPixel) {
  const double dZ = std::clamp(static_cast<double>(fZ), 0.0, 1.0);
  uint32_t uiDepthBits = 0, uiStencilBits = 0, uiBytes = 4;
  uint32_t uiDepth = 0;
  switch (eFormat) {
    case D3DFMT_D16:
    case D3DFMT_D16_LOCKABLE:
      uiDepthBits = 16;
      uiBytes = 2;
      break;
    case D3DFMT_D15S1:
      uiDepthBits = 15;
      uiStencilBits = 1;
      uiBytes = 2;
      break;
    case D3DFMT_D32:
      uiDepthBits = 32;
      break;
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
    case D3DFMT_D24X4S4:
      uiDepthBits = 24;
      uiStencilBits = eFormat == D3DFMT_D24S8 ? 8 : eFormat == D3DFMT_D24X4S4 ? 4 : 0;
      break;
    case D3DFMT_D32F_LOCKABLE:
    case D3DFMT_D24FS8: {
      float fClamped = static_cast<float>(dZ);
      std::memcpy(&uiDepth, &fClamped, 4);
      // The 24-bit float keeps the top bits of the 32-bit one.
      uiDepthBits = eFormat == D3DFMT_D24FS8 ? 24 : 32;
      uiStencilBits = eFormat == D3DFMT_D24FS8 ? 8 : 0;
      if (uiDepthBits == 24) uiDepth >>= 8;
      break;
    }
    default:
      return false;
  }
  if (eFormat != D3DFMT_D32F_LOCKABLE && eFormat != D3DFMT_D24FS8) {
    const double dMax = static_cast<double>((uiDepthBits == 32 ? 0xFFFFFFFFull : ((1ull << uiDepthBits) - 1)));
    uiDepth = static_cast<uint32_t>(dZ * dMax + 0.5);
  }
  const uint32_t uiStencilMask = uiStencilBits ? (1u << uiStencilBits) - 1 : 0;
  uint32_t uiValue = Read(pucPixel, uiBytes);
  // Depth sits above the stencil bits.
  uint32_t uiOldDepth = uiDepthBits == 32 ? uiValue : (uiValue >> (uiBytes * 8 - uiDepthBits));
  uint32_t uiOldStencil = uiValue & uiStencilMask;
  const uint32_t uiNewDepth = bDepth ? uiDepth : uiOldDepth;
  const uint32_t uiNewStencil = bStencil ? (uiStencil & uiStencilMask) : uiOldStencil;
  uiValue = uiDepthBits == 32 ? uiNewDepth : (uiNewDepth << (uiBytes * 8 - uiDepthBits)) | uiNewStencil;
  Write(pucPixel, uiBytes, uiValue);
  return true;
}
