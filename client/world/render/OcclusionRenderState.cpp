/*
 * Switches the device between the fixed state sets of the occlusion passes. SetMode picks a table,
 * sends it through the renderer's state cache, clears both shaders on the device itself and then
 * remembers the mode. The tables set the same seven states, so each pass fully replaces the one
 * before.
 */
#include "client/world/render/OcclusionRenderState.h"

#include <utility>

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "platform/d3d9/IDirect3DDevice9.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

using StateValue = std::pair<uint32_t, uint32_t>;

// The red, green, blue and alpha write bits together: 1 + 2 + 4 + 8.
constexpr uint32_t kAllChannels = 15;

constexpr StateValue kNormalStates[] = {{D3DRS_ALPHATESTENABLE, 1}, {D3DRS_ALPHABLENDENABLE, 1},
                                        {D3DRS_CULLMODE, D3DCULL_CW}, {D3DRS_ZENABLE, 1},
                                        {D3DRS_ZWRITEENABLE, 0},      {D3DRS_COLORWRITEENABLE, kAllChannels},
                                        {D3DRS_FILLMODE, D3DFILL_SOLID}};
constexpr StateValue kOccluderStates[] = {{D3DRS_COLORWRITEENABLE, 0}, {D3DRS_ZENABLE, 1},
                                          {D3DRS_ZWRITEENABLE, 1},     {D3DRS_ALPHABLENDENABLE, 0},
                                          {D3DRS_ALPHATESTENABLE, 0},  {D3DRS_CULLMODE, D3DCULL_NONE},
                                          {D3DRS_FILLMODE, D3DFILL_SOLID}};
// Both faces are drawn: with the camera inside a closed proxy, its back faces can still pass the
// depth test.
constexpr StateValue kQueryStates[] = {{D3DRS_COLORWRITEENABLE, 0}, {D3DRS_ZENABLE, 1},
                                       {D3DRS_ZWRITEENABLE, 0},     {D3DRS_CULLMODE, D3DCULL_NONE},
                                       {D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_ALPHATESTENABLE, 0},
                                       {D3DRS_FILLMODE, D3DFILL_SOLID}};

}  // namespace

bool OcclusionRenderState::SetMode(int32_t iMode) {
  if (iMode == m_iMode) return true;
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  NiDX9StateCache* pkCache = pkRenderer ? pkRenderer->GetRenderState() : nullptr;
  if (!pkCache) return false;
  const StateValue* pkBegin = nullptr;
  if (iMode == NORMAL) pkBegin = kNormalStates;
  if (iMode == OCCLUDERS) pkBegin = kOccluderStates;
  if (iMode == QUERIES) pkBegin = kQueryStates;
  if (pkBegin) {
    // Seven is the length of each table; a state added to one must be added to all, and this count
    // raised.
    for (const StateValue* pkState = pkBegin; pkState != pkBegin + 7; ++pkState)
      pkCache->SetRenderState(pkState->first, pkState->second);
    if (IDirect3DDevice9* pkDevice = pkRenderer->GetD3DDevice()) {
      pkDevice->SetPixelShader(nullptr);
      pkDevice->SetVertexShader(nullptr);
    }
  }
  // Stored only after the states went out, so a failed call is tried again by the next one.
  m_iMode = iMode;
  return true;
}

}  // namespace Lumvexa::Renderer::OCuller::HW
