/*
 * Turns the SDK's typed reads into raw byte copies that all pass through readBuffer, so its zero
 * filling covers every value type.
 */
#include "engine/physics/NiPhysXBinaryStream.h"

#include <cstring>

namespace {

// The size of T sets how many bytes are taken.
template <typename T>
T ReadValue(const NxStream& stream) {
  T value{};
  stream.readBuffer(&value, sizeof value);
  return value;
}

}  // namespace

NxU8 NiPhysXBinaryStream::readByte() const { return ReadValue<NxU8>(*this); }
NxU16 NiPhysXBinaryStream::readWord() const { return ReadValue<NxU16>(*this); }
NxU32 NiPhysXBinaryStream::readDword() const { return ReadValue<NxU32>(*this); }
NxF32 NiPhysXBinaryStream::readFloat() const { return ReadValue<NxF32>(*this); }
NxF64 NiPhysXBinaryStream::readDouble() const { return ReadValue<NxF64>(*this); }

void NiPhysXBinaryStream::readBuffer(void* buffer, NxU32 size) const {
  unsigned int read = m_stream ? m_stream->ReadArray(static_cast<uint8_t*>(buffer), size) : 0;
  // A missing stream counts as zero bytes read. If 2 of 4 bytes arrive, bytes 2 and 3 are cleared.
  if (read < size) std::memset(static_cast<uint8_t*>(buffer) + read, 0, size - read);
}

NxStream& NiPhysXBinaryStream::storeBuffer(const void* buffer, NxU32 size) {
  // Without a stream the bytes are dropped, and chaining still works.
  if (m_stream) m_stream->WriteArray(static_cast<const uint8_t*>(buffer), size);
  return *this;
}
