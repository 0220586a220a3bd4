#pragma once
// The abilities of the worn equipment: each usable worn item adds its
// definition's abilities, its random options (the first four amplified), its
// enchant and its cards; the set bonuses follow, and the "added" abilities
// that raise or overwrite totals come last.
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "base/util/HResult.h"
#include "rules/items/QdInventory.h"

class CAbilObject;
class CItemDef;
class CUnit;
class QdBase_Item;
class QdBaseItemContainer;

namespace QdInventoryUtil {

using CONT_COMPLETE_SET = std::set<int32_t>;
using CONT_GROUP_TALLY = std::map<int32_t, int32_t>;
using CONT_TRIPLE_GROUP = std::map<int32_t, std::set<QdInventory::TRIPLE>>;

// The definition tables the calculation reads; a null table is one not loaded.
struct SEquipAbilTables {
  // Soul type to its group.
  const std::map<int32_t, int32_t>* pkSoul = nullptr;
};
void SetEquipAbilTables(const SEquipAbilTables& tables);
// The key of (socket kind, card value) in the socket card table: the kind in
// the high half, so keys order by kind, then card.
int64_t SocketCardKey(int32_t socketKind, int32_t cardValue);
// The card item of (socket kind, card value) in the table manager's socket
// card table; 0 when the pair or a positive item number is missing.
int32_t FindSocketCardItem(int32_t socketKind, int32_t cardValue);

// The item adds nothing: no definition, sealed, beyond the unit's level,
// out of use time or broken.
bool IsDisabledEquip(const QdBase_Item& item, const CUnit* unit);
// The date of the item's card expiry record has come.
bool IsCardExpired(const QdBase_Item& item);

bool IsItemRateAbil(uint16_t type);
bool IsAddedAbil(uint16_t type);
bool IsOverwriteAbil(uint16_t type);
bool IsRange4500Abil(uint16_t type);

// E_FAIL without an inventory or a container.
Kt::HRESULT ApplyEquipAbil(QdInventory* inven, const QdBaseItemContainer* container, CONT_COMPLETE_SET& completeSets,
                           CONT_GROUP_TALLY& tally, CONT_TRIPLE_GROUP& triples, const CUnit* unit,
                           CAbilObject* upgrade);
void ApplyAbil_AddedAbil(QdInventory& inven, const CAbilObject& added);
void ApplyItemDefAbil(const CItemDef& def, QdInventory& inven, CAbilObject& added, CONT_TRIPLE_GROUP& triples,
                      const QdBase_Item& item);
void ApplyItemOptionAbil(const CAbilObject& itemAbil, QdInventory& inven, CAbilObject& added,
                         const QdBase_Item& item, const CItemDef& def, const CAbilObject& rateSource);
// A rate type multiplies the item's base value of its group; any other type
// is added as it stands.
void ApplyRateAbil(QdInventory& inven, const QdBase_Item& item, const CItemDef& def, uint16_t type, int32_t value,
                   const CAbilObject& rateSource);
void AddOptionAbilByTable(CAbilObject& abil, int32_t socketKind, int32_t cardValue);
// Nothing for a group below 1 or an amount of 0; an entry that falls to 0
// or below leaves.
void AddGroupCount(CONT_GROUP_TALLY& tally, int32_t group, int32_t amount);

}  // namespace QdInventoryUtil
