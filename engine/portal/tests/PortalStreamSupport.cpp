/*
 * Runs one object's load or save steps over bytes in memory. Both helpers build a fresh stream
 * whose object table and register map are filled from the caller's link table, so link ids resolve
 * to objects the caller made. LoadSteps also returns how far the input was read, which lets a test
 * check that a record was used up exactly.
 */
#include "PortalStreamSupport.h"

#include "engine/system/NiMemoryStream.h"

namespace portaltest {

namespace {

// A stream whose object table holds given objects at given link ids.
class TableStream : public NiNIFStream {
 public:
  explicit TableStream(const LinkTable& kTable) {
    for (const auto& kEntry : kTable) {
      // Ids may have gaps: a table with ids 12 and 13 grows to 14 slots, and slots 0 to 11 name no
      // object.
      if (m_kObjects.size() <= kEntry.first) m_kObjects.resize(kEntry.first + 1);
      m_kObjects[kEntry.first] = kEntry.second;
      m_kRegisterMap[kEntry.second] = kEntry.first;
    }
  }
};

}  // namespace

StepResult LoadSteps(NiObject& kObject, uint32_t uiVersion, const vtest::Bytes& kBytes, const LinkTable& kTable) {
  TableStream kStream(kTable);
  NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  kStream.SetInputStream(&kInput);
  kStream.SetFileVersion(uiVersion);
  kObject.LoadFromStream(kStream);
  kObject.LinkFromStream(kStream);
  kObject.PostLink(kStream);
  StepResult kResult{static_cast<uint32_t>(kInput.GetPosition()), kStream.LoadFailed()};
  // kInput is destroyed before kStream, so the stream lets go of it first.
  kStream.SetInputStream(nullptr);
  return kResult;
}

vtest::Bytes SaveStep(NiObject& kObject, const LinkTable& kTable) {
  TableStream kStream(kTable);
  NiMemoryStream kOut;
  kStream.SetOutputStream(&kOut);
  kObject.SaveToStream(kStream);
  const auto* pucBytes = static_cast<const uint8_t*>(kOut.GetBuffer());
  return vtest::Bytes(pucBytes, pucBytes + kOut.GetSize());
}

vtest::Bytes Concat(vtest::Bytes kA, const vtest::Bytes& kB) {
  kA.insert(kA.end(), kB.begin(), kB.end());
  return kA;
}

}  // namespace portaltest
