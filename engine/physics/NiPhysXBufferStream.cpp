/*
 * Backs the SDK stream with a memory stream that the base class owns, and forwards buffer access
 * to it.
 */
#include "engine/physics/NiPhysXBufferStream.h"

#include "engine/system/NiMemoryStream.h"

NiPhysXBufferStream::NiPhysXBufferStream(const void* bytes, unsigned int size)
    : NiPhysXBinaryStream(new NiMemoryStream(bytes, size)) {}

NiPhysXBufferStream::NiPhysXBufferStream() : NiPhysXBinaryStream(new NiMemoryStream) {}

// The downcast holds because both constructors pass a NiMemoryStream.
NiMemoryStream* NiPhysXBufferStream::Memory() const { return static_cast<NiMemoryStream*>(Stream()); }
const void* NiPhysXBufferStream::GetBuffer() const { return Memory()->GetBuffer(); }
unsigned int NiPhysXBufferStream::GetSize() const { return Memory()->GetSize(); }
void* NiPhysXBufferStream::TakeBuffer() { return Memory()->TakeBuffer(); }
// Seek takes a relative offset: at position 40 this moves by -40.
void NiPhysXBufferStream::Rewind() { Memory()->Seek(-static_cast<int>(Memory()->GetPosition())); }
