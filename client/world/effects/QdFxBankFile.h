#pragma once
// The bytes of an effects-runtime bank file in engine memory.
#include <cstdint>
#include <string>

#include "engine/scene/NiRefObject.h"

class QdFxBankFile : public NiRefObject {
 public:
  QdFxBankFile() = default;
  ~QdFxBankFile() override;

  // Reads the whole file through the engine's file access; false (holding
  // nothing) when it cannot be opened, no memory is left or not every byte
  // was read.
  bool Load(const std::string& kPath);
  uint32_t GetSize() const { return m_uiSize; }
  const char* GetData() const { return m_pcData; }

 private:
  void Free();

  uint32_t m_uiSize = 0;
  char* m_pcData = nullptr;
};
