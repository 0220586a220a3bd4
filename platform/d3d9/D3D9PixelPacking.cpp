/*
 * Converts single pixels between an A8R8G8B8 colour and the stored form of a format, and merges
 * depth and stencil values into a depth pixel. Packing and unpacking try the same three families
 * in turn: plain 32-bit, float, then packed 16-bit, the last two driven by the layout tables. A
 * format found in none of them gives false, and the output is left as it was. Pixels are read and
 * written byte by byte, so their address needs no alignment.
 */
#include "platform/d3d9/D3D9PixelPacking.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Puts the lowest byte first whatever the host's byte order; Write is its mirror.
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
// The top bits are repeated downwards until 8 bits are filled. The 5-bit value 16 becomes 0x80 |
// 0x04 = 0x84, and 31 becomes 0xF8 | 0x07 = 0xFF. A width of 0 would never end the loop, so
// callers leave out an absent alpha channel.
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

// The float formats: red first in memory, then green, blue, alpha as far
// as the format has them.
struct FloatLayout {
  D3DFORMAT eFormat;
  uint32_t uiChannels, uiBytes;
};
constexpr FloatLayout kFloatLayouts[] = {
    {D3DFMT_R16F, 1, 2}, {D3DFMT_G16R16F, 2, 2}, {D3DFMT_A16B16G16R16F, 4, 2},
    {D3DFMT_R32F, 1, 4}, {D3DFMT_G32R32F, 2, 4}, {D3DFMT_A32B32G32R32F, 4, 4},
};

const FloatLayout* FindFloat(D3DFORMAT eFormat) {
  for (const FloatLayout& kLayout : kFloatLayouts) {
    if (kLayout.eFormat == eFormat) return &kLayout;
  }
  return nullptr;
}

// A half float of a value between 0 and 1, rounded to the nearest.
uint32_t HalfOf(float fValue) {
  // Written as a negated test so that NaN gives 0 too.
  if (!(fValue > 0.0f)) return 0;
  uint32_t uiBits = 0;
  std::memcpy(&uiBits, &fValue, 4);
  // Below 2^-14 a half has no implicit leading bit and counts in steps of 2^-24, so scaling by
  // 2^24 gives its bits directly. Rounding up to 1024 gives 0x400, which is the smallest normal
  // half.
  if (fValue < 6.103515625e-05f) return static_cast<uint32_t>(std::lround(std::ldexp(fValue, 24)));
  const uint32_t uiMantissa = uiBits & 0x7FFFFF;
  // The exponent bias drops from 127 to 15, hence 112, and the mantissa from 23 bits to 10. For
  // 1.0 this is (127 - 112) << 10 = 0x3C00.
  uint32_t uiHalf = (((uiBits >> 23) - 112) << 10) | (uiMantissa >> 13);
  const uint32_t uiRest = uiMantissa & 0x1FFF;
  // The 13 dropped bits round to the nearest, and an exact half goes to the even neighbour. A
  // carry out of the mantissa moves into the exponent, which is the right next value.
  if (uiRest > 0x1000 || (uiRest == 0x1000 && (uiHalf & 1))) ++uiHalf;
  return uiHalf;
}

float FloatOfHalf(uint32_t uiHalf) {
  const int iExponent = static_cast<int>((uiHalf >> 10) & 0x1F);
  const float fMantissa = static_cast<float>(uiHalf & 0x3FF);
  // Exponent 0 means zero or a subnormal, and 31 infinity or NaN. Otherwise 1024 restores the
  // implicit bit, and 25 is the bias 15 plus the 10 mantissa bits: 0x3C00 gives 1024 x 2^-10 = 1.
  float fValue = iExponent == 0    ? std::ldexp(fMantissa, -24)
                 : iExponent == 31 ? (fMantissa != 0.0f ? NAN : INFINITY)
                                   : std::ldexp(fMantissa + 1024.0f, iExponent - 25);
  return (uiHalf & 0x8000) ? -fValue : fValue;
}

// A float channel read as a byte: held between 0 and 1 (no number reads 0).
uint32_t ByteOf(float fValue) {
  if (!(fValue > 0.0f)) return 0;
  return static_cast<uint32_t>(std::lround(std::min(fValue, 1.0f) * 255.0f));
}

// Channels in memory order (red, green, blue, alpha) from and to a colour.
void PackFloat(const FloatLayout& kLayout, D3DCOLOR uiColour, uint8_t* pucPixel) {
  // Where red, green, blue and alpha sit in the colour, listed in the order the channels have in
  // memory.
  const uint32_t auiShifts[4] = {16, 8, 0, 24};
  for (uint32_t i = 0; i < kLayout.uiChannels; ++i) {
    const float fValue = static_cast<float>((uiColour >> auiShifts[i]) & 0xFF) / 255.0f;
    uint8_t* pucChannel = pucPixel + i * kLayout.uiBytes;
    if (kLayout.uiBytes == 2) {
      Write(pucChannel, 2, HalfOf(fValue));
    } else {
      std::memcpy(pucChannel, &fValue, 4);
    }
  }
}

// Channels the format lacks read 1, as the device samples them.
D3DCOLOR UnpackFloat(const FloatLayout& kLayout, const uint8_t* pucPixel) {
  const uint32_t auiShifts[4] = {16, 8, 0, 24};
  D3DCOLOR uiColour = 0;
  for (uint32_t i = 0; i < 4; ++i) {
    float fValue = 1.0f;
    const uint8_t* pucChannel = pucPixel + i * kLayout.uiBytes;
    // The channel is read only when the format has it; past that the address may lie beyond the
    // pixel.
    if (i < kLayout.uiChannels && kLayout.uiBytes == 2) fValue = FloatOfHalf(Read(pucChannel, 2));
    if (i < kLayout.uiChannels && kLayout.uiBytes == 4) std::memcpy(&fValue, pucChannel, 4);
    uiColour |= ByteOf(fValue) << auiShifts[i];
  }
  return uiColour;
}

}  // namespace

bool D3D9CanPackColour(D3DFORMAT eFormat) {
  return eFormat == D3DFMT_A8R8G8B8 || eFormat == D3DFMT_X8R8G8B8 || Find16(eFormat) != nullptr ||
         FindFloat(eFormat) != nullptr;
}

bool D3D9PackColour(D3DFORMAT eFormat, D3DCOLOR uiColour, uint8_t* pucPixel) {
  if (eFormat == D3DFMT_A8R8G8B8 || eFormat == D3DFMT_X8R8G8B8) {
    Write(pucPixel, 4, uiColour);
    return true;
  }
  if (const FloatLayout* pkFloat = FindFloat(eFormat)) {
    PackFloat(*pkFloat, uiColour, pucPixel);
    return true;
  }
  // For R5G6B5 the colour 0xFFFF8000 narrows to red 31, green 32 and blue 0, which pack to 0xF800
  // | 0x0400 = 0xFC00. An unused top bit or nibble is written as 0.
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
    // The unused byte may hold anything, so the colour is made opaque here, as it is below for
    // 16-bit formats without alpha.
    if (eFormat == D3DFMT_X8R8G8B8) uiColour |= 0xFF000000;
    return true;
  }
  if (const FloatLayout* pkFloat = FindFloat(eFormat)) {
    uiColour = UnpackFloat(*pkFloat, pucPixel);
    return true;
  }
  const Layout16* pkLayout = Find16(eFormat);
  if (!pkLayout) return false;
  const uint32_t uiValue = Read(pucPixel, 2);
  // Fields are taken from the low end up: blue, green, red, alpha. 0xFC00 in R5G6B5 gives 31, 32
  // and 0, which widen to 0xFFFF8200, so a trip through 16 bits does not always return the colour
  // that was packed.
  const uint32_t uiB = uiValue & ((1u << pkLayout->uiB) - 1);
  const uint32_t uiG = (uiValue >> pkLayout->uiB) & ((1u << pkLayout->uiG) - 1);
  const uint32_t uiR = (uiValue >> (pkLayout->uiG + pkLayout->uiB)) & ((1u << pkLayout->uiR) - 1);
  const uint32_t uiA = pkLayout->uiA ? Widen(uiValue >> (pkLayout->uiR + pkLayout->uiG + pkLayout->uiB), pkLayout->uiA)
                                     : 0xFF;
  uiColour = uiA << 24 | Widen(uiR, pkLayout->uiR) << 16 | Widen(uiG, pkLayout->uiG) << 8 | Widen(uiB, pkLayout->uiB);
  return true;
}

bool D3D9PackDepth(D3DFORMAT eFormat, bool bDepth, float fZ, bool bStencil, uint32_t uiStencil, uint8_t* pucPixel) {
  // Double precision is needed because a float cannot hold every 32-bit depth step.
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
    // Adding 0.5 rounds to the nearest step: 0.5 at 24 bits is 8388607.5 + 0.5 = 8388608, or
    // 0x800000. At 32 bits and depth 1 the sum 4294967295.5 still truncates to a value that fits.
    uiDepth = static_cast<uint32_t>(dZ * dMax + 0.5);
  }
  const uint32_t uiStencilMask = uiStencilBits ? (1u << uiStencilBits) - 1 : 0;
  // The old pixel is read first so that whichever part is not being written can be put back.
  uint32_t uiValue = Read(pucPixel, uiBytes);
  // Depth sits above the stencil bits.
  uint32_t uiOldDepth = uiDepthBits == 32 ? uiValue : (uiValue >> (uiBytes * 8 - uiDepthBits));
  uint32_t uiOldStencil = uiValue & uiStencilMask;
  const uint32_t uiNewDepth = bDepth ? uiDepth : uiOldDepth;
  const uint32_t uiNewStencil = bStencil ? (uiStencil & uiStencilMask) : uiOldStencil;
  // With D24S8, depth 1 and stencil 5 give 0xFFFFFF << 8 | 5 = 0xFFFFFF05. Bits that belong to
  // neither part, such as the low byte of D24X8, become 0.
  uiValue = uiDepthBits == 32 ? uiNewDepth : (uiNewDepth << (uiBytes * 8 - uiDepthBits)) | uiNewStencil;
  Write(pucPixel, uiBytes, uiValue);
  return true;
}
