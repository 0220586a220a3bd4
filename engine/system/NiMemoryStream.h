#pragma once
// A byte stream over a caller's buffer (reading) or over an engine buffer
// that grows as it is written and that the caller can take over.
#include "engine/system/NiBinaryStream.h"

class NiMemoryStream : public NiBinaryStream {
 public:
  // The new allocated size for a write of `count` bytes with `room` bytes
  // left after the position.
  using GrowFunction = unsigned int (*)(unsigned int allocated, unsigned int count, unsigned int room);
  static constexpr unsigned int MAX_GROWTH_STEP = 32 * 1024 * 1024;

  // Reads the caller's bytes; writes are refused.
  NiMemoryStream(const void* buffer, unsigned int size);
  // Writes into a 1024-byte buffer that grows.
  NiMemoryStream();
  ~NiMemoryStream() override;

  bool IsGood() override { return m_pBuffer != nullptr; }
  void Seek(int offset) override;
  void SetEndianSwap(bool swap) override;

  // The bytes written so far.
  unsigned int GetSize() const { return m_uiEnd; }
  // Reads the next bytes where they lie: their address, the position moved
  // past them. Null, nothing read, when fewer are left or the stream swaps
  // byte order.
  const char* ReadInPlace(unsigned int bytes) {
    if (m_pfnRead != &NiMemoryStream::MemoryRead || m_pBuffer == nullptr || m_uiPos > m_uiEnd ||
        m_uiEnd - m_uiPos < bytes) {
      return nullptr;
    }
    const char* pcBytes = m_pBuffer + m_uiPos;
    m_uiPos += bytes;
    m_uiAbsoluteCurrentPos += bytes;
    return pcBytes;
  }
  const void* GetBuffer() const { return m_pBuffer; }
  // Hands the buffer to the caller (free it with NiMemFree); the stream then
  // refuses further writes.
  void* TakeBuffer();

  // Installing null puts the default back.
  static void SetGrowFunction(GrowFunction func);
  static unsigned int DefaultGrow(unsigned int allocated, unsigned int count, unsigned int room);

 private:
  static unsigned int MemoryRead(NiBinaryStream* stream, void* buffer, unsigned int bytes,
                                 const unsigned int* sizes, unsigned int sizeCount);
  static unsigned int MemoryWrite(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                                  const unsigned int* sizes, unsigned int sizeCount);
  unsigned int Read(void* buffer, unsigned int bytes);
  unsigned int Write(const void* buffer, unsigned int bytes);
  bool Grow(unsigned int bytes);

  char* m_pBuffer = nullptr;
  unsigned int m_uiPos = 0;
  unsigned int m_uiEnd = 0;
  unsigned int m_uiAllocSize = 0;
  bool m_bExternal = false;
  bool m_bTaken = false;
};
