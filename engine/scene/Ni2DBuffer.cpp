#include "engine/scene/Ni2DBuffer.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(Ni2DBuffer, NiObject);

void Ni2DBuffer::RendererData::SetPixelFormat(const NiPixelFormatDesc* pkFormat) {
  m_spPixelFormat.reset(pkFormat ? new NiPixelFormatDesc(*pkFormat) : nullptr);
}

Ni2DBuffer* Ni2DBuffer::Create(uint32_t uiWidth, uint32_t uiHeight) {
  auto* pkBuffer = new Ni2DBuffer;
  pkBuffer->SetSize(uiWidth, uiHeight);
  return pkBuffer;
}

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

void Ni2DBuffer::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiObject::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
