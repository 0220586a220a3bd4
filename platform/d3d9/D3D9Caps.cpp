/*
 * Builds a capability record from a device type and two shader versions. Most fields are fixed;
 * the shader versions, vertex constants, render target count and flow control depths follow the
 * versions given.
 */
#include "platform/d3d9/D3D9Caps.h"

#include <cstring>

D3DCAPS9 D3D9MakeCaps(uint32_t uiDeviceType, uint32_t uiVertexShader, uint32_t uiPixelShader) {
  D3DCAPS9 kCaps;
  // Fields not set below stay 0, which reports the ability as absent.
  std::memset(&kCaps, 0, sizeof(kCaps));
  kCaps.DeviceType = uiDeviceType;
  kCaps.Caps2 = D3DCAPS2_DYNAMICTEXTURES;
  kCaps.PresentationIntervals = D3DPRESENT_INTERVAL_IMMEDIATE | D3DPRESENT_INTERVAL_ONE;
  kCaps.PrimitiveMiscCaps = D3DPMISCCAPS_INDEPENDENTWRITEMASKS | D3DPMISCCAPS_POSTBLENDSRGBCONVERT;
  kCaps.RasterCaps = D3DPRASTERCAPS_FOGTABLE | D3DPRASTERCAPS_WFOG;
  kCaps.TextureCaps =
      D3DPTEXTURECAPS_PROJECTED | D3DPTEXTURECAPS_MIPCUBEMAP | D3DPTEXTURECAPS_VOLUMEMAP | D3DPTEXTURECAPS_MIPVOLUMEMAP;
  kCaps.TextureAddressCaps = D3DPTADDRESSCAPS_BORDER;
  kCaps.MaxTextureWidth = 4096;
  kCaps.MaxTextureHeight = 4096;
  kCaps.MaxVolumeExtent = 256;
  kCaps.MaxAnisotropy = 16;
  kCaps.TextureOpCaps = 0x03FFFFFF;
  kCaps.MaxTextureBlendStages = 8;
  kCaps.MaxSimultaneousTextures = 8;
  kCaps.MaxActiveLights = 8;
  kCaps.MaxVertexBlendMatrices = 4;
  kCaps.MaxVertexBlendMatrixIndex = 0;
  kCaps.MaxPointSize = 64.0f;
  kCaps.MaxPrimitiveCount = 0xFFFFF;
  kCaps.MaxVertexIndex = 0xFFFFFF;
  kCaps.MaxStreams = 16;
  kCaps.MaxStreamStride = 255;
  // 0x300 splits into major 3 and minor 0. Version 0 is kept apart because the macro adds a marker
  // in the high bits and would not give 0.
  kCaps.VertexShaderVersion = uiVertexShader == 0 ? 0 : D3DVS_VERSION(uiVertexShader >> 8, uiVertexShader & 0xFF);
  kCaps.PixelShaderVersion = uiPixelShader == 0 ? 0 : D3DPS_VERSION(uiPixelShader >> 8, uiPixelShader & 0xFF);
  // Below 2.0, and also with no vertex shader at all, the count is 96.
  kCaps.MaxVertexShaderConst = uiVertexShader >= 0x200 ? 256 : 96;
  kCaps.NumSimultaneousRTs = uiPixelShader >= 0x200 ? 4 : 1;
  kCaps.StretchRectFilterCaps = 0x03000300;
  kCaps.VS20Caps.DynamicFlowControlDepth = uiVertexShader >= 0x300 ? 24 : 0;
  kCaps.PS20Caps.DynamicFlowControlDepth = uiPixelShader >= 0x300 ? 24 : 0;
  return kCaps;
}
