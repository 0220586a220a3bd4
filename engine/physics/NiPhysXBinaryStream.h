#pragma once
// An SDK byte stream over an engine stream: every value moves as its raw
// little-endian bytes; reads past the end give zero bytes.
#include <memory>

#include "engine/system/NiBinaryStream.h"
#include "platform/physics/NxStream.h"

class NiPhysXBinaryStream : public NxStream {
 public:
  explicit NiPhysXBinaryStream(NiBinaryStream* stream) : m_stream(stream) {}

  NxU8 readByte() const override;
  NxU16 readWord() const override;
  NxU32 readDword() const override;
  NxF32 readFloat() const override;
  NxF64 readDouble() const override;
  void readBuffer(void* buffer, NxU32 size) const override;
  NxStream& storeByte(NxU8 b) override { return storeBuffer(&b, 1); }
  NxStream& storeWord(NxU16 w) override { return storeBuffer(&w, 2); }
  NxStream& storeDword(NxU32 d) override { return storeBuffer(&d, 4); }
  NxStream& storeFloat(NxF32 f) override { return storeBuffer(&f, 4); }
  NxStream& storeDouble(NxF64 f) override { return storeBuffer(&f, 8); }
  NxStream& storeBuffer(const void* buffer, NxU32 size) override;

 protected:
  NiBinaryStream* Stream() const { return m_stream.get(); }

 private:
  std::unique_ptr<NiBinaryStream> m_stream;
};
