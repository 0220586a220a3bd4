#pragma once
// The engine's byte stream. Every transfer goes through a read or a write
// function that may swap the byte order of each element on the way; the
// element sizes are given as a list that repeats over the buffer.
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiBinaryStream : public NiMemObject {
 public:
  using ReadFunction = unsigned int (*)(NiBinaryStream* stream, void* buffer, unsigned int bytes,
                                        const unsigned int* sizes, unsigned int sizeCount);
  using WriteFunction = unsigned int (*)(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                                         const unsigned int* sizes, unsigned int sizeCount);

  virtual ~NiBinaryStream() = default;
  virtual bool IsGood() = 0;
  explicit operator bool() { return IsGood(); }
  // Moves relative to the current position.
  virtual void Seek(int offset) = 0;
  virtual unsigned int GetPosition() const { return m_uiAbsoluteCurrentPos; }
  // Installs the plain or the swapping pair of transfer functions.
  virtual void SetEndianSwap(bool swap) = 0;

  // Whole elements of 1, 2 or 4 bytes; the bytes moved are returned and
  // added to the position.
  template <typename T>
  unsigned int ReadArray(T* values, unsigned int count) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "elements of 1, 2 or 4 bytes");
    if (count > UINT32_MAX / sizeof(T)) return 0;
    return Transfer(values, count * sizeof(T), sizeof(T));
  }
  template <typename T>
  unsigned int WriteArray(const T* values, unsigned int count) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4, "elements of 1, 2 or 4 bytes");
    if (count > UINT32_MAX / sizeof(T)) return 0;
    return Transfer(values, count * sizeof(T), sizeof(T));
  }

  // Bytes whose elements follow a list of sizes that repeats over the
  // buffer.
  unsigned int ReadPattern(void* buffer, unsigned int bytes, const unsigned int* sizes, unsigned int sizeCount);
  unsigned int WritePattern(const void* buffer, unsigned int bytes, const unsigned int* sizes, unsigned int sizeCount);

  // One line up to a line feed (not stored), the end of data or maximum - 1
  // characters; carriage returns are dropped. Returns the bytes consumed.
  unsigned int GetLine(char* buffer, unsigned int maximum);
  // The characters without the terminator; the count written before the
  // first short write.
  unsigned int PutString(const char* text);

  // Swaps each element in place: 2 bytes exchange, 4 and 8 bytes reverse,
  // other sizes are skipped. Stops at the last whole element.
  static void DoByteSwap(void* buffer, unsigned int bytes, const unsigned int* sizes, unsigned int sizeCount);

 protected:
  // The swapping forms of a class's plain transfer functions.
  template <ReadFunction Plain>
  static unsigned int SwappingRead(NiBinaryStream* stream, void* buffer, unsigned int bytes,
                                   const unsigned int* sizes, unsigned int sizeCount);
  template <WriteFunction Plain>
  static unsigned int SwappingWrite(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                                    const unsigned int* sizes, unsigned int sizeCount);
  static unsigned int WriteSwappedCopy(WriteFunction plain, NiBinaryStream* stream, const void* buffer,
                                       unsigned int bytes, const unsigned int* sizes, unsigned int sizeCount);

  unsigned int m_uiAbsoluteCurrentPos = 0;
  ReadFunction m_pfnRead = nullptr;
  WriteFunction m_pfnWrite = nullptr;

 private:
  unsigned int Transfer(void* buffer, unsigned int bytes, unsigned int size);
  unsigned int Transfer(const void* buffer, unsigned int bytes, unsigned int size);
};

template <NiBinaryStream::ReadFunction Plain>
unsigned int NiBinaryStream::SwappingRead(NiBinaryStream* stream, void* buffer, unsigned int bytes,
                                          const unsigned int* sizes, unsigned int sizeCount) {
  if (bytes == 0) return 0;
  unsigned int read = Plain(stream, buffer, bytes, sizes, sizeCount);
  DoByteSwap(buffer, read, sizes, sizeCount);
  return read;
}

template <NiBinaryStream::WriteFunction Plain>
unsigned int NiBinaryStream::SwappingWrite(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                                           const unsigned int* sizes, unsigned int sizeCount) {
  return WriteSwappedCopy(Plain, stream, buffer, bytes, sizes, sizeCount);
}
