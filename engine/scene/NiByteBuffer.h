#pragma once
// A block of bytes that only grows: set to a size, and filled from a source
// when one is given.
#include <cstdint>
#include <memory>

class NiByteBuffer {
 public:
  // A size above the capacity replaces the block with one of exactly that
  // size; without a block one of the capacity is made. With a source, size
  // bytes are copied in. Answers the block.
  uint8_t* Set(uint32_t uiSize, const void* pvSource);
  uint8_t* GetBuffer() const { return m_pucBuffer.get(); }
  uint32_t GetCapacity() const { return m_uiCapacity; }

 private:
  std::unique_ptr<uint8_t[]> m_pucBuffer;
  uint32_t m_uiCapacity = 0;
};
