/*
 * Implements a sized 2D buffer whose surface lives in a separate renderer data object. Creation or
 * PrepareRendererData attaches that data, and the copy calls pass through CopyRenderer, which
 * wants data on both sides before the running renderer does the work.
 */
#include "engine/scene/Ni2DBuffer.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(Ni2DBuffer, NiObject);

// Keeps its own copy, so the caller's description may go away afterwards. Null clears the format.
void Ni2DBuffer::RendererData::SetPixelFormat(const NiPixelFormatDesc* pkFormat) {
  m_spPixelFormat.reset(pkFormat ? new NiPixelFormatDesc(*pkFormat) : nullptr);
}

Ni2DBuffer* Ni2DBuffer::Create(uint32_t uiWidth, uint32_t uiHeight) {
  auto* pkBuffer = new Ni2DBuffer;
  pkBuffer->SetSize(uiWidth, uiHeight);
  return pkBuffer;
}

// Data without a pixel format is refused before a buffer is allocated, so a null result leaves
// nothing to free.
Ni2DBuffer* Ni2DBuffer::Create(uint32_t uiWidth, uint32_t uiHeight, RendererData* pkData) {
  if (pkData == nullptr || pkData->GetPixelFormat() == nullptr) return nullptr;
  Ni2DBuffer* pkBuffer = Create(uiWidth, uiHeight);
  pkBuffer->SetRendererData(pkData);
  return pkBuffer;
}

void Ni2DBuffer::SetSize(uint32_t uiWidth, uint32_t uiHeight) {
  m_uiWidth = uiWidth;
  m_uiHeight = uiHeight;
}

// Existing data is kept, whatever format is asked. Otherwise only a depth stencil buffer can have
// data made here; with no renderer running it answers true and the buffer stays without data.
bool Ni2DBuffer::PrepareRendererData(const NiPixelFormatDesc& kFormat, uint32_t uiMSAAPref) {
  if (m_spRendererData) return true;
  auto* pkDepthStencil = NiDynamicCast<NiDepthStencilBuffer>(this);
  if (pkDepthStencil == nullptr) return false;
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  return pkRenderer == nullptr || pkRenderer->CreateDepthStencilRendererData(pkDepthStencil, kFormat, uiMSAAPref);
}

// Null means the copy cannot be done, and Copy and FastCopy turn it into false.
NiRenderer* Ni2DBuffer::CopyRenderer(const Ni2DBuffer* pkDestination) const {
  if (!m_spRendererData || !pkDestination || !pkDestination->m_spRendererData) return nullptr;
  return NiRenderer::GetRenderer();
}

bool Ni2DBuffer::Copy(Ni2DBuffer* pkDestination, const NiRect* pkSourceRect, const NiRect* pkDestinationRect,
                      uint32_t uiFilter) {
  NiRenderer* pkRenderer = CopyRenderer(pkDestination);
  return pkRenderer && pkRenderer->Copy(this, pkDestination, pkSourceRect, pkDestinationRect, uiFilter);
}

bool Ni2DBuffer::FastCopy(Ni2DBuffer* pkDestination, const NiRect* pkSourceRect, uint32_t uiDestinationX,
                          uint32_t uiDestinationY) {
  NiRenderer* pkRenderer = CopyRenderer(pkDestination);
  return pkRenderer && pkRenderer->FastCopy(this, pkDestination, pkSourceRect, uiDestinationX, uiDestinationY);
}

void Ni2DBuffer::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
