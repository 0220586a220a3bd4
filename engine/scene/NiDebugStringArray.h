#pragma once
// The lines of an object's debug dump. The array takes over each added line
// (a text from the engine heap) and frees them all when it goes away.
#include <cstdint>

#include "engine/system/NiTArray.h"

class NiDebugStringArray {
 public:
  NiDebugStringArray() : m_kLines(0, 16) {}
  ~NiDebugStringArray();
  NiDebugStringArray(const NiDebugStringArray&) = delete;
  NiDebugStringArray& operator=(const NiDebugStringArray&) = delete;

  void Add(char* pcLine);
  uint32_t GetSize() const { return m_kLines.GetSize(); }
  const char* GetAt(uint32_t uiIndex) const { return m_kLines.GetAt(uiIndex); }

 private:
  NiTPrimitiveArray<char*> m_kLines;
};
