/*
 * Handles the redice request by checking the stone first and the target second, and changes
 * nothing until both hold, so a refusal costs neither a stone nor a step of the grade. After that
 * the stone is spent, the result with the new enchant record goes out, and the pet slot's item
 * change follows. The option is written into a copy of the pet that DemoPet gives, while the
 * session's grade is kept here.
 */
#include "tools/testserver/PetRedice.h"

#include <string>
#include <utility>

#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/ItemUse.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

void PetRedice::Register(WorldPacketTable& table) {
  table.Add(kPetRedice, [this](WorldStep& step, Kt::Stream& body) { return OnRedice(step, body); });
  // Forgetting the grade when the session leaves makes a later session begin at grade 1 again.
  table.AddLeave([this](const Kt::GUID& session) { m_kGrades.erase(session); });
}

WorldAnswer PetRedice::OnRedice(WorldStep& step, Kt::Stream& body) {
  SItemPos stonePos, target;
  if (!ReadClientValue(body, stonePos) || !ReadClientValue(body, target) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  const QdBase_Item stone = m_kBags.At(session, stonePos);
  const std::string what = "pet redice of " + PosText(target) + " with " + PosText(stonePos);
  if (stone.ItemNo() != kRediceStone) {
    step.Log(what + " refused: no redice stone lies there");
    step.Send(Kt::Stream(kPetRediceResult, kNoStone));
    return WorldAnswer::Taken;
  }
  if (target != QdInventory::kPetSlot) {
    step.Log(what + " refused: no pet lies there");
    step.Send(Kt::Stream(kPetRediceResult, kNotPetItem));
    return WorldAnswer::Taken;
  }
  uint32_t& grade = m_kGrades.try_emplace(session, 0).first->second;
  // The grades go round in order: a new entry's 0 gives 1, then 2, then 3, and 3 % 3 + 1 gives 1
  // again.
  grade = grade % kHighestGrade + 1;
  const QdBase_Item before = m_kPet.PetOf(session);
  QdBase_Item after = before;
  after.EnchantInfo().SetOption(1, kPetOption, grade);

  // A stack of 5 is written back as 4. The last stone goes another way, since an entry with count
  // 0 would still occupy its slot.
  if (stone.Count() > 1) {
    QdBase_Item rest = stone;
    rest.SetCount(static_cast<uint16_t>(stone.Count() - 1));
    m_kBags.Place(session, stonePos, rest);
    step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(stonePos, stone, rest)}));
  } else {
    TakeUsedItem(m_kBags, step, stonePos, stone);
  }
  Kt::Stream answer(kPetRediceResult);
  answer.Push(int32_t{0});
  answer.Push(&after.EnchantInfo(), sizeof(SEnchantInfo));
  step.Send(std::move(answer));
  step.Send(MakeItemChange(step.character.guid, {ChangedInPlace(target, before, after)}));
  step.Log(what + ": option " + std::to_string(kPetOption) + " at grade " + std::to_string(grade) + " (17764, 12348)");
  return WorldAnswer::Taken;
}

}  // namespace testserver
