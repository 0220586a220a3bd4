/*
 * Serves the pet's use of its mana potions from a count kept for each session. The count starts
 * with the session's first well-formed request and is forgotten when the session leaves. A potion
 * drunk is answered with the pet's whole inventory, built anew from the count.
 */
#include "tools/testserver/PetManaItem.h"

#include <string>

#include "base/text/Stream.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/DemoPet.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

const SItemPos kPotionPlace{2, 0};

// Pip's inventory as the client reads it: the potions left at their place.
Kt::Stream MakePetInventory(int32_t potions) {
  QdInventory inventory;
  inventory.SetOwnerGuid(DemoPet::PetGuid());
  // With none left the inventory goes out empty, rather than with an item of count 0.
  if (potions > 0) {
    QdBase_Item potion;
    potion.SetItemNo(PetManaItem::kPotion);
    potion.SetCount(static_cast<uint16_t>(potions));
    inventory.SetItemDirect(potion, kPotionPlace);
  }
  Kt::Stream packet(kPetInventory);
  packet.Push(DemoPet::PetGuid());
  inventory.WriteToPacket(packet, 1);
  return packet;
}

}  // namespace

void PetManaItem::Register(WorldPacketTable& table) {
  table.Add(kPetUseItem, [this](WorldStep& step, Kt::Stream& body) { return OnUse(step, body); });
  table.AddLeave([this](const Kt::GUID& session) { m_kPotionsLeft.erase(session); });
}

WorldAnswer PetManaItem::OnUse(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  uint32_t time = 0;
  // The time is not used further but must be read, or the end check would fail.
  if (!ReadClientValue(body, place) || !ReadClientValue(body, time) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const std::string what = "pet mana item at " + PosText(place);
  // try_emplace puts in the starting count only when the session has none; later requests find
  // what is left.
  int32_t& left = m_kPotionsLeft.try_emplace(step.key.SessionGuid, kPotionsAtStart).first->second;
  if (place != kPotionPlace) {
    step.Log(what + " refused: Pip's potions lie at " + PosText(kPotionPlace));
  } else if (left <= 0) {
    step.Log(what + " refused: no potion left");
  } else {
    // Lowered before the packet is built, so the client is shown what remains: the last potion
    // gives an empty inventory, and the next request is refused.
    --left;
    step.Send(MakePetInventory(left));
    step.Log(what + ": Pip drinks a mana potion, " + std::to_string(left) + " left (19104)");
  }
  return WorldAnswer::Taken;
}

}  // namespace testserver
