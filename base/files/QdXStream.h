#pragma once
// A byte stream with separate write and read positions. Positions never pass
// the stream's size.
#include <cstdint>

namespace Kt {

class QdXStream {
 public:
  QdXStream() = default;
  virtual ~QdXStream() = default;
  QdXStream(const QdXStream&) = delete;
  QdXStream& operator=(const QdXStream&) = delete;

  virtual void Close() = 0;
  // Writes length bytes at the write position and advances it.
  virtual bool Write(const void* source, uint32_t length) = 0;
  // Reads length bytes at the read position and advances it.
  virtual bool Read(void* target, uint32_t length) = 0;
  virtual uint32_t Size() = 0;

  virtual uint32_t WriteSpace() { return Size() - m_writePos; }
  virtual uint32_t ReadSpace() { return Size() - m_readPos; }
  virtual uint32_t WritePos() { return m_writePos; }
  virtual uint32_t ReadPos() { return m_readPos; }
  // False, position kept, when the position lies above the size.
  virtual bool SetWritePos(uint32_t position);
  virtual bool SetReadPos(uint32_t position);

 protected:
  uint32_t m_writePos = 0;
  uint32_t m_readPos = 0;
};

}  // namespace Kt
