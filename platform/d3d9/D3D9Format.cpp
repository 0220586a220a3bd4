/*
 * Works out how many bytes an image takes in a given format. D3D9SurfaceLayout takes one of two
 * paths: block-compressed formats are measured in 4x4 blocks, all others through the
 * bits-per-pixel table, whose 0 marks a format without a layout.
 */
#include "platform/d3d9/D3D9Format.h"

namespace {
// Larger sides than any device of the time offers; keeps sizes inside 32 bits.
constexpr uint32_t kMaxSide = 8192;
}  // namespace

// Block-compressed formats are not in the table and give 0 here, so a caller has to ask
// D3D9IsBlockFormat first, as D3D9SurfaceLayout does.
uint32_t D3D9FormatBits(D3DFORMAT eFormat) {
  switch (eFormat) {
    case D3DFMT_R8G8B8:
      return 24;
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_A2B10G10R10:
    case D3DFMT_A8B8G8R8:
    case D3DFMT_X8B8G8R8:
    case D3DFMT_G16R16:
    case D3DFMT_A2R10G10B10:
    case D3DFMT_X8L8V8U8:
    case D3DFMT_Q8W8V8U8:
    case D3DFMT_V16U16:
    case D3DFMT_A2W10V10U10:
    case D3DFMT_D32:
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
    case D3DFMT_D24X4S4:
    case D3DFMT_D32F_LOCKABLE:
    case D3DFMT_D24FS8:
    case D3DFMT_G16R16F:
    case D3DFMT_R32F:
    case D3DFMT_INDEX32:
      return 32;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A8R3G3B2:
    case D3DFMT_X4R4G4B4:
    case D3DFMT_A8P8:
    case D3DFMT_A8L8:
    case D3DFMT_V8U8:
    case D3DFMT_L6V5U5:
    case D3DFMT_D16_LOCKABLE:
    case D3DFMT_D15S1:
    case D3DFMT_D16:
    case D3DFMT_L16:
    case D3DFMT_R16F:
    case D3DFMT_CxV8U8:
    case D3DFMT_INDEX16:
      return 16;
    case D3DFMT_R3G3B2:
    case D3DFMT_A8:
    case D3DFMT_P8:
    case D3DFMT_L8:
    case D3DFMT_A4L4:
      return 8;
    case D3DFMT_A16B16G16R16:
    case D3DFMT_Q16W16V16U16:
    case D3DFMT_A16B16G16R16F:
    case D3DFMT_G32R32F:
      return 64;
    case D3DFMT_A32B32G32R32F:
      return 128;
    default:
      return 0;
  }
}

bool D3D9IsBlockFormat(D3DFORMAT eFormat) {
  return eFormat == D3DFMT_DXT1 || eFormat == D3DFMT_DXT2 || eFormat == D3DFMT_DXT3 || eFormat == D3DFMT_DXT4 ||
         eFormat == D3DFMT_DXT5;
}

bool D3D9IsDepthFormat(D3DFORMAT eFormat) {
  return eFormat == D3DFMT_D16_LOCKABLE || eFormat == D3DFMT_D32 || eFormat == D3DFMT_D15S1 ||
         eFormat == D3DFMT_D24S8 || eFormat == D3DFMT_D24X8 || eFormat == D3DFMT_D24X4S4 || eFormat == D3DFMT_D16 ||
         eFormat == D3DFMT_D32F_LOCKABLE || eFormat == D3DFMT_D24FS8;
}

bool D3D9SurfaceLayout(D3DFORMAT eFormat, uint32_t uiWidth, uint32_t uiHeight, uint32_t& uiPitch, uint32_t& uiBytes) {
  // The limit bounds the product below: 8192 x 8192 at 16 bytes a pixel is 1,073,741,824 bytes,
  // which still fits in uint32_t. On false the pitch and size are left unwritten.
  if (uiWidth == 0 || uiHeight == 0 || uiWidth > kMaxSide || uiHeight > kMaxSide) return false;
  if (D3D9IsBlockFormat(eFormat)) {
    const uint32_t uiBlockBytes = eFormat == D3DFMT_DXT1 ? 8 : 16;
    // Partial blocks count as whole ones. A 5x5 DXT1 image has (5 + 3) / 4 = 2 blocks each way, so
    // its pitch is 16 and its size 32 bytes; a 1x1 image still takes one block.
    uiPitch = ((uiWidth + 3) / 4) * uiBlockBytes;
    uiBytes = uiPitch * ((uiHeight + 3) / 4);
    return true;
  }
  const uint32_t uiBits = D3D9FormatBits(eFormat);
  if (uiBits == 0) return false;
  uiPitch = uiWidth * (uiBits / 8);
  uiBytes = uiPitch * uiHeight;
  return true;
}
