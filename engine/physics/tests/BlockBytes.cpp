#include "engine/physics/tests/BlockBytes.h"

#include <cstring>

#include "engine/system/NiMemory.h"

vtest::Bytes SaveBlock(NiObject& object) {
  NiMemoryStream output;
  NiNIFStream stream;
  stream.SetOutputStream(&output);
  object.SaveToStream(stream);
  stream.SetOutputStream(nullptr);
  const auto* bytes = static_cast<const uint8_t*>(output.GetBuffer());
  return vtest::Bytes(bytes, bytes + output.GetSize());
}

uint32_t LoadBlock(NiObject& object, const vtest::Bytes& bytes, uint32_t version) {
  NiMemoryStream input(bytes.data(), static_cast<uint32_t>(bytes.size()));
  NiNIFStream stream;
  stream.SetInputStream(&input);
  stream.SetFileVersion(version);
  object.LoadFromStream(stream);
  stream.SetInputStream(nullptr);
  return input.GetPosition();
}

void PutF32(vtest::Bytes& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  vtest::PutU32(out, bits);
}
