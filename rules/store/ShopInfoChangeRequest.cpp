/*
 * Pushes the fields of the shop change request in wire order, the grade cut to its low byte, so
 * that 256 would travel as 0.
 */
#include "rules/store/ShopInfoChangeRequest.h"

#include "rules/items/SItemPos.h"

namespace market {

Kt::Stream ShopInfoChangeRequest(uint8_t byKind, const SItemPos& kItemPos, const std::wstring& kName,
                                 int32_t iGrade) {
  Kt::Stream kPacket(kShopInfoChangePacket);
  kPacket.Push(byKind);
  kPacket.Push(kItemPos);
  kPacket.Push(kName);
  kPacket.Push(static_cast<uint8_t>(iGrade));
  return kPacket;
}

}  // namespace market
