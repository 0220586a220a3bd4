/*
 * Moves an item between two positions by swapping their contents, so an empty target and an
 * occupied one take the same path. Before the first move is judged, the weapon that the character
 * wears is put into the bags, as the checks and the swap look only there. Refusal then tests the
 * positions and, for worn slots, the wearer's limits. Only a move that passes changes the bags and
 * is told to the client.
 */
#include "tools/testserver/ItemMoves.h"

#include <cstdint>
#include <vector>

#include "rules/items/QdItemChangeEvent.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemWrapper.h"
#include "tools/testserver/ItemChanges.h"
#include "tools/testserver/RoadPackets.h"
#include "tools/testserver/RoadReader.h"

namespace testserver {

namespace {

// The worn weapon's place, where the character list puts it.
const SItemPos kWeaponSeat(ItemMoves::kWornKind, 6);
// A worn position's event: equipped by position, or taken off.
constexpr uint64_t kWornMoveFlag = 0x4;

// In a position x names the container and y the slot within it.
bool IsPlayerBag(uint8_t kind) { return (kind >= 1 && kind <= 4) || kind == ItemMoves::kWornKind; }

// A slot past its container's size is no place of the bags, whatever the
// client names.
bool IsInsideBag(const SItemPos& pos) {
  // A default inventory, built once at the first call and asked only for its container sizes. A
  // container of size 30 would accept slots 0 to 29.
  static const QdInventory kSizes;
  return static_cast<int32_t>(pos.y) < kSizes.GetMaxIDX(pos.x);
}

// An event at a worn position is built anew with the worn flag, keeping its kind and items; the
// other positions keep the event as PositionChange made it.
QdItemChangeEvent MoveChange(const SItemPos& pos, const QdBase_Item& before, const QdBase_Item& after) {
  QdItemChangeEvent event = PositionChange(pos, before, after);
  if (pos.x != ItemMoves::kWornKind) return event;
  return QdItemChangeEvent(event.GetKind(), kWornMoveFlag, Kt::GUID(), Kt::GUID(), event.GetItemBefore(),
                           event.GetItemAfter());
}

}  // namespace

void ItemMoves::Register(WorldPacketTable& table) {
  table.Add(kItemMove, [this](WorldStep& step, Kt::Stream& body) { return OnMove(step, body); });
}

WorldAnswer ItemMoves::OnMove(WorldStep& step, Kt::Stream& body) {
  SItemPos source, target;
  uint32_t clientTime = 0;
  Kt::GUID npc;
  if (!ReadClientValue(body, source) || !ReadClientValue(body, target) || !ReadClientValue(body, clientTime) ||
      !ReadClientValue(body, npc) || !AtBodyEnd(body)) {
    return WorldAnswer::Malformed;
  }
  // This must come before the checks: otherwise a first move that takes the weapon off would find
  // its slot empty and be refused.
  SeatWornWeapon(step);
  const std::string refusal = Refusal(step, source, target);
  if (!refusal.empty()) {
    step.Log("item move " + PosText(source) + " -> " + PosText(target) + " refused: " + refusal);
    return WorldAnswer::Taken;
  }
  const Kt::GUID& session = step.key.SessionGuid;
  // Both items are read before the swap because each event needs its position's content before and
  // after. Moving item A onto an empty slot tells the source as A to empty and the target as empty
  // to A.
  const QdBase_Item moved = m_kBags.At(session, source);
  const QdBase_Item other = m_kBags.At(session, target);
  m_kBags.Swap(session, source, target);
  step.Send(MakeItemChange(step.character.guid,
                           {MoveChange(source, moved, other), MoveChange(target, other, moved)}));
  step.Log("the player moves item " + std::to_string(moved.ItemNo()) + " from " + PosText(source) + " to " +
           PosText(target) + " (12348)");
  return WorldAnswer::Taken;
}

void ItemMoves::SeatWornWeapon(const WorldStep& step) {
  const Kt::GUID& session = step.key.SessionGuid;
  // The insert comes first, so a character is marked at its first move even without a weapon.
  // Later calls stop here, or a weapon that was taken off would appear in its slot again.
  if (!m_kSeated.insert(step.character.guid).second || step.character.weapon == 0) return;
  if (!m_kBags.At(session, kWeaponSeat).IsEmpty()) return;
  QdBase_Item weapon;
  weapon.SetItemNo(step.character.weapon);
  weapon.SetCount(1);
  m_kBags.Place(session, kWeaponSeat, weapon);
}

// The kinds and slots are checked before the bags are read, so At is asked only for positions
// inside the known containers.
std::string ItemMoves::Refusal(const WorldStep& step, const SItemPos& source, const SItemPos& target) const {
  if (!IsPlayerBag(source.x) || !IsPlayerBag(target.x)) return "only the bags and the worn items are kept";
  if (!IsInsideBag(source) || !IsInsideBag(target)) return "the slot lies past its bag";
  if (source == target) return "the item is already there";
  const QdBase_Item moved = m_kBags.At(step.key.SessionGuid, source);
  if (moved.IsEmpty()) return "nothing lies there";
  if (target.x == kWornKind) {
    const std::string refusal = WearRefusal(step, moved, target);
    if (!refusal.empty()) return refusal;
  }
  const QdBase_Item other = m_kBags.At(step.key.SessionGuid, target);
  // A swap also puts the target's item onto the source. Taking off a worn item onto an occupied
  // bag slot therefore requires that the item lying there can be worn in its stead.
  if (source.x == kWornKind && !other.IsEmpty()) return WearRefusal(step, other, source);
  return "";
}

std::string ItemMoves::WearRefusal(const WorldStep& step, const QdBase_Item& item, const SItemPos& pos) const {
  const std::string what = "item " + std::to_string(item.ItemNo());
  const DemoWearLimits* limits = m_kItems.Wearing(item.ItemNo());
  if (limits == nullptr) return what + " is no equipment";
  if (limits->slot != pos.y) return what + " is worn at slot " + std::to_string(limits->slot);
  if (step.character.level < limits->level) return what + " needs level " + std::to_string(limits->level);
  // Class numbers become bits: class 3 gives 8, which a mask of 10 (8 + 2) admits and a mask of 4
  // does not. A number outside 1 to 63 gives no bit, which also avoids an undefined shift, and
  // such a character can wear only items without a class limit.
  const uint64_t classBit = step.character.classNo > 0 && step.character.classNo < 64
                                ? uint64_t{1} << step.character.classNo
                                : 0;
  if (limits->classes != 0 && (limits->classes & classBit) == 0) return what + " is not for the player's class";
  // The gender is used as a bit mask as it stands, without the shift that the class needs. A limit
  // of 0 admits everyone, as with the classes.
  if (limits->genders != 0 && (limits->genders & step.character.gender) == 0) {
    return what + " is not for the player's gender";
  }
  return "";
}

}  // namespace testserver
