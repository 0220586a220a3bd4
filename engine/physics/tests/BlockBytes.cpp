/*
 * Runs a single object's save or load step over memory, and builds input bytes for tests. Links
 * are not resolved, because LinkFromStream is never called here.
 */
#include "engine/physics/tests/BlockBytes.h"

#include <cstring>

#include "engine/physics/NiPhysXBufferStream.h"
#include "engine/system/NiMemory.h"
#include "platform/physics/NxCooking.h"
#include "platform/physics/NxMeshDesc.h"

vtest::Bytes SaveBlock(NiObject& object) {
  NiMemoryStream output;
  NiNIFStream stream;
  stream.SetOutputStream(&output);
  object.SaveToStream(stream);
  stream.SetOutputStream(nullptr);
  const auto* bytes = static_cast<const uint8_t*>(output.GetBuffer());
  // Copied out because the buffer belongs to the local output stream.
  return vtest::Bytes(bytes, bytes + output.GetSize());
}

uint32_t LoadBlock(NiObject& object, const vtest::Bytes& bytes, uint32_t version) {
  NiMemoryStream input(bytes.data(), static_cast<uint32_t>(bytes.size()));
  NiNIFStream stream;
  stream.SetInputStream(&input);
  stream.SetFileVersion(version);
  object.LoadFromStream(stream);
  stream.SetInputStream(nullptr);
  // Lets a test check how much of the block was consumed, not just that loading ended.
  return input.GetPosition();
}

void PutF32(vtest::Bytes& out, float value) {
  uint32_t bits;
  // Copies the float's bits unchanged, so 1.0f is put as 0x3F800000.
  std::memcpy(&bits, &value, 4);
  vtest::PutU32(out, bits);
}

vtest::Bytes CookedTriangle() {
  static const NxVec3 points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  static const NxU32 indices[3] = {0, 1, 2};
  NxTriangleMeshDesc desc;
  desc.numVertices = 3;
  desc.numTriangles = 1;
  desc.points = points;
  desc.triangles = indices;
  NiPhysXBufferStream stream;
  // Cooking has to be initialised before the cook call and closed after it; the result stays in
  // the local stream.
  NxInitCooking();
  NxCookTriangleMesh(desc, stream);
  NxCloseCooking();
  const auto* bytes = static_cast<const uint8_t*>(stream.GetBuffer());
  return vtest::Bytes(bytes, bytes + stream.GetSize());
}
