#include "engine/scene/NiNifFileReader.h"

NiPixelData* NiNifFileReader::DoReadFile(ImageFileStream& kStream, NiPixelData*) {
  m_kStream.RemoveAllObjects();
  if (!m_kStream.Load(&kStream.GetStream()) || m_kStream.GetObjectCount() != 1) return nullptr;
  return NiDynamicCast<NiPixelData>(m_kStream.GetObjectAt(0));
}

bool NiNifFileReader::DoReadHeader(ImageFileStream& kStream, Header& kHeader) {
  NiPixelData* pkData = DoReadFile(kStream, nullptr);
  if (pkData == nullptr) return false;
  kHeader.m_uiWidth = pkData->GetWidth();
  kHeader.m_uiHeight = pkData->GetHeight();
  kHeader.m_kFormat = pkData->GetPixelFormat();
  kHeader.m_bMipmaps = pkData->GetNumMipmapLevels() > 1;
  kHeader.m_uiFaces = pkData->GetNumFaces();
  return true;
}
