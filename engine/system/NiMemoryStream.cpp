/*
 * Reads and writes at one position in a single memory block. SetEndianSwap picks the entry points,
 * plain or wrapped in byte swapping, and these cast the stream back and call Read or Write. When
 * the room after the position is too small, Write has Grow move the contents to a larger block.
 * The installed growth function is shared by all streams.
 */
#include "engine/system/NiMemoryStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/system/NiMemory.h"

namespace {

NiMemoryStream::GrowFunction g_grow = nullptr;

}  // namespace

// The const is cast away only to share the field: m_bExternal makes Write refuse and keeps the
// destructor from freeing the caller's buffer.
NiMemoryStream::NiMemoryStream(const void* buffer, unsigned int size)
    : m_pBuffer(static_cast<char*>(const_cast<void*>(buffer))), m_uiEnd(size), m_uiAllocSize(size),
      m_bExternal(true) {
  SetEndianSwap(false);
}

NiMemoryStream::NiMemoryStream() : m_pBuffer(static_cast<char*>(NiMemAlloc(1024))) {
  if (m_pBuffer != nullptr) m_uiAllocSize = 1024;
  SetEndianSwap(false);
}

NiMemoryStream::~NiMemoryStream() {
  if (!m_bExternal && !m_bTaken) NiMemFree(m_pBuffer);
}

void NiMemoryStream::SetEndianSwap(bool swap) {
  m_pfnRead = swap ? &SwappingRead<&NiMemoryStream::MemoryRead> : &NiMemoryStream::MemoryRead;
  m_pfnWrite = swap ? &SwappingWrite<&NiMemoryStream::MemoryWrite> : &NiMemoryStream::MemoryWrite;
}

void NiMemoryStream::Seek(int offset) {
  int64_t target = static_cast<int64_t>(m_uiPos) + offset;
  // A target outside the allocation is ignored and the position stays. The bound is not m_uiEnd,
  // so the position may pass the written bytes, where Read returns 0.
  if (target < 0 || target >= m_uiAllocSize) return;
  m_uiPos = static_cast<unsigned int>(target);
  m_uiAbsoluteCurrentPos += offset;
}

void* NiMemoryStream::TakeBuffer() {
  m_bTaken = true;
  return m_pBuffer;
}

void NiMemoryStream::SetGrowFunction(GrowFunction func) { g_grow = func; }

unsigned int NiMemoryStream::DefaultGrow(unsigned int allocated, unsigned int count, unsigned int room) {
  uint64_t shortfall = count - room;
  // Normally doubles: 1024 allocated, 24 left and 100 to write gives 2048. A write of 5000 there
  // exceeds 1048, so growth is the shortfall, 4976, giving 6000. The step cap applies only while
  // it covers the shortfall.
  uint64_t growth = allocated + static_cast<uint64_t>(room) < count ? shortfall : allocated;
  if (MAX_GROWTH_STEP < growth && shortfall <= MAX_GROWTH_STEP) growth = MAX_GROWTH_STEP;
  return static_cast<unsigned int>(std::min<uint64_t>(allocated + growth, UINT32_MAX));
}

unsigned int NiMemoryStream::MemoryRead(NiBinaryStream* stream, void* buffer, unsigned int bytes,
                                        const unsigned int*, unsigned int) {
  return static_cast<NiMemoryStream*>(stream)->Read(buffer, bytes);
}

unsigned int NiMemoryStream::MemoryWrite(NiBinaryStream* stream, const void* buffer, unsigned int bytes,
                                         const unsigned int*, unsigned int) {
  return static_cast<NiMemoryStream*>(stream)->Write(buffer, bytes);
}

unsigned int NiMemoryStream::Read(void* buffer, unsigned int bytes) {
  if (m_pBuffer == nullptr || m_uiPos >= m_uiEnd) return 0;
  unsigned int count = std::min(bytes, m_uiEnd - m_uiPos);
  std::memcpy(buffer, m_pBuffer + m_uiPos, count);
  m_uiPos += count;
  return count;
}

unsigned int NiMemoryStream::Write(const void* buffer, unsigned int bytes) {
  if (m_bExternal || m_bTaken || m_pBuffer == nullptr || bytes == 0) return 0;
  if (m_uiAllocSize - m_uiPos < bytes && !Grow(bytes)) return 0;
  std::memcpy(m_pBuffer + m_uiPos, buffer, bytes);
  m_uiPos += bytes;
  // Rewriting earlier bytes after seeking back must not shorten the contents.
  m_uiEnd = std::max(m_uiEnd, m_uiPos);
  return bytes;
}

// A size that would not hold the write (a wrapped or refused growth) fails
// the write instead of overrunning the buffer.
bool NiMemoryStream::Grow(unsigned int bytes) {
  unsigned int room = m_uiAllocSize - m_uiPos;
  unsigned int size = (g_grow ? g_grow : &DefaultGrow)(m_uiAllocSize, bytes, room);
  if (size < static_cast<uint64_t>(m_uiPos) + bytes) return false;
  char* grown = static_cast<char*>(NiMemAlloc(size));
  // The old block is still in place, so failure loses nothing written.
  if (grown == nullptr) return false;
  std::memcpy(grown, m_pBuffer, m_uiEnd);
  NiMemFree(m_pBuffer);
  m_pBuffer = grown;
  m_uiAllocSize = size;
  return true;
}
