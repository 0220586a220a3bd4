#pragma once
// The byte stream an image reader works on: an engine stream together with
// the number of bytes the file holds from the current position, so that a
// reader can check every size it reads before it allocates or reads. Reads
// never go past that end; byte swapping by element size is switched on for
// files of the other byte order.
#include <cstdint>

#include "engine/system/NiBinaryStream.h"

class ImageFileStream {
 public:
  ImageFileStream(NiBinaryStream& kStream, uint32_t uiSize);

  NiBinaryStream& GetStream() { return m_kStream; }
  uint32_t GetRemaining() const;
  void SetEndianSwap(bool bSwap) { m_kStream.SetEndianSwap(bSwap); }

  // Whole elements of 1, 2 or 4 bytes; false when the file ends first.
  template <class T>
  bool Read(T& value) {
    return ReadArray(&value, 1);
  }
  template <class T>
  bool ReadArray(T* pValues, uint32_t uiCount) {
    if (static_cast<uint64_t>(uiCount) * sizeof(T) > GetRemaining()) return false;
    return m_kStream.ReadArray(pValues, uiCount) == uiCount * sizeof(T);
  }
  bool Skip(uint32_t uiBytes);

 private:
  NiBinaryStream& m_kStream;
  uint32_t m_uiEnd;
};
