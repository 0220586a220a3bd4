#pragma once
// Failures that tests drive: a call kind fails on chosen calls, counted from
// when the failure was armed.
#include <cstdint>
#include <map>

#include "platform/d3d9/D3D9Types.h"

enum class D3D9Call : uint32_t {
  Direct3DCreate,
  GetDeviceCaps,
  CreateTexture,
  CreateCubeTexture,
  CreateVolumeTexture,
  CreateVertexBuffer,
  CreateIndexBuffer,
  CreateDepthStencilSurface,
  CreateRenderTarget,
  CreateAdditionalSwapChain,
  CreateVertexDeclaration,
  CreateVertexShader,
  CreatePixelShader,
  Lock,
  BeginScene,
  EndScene,
  Present,
  UpdateTexture,
  CreateQuery,
  DirectDrawCreate,
};

class D3D9Faults {
 public:
  // The call kind answers hr on `times` calls after `skip` calls succeed.
  void Arm(D3D9Call eCall, uint32_t uiSkip = 0, uint32_t uiTimes = 1, HRESULT hr = E_FAIL);
  // Counts one call; its injected failure or D3D_OK.
  HRESULT Check(D3D9Call eCall);
  void Clear() { m_kArmed.clear(); }

 private:
  struct Armed {
    uint32_t uiSkip;
    uint32_t uiTimes;
    HRESULT hr;
  };
  std::map<D3D9Call, Armed> m_kArmed;
};
