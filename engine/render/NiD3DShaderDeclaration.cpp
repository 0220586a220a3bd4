/*
 * Holds what Direct3D vertex declarations share: a counted reference on the device, the byte sizes
 * of the element types and an empty grid of streams for derived classes to fill.
 */
#include "engine/render/NiD3DShaderDeclaration.h"

#include "engine/render/NiDX9Renderer.h"
#include "platform/d3d9/IDirect3DDevice9.h"

NiD3DShaderDeclaration::~NiD3DShaderDeclaration() {
  if (m_pkDevice) m_pkDevice->Release();
}

uint32_t NiD3DShaderDeclaration::TypeSize(uint32_t uiType) {
  // Indexed by the type value: type 2 gives 12 bytes and type 16, the last, gives 8.
  static constexpr uint32_t kSizes[] = {4, 8, 12, 16, 4, 4, 4, 8, 4, 4, 8, 4, 8, 4, 4, 4, 8};
  return uiType < TYPE_UNUSED ? kSizes[uiType] : 0;
}

bool NiD3DShaderDeclaration::Initialize(NiDX9Renderer* pkRenderer, uint32_t uiMaxEntries, uint32_t uiStreamCount) {
  m_pkRenderer = pkRenderer;
  m_pkDevice = pkRenderer->GetD3DDevice();
  if (m_pkDevice) m_pkDevice->AddRef();
  m_uiMaxEntries = uiMaxEntries;
  m_kStreams.assign(uiStreamCount, Stream());
  for (Stream& kStream : m_kStreams) kStream.kEntries.assign(uiMaxEntries, Entry());
  return true;
}
