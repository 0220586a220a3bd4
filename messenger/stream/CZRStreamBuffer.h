#pragma once
// The sealed block exchanged with the messenger library: head marker, data
// length N, N bytes of object frames, trailer marker. Positions are offsets
// from the start of the block, so the data runs from 8 to 8 + N.
#include <cstddef>
#include <cstdint>

class CZRStreamBuffer {
 public:
  static constexpr uint32_t kHeadMarker = 0x001FCA34;
  static constexpr uint32_t kTrailerMarker = 0x008A119E;
  static constexpr uint32_t kHeadSize = 8;
  static constexpr uint32_t kOverhead = 12;
  // The length word and the capacity are 32-bit: no block is larger.
  static constexpr uint64_t kMaxBlockSize = UINT32_MAX;

  CZRStreamBuffer();
  ~CZRStreamBuffer();
  CZRStreamBuffer(const CZRStreamBuffer&) = delete;
  CZRStreamBuffer& operator=(const CZRStreamBuffer&) = delete;

  // True when n more bytes can be written at the position. Once a
  // reservation has failed every later one fails too, until Reset, so a
  // block never silently loses values from its middle.
  bool Reserve(uint64_t n);
  void Reset();
  // Writes both markers and the length; the block is then ready to send.
  uint8_t* Seal();
  // Takes a sealed block that lies in an area of areaSize bytes. False (and
  // empty) when a marker is missing or the length word runs past the area.
  // A borrowed block stays the caller's; otherwise the data is copied.
  bool Attach(const uint8_t* block, bool borrow, uint64_t areaSize);
  void Rewind() { m_position = kHeadSize; }
  // Zeroes an owned block, so nothing sent stays in freed memory.
  void Wipe();

  bool IsValid() const { return m_valid; }
  bool HasFailed() const { return m_failed; }
  uint32_t GetTotalSize() const { return m_dataLength + kOverhead; }
  uint32_t GetDataLength() const { return m_dataLength; }
  uint32_t GetDataEnd() const { return kHeadSize + m_dataLength; }
  uint32_t GetPosition() const { return m_position; }
  void SetPosition(uint32_t position) { m_position = position; }
  uint32_t GetCapacity() const { return m_capacity; }
  const uint8_t* GetBlock() const { return m_block; }

  // Writes n bytes at the position after a successful Reserve.
  void Append(const void* bytes, size_t n);
  // Overwrites a u32 already written (a frame's length word).
  void PatchU32(uint32_t offset, uint32_t value);

 private:
  bool Allocate(uint64_t capacity);

  uint8_t* m_block = nullptr;
  bool m_borrowed = false;
  uint32_t m_dataLength = 0;
  uint32_t m_capacity = 0;
  uint32_t m_position = 0;
  bool m_valid = false;
  bool m_failed = false;
};
