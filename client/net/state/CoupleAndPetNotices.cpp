/*
 * Handles three small notices that each pop their fields, look up the record they concern and drop
 * the notice when it is missing. What was changed is then shown through the party port, a script
 * call or a window redraw.
 */
#include "client/net/state/CoupleAndPetNotices.h"

#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IPartyPort.h"
#include "client/net/state/ItemChangeEvents.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/PetInventory.h"
#include "client/script/ScriptCall.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdQuickInventory.h"

void Recv_CoupleState(Kt::Stream& packet) {
  Kt::GUID unit;
  uint8_t state = 0;
  packet.Pop(unit);
  packet.Pop(state);
  IPartyPort* party = Ports().party;
  if (party == nullptr) return;
  party->SetCoupleStatus(unit, state);
  // Applied after the status is stored, as this call passes only the GUID.
  party->ApplyCoupleStatus(unit);
  party->RefreshLetterAlarm();
}

void Recv_PetItemChange(Kt::Stream& packet) {
  Kt::GUID pet;
  packet.Pop(pet);
  QdInventory* inventory = GetPetInven();
  // The notice counts only for the pet whose inventory is held now; one for another pet is dropped
  // before its events are read.
  if (inventory == nullptr || inventory->GetOwnerGuid() != pet) return;
  uint32_t cause = 0;
  packet.Pop(cause);
  ItemChangeEventList events;
  if (!ReadItemChangeEvents(packet, events)) return;
  for (const QdItemChangeEvent& event : events) {
    // Each event carries the item as it stands afterwards, so applying them in list order leaves
    // the last state of a slot.
    inventory->ApplyItem(event.GetItemAfter().Pos(), &event.GetItemAfter());
  }
  CallScript("ViewPetEquip");
}

void Recv_QuickSlotChange(Kt::Stream& packet) {
  int32_t index = 0;
  QdQuickInventory::SlotInfo entry;
  packet.Pop(index);
  packet.Pop(entry);
  IDispatchPlayer* player = LocalPlayerRecord();
  QdQuickInventory* bar = player != nullptr ? player->GetQuickSlot() : nullptr;
  if (bar == nullptr) return;
  bar->SetSlot(static_cast<uint32_t>(index), entry);
  InvalidateOpenWindow(L"QuickInv");
}
