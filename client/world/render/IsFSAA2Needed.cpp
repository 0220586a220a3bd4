/*
 * Reads the multisample type from the device's present parameters; a Direct3D 9 renderer without a
 * device counts as false.
 */
#include "client/world/render/IsFSAA2Needed.h"

#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"

bool IsFSAA2Needed() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  return pkRenderer && pkRenderer->GetD3DDevice() &&
         pkRenderer->GetD3DDevice()->PresentParameters().MultiSampleType == D3DMULTISAMPLE_NONE;
}
