/*
 * Keeps one memorized place for each session and lets a card be spent on a transfer to it.
 * Memorizing stores the place under a fresh GUID and tells the client that GUID, which a later
 * transfer must name again. The transfer checks the card and the GUID before it uses anything up.
 * The places live in memory and go when the session leaves.
 */
#include "tools/testserver/ItemMemoryCard.h"

#include <string>
#include <utility>
#include <vector>

#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"
#include "tools/testserver/UnitNotices.h"

namespace testserver {

void ItemMemoryCard::Register(WorldPacketTable& table) {
  table.Add(kMemorize, [this](WorldStep& step, Kt::Stream& body) { return OnMemorize(step, body); });
  table.Add(kMemoryTransfer, [this](WorldStep& step, Kt::Stream& body) { return OnTransfer(step, body); });
  // Without this the map would keep an entry for each session that ever memorized a place.
  table.AddLeave([this](const Kt::GUID& session) { m_kPlaces.erase(session); });
}

WorldAnswer ItemMemoryCard::OnMemorize(WorldStep& step, Kt::Stream& body) {
  // The text is always empty: its count alone.
  uint32_t length = 0;
  if (!ReadClientValue(body, length) || length != 0 || !AtBodyEnd(body)) return WorldAnswer::Malformed;
  const Kt::GUID& session = step.key.SessionGuid;
  const MapPlayer* player = m_kPlayers.OfSession(session);
  // A session without a player on the map still gets an entry, with a default-constructed point as
  // its place.
  Place memorized{Kt::GUID(), player != nullptr ? player->place : POINT3()};
  memorized.guid.Generate();
  // A second memorizing overwrites the first, so the old GUID no longer matches and a transfer
  // that names it is refused with kNoPlace.
  m_kPlaces[session] = memorized;
  SendResult(step, kMemorizeResult, kDone);
  // This change concerns no item, so both wrappers stay empty and the entry travels in the extra
  // data. The order of the pushes is the layout, and the empty name must keep its place between
  // the GUID and the map number.
  QdItemChangeEvent entry(kNamedEntryChange, 0, step.character.guid, Kt::GUID(), QdItemWrapper(), QdItemWrapper());
  entry.kExtra.Push(memorized.guid);
  entry.kExtra.Push(std::wstring());
  entry.kExtra.Push(kDemoMapNo);
  entry.kExtra.Push(memorized.place.x);
  entry.kExtra.Push(memorized.place.y);
  entry.kExtra.Push(memorized.place.z);
  step.Send(MakeItemChange(step.character.guid, {entry}));
  step.Log("the place " + PlaceText(memorized.place) + " of map " + std::to_string(kDemoMapNo) +
           " is memorized (17102, 12348)");
  return WorldAnswer::Taken;
}

WorldAnswer ItemMemoryCard::OnTransfer(WorldStep& step, Kt::Stream& body) {
  SItemPos cardPos;
  // The time is read only to reach the GUID behind it; nothing is decided by it.
  uint32_t time = 0;
  Kt::GUID placeGuid;
  if (!ReadClientValue(body, cardPos) || !ReadClientValue(body, time) || !ReadClientValue(body, placeGuid) ||
      !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const auto memorized = m_kPlaces.find(session);
  if (m_kBags.At(session, cardPos).IsEmpty()) {
    step.Log("memory transfer refused: no card at " + PosText(cardPos));
    SendResult(step, kMemoryTransferResult, kNoCard);
    return WorldAnswer::Taken;
  }
  // The test for end must come first, since the iterator may not be dereferenced when the session
  // has memorized nothing.
  if (memorized == m_kPlaces.end() || memorized->second.guid != placeGuid) {
    step.Log("memory transfer refused: no such place memorized");
    SendResult(step, kMemoryTransferResult, kNoPlace);
    return WorldAnswer::Taken;
  }
  std::vector<QdItemChangeEvent> events;
  // Only the card is used up. The memorized entry stays, so another card can be spent on the same
  // GUID.
  UseOneAt(session, m_kBags, cardPos, events);
  step.Log("memory transfer with the card at " + PosText(cardPos) + " to " + PlaceText(memorized->second.place) +
           " of map " + std::to_string(kDemoMapNo) + " (17104, 12348)");
  SendResult(step, kMemoryTransferResult, kDone);
  step.Send(MakeItemChange(step.character.guid, events));
  return WorldAnswer::Taken;
}

// Both requests answer with a bare code, so the packet type is the only difference between their
// results.
void ItemMemoryCard::SendResult(WorldStep& step, uint16_t type, int32_t code) {
  Kt::Stream result(type);
  result.Push(code);
  step.Send(std::move(result));
}

}  // namespace testserver
