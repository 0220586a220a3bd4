// The local player's records the window scripts read: its member record,
// class, inventory, quests and quick-slot bar, all from the player pilot's
// unit.
#include <list>

#include "base/memory/TSingleton.h"
#include "client/actor/PilotClassRules.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/PetInventory.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemWrapper.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdPlayer.h"
#include "rules/quest/QdMyQuest.h"

namespace {

// A dynamic_cast of null gives null, so callers need one test for both no unit and a unit that is
// not a player.
QdPlayer* PlayerRecord(CUnit* pkUnit) { return dynamic_cast<QdPlayer*>(pkUnit); }

// Null stands for no unit as well as for a unit without an inventory, which is why the callers
// below test only the inventory.
QdInventory* PlayerInventory(CUnit* pkUnit) { return pkUnit != nullptr ? pkUnit->GetInven() : nullptr; }

// The bags: equipment, consumables, etc. and cash items.
constexpr uint8_t kFirstBag = 1;
// Inclusive: the bag loops run over kinds 1, 2, 3 and 4, so worn items, under kind 7, are not
// among them.
constexpr uint8_t kLastBag = 4;
// The item ability naming what an item is used for.
constexpr uint16_t kCustomTypeAbil = 5019;
// Holds the class number that PlayerBaseClass turns into a base class.
constexpr uint16_t kClassAbil = 2;
// The worn items, by equipment position.
constexpr uint8_t kWornKind = 7;
// A worn item at this durability (its count) or below wants repair.
constexpr uint16_t kRepairDurability = 5;

}  // namespace

// The player's unit is asked for anew, as in the other methods here, so no pointer is kept between
// calls. On false kGuid is untouched.
bool QdClientUIScriptServices::PlayerMemberGuid(Kt::GUID& kGuid) {
  const QdPlayer* pkPlayer = PlayerRecord(PlayerUnit());
  if (pkPlayer == nullptr) return false;
  kGuid = pkPlayer->GetMemberGuid();
  return true;
}

// 0 means that there is no player unit to ask.
int32_t QdClientUIScriptServices::PlayerBaseClass() {
  const CUnit* pkUnit = PlayerUnit();
  return pkUnit != nullptr ? GetBaseClassID(pkUnit->GetAbil(kClassAbil), false) : 0;
}

bool QdClientUIScriptServices::HasInventory() { return PlayerInventory(PlayerUnit()) != nullptr; }

int32_t QdClientUIScriptServices::InventoryTotalCount(int32_t iItemNo) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr ? pkInventory->GetTotalCountInBags(iItemNo) : 0;
}

// The cool time is read into a local first, so both outputs are written together or not at all.
// False means no inventory or no cool time found for the item.
bool QdClientUIScriptServices::ItemCoolTime(int32_t iItemNo, uint32_t& uiEndTime, uint32_t& uiDuration) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  SItemCoolTime kCoolTime;
  if (pkInventory == nullptr || !pkInventory->GetCoolTime(iItemNo, kCoolTime)) return false;
  uiEndTime = kCoolTime.dwEndTime;
  uiDuration = kCoolTime.dwDuration;
  return true;
}

bool QdClientUIScriptServices::InventorySlotCount(int32_t iKind, int32_t& iSlots) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  // The inventory takes the kind as one byte, so the range is tested before the cast. Without the
  // test kind 257 would wrap to 1 and answer for the first bag.
  if (pkInventory == nullptr || iKind < 0 || iKind > UINT8_MAX) return false;
  iSlots = pkInventory->GetMaxIDX(static_cast<uint8_t>(iKind));
  return true;
}

// The order of the && terms matters: the inventory and the range are tested before the kind is
// narrowed and the inventory is asked.
bool QdClientUIScriptServices::FirstEmptySlot(int32_t iKind, SItemPos& kPosition) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && iKind >= 0 && iKind <= UINT8_MAX &&
         pkInventory->GetFirstEmptyPos(static_cast<uint8_t>(iKind), kPosition);
}

// Both outputs describe the same container and are written only when the inventory exists and the
// kind fits a byte.
bool QdClientUIScriptServices::InventoryExtension(int32_t iKind, int32_t& iExtendable, int32_t& iMark) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  if (pkInventory == nullptr || iKind < 0 || iKind > UINT8_MAX) return false;
  iExtendable = pkInventory->GetExtendableSlotCount(static_cast<uint8_t>(iKind));
  iMark = pkInventory->GetContainerExtendByte(static_cast<uint8_t>(iKind));
  return true;
}

// Any result of CheckRentalSafe other than S_OK makes the page unusable, as does a missing
// inventory or a kind outside 0 to 255.
bool QdClientUIScriptServices::InventoryPageUsable(int32_t iKind) {
  QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && iKind >= 0 && iKind <= UINT8_MAX &&
         pkInventory->CheckRentalSafe(static_cast<uint8_t>(iKind)) == Kt::S_OK;
}

// True says only that the inventory could be asked; the time left is passed on as the inventory
// gives it, with no lower bound applied here.
bool QdClientUIScriptServices::InventoryRemainingSeconds(int32_t iKind, int64_t& iSeconds) {
  QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  if (pkInventory == nullptr || iKind < 0 || iKind > UINT8_MAX) return false;
  iSeconds = pkInventory->GetRentalTimeLeft(static_cast<uint8_t>(iKind));
  return true;
}

bool QdClientUIScriptServices::FindInventoryItem(int32_t iItemNo, SItemPos& kPosition) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && pkInventory->GetFirstItem(iItemNo, kPosition, false, false) == Kt::S_OK;
}

// Differs from FindInventoryItem only in the third argument of GetFirstItem, true here, which
// leaves the safes out of the search.
bool QdClientUIScriptServices::FindInventoryItemOutsideSafes(int32_t iItemNo, SItemPos& kPosition) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && pkInventory->GetFirstItem(iItemNo, kPosition, true, false) == Kt::S_OK;
}

// Kind 0 is refused here, while the slot and rental questions above accept it.
bool QdClientUIScriptServices::FindInventoryItemInKind(int32_t iKind, int32_t iItemNo, SItemPos& kPosition) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && iKind > 0 && iKind <= UINT8_MAX &&
         pkInventory->GetFirstItemInType(static_cast<uint8_t>(iKind), iItemNo, kPosition, false) == Kt::S_OK;
}

bool QdClientUIScriptServices::InventoryItemAt(const SItemPos& kPosition, QdBase_Item& kItem) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && pkInventory->GetItem(kPosition, kItem) == Kt::S_OK;
}

bool QdClientUIScriptServices::InventoryItemByGuid(const Kt::GUID& kGuid, QdBase_Item& kItem, SItemPos& kPosition) {
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  return pkInventory != nullptr && pkInventory->GetItemByGuid(kGuid, kItem, kPosition, false) == Kt::S_OK;
}

// The summoned pet's own inventory; the kept copy only while it is not out.
bool QdClientUIScriptServices::PetInventoryItemAt(const SItemPos& kPosition, QdBase_Item& kItem) {
  const QdInventory* pkInventory = MyPetInventory();
  return pkInventory != nullptr && pkInventory->GetItem(kPosition, kItem) == Kt::S_OK;
}

// The choice hangs on the pet being out, not on its inventory: a summoned pet whose GetInven gives
// null yields null, not the kept copy. The caller must test the result.
const QdInventory* QdClientUIScriptServices::MyPetInventory() {
  CUnit* pkPet = PetUnit();
  return pkPet != nullptr ? pkPet->GetInven() : GetPetInven();
}

// Numbers come bag by bag, one for each entry listed, so an item listed twice appears twice. No
// inventory gives an empty list.
std::vector<int32_t> QdClientUIScriptServices::BagItemNumbers() {
  std::vector<int32_t> kNumbers;
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  if (pkInventory == nullptr) return kNumbers;
  for (uint8_t byBag = kFirstBag; byBag <= kLastBag; ++byBag) {
    std::list<QdItemWrapper> kItems;
    pkInventory->GetItemList(byBag, kItems, false);
    for (const QdItemWrapper& kItem : kItems) kNumbers.push_back(kItem.ItemNo());
  }
  return kNumbers;
}

// Collects counts by item number over the four bags, then drops the items of other types. With
// counts {100: 3, 200: 5} and only item 200 of the wanted type, the result is {200: 5}.
std::map<int32_t, int32_t> QdClientUIScriptServices::ItemsOfCustomType(int32_t iCustomType) {
  std::map<int32_t, int32_t> kCounts;
  const QdInventory* pkInventory = PlayerInventory(PlayerUnit());
  if (pkInventory == nullptr) return kCounts;
  for (uint8_t byBag = kFirstBag; byBag <= kLastBag; ++byBag) pkInventory->GetItemCountMap(byBag, kCounts, false);
  const CItemDefMgr& kItems = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  // No increment in the loop head: erase invalidates the current iterator and returns the next
  // one, so each branch advances by itself.
  for (auto kIt = kCounts.begin(); kIt != kCounts.end();) {
    const CAbilObject* pkDef = kItems.GetDef(kIt->first);
    // An item without a definition has no type to compare and is dropped too.
    if (pkDef != nullptr && pkDef->GetAbil(kCustomTypeAbil) == iCustomType) {
      ++kIt;
    } else {
      kIt = kCounts.erase(kIt);
    }
  }
  return kCounts;
}

// Each step passes null on to the next, so no unit, no quest record and a quest that GetIngQuest
// does not find all end as state 0.
int32_t QdClientUIScriptServices::QuestState(int32_t iQuestNo) {
  const CUnit* pkUnit = PlayerUnit();
  const QdMyQuest* pkQuests = pkUnit != nullptr ? pkUnit->GetMyQuest() : nullptr;
  const tagUserQuestState* pkState = pkQuests != nullptr ? pkQuests->GetIngQuest(iQuestNo) : nullptr;
  return pkState != nullptr ? pkState->byQuestState : 0;
}

bool QdClientUIScriptServices::QuickSlotPage(int32_t& iPage) {
  QdPlayer* pkPlayer = PlayerRecord(PlayerUnit());
  if (pkPlayer == nullptr) return false;
  iPage = pkPlayer->GetQuickSlot().GetPage();
  return true;
}

// This changes the player's own bar, unlike QuickSlotPage, which only reads it. iPage receives
// what the turn returns, so the caller need not ask again.
bool QdClientUIScriptServices::TurnQuickSlotPage(bool bUp, int32_t& iPage) {
  QdPlayer* pkPlayer = PlayerRecord(PlayerUnit());
  if (pkPlayer == nullptr) return false;
  QdQuickInventory& kBar = pkPlayer->GetQuickSlot();
  iPage = bUp ? kBar.NextPage() : kBar.PrevPage();
  return true;
}

// Goes through QuickSlotEntry with a local entry, so iNumber changes only when the slot could be
// read.
bool QdClientUIScriptServices::QuickSlotNumber(int32_t iPosition, int32_t& iNumber) {
  uint32_t uiSlot = 0;
  QdQuickInventory::SlotInfo kSlot;
  if (!QuickSlotEntry(iPosition, uiSlot, kSlot)) return false;
  iNumber = kSlot.iNumber;
  return true;
}

// Works in two steps: the position is turned into the bar's slot index, then that slot is read.
// uiSlot is already written when the second step fails, so a false result does not mean that it is
// unchanged.
bool QdClientUIScriptServices::QuickSlotEntry(int32_t iPosition, uint32_t& uiSlot, QdQuickInventory::SlotInfo& kEntry) {
  QdPlayer* pkPlayer = PlayerRecord(PlayerUnit());
  // A negative position is refused before the unsigned cast, where -1 would become 4294967295.
  if (pkPlayer == nullptr || iPosition < 0) return false;
  const QdQuickInventory& kBar = pkPlayer->GetQuickSlot();
  uiSlot = kBar.GetSlotIndex(static_cast<uint32_t>(iPosition));
  return kBar.GetSlot(uiSlot, kEntry) == Kt::S_OK;
}

// False covers a missing player as well as any answer of IsOpenMap other than S_OK.
bool QdClientUIScriptServices::IsOpenGround(int32_t iMapNo) {
  const QdPlayer* pkPlayer = PlayerRecord(PlayerUnit());
  return pkPlayer != nullptr && pkPlayer->IsOpenMap(iMapNo) == Kt::S_OK;
}

bool QdClientUIScriptServices::IsPlayerPlayTime() {
  const QdPlayer* pkPlayer = PlayerRecord(PlayerUnit());
  return pkPlayer != nullptr && pkPlayer->IsUse();
}

// The pet the player's pet slot holds, while its pilot is in the world; a
// unit of another kind under the item's GUID is no pet.
CUnit* QdClientUIScriptServices::PetUnit() {
  CUnit* pkUnit = PlayerUnit();
  if (pkUnit == nullptr) return nullptr;
  const Kt::GUID kPet = ActivePetGuid(*pkUnit);
  // A null GUID means that no pet is active, so the pilots are not searched.
  if (kPet.IsNull()) return nullptr;
  const QdPilot* pkPilot = QdPilotMan::Get().FindPilot(kPet);
  return pkPilot != nullptr ? dynamic_cast<QdPet*>(pkPilot->GetUnit()) : nullptr;
}

// The pet's type, from its class, is its mana flag: a pet of type 0 has no
// mana to show.
bool QdClientUIScriptServices::PetHasMana() {
  // PetUnit returns a plain CUnit, so the cast is needed again to reach the pet type; with no pet
  // out it stays null and the answer is false.
  const auto* pkPet = dynamic_cast<const QdPet*>(PetUnit());
  return pkPet != nullptr && pkPet->GetPetType() != 0;
}

CUnit* QdClientUIScriptServices::PetPilotUnit() { return PetUnit(); }

// Works on the global skill tree, so it needs no player unit.
void QdClientUIScriptServices::ReloadBasicCombo() { g_kSkillTree.ParseXml_BasicCombo(); }

// False means only that there was no inventory to look at; true with nothing added means that no
// worn item wants repair. Positions are added to kPositions without clearing it, so a caller that
// wants just this result passes an empty vector.
bool QdClientUIScriptServices::ItemsNeedingRepair(std::vector<int32_t>& kPositions) {
  // The cast to QdPlayer comes first, so a unit of another kind counts as having no inventory.
  const QdInventory* pkInventory = PlayerInventory(PlayerRecord(PlayerUnit()));
  if (pkInventory == nullptr) return false;
  std::list<QdItemWrapper> kWorn;
  pkInventory->GetItemList(kWornKind, kWorn, false);
  for (const QdItemWrapper& kItem : kWorn) {
    // Items without a definition are skipped before their durability is looked at.
    if (ItemDef(kItem.ItemNo()) == nullptr) continue;
    // A count of 5 is reported and 6 is not, unless the item is broken, which reports it at any
    // count. The y of its position is the slot within the worn kind.
    if (kItem.Count() <= kRepairDurability || kItem.EnchantInfo().IsBroken()) kPositions.push_back(kItem.Pos().y);
  }
  return true;
}
