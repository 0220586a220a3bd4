/*
 * Builds, for a chosen file version, the bytes that each layer of base classes reads, and runs
 * single objects through load, link and save. The field builders stack: an outer one starts from
 * the bytes of the layer below and appends its own, so a version rule changed in a lower one
 * reaches all those above it. Tests append the derived class's fields and pass the result to
 * LoadSteps, whose returned position shows whether the object read exactly that much.
 */
#include "engine/scene/tests/StreamSteps.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"

namespace scenetest {

// Versions pack one part per byte, so 0x0A010071 is 10.1.0.113. Both ends of the range are
// inclusive.
vtest::Bytes BaseFields(uint32_t uiVersion) {
  vtest::Bytes kBytes;
  if (uiVersion >= 0x05000006 && uiVersion <= 0x0A010071) vtest::PutU32(kBytes, 0);
  return kBytes;
}

namespace {

// All bits set stands for a null link and, in PutNullName, for a null string index too.
constexpr uint32_t NULL_LINK = 0xFFFFFFFF;

// A null name: a null string index from 20.1.0.1 on, an empty text before.
void PutNullName(vtest::Bytes& kBytes, uint32_t uiVersion) {
  vtest::PutU32(kBytes, uiVersion >= 0x14010001 ? NULL_LINK : 0);
}

}  // namespace

vtest::Bytes ObjectNETFields(uint32_t uiVersion) {
  vtest::Bytes kBytes = BaseFields(uiVersion);
  PutNullName(kBytes, uiVersion);
  // A count of extra-data links from 5.0.0.11 on, the chain's link before.
  vtest::PutU32(kBytes, uiVersion >= 0x0500000B ? 0 : NULL_LINK);
  vtest::PutU32(kBytes, NULL_LINK);  // controllers
  return kBytes;
}

// 0x0084 is the mode 2 shifted left by one (0x0004) plus 0x0080, which is the newer 0x0010 moved
// up three bits.
uint16_t DefaultAVObjectFlags(uint32_t uiVersion) {
  // Old files keep the collision propagation mode (2, always) in bits 1 to 3
  // below the flags.
  return uiVersion >= 0x05000013 ? 0x0010 : 0x0084;
}

vtest::Bytes AVObjectFields(uint32_t uiVersion) { return AVObjectFields(uiVersion, DefaultAVObjectFlags(uiVersion)); }

vtest::Bytes AVObjectFields(uint32_t uiVersion, uint16_t usStoredFlags) {
  vtest::Bytes kBytes = ObjectNETFields(uiVersion);
  vtest::PutU16(kBytes, usStoredFlags);
  // Translation, then the rotation rows, then scale. skintest::PutTransform writes the rotation
  // first, so the two layouts can't be swapped.
  const float afTransform[13] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
  for (float fValue : afTransform) PutF32(kBytes, fValue);
  if (uiVersion >= 0x05000013) {
    vtest::PutU32(kBytes, 0);          // properties
    vtest::PutU32(kBytes, NULL_LINK);  // collision object
    return kBytes;
  }
  for (int i = 0; i < 3; ++i) PutF32(kBytes, 0.0f);  // velocity
  vtest::PutU32(kBytes, 0);                          // properties
  if (uiVersion < 0x04010000) vtest::PutU32(kBytes, 0);
  else kBytes.push_back(0);  // no bounding volume
  return kBytes;
}

vtest::Bytes NodeFields(uint32_t uiVersion) { return NodeFields(uiVersion, DefaultAVObjectFlags(uiVersion)); }

vtest::Bytes NodeFields(uint32_t uiVersion, uint16_t usStoredFlags) {
  vtest::Bytes kBytes = AVObjectFields(uiVersion, usStoredFlags);
  vtest::PutU32(kBytes, 0);  // children
  vtest::PutU32(kBytes, 0);  // effects
  return kBytes;
}

vtest::Bytes DynamicEffectFields(uint32_t uiVersion) {
  vtest::Bytes kBytes = AVObjectFields(uiVersion);
  if (uiVersion >= 0x0A010066) kBytes.push_back(1);  // switch
  if (uiVersion >= 0x0A00010E) vtest::PutU32(kBytes, 0);  // unaffected nodes
  return kBytes;
}

vtest::Bytes ExtraDataFields(uint32_t uiVersion) {
  vtest::Bytes kBytes = BaseFields(uiVersion);
  if (uiVersion >= 0x0500000B) {
    PutNullName(kBytes, uiVersion);
  } else {
    vtest::PutU32(kBytes, NULL_LINK);  // next entry of the chain
    vtest::PutU32(kBytes, 0);          // payload size
  }
  return kBytes;
}

vtest::Bytes ControllerFields(uint32_t uiVersion) {
  vtest::Bytes kBytes = BaseFields(uiVersion);
  vtest::PutU32(kBytes, NULL_LINK);  // next controller
  // The values from here to the target link are fixed test defaults; the last two floats are the
  // largest finite float and its negative, in that order.
  vtest::PutU16(kBytes, 0x004C);
  PutF32(kBytes, 1.0f);
  PutF32(kBytes, 0.0f);
  PutF32(kBytes, 3.4028235e38f);
  PutF32(kBytes, -3.4028235e38f);
  vtest::PutU32(kBytes, NULL_LINK);  // target
  if (uiVersion == 0x0A000101) kBytes.push_back(0);  // play backwards
  return kBytes;
}

vtest::Bytes PropertyBaseFields(uint32_t uiVersion, uint16_t usOldFlags) {
  vtest::Bytes kBytes = ObjectNETFields(uiVersion);
  if (uiVersion < 0x0A000102) vtest::PutU16(kBytes, usOldFlags);
  return kBytes;
}

uint32_t LoadSteps(NiObject& kObject, uint32_t uiVersion, const vtest::Bytes& kBytes, bool* pbFailed,
                   uint16_t usLegacyFlags) {
  NiNIFStream kStream;
  NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  kStream.SetInputStream(&kInput);
  kStream.SetFileVersion(uiVersion);
  kStream.SetLegacyFlags(usLegacyFlags);
  // Version and legacy flags must be set before this call, since the load step may depend on them.
  // Linking follows even a failed load, and the failure flag is read after both.
  kObject.LoadFromStream(kStream);
  kObject.LinkFromStream(kStream);
  if (pbFailed) *pbFailed = kStream.LoadFailed();
  // kInput is destroyed before kStream, being declared later, so the stream must let go of it
  // first.
  kStream.SetInputStream(nullptr);
  return kInput.GetPosition();
}

vtest::Bytes SaveStep(NiObject& kObject) {
  return Written([&kObject](NiNIFStream& kStream) { kObject.SaveToStream(kStream); });
}

NiPointer<NiObject> RoundTrip(NiObject* pkObject) {
  NiNIFStream kWriter;
  kWriter.InsertObject(pkObject);
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function that
  // returns a value.
  EXPECT_TRUE(kWriter.Save(pcBuffer, uiSize));
  NiNIFStream kReader;
  bool bLoaded = kReader.Load(pcBuffer, uiSize);
  NiMemFree(pcBuffer);
  EXPECT_TRUE(bLoaded) << kReader.GetLastErrorMessage();
  // The returned pointer is made while kReader still exists. A failed or empty load gives null, so
  // callers must check before using it.
  return bLoaded && kReader.GetObjectCount() ? kReader.GetObjectAt(0) : nullptr;
}

void PutF32(vtest::Bytes& kOut, float fValue) {
  uint32_t uiBits = 0;
  // Copies the bit pattern instead of converting the number: 1.0f goes out as 0x3F800000, not 1.
  std::memcpy(&uiBits, &fValue, sizeof(uiBits));
  vtest::PutU32(kOut, uiBits);
}

}  // namespace scenetest
