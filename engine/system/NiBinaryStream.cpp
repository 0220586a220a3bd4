/*
 * Moves bytes through the installed read and write functions and keeps the position in step with
 * what they really moved. Single elements, arrays, lines and strings all end up in ReadPattern or
 * WritePattern, which call those functions. For swapped streams, a read is reversed in place
 * afterwards, while a write goes through a reversed copy. A derived class must install both
 * functions before the first transfer.
 */
#include "engine/system/NiBinaryStream.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiMemory.h"

void NiBinaryStream::DoByteSwap(void* buffer, unsigned int bytes, const unsigned int* sizes,
                                unsigned int sizeCount) {
  if (sizes == nullptr || sizeCount == 0 || (sizeCount == 1 && sizes[0] == 1)) return;
  uint8_t* bytesAt = static_cast<uint8_t*>(buffer);
  // Sizes {4, 2} over 13 bytes swap at offsets 0, 4, 6 and 10; at 12 the next element needs 4
  // bytes and one is left, so the loop stops. A size of 0 also stops it, as the offset would no
  // longer advance.
  for (unsigned int offset = 0, index = 0;; index = (index + 1) % sizeCount) {
    unsigned int size = sizes[index];
    if (size == 0 || size > bytes - offset) return;
    if (size == 2 || size == 4 || size == 8) std::reverse(bytesAt + offset, bytesAt + offset + size);
    offset += size;
  }
}

unsigned int NiBinaryStream::WriteSwappedCopy(WriteFunction plain, NiBinaryStream* stream, const void* buffer,
                                              unsigned int bytes, const unsigned int* sizes,
                                              unsigned int sizeCount) {
  if (bytes == 0) return 0;
  void* copy = NiMemAlloc(bytes);
  if (copy == nullptr) return 0;
  // The caller's buffer is const and must keep its byte order, so the swap works on a copy.
  std::memcpy(copy, buffer, bytes);
  DoByteSwap(copy, bytes, sizes, sizeCount);
  unsigned int written = plain(stream, copy, bytes, sizes, sizeCount);
  NiMemFree(copy);
  return written;
}

unsigned int NiBinaryStream::Transfer(void* buffer, unsigned int bytes, unsigned int size) {
  return ReadPattern(buffer, bytes, &size, 1);
}

unsigned int NiBinaryStream::Transfer(const void* buffer, unsigned int bytes, unsigned int size) {
  return WritePattern(buffer, bytes, &size, 1);
}

unsigned int NiBinaryStream::ReadPattern(void* buffer, unsigned int bytes, const unsigned int* sizes,
                                         unsigned int sizeCount) {
  // Nothing to move: a reader may pass a null buffer for an empty array.
  if (bytes == 0) return 0;
  unsigned int moved = m_pfnRead(this, buffer, bytes, sizes, sizeCount);
  // Adds what was moved, not what was asked for, so a short transfer leaves the position right.
  m_uiAbsoluteCurrentPos += moved;
  return moved;
}

unsigned int NiBinaryStream::WritePattern(const void* buffer, unsigned int bytes, const unsigned int* sizes,
                                          unsigned int sizeCount) {
  if (bytes == 0) return 0;
  unsigned int moved = m_pfnWrite(this, buffer, bytes, sizes, sizeCount);
  m_uiAbsoluteCurrentPos += moved;
  return moved;
}

unsigned int NiBinaryStream::GetLine(char* buffer, unsigned int maximum) {
  if (maximum < 2) {
    if (maximum == 1) buffer[0] = 0;
    return 0;
  }
  unsigned int consumed = 0, stored = 0;
  char c;
  // Room is tested before reading, so a full buffer takes no extra byte and the rest of a long
  // line is left for the next call. "ab\r\n" stores "ab" and returns 4; an empty line returns 1,
  // which tells it from the end of data.
  while (stored < maximum - 1 && Transfer(&c, 1, 1) == 1) {
    ++consumed;
    if (c == '\n') break;
    if (c != '\r') buffer[stored++] = c;
  }
  buffer[stored] = 0;
  return consumed;
}

unsigned int NiBinaryStream::PutString(const char* text) {
  unsigned int written = 0;
  for (; text[written] != 0; ++written) {
    // The const pointer selects the writing overload of Transfer; GetLine's plain pointer selects
    // the reading one.
    if (Transfer(text + written, 1, 1) != 1) break;
  }
  return written;
}
