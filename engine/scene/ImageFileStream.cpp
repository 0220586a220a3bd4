#include "engine/scene/ImageFileStream.h"

#include <algorithm>

ImageFileStream::ImageFileStream(NiBinaryStream& kStream, uint32_t uiSize)
    : m_kStream(kStream),
      m_uiEnd(static_cast<uint32_t>(std::min<uint64_t>(uint64_t{kStream.GetPosition()} + uiSize, UINT32_MAX))) {}

uint32_t ImageFileStream::GetRemaining() const {
  uint32_t uiPosition = m_kStream.GetPosition();
  return uiPosition < m_uiEnd ? m_uiEnd - uiPosition : 0;
}

// Skipped bytes are read, so that a skip past the end fails like a read on
// every kind of stream.
bool ImageFileStream::Skip(uint32_t uiBytes) {
  uint8_t aucScratch[512];
  while (uiBytes > 0) {
    uint32_t uiChunk = std::min<uint32_t>(uiBytes, sizeof(aucScratch));
    if (!ReadArray(aucScratch, uiChunk)) return false;
    uiBytes -= uiChunk;
  }
  return true;
}
