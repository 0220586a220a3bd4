/*
 * Runs one load step over a byte buffer and reports how far it read and whether it failed.
 */
#include "CollisionStreamSupport.h"

#include "engine/system/NiMemoryStream.h"

namespace collisiontest {

LoadResult RunLoad(const vtest::Bytes& kBytes, uint32_t uiVersion, const std::function<void(NiNIFStream&)>& fnLoad) {
  NiNIFStream kStream;
  NiMemoryStream kInput(kBytes.data(), static_cast<unsigned int>(kBytes.size()));
  kStream.SetInputStream(&kInput);
  kStream.SetFileVersion(uiVersion);
  fnLoad(kStream);
  LoadResult kResult{static_cast<uint32_t>(kInput.GetPosition()), kStream.LoadFailed()};
  // kInput is destroyed before kStream, so the stream must let go of it first.
  kStream.SetInputStream(nullptr);
  return kResult;
}

}  // namespace collisiontest
