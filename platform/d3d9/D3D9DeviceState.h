#pragma once
// Everything a device has been told to draw with: states, bound resources,
// transforms, lights, constants, viewport and targets. A draw hands it to
// the backend as it stands.
#include <cstdint>
#include <map>
#include <set>

#include "platform/d3d9/D3D9Types.h"

class IDirect3DBaseTexture9;
class IDirect3DIndexBuffer9;
class IDirect3DPixelShader9;
class IDirect3DSurface9;
class IDirect3DVertexBuffer9;
class IDirect3DVertexDeclaration9;
class IDirect3DVertexShader9;

struct D3D9StreamSource {
  IDirect3DVertexBuffer9* pkBuffer = nullptr;
  uint32_t uiOffset = 0;
  uint32_t uiStride = 0;
};

struct D3D9DeviceState {
  static constexpr uint32_t kStages = 16;
  static constexpr uint32_t kStreams = 16;
  // Software vertex processing offers 8192 vertex float registers.
  static constexpr uint32_t kVertexFloatConstants = 8192;
  static constexpr uint32_t kFloatConstants = 256;
  static constexpr uint32_t kIntConstants = 16;
  static constexpr uint32_t kTargets = 4;

  uint32_t auiRenderStates[D3DRS_COUNT] = {};
  uint32_t auiStageStates[kStages][D3DTSS_COUNT] = {};
  uint32_t auiSamplerStates[kStages][D3DSAMP_COUNT] = {};
  IDirect3DBaseTexture9* apkTextures[kStages] = {};
  D3D9StreamSource akStreams[kStreams];
  IDirect3DIndexBuffer9* pkIndices = nullptr;
  uint32_t uiFVF = 0;
  IDirect3DVertexDeclaration9* pkDeclaration = nullptr;
  IDirect3DVertexShader9* pkVertexShader = nullptr;
  IDirect3DPixelShader9* pkPixelShader = nullptr;
  float afVertexConstantsF[kVertexFloatConstants][4] = {};
  int32_t aiVertexConstantsI[kIntConstants][4] = {};
  int32_t abVertexConstantsB[kIntConstants] = {};
  float afPixelConstantsF[kFloatConstants][4] = {};
  int32_t aiPixelConstantsI[kIntConstants][4] = {};
  int32_t abPixelConstantsB[kIntConstants] = {};
  std::map<uint32_t, D3DMATRIX> kTransforms;
  std::map<uint32_t, D3DLIGHT9> kLights;
  std::set<uint32_t> kEnabledLights;
  D3DMATERIAL9 kMaterial = {};
  D3DVIEWPORT9 kViewport = {};
  RECT kScissor = {};
  IDirect3DSurface9* apkRenderTargets[kTargets] = {};
  IDirect3DSurface9* pkDepthStencil = nullptr;
  bool bSoftwareVertexProcessing = false;
};

// One draw as the backend receives it, valid for the duration of the call.
struct D3D9DrawCall {
  uint32_t uiPrimitiveType = 0;
  uint32_t uiPrimitiveCount = 0;
  bool bIndexed = false;
  int32_t iBaseVertex = 0;
  uint32_t uiMinIndex = 0;
  uint32_t uiNumVertices = 0;
  uint32_t uiStartIndex = 0;
  uint32_t uiStartVertex = 0;
  // Vertices given with the call instead of stream 0.
  const void* pvUserVertices = nullptr;
  uint32_t uiUserStride = 0;
  const D3D9DeviceState* pkState = nullptr;
};
