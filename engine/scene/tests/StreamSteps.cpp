#include "engine/scene/tests/StreamSteps.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/system/NiMemory.h"
#include "engine/system/NiMemoryStream.h"

namespace scenetest {

vtest::Bytes BaseFields(uint32_t uiVersion) {
  vtest::Bytes kBytes;
  if (uiVersion >= 0x05000006 && uiVersion <= 0x0A010071) vtest::PutU32(kBytes, 0);
  return kBytes;
}

vtest::Bytes ObjectNETFields(uint32_t uiVersion) { return BaseFields(uiVersion); }

vtest::Bytes AVObjectFields(uint32_t uiVersion) { return ObjectNETFields(uiVersion); }

vtest::Bytes NodeFields(uint32_t uiVersion) { return AVObjectFields(uiVersion); }

vtest::Bytes ExtraDataFields(uint32_t uiVersion) { return BaseFields(uiVersion); }

vtest::Bytes ControllerFields(uint32_t uiVersion) { return BaseFields(uiVersion); }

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
  kObject.LoadFromStream(kStream);
  kObject.LinkFromStream(kStream);
  if (pbFailed) *pbFailed = kStream.LoadFailed();
  kStream.SetInputStream(nullptr);
  return kInput.GetPosition();
}

vtest::Bytes SaveStep(NiObject& kObject) {
  NiNIFStream kStream;
  NiMemoryStream kOutput;
  kStream.SetOutputStream(&kOutput);
  kObject.SaveToStream(kStream);
  kStream.SetOutputStream(nullptr);
  const auto* pucBytes = static_cast<const uint8_t*>(kOutput.GetBuffer());
  return vtest::Bytes(pucBytes, pucBytes + kOutput.GetSize());
}

NiPointer<NiObject> RoundTrip(NiObject* pkObject) {
  NiNIFStream kWriter;
  kWriter.InsertObject(pkObject);
  char* pcBuffer = nullptr;
  uint32_t uiSize = 0;
  EXPECT_TRUE(kWriter.Save(pcBuffer, uiSize));
  NiNIFStream kReader;
  bool bLoaded = kReader.Load(pcBuffer, uiSize);
  NiMemFree(pcBuffer);
  EXPECT_TRUE(bLoaded) << kReader.GetLastErrorMessage();
  return bLoaded && kReader.GetObjectCount() ? kReader.GetObjectAt(0) : nullptr;
}

void PutF32(vtest::Bytes& kOut, float fValue) {
  uint32_t uiBits = 0;
  std::memcpy(&uiBits, &fValue, sizeof(uiBits));
  vtest::PutU32(kOut, uiBits);
}

}  // namespace scenetest
