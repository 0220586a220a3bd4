/*
 * Maps each float colour format to its GL internal format, transfer format and component type.
 * Pixel bytes are the channels times 2 or 4: four half floats make 8. On false, kLayout is left as
 * it was.
 */
#include "platform/d3d9gl/D3D9GLFloatFormats.h"

bool D3D9GLFloatLayoutOf(D3DFORMAT eFormat, D3D9GLFloatLayout& kLayout) {
  switch (eFormat) {
    case D3DFMT_R16F:
      kLayout = {GL_R16F, GL_RED, GL_HALF_FLOAT, 1, 2};
      return true;
    case D3DFMT_G16R16F:
      kLayout = {GL_RG16F, GL_RG, GL_HALF_FLOAT, 2, 4};
      return true;
    case D3DFMT_A16B16G16R16F:
      kLayout = {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 4, 8};
      return true;
    case D3DFMT_R32F:
      kLayout = {GL_R32F, GL_RED, GL_FLOAT, 1, 4};
      return true;
    case D3DFMT_G32R32F:
      kLayout = {GL_RG32F, GL_RG, GL_FLOAT, 2, 8};
      return true;
    case D3DFMT_A32B32G32R32F:
      kLayout = {GL_RGBA32F, GL_RGBA, GL_FLOAT, 4, 16};
      return true;
    default:
      return false;
  }
}
