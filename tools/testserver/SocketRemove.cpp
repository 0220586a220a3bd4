/*
 * Clears the card from an item's socket. SocketRequest reads and checks the body, so the handler
 * only has to test the place and the socket against the session's bags. A removal puts the changed
 * item back, then sends the result and the item change, while a refusal sends the result alone.
 */
#include "tools/testserver/SocketRemove.h"

#include <string>
#include <utility>

#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/SocketRequest.h"

namespace testserver {

void SocketRemove::Register(WorldPacketTable& table) {
  table.Add(kSocketRemove, [this](WorldStep& step, Kt::Stream& body) { return OnRemove(step, body); });
}

WorldAnswer SocketRemove::OnRemove(WorldStep& step, Kt::Stream& body) {
  SocketRequest request;
  if (!request.Read(body)) return WorldAnswer::Malformed;
  // These refer into the local request, which lives until the handler returns.
  const SItemPos& target = request.target;
  const int32_t socket = request.socket;
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, target);
  if (before.IsEmpty()) {
    step.Log("card removal at " + PosText(target) + " refused: nothing lies there");
    SendResult(step, kNoItem);
    return WorldAnswer::Taken;
  }
  const uint32_t card = before.EnchantInfo().GetSocketCard(socket);
  // An open socket with card 0 is refused just like one that is not open, so a second removal from
  // the same socket gets kNoCard.
  if (before.EnchantInfo().GetSocketState(socket) != SocketRequest::kOpen || card == 0) {
    step.Log("card removal at " + PosText(target) + " refused: socket " + std::to_string(socket) +
             " of item " + std::to_string(before.ItemNo()) + " holds no card");
    SendResult(step, kNoCard);
    return WorldAnswer::Taken;
  }
  // The untouched item is kept beside the copy because ChangedInPlace needs both to describe the
  // change.
  QdBase_Item after = before;
  after.EnchantInfo().SetSocketCard(socket, 0);
  m_kBags.Place(step.key.SessionGuid, target, after);
  step.Log("card " + std::to_string(card) + " removed from socket " + std::to_string(socket) + " of item " +
           std::to_string(before.ItemNo()) + " at " + PosText(target) + " (17113, 12348)");
  SendResult(step, kRemoved);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(target, before, after)}));
  return WorldAnswer::Taken;
}

void SocketRemove::SendResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kSocketRemoveResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
