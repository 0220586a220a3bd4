#include "CollisionStreamSupport.h"

#include <cstring>

#include "engine/system/NiMemoryStream.h"

namespace collisiontest {

LoadResult RunLoad(const vtest::Bytes& kBytes, uint32_t uiVersion, const std::function<void(NiNIFStream&)>& fnLoad) {
  NiNIFStream kStream;
  NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  kStream.SetInputStream(&kInput);
  kStream.SetFileVersion(uiVersion);
  fnLoad(kStream);
  LoadResult kResult{static_cast<uint32_t>(kInput.GetPosition()), kStream.LoadFailed()};
  kStream.SetInputStream(nullptr);
  return kResult;
}

vtest::Bytes RunSave(const std::function<void(NiNIFStream&)>& fnSave) {
  NiNIFStream kStream;
  NiMemoryStream kOut;
  kStream.SetOutputStream(&kOut);
  fnSave(kStream);
  const auto* pucBytes = static_cast<const uint8_t*>(kOut.GetBuffer());
  return vtest::Bytes(pucBytes, pucBytes + kOut.GetSize());
}

void PutF32(vtest::Bytes& kOut, float fValue) {
  uint32_t uiBits;
  std::memcpy(&uiBits, &fValue, sizeof(uiBits));
  vtest::PutU32(kOut, uiBits);
}

}  // namespace collisiontest
