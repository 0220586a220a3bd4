/*
 * Creates depth-stencil surfaces on request and keeps their records in one process-wide list.
 * Records enter the list when constructed and leave it when destroyed, under a lock. Around a
 * device reset, ShutdownAllAdditional releases the surfaces while the records stay listed, and
 * RecreateAllAdditional builds them again from the stored format and the buffer's size.
 */
#include "engine/render/NiDX9AdditionalDepthStencilBufferData.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiD3DUtility.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "platform/d3d9/IDirect3DDevice9.h"
#include "platform/d3d9/IDirect3DSurface9.h"

NiImplementTypeRecord(NiDX9AdditionalDepthStencilBufferData, NiDX9DepthStencilBufferData);

namespace {

std::recursive_mutex g_kListLock;
std::vector<NiDX9AdditionalDepthStencilBufferData*>& List() {
  static std::vector<NiDX9AdditionalDepthStencilBufferData*> s_kList;
  return s_kList;
}

}  // namespace

NiDX9AdditionalDepthStencilBufferData::NiDX9AdditionalDepthStencilBufferData(NiDX9Renderer& kRenderer,
                                                                             D3DFORMAT eFormat)
    : m_kRenderer(kRenderer), m_eFormat(eFormat) {
  std::lock_guard<std::recursive_mutex> kLock(g_kListLock);
  // New records go in front, so the walks over the list take the newest first.
  List().insert(List().begin(), this);
}

NiDX9AdditionalDepthStencilBufferData::~NiDX9AdditionalDepthStencilBufferData() {
  std::lock_guard<std::recursive_mutex> kLock(g_kListLock);
  List().erase(std::remove(List().begin(), List().end(), this), List().end());
}

NiDX9AdditionalDepthStencilBufferData* NiDX9AdditionalDepthStencilBufferData::Create(
    NiDX9Renderer& kRenderer, NiDepthStencilBuffer& kBuffer, const NiPixelFormatDesc& kFormat) {
  const D3DFORMAT eFormat = NiDX92DBufferData::GetD3DFormat(kFormat);
  if (eFormat == D3DFMT_UNKNOWN) return nullptr;
  NiPointer<NiDX9AdditionalDepthStencilBufferData> spData = new NiDX9AdditionalDepthStencilBufferData(kRenderer, eFormat);
  // Build reads the size from this buffer, so it must be set first.
  spData->m_pkBuffer = &kBuffer;
  // On failure the smart pointer drops the record, whose destructor unlists it, and the buffer has
  // not yet been given the record.
  if (!spData->Build(kRenderer.GetD3DDevice(), "Create")) return nullptr;
  kBuffer.SetRendererData(spData);
  return spData;
}

bool NiDX9AdditionalDepthStencilBufferData::Build(IDirect3DDevice9* pkDevice, const char* pcWho) {
  // The first failure is carried in hr through the steps: later ones are skipped, and the warning
  // names the error that stopped the build.
  HRESULT hr = pkDevice ? D3D_OK : D3DERR_INVALIDCALL;
  if (SUCCEEDED(hr)) hr = m_kRenderer.CheckDepthFormat(m_eFormat);
  IDirect3DSurface9* pkSurface = nullptr;
  if (SUCCEEDED(hr))
    hr = pkDevice->CreateDepthStencilSurface(m_pkBuffer->GetWidth(), m_pkBuffer->GetHeight(), m_eFormat,
                                             D3DMULTISAMPLE_NONE, 0, 1, &pkSurface, nullptr);
  if (FAILED(hr)) {
    NiRenderer::ReportWarning("NiDX9AdditionalDepthStencilBufferData::%s> FAILED %s", pcWho,
                              NiD3DUtility::GetD3DErrorName(hr));
    return false;
  }
  D3DSURFACE_DESC kDesc;
  return AdoptSurface(pkSurface, kDesc);
}

bool NiDX9AdditionalDepthStencilBufferData::Recreate(IDirect3DDevice9* pkDevice) {
  // AdoptSurface overwrites the surface pointer, so one still held has to be released before
  // building.
  if (m_pkSurface) Shutdown();
  return Build(pkDevice, "Recreate");
}

void NiDX9AdditionalDepthStencilBufferData::RecreateAllAdditional(IDirect3DDevice9* pkDevice) {
  std::lock_guard<std::recursive_mutex> kLock(g_kListLock);
  // The result is not examined: a record that fails stays listed without a surface, and the walk
  // goes on to the others.
  for (NiDX9AdditionalDepthStencilBufferData* pkData : List()) pkData->Recreate(pkDevice);
}

void NiDX9AdditionalDepthStencilBufferData::ShutdownAllAdditional() {
  std::lock_guard<std::recursive_mutex> kLock(g_kListLock);
  for (NiDX9AdditionalDepthStencilBufferData* pkData : List()) pkData->Shutdown();
}

uint32_t NiDX9AdditionalDepthStencilBufferData::GetListedCount() {
  std::lock_guard<std::recursive_mutex> kLock(g_kListLock);
  return static_cast<uint32_t>(List().size());
}
