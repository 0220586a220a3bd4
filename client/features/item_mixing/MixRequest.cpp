/*
 * Builds and sends the item making request. The order of the pushes is the packet's layout, and
 * each field's type sets its width, so a changed type in SItemMakingRequest changes the packet
 * too.
 */
#include "client/features/item_mixing/MixRequest.h"

#include "client/app/QdClientNetwork.h"

namespace {

constexpr int32_t kLongForm = 1;

void PushPos(Kt::Stream& kPacket, const SItemPos& kPos) {
  kPacket.Push(kPos.x);
  kPacket.Push(kPos.y);
}

}  // namespace

Kt::Stream ItemMakingRequest(const SItemMakingRequest& kRequest) {
  Kt::Stream kPacket(PT_C_M_REQ_ITEM_MAKING);
  // Goes ahead of the request's own fields.
  kPacket.Push(kLongForm);
  kPacket.Push(kRequest.iRecipeType);
  kPacket.Push(kRequest.iMakingNo);
  kPacket.Push(kRequest.iCount);
  kPacket.Push(kRequest.byOption);
  PushPos(kPacket, kRequest.kRateUp);
  PushPos(kPacket, kRequest.kInsurance);
  return kPacket;
}

void SendItemMakingRequest(const SItemMakingRequest& kRequest) { g_kNetwork.SendPacket(ItemMakingRequest(kRequest)); }
