#include "engine/scene/NiRenderTargetGroup.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiRenderTargetGroup, NiObject);

NiRenderTargetGroup* NiRenderTargetGroup::Create(uint32_t uiBufferCount, NiRenderer* pkRenderer) {
  if (!pkRenderer || uiBufferCount > MAX_BUFFERS || uiBufferCount > pkRenderer->GetMaxBuffersPerRenderTargetGroup()) {
    return nullptr;
  }
  auto* pkGroup = new NiRenderTargetGroup;
  pkGroup->m_uiBufferCount = uiBufferCount;
  return pkGroup;
}

bool NiRenderTargetGroup::AttachBuffer(Ni2DBuffer* pkBuffer, uint32_t uiIndex) {
  if (uiIndex >= m_uiBufferCount) return false;
  m_aspBuffers[uiIndex] = pkBuffer;
  return true;
}

Ni2DBuffer* NiRenderTargetGroup::GetBuffer(uint32_t uiIndex) const {
  return uiIndex < m_uiBufferCount ? static_cast<Ni2DBuffer*>(m_aspBuffers[uiIndex]) : nullptr;
}

uint32_t NiRenderTargetGroup::GetWidth(uint32_t uiIndex) const {
  Ni2DBuffer* pkBuffer = GetBuffer(uiIndex);
  return pkBuffer ? pkBuffer->GetWidth() : 0;
}

uint32_t NiRenderTargetGroup::GetHeight(uint32_t uiIndex) const {
  Ni2DBuffer* pkBuffer = GetBuffer(uiIndex);
  return pkBuffer ? pkBuffer->GetHeight() : 0;
}

void NiRenderTargetGroup::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
