#include "engine/scene/NiDebugStringArray.h"

#include "engine/system/NiMemory.h"

NiDebugStringArray::~NiDebugStringArray() {
  for (uint32_t i = 0; i < m_kLines.GetSize(); ++i) NiMemFree(m_kLines.GetAt(i));
}

void NiDebugStringArray::Add(char* pcLine) {
  // A full array (65535 lines) drops further lines rather than leak them.
  if (m_kLines.SetAtGrow(m_kLines.GetSize(), pcLine) < 0) NiMemFree(pcLine);
}
