/*
 * Builds depth-stencil surfaces from a format, from device data or to match a colour buffer. The
 * size is set before the renderer is called, because the renderer gets the buffer itself and can
 * read it there. CreateCompatible only works out the arguments and ends in the first Create, so
 * that method's checks cover it too.
 */
#include "engine/scene/NiDepthStencilBuffer.h"

#include "engine/scene/NiRenderer.h"

NiImplementTypeRecord(NiDepthStencilBuffer, Ni2DBuffer);

NiDepthStencilBuffer* NiDepthStencilBuffer::Create(uint32_t uiWidth, uint32_t uiHeight, NiRenderer* pkRenderer,
                                                   const NiPixelFormatDesc& kFormat, uint32_t uiMSAAPref) {
  if (!pkRenderer || kFormat.GetKind() != NiPixelFormatDesc::PF_DEPTH_STENCIL) return nullptr;
  auto* pkBuffer = new NiDepthStencilBuffer;
  pkBuffer->SetSize(uiWidth, uiHeight);
  // On failure the buffer has no other holder yet, so it is deleted here.
  if (!pkRenderer->CreateDepthStencilRendererData(pkBuffer, kFormat, uiMSAAPref)) {
    delete pkBuffer;
    return nullptr;
  }
  return pkBuffer;
}

NiDepthStencilBuffer* NiDepthStencilBuffer::Create(uint32_t uiWidth, uint32_t uiHeight, RendererData* pkData) {
  auto* pkBuffer = new NiDepthStencilBuffer;
  pkBuffer->SetSize(uiWidth, uiHeight);
  pkBuffer->SetRendererData(pkData);
  return pkBuffer;
}

NiDepthStencilBuffer* NiDepthStencilBuffer::CreateCompatible(Ni2DBuffer* pkColorBuffer, NiRenderer* pkRenderer) {
  if (!pkColorBuffer || !pkRenderer || !pkColorBuffer->GetRendererData()) return nullptr;
  const Ni2DBuffer::RendererData* pkColorData = pkColorBuffer->GetRendererData();
  const NiPixelFormatDesc* pkFormat = pkRenderer->FindClosestDepthStencilFormat(pkColorData->GetPixelFormat());
  if (!pkFormat) return nullptr;
  return Create(pkColorBuffer->GetWidth(), pkColorBuffer->GetHeight(), pkRenderer, *pkFormat,
                pkColorData->GetMSAAPref());
}
