/*
 * Sums what the items of one container give their wearer into the ability set of the inventory.
 * ApplyEquipAbil drives it: set abilities are collected first, then each usable item adds its
 * definition's abilities directly, while its options, enchant and cards gather in a per-item
 * object that is sorted into the totals afterwards. Abilities of the Added class are held back in
 * a separate object and settled last, because some of them raise finished totals by a percentage.
 * Group counts, triples and complete sets go to the caller's containers. The soul table has to be
 * handed in through SetEquipAbilTables beforehand.
 */
#include "rules/items/QdInventoryUtil.h"

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/items/ItemCost.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/ClassRecords.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/TableLog.h"
#include "rules/units/AbilityNumbers.h"
#include "rules/units/CUnit.h"

namespace QdInventoryUtil {
namespace {

// Replaced as a whole by SetEquipAbilTables. While pkSoul is null, souls add nothing to the group
// tally.
SEquipAbilTables g_equipAbilTables;

// Where an ability of an item goes; a type belongs to the first class that
// holds it.
enum class EAbilClass { None, BasicAndRate, Added, SummedA, SummedB, TripleSource, Overwrite, SummedC, SummedD };

// The order of the tests decides where ranges overlap. None makes the callers drop the ability
// without a message.
EAbilClass ClassOf(uint16_t type) {
  if (IsCalculatedRangeAbil(type)) return EAbilClass::BasicAndRate;
  if (IsAddedAbil(type)) return EAbilClass::Added;
  if (IsRange3150Abil(type)) return EAbilClass::SummedA;
  if (IsRange5850Abil(type)) return EAbilClass::SummedB;
  if (IsRange6110Abil(type)) return EAbilClass::TripleSource;
  if (IsOverwriteAbil(type)) return EAbilClass::Overwrite;
  if (IsRange4500Abil(type)) return EAbilClass::SummedC;
  if (IsRange30001Abil(type)) return EAbilClass::SummedD;
  return EAbilClass::None;
}

template <class Visit>
void ForEachAbil(const CAbilObject& abils, Visit visit) {
  SAbilIterator it;
  abils.FirstAbil(&it);
  while (abils.NextAbil(&it)) visit(it.wType, it.iValue);
}

const CItemDef* EquipItemDef(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

// The product truncated toward zero in single precision.
int32_t RatedPart(int32_t base, int32_t rate) {
  // Rates are in ten-thousandths: base 250 at rate 1500 gives 37.5, so 37, and base -250 gives
  // -37.
  return static_cast<int32_t>(static_cast<float>(base) * (static_cast<float>(rate) / 10000.0f));
}

// x + x * rate / 10000, kept within 32 bits.
int32_t RaisedByRate(int32_t x, int32_t rate) {
  // The product needs 64 bits before the division. 1200 at rate 500 becomes 1260; 199 at rate 50
  // stays 199, since the added 0.995 is cut to 0.
  const int64_t raised = int64_t{x} + int64_t{x} * rate / 10000;
  return Kt::SaturateToInt32(raised);
}

// Each group spans 30 ability numbers: ten first values, then ten second and ten third ones. Group
// 2, place 3 reads 6143, 6153 and 6163. A first value of 0 marks an unused place, whatever the
// other two hold.
void FillTriples(const CItemDef& def, CONT_TRIPLE_GROUP& triples) {
  for (int group = 1; group <= 4; ++group) {
    for (int place = 0; place < 10; ++place) {
      const uint16_t first = static_cast<uint16_t>(6110 + 30 * (group - 1) + place);
      const int32_t x = def.GetAbil(first);
      if (x != 0) {
        triples[group].emplace(x, def.GetAbil(static_cast<uint16_t>(first + 10)),
                               def.GetAbil(static_cast<uint16_t>(first + 20)));
      }
    }
  }
}

// Worn items by number, the first of each; an item under seal mark A alone
// is left out.
CONT_EQUIP_ITEM EquippedItems(const QdBaseItemContainer& container) {
  CONT_EQUIP_ITEM equipped;
  for (const auto& [pos, wrapper] : container) {
    const SEnchantInfo& info = wrapper.EnchantInfo();
    // Looser than IsDisabledEquip, which refuses an item under either mark: here an item under
    // mark B still counts as a worn piece of its set, though it cannot bring the set up for
    // checking.
    if (info.IsSealMarkB() || !info.IsSealMarkA()) equipped.emplace(wrapper.ItemNo(), wrapper);
  }
  return equipped;
}

// Works in two passes: the usable items name the sets to look at, then GetWornStep judges each set
// against all the equipped items. Collecting the numbers in a std::set keeps a set worn in several
// pieces from being added once per piece.
void CollectSetAbils(const QdBaseItemContainer& container, const CUnit* unit, CONT_COMPLETE_SET& completeSets,
                     CAbilObject& setAbil) {
  const CItemSetDefMgr& sets = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemSetDefMgr();
  std::set<int32_t> setNos;
  for (const auto& [pos, wrapper] : container) {
    if (IsDisabledEquip(wrapper, unit)) continue;
    const int32_t setNo = sets.GetItemSetNo(wrapper.ItemNo());
    if (setNo != 0) setNos.insert(setNo);
  }
  const CONT_EQUIP_ITEM equipped = EquippedItems(container);
  for (int32_t setNo : setNos) {
    const CItemSetDef* def = sets.GetDef(setNo);
    if (def == nullptr) continue;
    bool complete = false;
    const CItemSetDef* step = sets.GetWornStep(*def, equipped, unit, complete);
    if (step == nullptr) continue;
    // Only the step that was returned is added, so a partly worn set can give abilities without
    // entering completeSets.
    setAbil.AddAllAbil(*step);
    if (complete) completeSets.insert(setNo);
  }
}

// Options 1 to 4, amplified; what the amplification added goes to the
// upgrade abilities when they are asked for.
void AddBasicOptions(const QdBase_Item& item, const CItemDef& def, CAbilObject& itemAbil, CAbilObject* upgrade,
                     CAbilObject& upgradeDelta) {
  const QdItemOptionMgr& options = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr();
  const SEnchantInfo& info = item.EnchantInfo();
  CAbilObject optionAbil;
  for (int slot = 1; slot <= 4; ++slot) {
    options.ApplyOptionAbil(static_cast<int32_t>(info.GetOptionType(slot)), def.GetEquipPos(),
                            static_cast<int32_t>(info.GetOptionLevel(slot)), 0, &optionAbil);
  }
  // Kept from before the amplification so that its share can be told apart below. Without an
  // amplify table both stay equal.
  const CAbilObject unamplified = optionAbil;
  if (const CONT_AMPLIFY_RATE* table = GetItemCostTables().pkAmplify) {
    ApplyAmplification(GetEquipCategory(&def), def.GetAbil(2025), static_cast<int32_t>(info.GetAmplifyLevel()),
                       optionAbil, *table);
  }
  // The share is amplified minus unamplified: an option raised from 100 to 120 leaves 20. When no
  // upgrade object is passed, upgradeDelta stays empty and ApplyRateAbil later has no
  // amplification share to work from.
  if (upgrade != nullptr) {
    CAbilObject removed = unamplified;
    removed.MultiplyAll(-1);
    upgradeDelta.AddAllAbil(optionAbil);
    upgradeDelta.AddAllAbil(removed);
    upgrade->AddAllAbil(upgradeDelta);
  }
  itemAbil.AddAllAbil(optionAbil);
  // Extra options go straight into itemAbil after the amplification, so they are neither amplified
  // nor part of upgradeDelta.
  for (int slot = 1; slot <= 4; ++slot) {
    options.ApplyOptionAbil(static_cast<int32_t>(info.GetExtraOptionType(slot)), def.GetEquipPos(),
                            static_cast<int32_t>(info.GetExtraOptionLevel(slot)), def.GetAbil1100(), &itemAbil);
  }
}

void AddEnchant(const QdBase_Item& item, const CItemDef& def, CAbilObject& itemAbil) {
  const SEnchantInfo& info = item.EnchantInfo();
  const uint32_t plus = info.GetPlusLevel();
  const uint32_t type = info.GetEnchantType();
  if (plus == 0 || type == 0) return;
  tagItemEnchantKey key;
  // Items with these limit bits have their own range of enchant keys: type 7 is looked up as
  // 10007. A key without a definition adds nothing.
  key.type = static_cast<int32_t>(type) + (def.HasLimitBits4Or8() ? 10000 : 0);
  key.level = static_cast<uint8_t>(plus);
  const CItemEnchantDef* enchant = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemEnchantDefMgr().GetDef(key);
  if (enchant != nullptr) itemAbil.AddAllAbil(*enchant);
}

// Card abilities count only before the cards expire; their groups always.
void AddCards(const QdBase_Item& item, CAbilObject& itemAbil, CONT_GROUP_TALLY& tally) {
  const SEnchantInfo& info = item.EnchantInfo();
  // One expiry covers the cards of all three sockets, so it is read once per item.
  const bool expired = IsCardExpired(item);
  for (int socket = 1; socket <= 3; ++socket) {
    const int32_t card = static_cast<int32_t>(info.GetSocketCard(socket));
    if (card > 0 && !expired) AddOptionAbilByTable(itemAbil, socket, card);
    const int32_t cardItemNo = FindSocketCardItem(socket, card);
    if (cardItemNo == 0) continue;
    if (const CItemDef* cardDef = EquipItemDef(cardItemNo)) {
      AddGroupCount(tally, cardDef->GetAbil(2059), cardDef->GetAbil(2060));
    }
  }
  // The extra card is looked up as a card of socket kind 1. It is not subject to the expiry above
  // and adds no group count.
  const int32_t extraCard = static_cast<int32_t>(info.GetExtraCard());
  if (extraCard > 0) AddOptionAbilByTable(itemAbil, 1, extraCard);
}

// The soul's level is the amount counted: if the table maps its type to group 12, a level 5 soul
// adds 5 to that group.
void AddSoul(const QdBase_Item& item, CONT_GROUP_TALLY& tally) {
  const SEnchantInfo& info = item.EnchantInfo();
  const int32_t type = static_cast<int32_t>(info.GetSoulType());
  const int32_t level = static_cast<int32_t>(info.GetSoulLevel());
  if (type == 0 || level == 0 || g_equipAbilTables.pkSoul == nullptr) return;
  const auto row = g_equipAbilTables.pkSoul->find(type);
  if (row != g_equipAbilTables.pkSoul->end()) AddGroupCount(tally, row->second, level);
}

}  // namespace

void SetEquipAbilTables(const SEquipAbilTables& tables) { g_equipAbilTables = tables; }

// The kind fills the upper 32 bits and the card the lower: kind 2, card 5 gives 8589934597. The
// casts to uint32_t keep the sign bits of a negative card from running over the kind.
int64_t SocketCardKey(int32_t socketKind, int32_t cardValue) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(socketKind)) << 32) |
                              static_cast<uint32_t>(cardValue));
}

// Gives 0 for no card item; a table entry below 1 is treated like a missing one.
int32_t FindSocketCardItem(int32_t socketKind, int32_t cardValue) {
  const CONT_DEF_SOCKET_CARD& cards = Kt::TSingleton<CTableDataManager>::Instance().Table<118>();
  const auto card = cards.find(SocketCardKey(socketKind, cardValue));
  if (card == cards.end() || card->second < 1) return 0;
  return card->second;
}

// An item without a definition counts as disabled. Without a unit the level limits are skipped,
// but seals, use time and breakage still count.
bool IsDisabledEquip(const QdBase_Item& item, const CUnit* unit) {
  const CItemDef* def = EquipItemDef(item.ItemNo());
  if (def == nullptr) return true;
  const SEnchantInfo& info = item.EnchantInfo();
  if (info.IsSealMarkB() || info.IsSealMarkA()) return true;
  if (unit != nullptr) {
    const int32_t level = unit->GetAbil(1);
    const int32_t eased = unit->GetAbil(static_cast<uint16_t>(4405 + def->GetEquipPos()));
    // The unit's ability for this equip position lowers the requirement, not below 0: 50 eased by
    // 5 lets level 45 pass and stops 44. For the upper limit, 0 means none.
    const int32_t required = std::max(0, def->GetAbil(2025) - eased);
    if (required > level) return true;
    const int32_t maxLevel = def->GetAbil(563);
    if (maxLevel != 0 && level > maxLevel) return true;
  }
  return item.IsUseTimeOver() || info.IsBroken();
}

// An item that carries no expiry data has cards that do not expire.
bool IsCardExpired(const QdBase_Item& item) {
  SCardExpireInfo card;
  return item.GetExtendData(card) && card.IsExpired();
}

// The value of these types is a rate on the item's own basic ability, not an amount; ApplyRateAbil
// converts it.
bool IsItemRateAbil(uint16_t type) {
  switch (type) {
    case 252: case 253: case 7092: case 7102: case 7222: case 7232: case 7332: case 7342: return true;
    default: return false;
  }
}

// These are summed over the whole container before ApplyAbil_AddedAbil settles them. A type added
// here also needs handling there if it is to do more than be stored.
bool IsAddedAbil(uint16_t type) {
  return (type >= 255 && type <= 258) || type == 800 || type == 3073 || type == 3074 || type == 3930 ||
         type == 3931 || type == 3933 || type == 3934 || type == 4060 || type == 4061 ||
         (type >= 10101 && type <= 10110) || type == 11001;
}

// Set instead of summed, and only from item definitions: the last item in container order wins.
bool IsOverwriteAbil(uint16_t type) { return type == 651 || (type >= 13001 && type <= 13020); }

bool IsRange4500Abil(uint16_t type) { return (type >= 4500 && type <= 4504) || (type >= 4510 && type <= 4514); }

// Nothing is cleared first: abilities, tally, triples and complete sets add to what the caller
// passes in. A null inventory or container fails before anything is changed.
Kt::HRESULT ApplyEquipAbil(QdInventory* inven, const QdBaseItemContainer* container, CONT_COMPLETE_SET& completeSets,
                           CONT_GROUP_TALLY& tally, CONT_TRIPLE_GROUP& triples, const CUnit* unit,
                           CAbilObject* upgrade) {
  if (inven == nullptr || container == nullptr) return Kt::E_FAIL;
  CAbilObject added;
  CAbilObject setAbil;
  CollectSetAbils(*container, unit, completeSets, setAbil);
  for (const auto& [pos, wrapper] : *container) {
    const CItemDef* def = EquipItemDef(wrapper.ItemNo());
    if (def == nullptr) continue;
    CAbilObject itemAbil;
    // Fresh for each item, so that one item's amplification share is not applied to the basic
    // ability of the next.
    CAbilObject upgradeDelta;
    if (!IsDisabledEquip(wrapper, unit)) {
      ApplyItemDefAbil(*def, *inven, added, triples, wrapper);
      AddBasicOptions(wrapper, *def, itemAbil, upgrade, upgradeDelta);
      AddEnchant(wrapper, *def, itemAbil);
      AddCards(wrapper, itemAbil, tally);
      AddSoul(wrapper, tally);
    }
    // For a disabled item itemAbil is still empty, so this call adds nothing.
    ApplyItemOptionAbil(itemAbil, *inven, added, wrapper, *def, upgradeDelta);
  }
  // Sets contribute only these four classes; the other classes are dropped. This has to come
  // before the added abilities so that the percentages raise the set's share too.
  ForEachAbil(setAbil, [&](uint16_t type, int32_t value) {
    switch (ClassOf(type)) {
      case EAbilClass::BasicAndRate:
      case EAbilClass::SummedA:
      case EAbilClass::SummedC:
      case EAbilClass::SummedD: inven->AddAbil(type, value); break;
      default: break;
    }
  });
  // Last, because the percentages work on finished totals: with 7231 at 2000, a value of 1000
  // under 255 makes it 2200.
  ApplyAbil_AddedAbil(*inven, added);
  return 0;
}

void ApplyAbil_AddedAbil(QdInventory& inven, const CAbilObject& added) {
  ForEachAbil(added, [&](uint16_t type, int32_t value) {
    // Each target is raised by just one of the four types, so the order in which they are visited
    // does not change the result.
    auto raise = [&](uint16_t target) { inven.SetAbil(target, RaisedByRate(inven.GetAbil(target), value)); };
    switch (type) {
      case 255: raise(7231); raise(7221); return;
      case 256: raise(7341); raise(7331); return;
      case 257: raise(7091); return;
      case 258: raise(7101); return;
      case 10108: inven.SetAbil(type, value); return;
      default: break;
    }
    if (IsAddedAbil(type)) {
      // Replaces the stored value and caps only upward: 12000 is stored as 10000, while a negative
      // sum passes. 10108 returned above and has no cap.
      inven.SetAbil(type, std::min(value, 10000));
      return;
    }
    // Reached only by a type outside IsAddedAbil; the functions here put none of those into added.
    tablelog::Post(tablelog::kCautionLog, 5, "QdInventoryUtil::ApplyAbil_AddedAbil", 355,
                   L"Abil[" + std::to_wstring(type) + L"] is not calculated");
  });
}

void ApplyItemDefAbil(const CItemDef& def, QdInventory& inven, CAbilObject& added, CONT_TRIPLE_GROUP& triples,
                      const QdBase_Item& item) {
  bool triplesFilled = false;
  const CAbilObject noRates;
  ForEachAbil(def, [&](uint16_t type, int32_t value) {
    switch (ClassOf(type)) {
      case EAbilClass::BasicAndRate:
        // The value is asked for again with the item at hand instead of using the definition's
        // plain one. The empty noRates stands for no amplification share.
        ApplyRateAbil(inven, item, def, type, def.GetItemAbil(int32_t{type}, item), noRates);
        break;
      case EAbilClass::Added: added.AddAbil(type, value); break;
      case EAbilClass::SummedA:
      case EAbilClass::SummedB:
      case EAbilClass::SummedC:
      case EAbilClass::SummedD: inven.AddAbil(type, value); break;
      case EAbilClass::TripleSource:
        // Every triple-source ability fills the same groups; once is enough.
        if (!triplesFilled) FillTriples(def, triples);
        triplesFilled = true;
        break;
      case EAbilClass::Overwrite: inven.SetAbil(type, value); break;
      case EAbilClass::None: break;
    }
  });
}

// Takes fewer classes than the definition does: SummedB, SummedC, triple sources and overwrites
// coming from options, enchants or cards are dropped.
void ApplyItemOptionAbil(const CAbilObject& itemAbil, QdInventory& inven, CAbilObject& added,
                         const QdBase_Item& item, const CItemDef& def, const CAbilObject& rateSource) {
  ForEachAbil(itemAbil, [&](uint16_t type, int32_t value) {
    switch (ClassOf(type)) {
      case EAbilClass::BasicAndRate: ApplyRateAbil(inven, item, def, type, value, rateSource); break;
      case EAbilClass::Added: added.AddAbil(type, value); break;
      case EAbilClass::SummedA:
      case EAbilClass::SummedD: inven.AddAbil(type, value); break;
      default: break;
    }
  });
}

void ApplyRateAbil(QdInventory& inven, const QdBase_Item& item, const CItemDef& def, uint16_t type, int32_t value,
                   const CAbilObject& rateSource) {
  if (!IsItemRateAbil(type)) {
    inven.AddAbil(type, value);
    return;
  }
  const uint16_t basic = GetBasicAbilType(type);
  // The base is this item's own basic ability, not the total worn, so a rate does not reach other
  // items. With base 1000, a value of 250 adds 25 to the basic type, and 125 in rateSource adds 12
  // to the fourth type.
  const int32_t base = def.GetItemAbil(int32_t{basic}, item);
  inven.AddAbil(basic, RatedPart(base, value));
  inven.AddAbil(GetFourthAbilType(type), RatedPart(base, rateSource.GetAbil(type)));
}

// Follows a chain from socket and card to the card item, from its ability 2051 to a row, and from
// there to type and value pairs. A missing link leaves abil unchanged.
void AddOptionAbilByTable(CAbilObject& abil, int32_t socketKind, int32_t cardValue) {
  const int32_t cardItemNo = FindSocketCardItem(socketKind, cardValue);
  if (cardItemNo == 0) return;
  const CItemDef::CONT_ADDED_ABIL* addedTable = CItemDef::GetAddedAbilTable();
  if (addedTable == nullptr) return;
  const int32_t addedNo = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetAbil(cardItemNo, 2051);
  const auto row = addedTable->find(addedNo);
  if (row == addedTable->end()) return;
  for (size_t i = 0; i < std::size(row->second.abilType); ++i) {
    const int32_t type = row->second.abilType[i];
    // A type of 0 or less is an empty place, not the end of the row, so later places are still
    // read.
    if (type > 0) abil.AddAbil(static_cast<uint16_t>(type), row->second.abilValue[i]);
  }
}

void AddGroupCount(CONT_GROUP_TALLY& tally, int32_t group, int32_t amount) {
  // A zero amount has to leave before tally[group], which would create an entry.
  if (group <= 0 || amount == 0) return;
  const int32_t sum = tally[group] += amount;
  // Keeps only positive counts in the tally. A deficit is not remembered: 3 then -5 removes the
  // group, and a later 2 starts again at 2.
  if (sum <= 0) tally.erase(group);
}

}  // namespace QdInventoryUtil
