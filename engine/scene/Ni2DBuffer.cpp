#include "engine/scene/Ni2DBuffer.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(Ni2DBuffer, NiObject);

Ni2DBuffer* Ni2DBuffer::Create(uint32_t uiWidth, uint32_t uiHeight) {
  auto* pkBuffer = new Ni2DBuffer;
  pkBuffer->SetSize(uiWidth, uiHeight);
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
