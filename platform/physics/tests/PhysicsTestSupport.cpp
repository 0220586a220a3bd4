/*
 * Implements the in-memory stream and the counting allocator; typed reads all pass through
 * readBuffer, so the end of the data is handled in one place.
 */
#include "platform/physics/tests/PhysicsTestSupport.h"

#include <cstdlib>
#include <cstring>

namespace {

template <typename T>
T ReadValue(const MemoryStream& s) {
  T value{};
  s.readBuffer(&value, sizeof(T));
  return value;
}

}  // namespace

NxU8 MemoryStream::readByte() const { return ReadValue<NxU8>(*this); }
NxU16 MemoryStream::readWord() const { return ReadValue<NxU16>(*this); }
NxU32 MemoryStream::readDword() const { return ReadValue<NxU32>(*this); }
NxF32 MemoryStream::readFloat() const { return ReadValue<NxF32>(*this); }
NxF64 MemoryStream::readDouble() const { return ReadValue<NxF64>(*this); }

void MemoryStream::readBuffer(void* buffer, NxU32 size) const {
  // With 2 bytes left, a read of 4 copies 2, zeroes the other 2, moves position by 2 and counts
  // one overread. Position therefore never passes the end through reading.
  size_t available = position < bytes.size() ? bytes.size() - position : 0;
  size_t taken = size < available ? size : available;
  if (taken) std::memcpy(buffer, bytes.data() + position, taken);
  std::memset(static_cast<char*>(buffer) + taken, 0, size - taken);
  position += taken;
  if (taken < size) ++overreads;
}

NxStream& MemoryStream::storeBuffer(const void* buffer, NxU32 size) {
  auto* p = static_cast<const NxU8*>(buffer);
  bytes.insert(bytes.end(), p, p + size);
  return *this;
}

void* CountingAllocator::malloc(size_t size) {
  ++live;
  ++total;
  return std::malloc(size);
}

void* CountingAllocator::realloc(void* memory, size_t size) { return std::realloc(memory, size); }

void CountingAllocator::free(void* memory) {
  // Freeing null is allowed and must not lower the count.
  if (memory) --live;
  std::free(memory);
}
