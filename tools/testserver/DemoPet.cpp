/*
 * Builds the demo's pet item and raises its level on request, keeping only what differs from the
 * defaults, by session. OnChange compares nothing with the client's item: it rebuilds the item
 * from the stored level and name, before and after the raise, and sends the pair as one change.
 * Both builds share a fixed GUID.
 */
#include "tools/testserver/DemoPet.h"

#include <string>

#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// One whistle, one pet: the pet item's GUID stays the same in every
// record the server writes, so a change finds the item the client holds.
const Kt::GUID kPetGuid("5B0C2A11-7E3D-4C59-9A61-2F8E4D7B9C03");

}  // namespace

QdBase_Item DemoPet::MakePet(int16_t level, const std::wstring& name) {
  QdBase_Item item;
  item.Guid(kPetGuid);
  item.SetItemNo(kPetItem);
  item.SetCount(1);
  QdItem_PetInfo* info = nullptr;
  // The class key and name are set only if the item takes the pet state and then yields its pet
  // record; otherwise the item is returned without them.
  if (item.State(QdBase_Item::kStatePet) && item.GetExtInfo(info) && info != nullptr) {
    info->SetClassKey(SClassKey{kPetClass, level});
    info->SetName(name);
  }
  return item;
}

const Kt::GUID& DemoPet::PetGuid() { return kPetGuid; }

// SetItemDirect reports success as 0.
bool DemoPet::Carry(QdInventory& inventory) { return inventory.SetItemDirect(MakePet(), QdInventory::kPetSlot) == 0; }

int16_t DemoPet::Level(const Kt::GUID& session) const {
  const auto level = m_kLevels.find(session);
  return level == m_kLevels.end() ? kFirstLevel : level->second;
}

std::wstring DemoPet::Name(const Kt::GUID& session) const {
  const auto name = m_kNames.find(session);
  return name == m_kNames.end() ? L"Pip" : name->second;
}

void DemoPet::Register(WorldPacketTable& table) {
  table.Add(kChangeRequest, [this](WorldStep& step, Kt::Stream& body) { return OnChange(step, body); });
  table.AddLeave([this](const Kt::GUID& session) {
    m_kLevels.erase(session);
    m_kNames.erase(session);
  });
}

WorldAnswer DemoPet::OnChange(WorldStep& step, Kt::Stream& body) {
  SItemPos pos;
  uint8_t kind = 0;
  if (!ReadClientValue(body, pos) || !ReadClientValue(body, kind)) return WorldAnswer::Malformed;
  // Bytes left after the kind are taken as a change item, so the request is refused with a log
  // line rather than called malformed.
  if (!AtBodyEnd(body)) {
    step.Log("pet change of kind " + std::to_string(kind) + " with a change item refused: the demo has none");
    return WorldAnswer::Taken;
  }
  if (pos != QdInventory::kPetSlot) {
    step.Log("pet change at " + PosText(pos) + " refused: no pet lies there");
    return WorldAnswer::Taken;
  }
  // Starts the session at kFirstLevel unless it has a level already. The reference leads to the
  // stored value, so the increment below is kept: the first change goes from 2 to 3, and the next
  // is refused.
  int16_t& level = m_kLevels.try_emplace(step.key.SessionGuid, kFirstLevel).first->second;
  if (level >= kHighestLevel) {
    step.Log("pet change of kind " + std::to_string(kind) + " refused: Pip is at level " + std::to_string(level));
    return WorldAnswer::Taken;
  }
  // Must be built before the increment, or both items would show the new level.
  const QdBase_Item before = MakePet(level, Name(step.key.SessionGuid));
  ++level;
  const QdBase_Item after = MakePet(level, Name(step.key.SessionGuid));
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(pos, before, after)}));
  step.Log("pet change of kind " + std::to_string(kind) + ": Pip grows to level " + std::to_string(level) +
           " (12348)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
