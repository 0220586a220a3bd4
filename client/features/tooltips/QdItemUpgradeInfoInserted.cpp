// The sources of an item that come from other items: the cards in its
// sockets and the set it belongs to.
#include <iterator>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/QdItemUpgradeInfo.h"
#include "client/features/tooltips/TooltipLookups.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/ItemProcessChecks.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kOptionRowAbil = 2051;

// The pieces of the set the local player wears, in both equipment
// inventories, counting only those it can use.
int32_t CountWornPieces(const CItemSetDef& set) {
  // complete is an out parameter that CountEquipped requires; the caller needs only the count.
  // Zero also stands for worn items that could not be collected.
  CUnit* player = UIScriptServices().PlayerUnit();
  CONT_EQUIP_ITEM worn;
  if (!CollectWornItems(player, worn)) return 0;
  bool complete = false;
  return set.CountEquipped(worn, player, complete);
}

// The ten pairs of the option row keyed by number; false when none added.
bool AddOptionRow(QdItemUpgradeInfo& info, const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                  int32_t rowNo) {
  const CItemDef::CONT_ADDED_ABIL* rows = CItemDef::GetAddedAbilTable();
  if (rows == nullptr) return false;
  const auto row = rows->find(rowNo);
  if (row == rows->end()) return false;
  bool added = false;
  // Every slot of the row is tried, so an unused one in the middle does not end the walk.
  for (size_t i = 0; i < std::size(row->second.abilType); ++i) {
    const int32_t type = row->second.abilType[i];
    // The range is checked before the cast to 16 bits: 65537 would otherwise turn into type 1.
    if (type <= 0 || type > UINT16_MAX) continue;
    added |= info.AddAbilValue(unit, item, def, static_cast<uint16_t>(type), row->second.abilValue[i]);
  }
  return added;
}

}  // namespace

// Passes the type on twice, as the basic type it maps to and as itself, so that AddDisplayValue
// gets both.
bool QdItemUpgradeInfo::AddAbilValue(const CUnit* unit, const QdBase_Item& item, const CItemDef* def, uint16_t type,
                                     int32_t value) {
  return AddDisplayValue(unit, item, def, GetBasicAbilType(type), type, value);
}

void QdItemUpgradeInfo::AddFromSocket(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                      const SEnchantInfo& enchant) {
  constexpr uint16_t kSocketSource = 0x4;
  constexpr uint32_t kMadeSocket = 1;
  if (def == nullptr) return;
  // Set ahead of the checks below, so the source word names the sockets even when no card adds a
  // value.
  m_wSourceWord = kSocketSource;
  if (GetSocketItemState(item) != 0) return;
  const CItemDefMgr& items = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  bool added = false;
  // Sockets are numbered from 1. One counts only when its state is made and it holds a card.
  for (int socket = 1; socket <= 3; ++socket) {
    const uint32_t card = enchant.GetSocketCard(socket);
    if (enchant.GetSocketState(socket) != kMadeSocket || card == 0) continue;
    // The enchant holds a card number, not an item number; the socket and the card together give
    // the item, and zero means there is none.
    const int32_t cardItemNo = QdInventoryUtil::FindSocketCardItem(socket, static_cast<int32_t>(card));
    if (cardItemNo == 0) continue;
    // Ability 2051 of the card's item is the number of an option row, and that row's pairs are
    // what the card gives.
    added |= AddOptionRow(*this, unit, item, def, items.GetAbil(cardItemNo, kOptionRowAbil));
  }
  if (added) m_wSourceWord |= kSocketSource;
}

void QdItemUpgradeInfo::AddFromItemSet(const CUnit* unit, const QdBase_Item& item, const CItemDef* def,
                                       std::set<int32_t>* seenSets) {
  constexpr uint16_t kItemSetSource = 0x8;
  if (def == nullptr) return;
  m_wSourceWord = kItemSetSource;
  const CItemSetDefMgr& sets = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr();
  const int32_t setNo = sets.GetItemSetNo(item.ItemNo());
  if (setNo == 0) return;
  // A caller that passes the same seenSets for several items gets each set once, as the insert
  // fails the second time. The set is marked even if nothing is reached below. With null the set
  // is added for this item regardless.
  if (seenSets != nullptr && !seenSets->insert(setNo).second) return;
  const CItemSetDef* set = sets.GetDef(setNo);
  if (set == nullptr) return;
  // The definition returned depends on how many pieces are worn; null means that this count grants
  // nothing.
  const CItemSetDef* reached = sets.GetEquipAbil(setNo, CountWornPieces(*set));
  if (reached == nullptr) return;
  // The set's values are added through a copy with default enchant info, so the item's own
  // enchants are not passed along with them. The caller's item stays as it was.
  QdBase_Item bare = item;
  bare.SetEnchantInfo(SEnchantInfo());
  bool added = false;
  SAbilIterator it;
  reached->FirstAbil(&it);
  while (reached->NextAbil(&it)) {
    // For type 2051 the value is the number of an option row, which is expanded into its pairs
    // here.
    if (it.wType == kOptionRowAbil) added |= AddOptionRow(*this, unit, bare, def, it.iValue);
    added |= AddAbilValue(unit, bare, def, it.wType, it.iValue);
  }
  if (added) m_wSourceWord |= kItemSetSource;
}
