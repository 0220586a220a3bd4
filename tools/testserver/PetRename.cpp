/*
 * Reads the whole rename request before judging it, so a malformed body is told apart from a
 * well-formed one that is refused. A refusal only logs; an accepted name goes to DemoPet, and the
 * client learns of it by an item change built from the pet before and after.
 */
#include "tools/testserver/PetRename.h"

#include <string>

#include "base/text/TextConvert.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void PetRename::Register(WorldPacketTable& table) {
  table.Add(kPetRename, [this](WorldStep& step, Kt::Stream& body) { return OnRename(step, body); });
}

WorldAnswer PetRename::OnRename(WorldStep& step, Kt::Stream& body) {
  SItemPos place, item;
  std::wstring name;
  if (!ReadClientValue(body, place) || !ReadClientText(body, name)) return WorldAnswer::Malformed;
  // Bytes left after the name mean that a rename item's place follows, and after that place the
  // body must end.
  const bool withItem = !AtBodyEnd(body);
  if (withItem && (!ReadClientValue(body, item) || !AtBodyEnd(body))) return WorldAnswer::Malformed;
  const std::string what = "pet rename at " + PosText(place) + " to \"" + MB(name) + "\"";
  if (withItem) {
    step.Log(what + " with a rename item refused: the demo has none");
  } else if (place != QdInventory::kPetSlot) {
    step.Log(what + " refused: no pet lies there");
  } else if (name.empty() || name.size() > kLongestName) {
    step.Log(what + " refused: a name has 1 to " + std::to_string(kLongestName) + " characters");
  } else {
    const Kt::GUID& session = step.key.SessionGuid;
    // This copy must be taken before Rename, because the item change needs the pet's old state as
    // well as the new one.
    const QdBase_Item before = m_kPet.PetOf(session);
    m_kPet.Rename(session, name);
    step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(place, before, m_kPet.PetOf(session))}));
    step.Log(what + " (12348)");
  }
  return WorldAnswer::Taken;
}

}  // namespace testserver
