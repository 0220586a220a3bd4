/*
 * Keeps one bank's bytes in a block from the engine allocator; the members change only once the
 * whole file has arrived.
 */
#include "client/world/effects/QdFxBankFile.h"

#include <memory>

#include "engine/system/NiFile.h"
#include "engine/system/NiMemory.h"

QdFxBankFile::~QdFxBankFile() { Free(); }

void QdFxBankFile::Free() {
  NiMemFree(m_pcData);
  m_pcData = nullptr;
  m_uiSize = 0;
}

bool QdFxBankFile::Load(const std::string& kPath) {
  Free();
  std::unique_ptr<NiFile> spFile(NiFile::GetFile(kPath.c_str(), NiFile::READ_ONLY, 32768));
  if (!spFile || !spFile->IsGood()) return false;
  const uint32_t uiSize = spFile->GetFileSize();
  // An empty file counts as loaded but leaves the data null, so callers test GetData as well.
  if (uiSize == 0) return true;
  auto* pcData = static_cast<char*>(NiMemAlloc(uiSize));
  if (!pcData) return false;
  if (spFile->ReadArray(pcData, uiSize) != uiSize) {
    NiMemFree(pcData);
    return false;
  }
  m_pcData = pcData;
  m_uiSize = uiSize;
  return true;
}
