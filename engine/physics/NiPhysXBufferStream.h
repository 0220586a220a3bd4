#pragma once
// An SDK byte stream over engine memory: reading a given block of cooked
// bytes, or writing into a growing buffer that cooking fills.
#include "engine/physics/NiPhysXBinaryStream.h"

class NiMemoryStream;

class NiPhysXBufferStream : public NiPhysXBinaryStream {
 public:
  // Reads the bytes (not copied; they must outlive the stream).
  NiPhysXBufferStream(const void* bytes, unsigned int size);
  // Writes into its own buffer (1024 bytes at first).
  NiPhysXBufferStream();

  // The bytes written or read over, and their number.
  const void* GetBuffer() const;
  unsigned int GetSize() const;
  // Hands the written buffer to the caller (free it with NiMemFree).
  void* TakeBuffer();
  // Back to the first byte.
  void Rewind();

 private:
  NiMemoryStream* Memory() const;
};
