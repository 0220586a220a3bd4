/*
 * Computes sizes from Direct3D's packed numbers: the bytes of one vertex from its format bits, and
 * the vertices a draw consumes from its primitive type and count.
 */
#include "platform/d3d9/D3D9Fvf.h"

#include "platform/d3d9/D3D9Types.h"

// The position bits form one number, not separate flags, so they are compared as a whole; the
// other parts add up. XYZ with a normal and one two-float texture set gives 12 + 12 + 8 = 32.
uint32_t D3D9FvfSize(uint32_t uiFVF) {
  uint32_t uiSize = 0;
  switch (uiFVF & D3DFVF_POSITION_MASK) {
    case D3DFVF_XYZ:
      uiSize = 12;
      break;
    case D3DFVF_XYZRHW:
    case D3DFVF_XYZW:
      uiSize = 16;
      break;
    case D3DFVF_XYZB1:
    case D3DFVF_XYZB2:
    case D3DFVF_XYZB3:
    case D3DFVF_XYZB4:
    case D3DFVF_XYZB5:
      // One float per blend weight: B1 (0x6) has one, B5 (0xE) five.
      uiSize = 12 + 4 * (((uiFVF & D3DFVF_POSITION_MASK) - D3DFVF_XYZRHW) / 2);
      break;
    default:
      return 0;
  }
  if (uiFVF & D3DFVF_NORMAL) uiSize += 12;
  if (uiFVF & D3DFVF_PSIZE) uiSize += 4;
  if (uiFVF & D3DFVF_DIFFUSE) uiSize += 4;
  if (uiFVF & D3DFVF_SPECULAR) uiSize += 4;
  const uint32_t uiSets = (uiFVF & D3DFVF_TEXCOUNT_MASK) >> D3DFVF_TEXCOUNT_SHIFT;
  // Two bits per set from bit 16: 0 two floats, 1 three, 2 four, 3 one.
  static constexpr uint32_t kSetSizes[] = {8, 12, 16, 4};
  for (uint32_t i = 0; i < uiSets && i < 8; ++i) uiSize += kSetSizes[(uiFVF >> (16 + 2 * i)) & 3];
  return uiSize;
}

// Strips and fans share vertices: 4 triangles take 12 as a list but 6 as a strip.
uint32_t D3D9PrimitiveVertexCount(uint32_t uiType, uint32_t uiCount) {
  switch (uiType) {
    case D3DPT_POINTLIST:
      return uiCount;
    case D3DPT_LINELIST:
      return uiCount * 2;
    case D3DPT_LINESTRIP:
      return uiCount + 1;
    case D3DPT_TRIANGLELIST:
      return uiCount * 3;
    case D3DPT_TRIANGLESTRIP:
    case D3DPT_TRIANGLEFAN:
      return uiCount + 2;
    default:
      return 0;
  }
}
