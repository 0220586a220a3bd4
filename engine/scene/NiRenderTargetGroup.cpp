/*
 * Gathers the colour buffers and the depth-stencil buffer of a draw pass and answers questions
 * about their size, format and multisampling. The Create functions build on each other: the one
 * with the depth options settles on a depth buffer, the next checks the pair and attaches it, and
 * the first makes the empty group. Both attach methods drop the renderer's data, so whatever the
 * renderer keeps for the group has to be set again afterwards.
 */
#include "engine/scene/NiRenderTargetGroup.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiDepthStencilBuffer.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiDebugOutput.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiRenderTargetGroup, NiObject);

namespace {

// The size getters pass on what GetBuffer returns, so an empty slot and an index out of range both
// end up as 0.
uint32_t SizeOf(const Ni2DBuffer* pkBuffer, bool bWidth) {
  if (!pkBuffer) return 0;
  return bWidth ? pkBuffer->GetWidth() : pkBuffer->GetHeight();
}

// The format belongs to the buffer's renderer data; a buffer that has none yet gives null, just
// like a missing buffer.
const NiPixelFormatDesc* FormatOf(const Ni2DBuffer* pkBuffer) {
  return pkBuffer && pkBuffer->GetRendererData() ? pkBuffer->GetRendererData()->GetPixelFormat() : nullptr;
}

}  // namespace

NiRenderTargetGroup* NiRenderTargetGroup::Create(uint32_t uiBufferCount, NiRenderer* pkRenderer) {
  // The renderer is tested first because the last condition calls it. A count of 0 is accepted and
  // gives a group without colour slots.
  if (!pkRenderer || uiBufferCount > MAX_BUFFERS || uiBufferCount > pkRenderer->GetMaxBuffersPerRenderTargetGroup()) {
    return nullptr;
  }
  auto* pkGroup = new NiRenderTargetGroup;
  pkGroup->m_uiBufferCount = uiBufferCount;
  return pkGroup;
}

NiRenderTargetGroup* NiRenderTargetGroup::Create(Ni2DBuffer* pkBuffer, NiRenderer* pkRenderer,
                                                 NiDepthStencilBuffer* pkDepthBuffer) {
  // The test for a limit of 0 matters further down: with a renderer and room for one buffer,
  // Create(1, ...) returns a group, which is then used without a null check.
  if (!pkRenderer || !pkBuffer || pkRenderer->GetMaxBuffersPerRenderTargetGroup() == 0) return nullptr;
  if (pkDepthBuffer && !pkRenderer->IsDepthBufferCompatible(pkBuffer, pkDepthBuffer)) {
    NiDebugOutput("NiRenderTargetGroup::Create failed due to incompatibility between color buffer and depth buffer.\n");
    return nullptr;
  }
  NiRenderTargetGroup* pkGroup = Create(1, pkRenderer);
  pkGroup->AttachBuffer(pkBuffer, 0);
  if (pkDepthBuffer) pkGroup->AttachDepthStencilBuffer(pkDepthBuffer);
  return pkGroup;
}

NiRenderTargetGroup* NiRenderTargetGroup::Create(Ni2DBuffer* pkBuffer, NiRenderer* pkRenderer, bool bUseDefaultDepth,
                                                 bool bCreateDepth) {
  if (!pkRenderer || !pkBuffer) return nullptr;
  // Holds a reference while the group is being made. A newly created depth buffer that no group
  // takes is released when this pointer goes out of scope.
  NiPointer<NiDepthStencilBuffer> spDepthBuffer;
  if (bUseDefaultDepth) {
    NiDepthStencilBuffer* pkDefault = pkRenderer->GetDefaultDepthStencilBuffer();
    // An incompatible default is passed over quietly here, whereas the Create above refuses an
    // incompatible pair. With both options set, a new buffer is then made; with only the default
    // asked for, the group gets no depth buffer.
    if (pkDefault && pkRenderer->IsDepthBufferCompatible(pkBuffer, pkDefault)) spDepthBuffer = pkDefault;
  }
  if (!spDepthBuffer && bCreateDepth) spDepthBuffer = NiDepthStencilBuffer::CreateCompatible(pkBuffer, pkRenderer);
  return Create(pkBuffer, pkRenderer, spDepthBuffer);
}

bool NiRenderTargetGroup::IsValid(NiRenderTargetGroup* pkGroup) {
  NiRenderer* pkRenderer = NiRenderer::GetRenderer();
  return pkRenderer && pkRenderer->CheckRenderTargetGroup(pkGroup);
}

NiRenderTargetGroup::~NiRenderTargetGroup() {
  // The renderer's data go first, while the group still holds its buffers.
  delete m_pkRendererData;
  m_spDepthBuffer = nullptr;
  for (uint32_t i = MAX_BUFFERS; i-- > 0;) m_aspBuffers[i] = nullptr;
}

uint32_t NiRenderTargetGroup::GetWidth(uint32_t uiIndex) const { return SizeOf(GetBuffer(uiIndex), true); }

uint32_t NiRenderTargetGroup::GetHeight(uint32_t uiIndex) const { return SizeOf(GetBuffer(uiIndex), false); }

uint32_t NiRenderTargetGroup::GetDepthStencilWidth() const { return SizeOf(m_spDepthBuffer, true); }

uint32_t NiRenderTargetGroup::GetDepthStencilHeight() const { return SizeOf(m_spDepthBuffer, false); }

const NiPixelFormatDesc* NiRenderTargetGroup::GetPixelFormat(uint32_t uiIndex) const {
  return FormatOf(GetBuffer(uiIndex));
}

const NiPixelFormatDesc* NiRenderTargetGroup::GetDepthStencilPixelFormat() const { return FormatOf(m_spDepthBuffer); }

bool NiRenderTargetGroup::AttachBuffer(Ni2DBuffer* pkBuffer, uint32_t uiIndex) {
  SetRendererData(nullptr);
  if (uiIndex >= m_uiBufferCount) return false;
  m_aspBuffers[uiIndex] = pkBuffer;
  return true;
}

bool NiRenderTargetGroup::AttachDepthStencilBuffer(Ni2DBuffer* pkDepthBuffer) {
  SetRendererData(nullptr);
  // Compatibility with the colour buffer is tested in Create, not here; null removes the depth
  // buffer.
  m_spDepthBuffer = pkDepthBuffer;
  return true;
}

Ni2DBuffer* NiRenderTargetGroup::GetBuffer(uint32_t uiIndex) const {
  // The limit is the group's own count, not MAX_BUFFERS: in a group made for 2 buffers, index 2
  // gives null although the array has that slot.
  return uiIndex < m_uiBufferCount ? static_cast<Ni2DBuffer*>(m_aspBuffers[uiIndex]) : nullptr;
}

void NiRenderTargetGroup::SetRendererData(RendererData* pkData) {
  // Setting the same data again must do nothing, or the delete below would leave the group
  // pointing at freed memory.
  if (pkData == m_pkRendererData) return;
  delete m_pkRendererData;
  m_pkRendererData = pkData;
}

Ni2DBuffer::RendererData* NiRenderTargetGroup::GetBufferRendererData(uint32_t uiIndex) const {
  Ni2DBuffer* pkBuffer = GetBuffer(uiIndex);
  return pkBuffer ? pkBuffer->GetRendererData() : nullptr;
}

Ni2DBuffer::RendererData* NiRenderTargetGroup::GetDepthStencilRendererData() const {
  return m_spDepthBuffer ? m_spDepthBuffer->GetRendererData() : nullptr;
}

bool NiRenderTargetGroup::CheckMultisampleConsistency() const {
  if (m_uiBufferCount == 0 || !m_aspBuffers[0]) return false;
  const Ni2DBuffer::RendererData* pkFirst = GetBufferRendererData(0);
  // A buffer without renderer data counts as preference 0, so it matches others without data or
  // with preference 0.
  const uint32_t uiPref = pkFirst ? pkFirst->GetMSAAPref() : 0;
  for (uint32_t i = 1; i < m_uiBufferCount; ++i) {
    const Ni2DBuffer::RendererData* pkData = GetBufferRendererData(i);
    // The empty slot needs its own test: its preference would come out as 0 and pass as a match
    // whenever buffer 0 also has 0.
    if (!m_aspBuffers[i] || (pkData ? pkData->GetMSAAPref() : 0) != uiPref) {
      NiRenderer::ReportWarning("Render target MSAA preferences do not match");
      return false;
    }
  }
  return true;
}

void NiRenderTargetGroup::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
