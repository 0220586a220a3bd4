/*
 * Moves a pet item one class up in the bags and tells the client by an item change of its place.
 * The change is made on a copy, so the stored item stays untouched until Place writes the copy
 * back.
 */
#include "tools/testserver/PetUpgrade.h"

#include <string>

#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"

namespace testserver {

void PetUpgrade::Register(WorldPacketTable& table) {
  table.Add(kPetUpgrade, [this](WorldStep& step, Kt::Stream& body) { return OnUpgrade(step, body); });
}

WorldAnswer PetUpgrade::OnUpgrade(WorldStep& step, Kt::Stream& body) {
  SItemPos place;
  if (!ReadItemUse(body, place)) return WorldAnswer::Malformed;
  const QdBase_Item before = m_kBags.At(step.key.SessionGuid, place);
  QdBase_Item after = before;
  QdItem_PetInfo* pet = nullptr;
  // On success pet points into the copy named after, so setting its class key below changes that
  // item and not before.
  if (before.IsEmpty() || !after.GetExtInfo(pet) || pet == nullptr || pet->GetClassKey().iClass == 0) {
    step.Log("pet upgrade at " + PosText(place) + " refused: no pet lies there");
    return WorldAnswer::Taken;
  }
  const SClassKey key = pet->GetClassKey();
  // The last digit is the step: classes 20 and 21 go on to 21 and 22, while 22 is refused.
  if (key.iClass % 10 > kLastUpgradableStep) {
    step.Log("pet upgrade of class " + std::to_string(key.iClass) + " refused: its line ends there");
    return WorldAnswer::Taken;
  }
  pet->SetClassKey(SClassKey{key.iClass + 1, key.nLv});
  m_kBags.Place(step.key.SessionGuid, place, after);
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(place, before, after)}));
  step.Log("pet upgrade at " + PosText(place) + ": class " + std::to_string(key.iClass) + " to " +
           std::to_string(key.iClass + 1) + " at level " + std::to_string(key.nLv) + " (12348)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
