/*
 * Holds one Direct3D occlusion query: Begin and End go around the proxy's draw, and GetResult
 * reads the pixel count later. Without a query, Begin and End do nothing and GetResult reports
 * nothing available. Release and Restore drop the query and make it again.
 */
#include "client/world/render/OcclusionQueryD3D.h"

#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DQuery9.h"

namespace Lumvexa::Renderer::OCuller::HW {

bool OcclusionQueryD3D::Create() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  IDirect3DDevice9* pkDevice = pkRenderer ? pkRenderer->GetD3DDevice() : nullptr;
  if (!pkDevice) return false;
  m_bCreated = pkDevice->CreateQuery(D3DQUERYTYPE_OCCLUSION, &m_pkQuery) == D3D_OK && m_pkQuery;
  return m_bCreated;
}

void OcclusionQueryD3D::Begin() {
  if (m_pkQuery) m_pkQuery->Issue(D3DISSUE_BEGIN);
}

void OcclusionQueryD3D::End() {
  if (m_pkQuery) m_pkQuery->Issue(D3DISSUE_END);
}

void OcclusionQueryD3D::GetResult(bool bWait, uint32_t& uiPixels, bool& bAvailable) {
  bAvailable = false;
  if (!m_pkQuery) return;
  HRESULT hr = m_pkQuery->GetData(&uiPixels, sizeof uiPixels, D3DGETDATA_FLUSH);
  // S_FALSE means the GPU has not finished. The first GetData counts as try 1, so a waiting call
  // polls a bounded number of times instead of hanging.
  for (uint32_t uiTries = 1; bWait && hr == S_FALSE && uiTries < WAIT_LIMIT; ++uiTries)
    hr = m_pkQuery->GetData(&uiPixels, sizeof uiPixels, D3DGETDATA_FLUSH);
  // One pixel makes the object count as visible, even for a caller that does not wait.
  if (hr == D3DERR_DEVICELOST) {
    uiPixels = 1;
    bAvailable = true;
  } else if (hr == D3D_OK) {
    bAvailable = true;
  } else if (bWait) {
    // Still unfinished or failed: better drawn than wrongly hidden.
    uiPixels = UNKNOWN_PIXELS;
    bAvailable = true;
  }
}

void OcclusionQueryD3D::Release() {
  if (m_pkQuery) m_pkQuery->Release();
  m_pkQuery = nullptr;
  m_bCreated = false;
}

void OcclusionQueryD3D::Restore() {
  // An existing query is kept.
  if (!m_bCreated && !m_pkQuery) Create();
}

}  // namespace Lumvexa::Renderer::OCuller::HW
