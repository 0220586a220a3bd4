/*
 * Takes the card out of an item's socket and tells the client which card it was. The handler
 * checks the body, then the place, then the socket, and each refusal leaves before the bags are
 * written. On success the card number is looked up in the card table for its name, the item goes
 * back with the socket's card cleared, and the result is sent ahead of the item change.
 */
#include "tools/testserver/SocketExtract.h"

#include <string>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/SocketRequest.h"

namespace testserver {

void SocketExtract::Register(WorldPacketTable& table) {
  table.Add(kSocketExtract, [this](WorldStep& step, Kt::Stream& body) { return OnExtract(step, body); });
}

WorldAnswer SocketExtract::OnExtract(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  SItemPos target;
  int32_t socket = 0, registered = 0;
  // The count of materials may be 0 but not negative; it is only logged afterwards.
  if (!ReadClientValue(body, npc) || !ReadClientValue(body, target) || !ReadClientValue(body, socket) ||
      !ReadClientValue(body, registered) || !AtBodyEnd(body) || socket < 1 || socket > SocketRequest::kSockets ||
      registered < 0) {
    return WorldAnswer::Malformed;
  }
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, target);
  if (before.IsEmpty()) {
    step.Log("card extraction at " + PosText(target) + " refused: nothing lies there");
    SendRefusal(step, kNoItem);
    return WorldAnswer::Taken;
  }
  const uint32_t card = before.EnchantInfo().GetSocketCard(socket);
  // Both tests are needed: the socket has to be open, and card number 0 means that an open socket
  // is empty.
  if (before.EnchantInfo().GetSocketState(socket) != SocketRequest::kOpen || card == 0) {
    step.Log("card extraction at " + PosText(target) + " refused: socket " + std::to_string(socket) + " of item " +
             std::to_string(before.ItemNo()) + " holds no card");
    SendRefusal(step, kNoCard);
    return WorldAnswer::Taken;
  }
  // The lookup goes by socket and card together and may find nothing. The extraction still goes
  // ahead then, with 0 standing for the item in the log and for the name in the answer.
  const DemoSocketCard* known = m_kCards.Find(socket, card);
  QdBase_Item after = before;
  // Only the card is cleared; the state is not written, so the socket stays open for another card.
  after.EnchantInfo().SetSocketCard(socket, 0);
  m_kBags.Place(step.key.SessionGuid, target, after);
  step.Log("card " + std::to_string(card) + " (item " + std::to_string(known != nullptr ? known->itemNo : 0) +
           ") extracted from socket " + std::to_string(socket) + " of item " + std::to_string(before.ItemNo()) +
           " at " + PosText(target) + " with " + std::to_string(registered) + " materials (17115, 12348)");
  Kt::Stream result(kSocketExtractResult);
  result.Push(kExtracted);
  result.Push(known != nullptr ? known->nameNo : 0);
  step.Send(std::move(result));
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(target, before, after)}));
  return WorldAnswer::Taken;
}

// A refusal has no name field, unlike the success built in OnExtract.
void SocketExtract::SendRefusal(WorldStep& step, int32_t code) {
  Kt::Stream result(kSocketExtractResult);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
