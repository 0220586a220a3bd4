/*
 * Hands a character its starting items once and answers the upgrade and binding requests. Both
 * requests follow one path: read the whole body, fetch the item with TakeItem, change a copy, send
 * the result, then pass old and new item to ChangeInPlace. GiveStartingBag is not tied to a packet
 * here; it fills the bags itself and gathers its events into one item change.
 */
#include "tools/testserver/ItemWork.h"

#include <cstdint>
#include <utility>

#include "base/text/GUID.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdItemWrapper.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

constexpr int32_t kPlusUpgraded = 1;
// The plus kind a first upgrade gives: the demo upgrades its weapon.
constexpr uint32_t kWeaponPlusKind = 1;
constexpr int32_t kBound = 0;
constexpr uint8_t kNoFlag = 0;

}  // namespace

void ItemWork::Register(WorldPacketTable& table) {
  table.Add(kPlusUpgrade, [this](WorldStep& step, Kt::Stream& body) { return OnPlusUpgrade(step, body); });
  table.Add(kBind, [this](WorldStep& step, Kt::Stream& body) { return OnBind(step, body); });
}

void ItemWork::GiveStartingBag(WorldStep& step) {
  const Kt::GUID& session = step.key.SessionGuid;
  // insert reports false for a GUID already in the set, so this one line both tests and marks the
  // character. The mark is set before the items are placed, and it goes by character, while the
  // bags are addressed by session.
  if (!m_kGiven.insert(step.character.guid).second) return;
  std::vector<QdItemChangeEvent> events;
  for (const DemoBagItem& entry : m_kStartingBag) {
    // An occupied place keeps its item; the entry is then skipped for good, as the character is
    // already marked.
    if (!m_kBags.At(session, entry.pos).IsEmpty()) continue;
    QdBase_Item item;
    item.SetItemNo(entry.itemNo);
    item.SetCount(entry.count);
    if (entry.plus != 0) {
      item.EnchantInfo().SetPlusLevel(entry.plus);
      item.EnchantInfo().SetEnchantType(kWeaponPlusKind);
    }
    item.EnchantInfo().SetSealState(entry.sealed);
    item.EnchantInfo().SetBound(entry.bound);
    item.EnchantInfo().SetSealMarkB(entry.sealMark);
    if (entry.option != 0) item.EnchantInfo().SetOption(1, entry.option, entry.optionGrade);
    item.EnchantInfo().SetRarity(entry.rarity);
    // Sockets are numbered from 1 but the entry's arrays start at 0, so socket 3 reads index 2.
    for (int socket = 1; socket <= 3; ++socket) {
      item.EnchantInfo().SetSocketState(socket, entry.socketState[socket - 1]);
      item.EnchantInfo().SetSocketCard(socket, entry.socketCard[socket - 1]);
    }
    // A maximum of 0 marks an entry without card data, and its exp is then ignored.
    if (entry.expMax != 0) {
      SExpCardInfo card;
      card.value = entry.exp;
      card.maxValue = entry.expMax;
      item.SetExtendData(card);
    }
    // The pet's class is written before Place and the event take the item, so that the bags and
    // the client are given the same one.
    QdItem_PetInfo* pet = nullptr;
    if (entry.petClass != 0 && item.State(QdBase_Item::kStatePet) && item.GetExtInfo(pet) && pet != nullptr) {
      pet->SetClassKey(SClassKey{entry.petClass, entry.petLevel});
    }
    m_kBags.Place(session, entry.pos, item);
    events.emplace_back(QdItemChangeEvent::kInserted, kCountChange, Kt::GUID(), Kt::GUID(), QdItemWrapper(),
                        QdItemWrapper(item, entry.pos));
    step.Log("the starting bag holds item " + std::to_string(entry.itemNo) + " at " + PosText(entry.pos));
  }
  if (!events.empty()) step.Send(MakeItemChange(step.character.guid, events));
}

WorldAnswer ItemWork::OnPlusUpgrade(WorldStep& step, Kt::Stream& body) {
  Kt::GUID npc;
  SItemPos source, insure, rateUp;
  int16_t rateUpCount = 0;
  // The NPC, insure, rateUp and its count change nothing in the outcome, but they must be read for
  // AtBodyEnd to tell a whole body.
  if (!ReadClientValue(body, npc) || !ReadClientValue(body, source) || !ReadClientValue(body, insure) ||
      !ReadClientValue(body, rateUp) || !ReadClientValue(body, rateUpCount) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  QdBase_Item before;
  if (!TakeItem(step, "plus upgrade", source, before)) {
    SendPlusResult(step, kNotUpgradable);
    return WorldAnswer::Taken;
  }
  // Level 30 still goes to 31; 31 stops here, since 32 would not fit into five bits.
  if (before.EnchantInfo().GetPlusLevel() >= kMaxPlusLevel) {
    step.Log("plus upgrade at " + PosText(source) + " refused: item " + std::to_string(before.ItemNo()) +
             " is at +" + std::to_string(kMaxPlusLevel));
    SendPlusResult(step, kHighestLevel);
    return WorldAnswer::Taken;
  }
  QdBase_Item after = before;
  const uint32_t level = before.EnchantInfo().GetPlusLevel() + 1;
  after.EnchantInfo().SetPlusLevel(level);
  // An item that already has a kind keeps it; only type 0 gets the weapon's.
  if (after.EnchantInfo().GetEnchantType() == 0) after.EnchantInfo().SetEnchantType(kWeaponPlusKind);
  step.Log("plus upgrade of item " + std::to_string(before.ItemNo()) + " at " + PosText(source) + " to +" +
           std::to_string(level) + " (13002, 12348)");
  SendPlusResult(step, kPlusUpgraded);
  ChangeInPlace(step, m_kBags, source, before, after, kPlusUpgradeCause);
  return WorldAnswer::Taken;
}

WorldAnswer ItemWork::OnBind(WorldStep& step, Kt::Stream& body) {
  SItemPos scroll, target;
  if (!ReadClientValue(body, scroll) || !ReadClientValue(body, target) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  QdBase_Item before;
  Kt::Stream result(kBindResult);
  // Only the target is looked up; the scroll's position serves the log line.
  if (!TakeItem(step, "binding", target, before)) {
    result.Push(kItemNotFound);
    step.Send(std::move(result));
    return WorldAnswer::Taken;
  }
  QdBase_Item after = before;
  after.EnchantInfo().SetBound(true);
  step.Log("binding of item " + std::to_string(before.ItemNo()) + " at " + PosText(target) + " with " +
           PosText(scroll) + " (16262, 12348)");
  result.Push(kBound);
  step.Send(std::move(result));
  ChangeInPlace(step, m_kBags, target, before, after);
  return WorldAnswer::Taken;
}

bool ItemWork::TakeItem(WorldStep& step, const std::string& work, const SItemPos& pos, QdBase_Item& item) const {
  // item is overwritten even when nothing lies there, so callers may use it only after true.
  item = m_kBags.At(step.key.SessionGuid, pos);
  if (!item.IsEmpty()) return true;
  step.Log(work + " at " + PosText(pos) + " refused: nothing lies there");
  return false;
}

void ItemWork::SendPlusResult(WorldStep& step, int32_t code) {
  Kt::Stream result(kPlusUpgradeResult);
  result.Push(code);
  result.Push(kNoFlag);
  step.Send(std::move(result));
}

}  // namespace testserver
