/*
 * Fills the record from an item's stored bytes: ReadFrom fetches them through a HomeServices hook,
 * and Read decodes them.
 */
#include "client/world/home/SHomeItemInfo.h"

#include <cmath>
#include <utility>

#include "base/text/Stream.h"
#include "client/world/home/HomeServices.h"

bool SHomeItemInfo::Read(std::vector<uint8_t> kBytes) {
  if (kBytes.size() < kSize) return false;
  Kt::Stream kStream;
  kStream.Data().swap(kBytes);
  kStream.PosAdjust();
  // The pops must follow the stored field order. A failure leaves the fields already read
  // overwritten, so callers must not use the record after false.
  return kStream.Pop(iKind) && kStream.Pop(kPos.x) && kStream.Pop(kPos.y) && kStream.Pop(kPos.z) &&
         kStream.Pop(iRotation) && kStream.Pop(kParentGuid) && kStream.Pop(byAttachIndex) &&
         std::isfinite(kPos.x) && std::isfinite(kPos.y) && std::isfinite(kPos.z);
}

bool SHomeItemInfo::ReadFrom(const QdBase_Item& kItem) {
  const HomeServices& kServices = HomeServices::Get();
  std::vector<uint8_t> kBytes;
  return kServices.itemInfoBytes && kServices.itemInfoBytes(kItem, kKind, kBytes) && Read(std::move(kBytes));
}
