/*
 * Turns the placement bytes stored with a furniture item into a record, and derives its position
 * and quarter turns. ReadFrom fetches the bytes through a HomeServices hook and hands them to
 * Read; the caller's record is written only when everything succeeded.
 */
#include "client/world/home/HomeItemPlacement.h"

#include <cmath>

#include "base/text/Stream.h"
#include "client/world/home/HomeServices.h"

namespace HomeItemPlacement {

bool Read(const std::vector<uint8_t>& kBytes, SHomeItemInfo& kOut) {
  if (kBytes.size() < sizeof(SHomeItemInfo)) return false;
  Kt::Stream kStream;
  kStream.Push(kBytes.data(), sizeof(SHomeItemInfo));
  SHomeItemInfo kRead;
  uint16_t usKind = 0;
  float afPos[3] = {};
  int16_t sRotation = 0;
  uint8_t byAttach = 0;
  // The order of the pops is the stored layout; bytes beyond one record are ignored.
  if (!kStream.Pop(usKind) || !kStream.Pop(afPos[0]) || !kStream.Pop(afPos[1]) || !kStream.Pop(afPos[2]) ||
      !kStream.Pop(sRotation) || !kStream.Pop(kRead.parentGuid) || !kStream.Pop(byAttach)) {
    return false;
  }
  for (const float fAxis : afPos) {
    if (!std::isfinite(fAxis)) return false;
  }
  kRead.kind = usKind;
  kRead.x = afPos[0];
  kRead.y = afPos[1];
  kRead.z = afPos[2];
  kRead.rotation = sRotation;
  kRead.attach = byAttach;
  kOut = kRead;
  return true;
}

bool ReadFrom(const QdBase_Item& kItem, SHomeItemInfo& kOut) {
  const HomeServices& kServices = HomeServices::Get();
  std::vector<uint8_t> kBytes;
  // An unset hook ends the check before it is called.
  return kServices.itemInfoBytes && kServices.itemInfoBytes(kItem, static_cast<int16_t>(SHomeItemInfo::kKind), kBytes) &&
         Read(kBytes, kOut);
}

NiPoint3 Position(const SHomeItemInfo& kInfo) { return NiPoint3(kInfo.x, kInfo.y, kInfo.z); }

// Whole turns only, cut toward zero: 270 gives 3, 100 gives 1, -90 gives -1.
int32_t QuarterTurns(const SHomeItemInfo& kInfo) { return kInfo.rotation / 90; }

}  // namespace HomeItemPlacement
