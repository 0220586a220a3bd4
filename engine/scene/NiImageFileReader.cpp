/*
 * Wraps the virtual read steps of a concrete reader in the lock and offers helpers for them. The
 * public calls take the lock, then hand over to DoReadFile or DoReadHeader, which can use
 * PrepareImage for a target and Discard to back out.
 */
#include "engine/scene/NiImageFileReader.h"

#include "engine/system/NiStricmp.h"
#include "platform/win32/CriticalSectionLock.h"

NiPixelData* NiImageFileReader::ReadFile(ImageFileStream& kStream, NiPixelData* pkReuse) {
  win32::CriticalSectionLock kLock(m_kLock);
  // Changed only while the lock is held, so a plain integer is enough.
  ++m_uiReadsInProgress;
  NiPixelData* pkResult = DoReadFile(kStream, pkReuse);
  --m_uiReadsInProgress;
  return pkResult;
}

bool NiImageFileReader::ReadHeader(ImageFileStream& kStream, uint32_t& uiWidth, uint32_t& uiHeight,
                                   NiPixelFormatDesc& kFormat, bool& bMipmaps, uint32_t& uiFaces) {
  win32::CriticalSectionLock kLock(m_kLock);
  ++m_uiReadsInProgress;
  Header kHeader;
  bool bRead = DoReadHeader(kStream, kHeader);
  --m_uiReadsInProgress;
  // On failure the caller's output variables keep their old values.
  if (!bRead) return false;
  uiWidth = kHeader.m_uiWidth;
  uiHeight = kHeader.m_uiHeight;
  kFormat = kHeader.m_kFormat;
  bMipmaps = kHeader.m_bMipmaps;
  uiFaces = kHeader.m_uiFaces;
  return true;
}

// Without bMatchCounts, reused data may have other level or face counts than the header.
NiPixelData* NiImageFileReader::PrepareImage(const Header& kHeader, NiPixelData* pkReuse, bool bMatchCounts) {
  if (pkReuse && pkReuse->GetWidth() == kHeader.m_uiWidth && pkReuse->GetHeight() == kHeader.m_uiHeight &&
      pkReuse->GetPixelFormat() == kHeader.m_kFormat &&
      (!bMatchCounts ||
       (pkReuse->GetNumMipmapLevels() == kHeader.m_uiLevels && pkReuse->GetNumFaces() == kHeader.m_uiFaces))) {
    return pkReuse;
  }
  auto* pkImage = new NiPixelData(kHeader.m_uiWidth, kHeader.m_uiHeight, kHeader.m_kFormat, kHeader.m_uiLevels,
                                  kHeader.m_uiFaces);
  // An image without a pixel buffer counts as a failed allocation.
  if (pkImage->GetPixels() == nullptr) {
    delete pkImage;
    return nullptr;
  }
  return pkImage;
}

NiPixelData* NiImageFileReader::Discard(NiPixelData* pkImage, NiPixelData* pkReuse) {
  // With nothing to reuse, pkReuse is null and any image made is deleted.
  if (pkImage != pkReuse) delete pkImage;
  return nullptr;
}

bool NiImageFileReader::IsOneOf(const char* pcExtension, std::initializer_list<const char*> kExtensions) {
  if (pcExtension == nullptr) return false;
  for (const char* pcKnown : kExtensions) {
    if (NiStricmp(pcExtension, pcKnown) == 0) return true;
  }
  return false;
}
