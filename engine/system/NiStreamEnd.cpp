/*
 * Finds a stream's end by testing its dynamic type, then derives the bytes left from it.
 */
#include "engine/system/NiStreamEnd.h"

#include "engine/system/NiFile.h"
#include "engine/system/NiMemoryStream.h"

uint32_t NiStreamInputEnd(NiBinaryStream& kStream) {
  if (auto* pkMemory = dynamic_cast<NiMemoryStream*>(&kStream)) return pkMemory->GetSize();
  if (auto* pkFile = dynamic_cast<NiFile*>(&kStream)) return pkFile->GetFileSize();
  return UINT32_MAX;
}

uint32_t NiStreamBytesLeft(NiBinaryStream& kStream) {
  const uint32_t uiEnd = NiStreamInputEnd(kStream);
  if (uiEnd == UINT32_MAX) return UINT32_MAX;
  const uint32_t uiPosition = kStream.GetPosition();
  // End 100 at position 120 gives 0; plain subtraction would wrap round.
  return uiPosition < uiEnd ? uiEnd - uiPosition : 0;
}
