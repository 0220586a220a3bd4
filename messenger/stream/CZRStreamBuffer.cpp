#include "messenger/stream/CZRStreamBuffer.h"

#include <cstring>
#include <new>

#include "base/cipher/LittleEndian.h"

namespace {

constexpr uint64_t kPage = 4096;

}  // namespace

CZRStreamBuffer::CZRStreamBuffer() { Reserve(1024); }

CZRStreamBuffer::~CZRStreamBuffer() { Reset(); }

bool CZRStreamBuffer::Allocate(uint64_t capacity) {
  if (capacity > kMaxBlockSize) return false;
  uint8_t* block = new (std::nothrow) uint8_t[capacity];
  if (block == nullptr) return false;
  if (m_block != nullptr) {
    std::memcpy(block, m_block, m_position);
    delete[] m_block;
  }
  m_block = block;
  m_capacity = static_cast<uint32_t>(capacity);
  return true;
}

bool CZRStreamBuffer::Reserve(uint64_t n) {
  if (m_failed) return false;
  if (m_borrowed || !m_valid) Reset();
  if (m_block != nullptr) {
    if (m_position + n + 4 <= m_capacity) return true;
    if (Allocate(((m_position + n + 4) / kPage + 1) * kPage)) return true;
  } else if (Allocate(((n + kOverhead) / kPage + 1) * kPage)) {
    m_dataLength = 0;
    m_valid = true;
    Tesk::StoreU32(m_block, kHeadMarker);
    m_position = kHeadSize;
    return true;
  }
  Reset();
  m_failed = true;
  return false;
}

void CZRStreamBuffer::Reset() {
  if (!m_borrowed) delete[] m_block;
  m_block = nullptr;
  m_borrowed = false;
  m_dataLength = 0;
  m_capacity = 0;
  m_position = 0;
  m_valid = false;
  m_failed = false;
}

uint8_t* CZRStreamBuffer::Seal() {
  if (!m_valid || m_borrowed) return m_valid ? m_block : nullptr;
  Tesk::StoreU32(m_block, kHeadMarker);
  Tesk::StoreU32(m_block + 4, m_dataLength);
  Tesk::StoreU32(m_block + GetDataEnd(), kTrailerMarker);
  return m_block;
}

bool CZRStreamBuffer::Attach(const uint8_t* block, bool borrow, uint64_t areaSize) {
  Reset();
  if (block == nullptr || areaSize < kOverhead || Tesk::LoadU32(block) != kHeadMarker) return false;
  const uint64_t length = Tesk::LoadU32(block + 4);
  if (length + kOverhead > areaSize || Tesk::LoadU32(block + kHeadSize + length) != kTrailerMarker) return false;
  if (borrow) {
    m_block = const_cast<uint8_t*>(block);
    m_borrowed = true;
  } else {
    m_block = new (std::nothrow) uint8_t[length + kOverhead];
    if (m_block == nullptr) return false;
    std::memcpy(m_block, block, length + kOverhead);
    m_capacity = static_cast<uint32_t>(length + kOverhead);
  }
  m_dataLength = static_cast<uint32_t>(length);
  m_position = kHeadSize;
  m_valid = true;
  return true;
}

void CZRStreamBuffer::Wipe() {
  if (m_block != nullptr && !m_borrowed) explicit_bzero(m_block, m_capacity);
}

void CZRStreamBuffer::Append(const void* bytes, size_t n) {
  std::memcpy(m_block + m_position, bytes, n);
  m_position += static_cast<uint32_t>(n);
  m_dataLength += static_cast<uint32_t>(n);
}

void CZRStreamBuffer::PatchU32(uint32_t offset, uint32_t value) {
  if (m_valid && !m_borrowed && offset + 4 <= m_capacity) Tesk::StoreU32(m_block + offset, value);
}
