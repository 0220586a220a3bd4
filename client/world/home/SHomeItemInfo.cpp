#include "client/world/home/SHomeItemInfo.h"

#include "base/text/Stream.h"
#include "client/world/home/HomeServices.h"

bool SHomeItemInfo::Read(const std::vector<uint8_t>& kBytes) {
  if (kBytes.size() < kSize) return false;
  Kt::Stream kStream;
  kStream.Data().assign(kBytes.begin(), kBytes.begin() + kSize);
  kStream.PosAdjust();
  return kStream.Pop(iKind) && kStream.Pop(kPos.x) && kStream.Pop(kPos.y) && kStream.Pop(kPos.z) &&
         kStream.Pop(iRotation) && kStream.Pop(&kParentGuid, 16) && kStream.Pop(byAttachIndex);
}

bool SHomeItemInfo::ReadFrom(const QdBase_Item& kItem) {
  const HomeServices& kServices = HomeServices::Get();
  std::vector<uint8_t> kBytes;
  return kServices.itemInfoBytes && kServices.itemInfoBytes(kItem, kKind, kBytes) && Read(kBytes);
}
