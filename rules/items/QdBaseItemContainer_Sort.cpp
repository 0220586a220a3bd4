/*
 * Plans changes to a container's items as orders on the caller's list and leaves the container
 * itself untouched. Sorting picks the key parts for the container's kind, builds a key for each
 * item that has a definition, lays the items out from slot 0 in key order and then orders only the
 * differences from the held layout. The two expiry passes walk the same items and order a copy of
 * the enchant block with one more mark set.
 */
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/items/ItemNameText.h"
#include "rules/units/CUnit.h"

namespace {

constexpr int32_t kRemoveOrderType = 0x200002;
constexpr int32_t kInsertOrderType = 0x200008;

// One part of a sort key and whether it sorts ascending.
struct SSortKeyPart {
  bool ascending = true;
  int64_t value = 0;
};
using SSortKey = std::vector<SSortKeyPart>;

// The first part that differs decides, in that part's direction: on a descending level part 50
// goes before 30. Reading the direction from a alone works because all keys of one sort are built
// from the same part list.
struct SortKeyLess {
  bool operator()(const SSortKey& a, const SSortKey& b) const {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      if (a[i].value == b[i].value) continue;
      return a[i].ascending ? a[i].value < b[i].value : a[i].value > b[i].value;
    }
    return false;
  }
};

enum class SortPart { kClassFit, kQuestUse, k5027, k5028, k5029, kLevelDesc, kPriceDesc };

// The parts before the name letter, item number and ordinal, per kind; empty
// for a kind that does not arrange.
std::vector<SortPart> PartsOf(uint8_t type) {
  using P = SortPart;
  switch (type) {
    case 1: return {P::kClassFit, P::k5027, P::k5028, P::k5029, P::kLevelDesc};
    case 2: return {P::k5027, P::k5028, P::kLevelDesc, P::kPriceDesc};
    case 3: return {P::kQuestUse, P::k5027, P::k5028, P::kLevelDesc, P::kPriceDesc};
    case 4: case 6: return {P::k5027, P::k5028, P::k5029, P::kLevelDesc};
    case 5: case 12: case 13: case 14: case 16: case 17: case 18: case 19:
      return {P::k5027, P::k5028, P::k5029, P::kLevelDesc, P::kPriceDesc};
    default: return {};
  }
}

// Names with the same first character fall through to the item number. An item without a name gets
// 0xFFFF, the highest 16-bit value, so no named item sorts after it on this part.
int64_t NameLetterOf(int32_t itemNo) {
  std::wstring name;
  if (!GetItemNameFromTable(itemNo, name) || name.empty()) return 0xFFFF;
  return static_cast<uint16_t>(name.front());
}

// Gives 1 when a quest in progress uses the item, 2 when only other quests list it and 3 when the
// table has no entry, so items for current quests come first.
int64_t QuestUseOf(int32_t itemNo, const CUnit& unit, const CONT_QUEST_ITEM& questItems) {
  const auto found = questItems.find(itemNo);
  if (found == questItems.end()) return 3;
  for (int32_t questNo : found->second) {
    if (unit.IsIngQuest(questNo)) return 1;
  }
  return 2;
}

int64_t ClassFitOf(const CItemDef& def, const CUnit& unit) {
  const uint64_t mask = static_cast<uint64_t>(def.GetAbil64(2024));
  const int32_t classNo = unit.GetAbil(2);
  // The range test guards the shift, which is undefined for a negative count or one of 64 and
  // more. Class 3 against mask 0x8 finds its bit and gives key 0; against mask 0x10 it does not,
  // and the key is 16.
  const bool fits = classNo > 0 && classNo < 64 && (mask >> classNo & 1) != 0;
  return fits ? 0 : static_cast<int64_t>(mask);
}

SSortKey KeyOf(const std::vector<SortPart>& parts, const CItemDef& def, const QdItemWrapper& item, int64_t ordinal,
               const CUnit& unit, const CONT_QUEST_ITEM& questItems) {
  SSortKey key;
  for (SortPart part : parts) {
    switch (part) {
      case SortPart::kClassFit: key.push_back({true, ClassFitOf(def, unit)}); break;
      case SortPart::kQuestUse: key.push_back({true, QuestUseOf(item.ItemNo(), unit, questItems)}); break;
      case SortPart::k5027: key.push_back({true, def.GetAbil(5027)}); break;
      case SortPart::k5028: key.push_back({true, def.GetAbil(5028)}); break;
      case SortPart::k5029: key.push_back({true, def.GetAbil(5029)}); break;
      case SortPart::kLevelDesc: key.push_back({false, def.GetAbil(2025)}); break;
      case SortPart::kPriceDesc: key.push_back({false, def.GetPrice()}); break;
    }
  }
  key.push_back({true, NameLetterOf(item.ItemNo())});
  key.push_back({true, item.ItemNo()});
  // The old place in the walk settles what is still equal, so two stacks of one item keep their
  // order.
  key.push_back({true, ordinal});
  return key;
}

}  // namespace

Kt::HRESULT QdBaseItemContainer::SortItems(const CUnit& unit, const CONT_QUEST_ITEM& questItems,
                                           CONT_ITEM_MODIFY_ORDER& orders) const {
  const std::vector<SortPart> parts = PartsOf(InvType());
  if (parts.empty()) return 0;
  const CItemDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  std::multimap<SSortKey, const QdItemWrapper*, SortKeyLess> sorted;
  std::vector<const QdItemWrapper*> unknown;  // placed after every known item
  int64_t ordinal = 0;
  for (const auto& [pos, wrapper] : *this) {
    const CItemDef* def = defs.GetDef(wrapper.ItemNo());
    if (def == nullptr) {
      unknown.push_back(&wrapper);
    } else {
      sorted.emplace(KeyOf(parts, *def, wrapper, ordinal, unit, questItems), &wrapper);
    }
    ++ordinal;
  }
  std::map<SItemPos, const QdItemWrapper*> arranged;
  uint8_t slot = 0;
  for (const auto& [key, wrapper] : sorted) arranged.emplace(SItemPos(InvType(), slot++), wrapper);
  for (const QdItemWrapper* wrapper : unknown) arranged.emplace(SItemPos(InvType(), slot++), wrapper);

  // Removals are appended before insertions, so orders applied in sequence free the slots first.
  // With A in slot 0 and B in slot 2, A is skipped in both loops, and B gets a removal at 2 and an
  // insertion at 1.
  for (const auto& [pos, wrapper] : *this) {
    const auto found = arranged.find(pos);
    if (found != arranged.end() && static_cast<const QdBase_Item&>(*found->second) == wrapper) continue;
    orders.emplace_back(kRemoveOrderType, 0, unit.GetID(), SItemCountModifyPayload{wrapper, pos, 0, 1});
  }
  for (const auto& [pos, wrapper] : arranged) {
    const auto found = find(pos);
    if (found != end() && static_cast<const QdBase_Item&>(found->second) == *wrapper) continue;
    orders.emplace_back(kInsertOrderType, 0, unit.GetID(), SItemInsertOrder{*wrapper, pos, 0});
  }
  return 0;
}

bool QdBaseItemContainer::MarkExpiredItems(CONT_ITEM_MODIFY_ORDER& orders) const {
  bool appended = false;
  for (const auto& [pos, wrapper] : *this) {
    // An item already marked is passed over, so later passes append no second order once the mark
    // is set.
    if (wrapper.EnchantInfo().IsExpired() || !wrapper.IsUseTimeOver()) continue;
    SEnchantInfo enchant = wrapper.EnchantInfo();
    enchant.SetExpired(true);
    orders.emplace_back(1, 0, m_kOwnerGuid, SItemEnchantModify{wrapper, pos, enchant});
    appended = true;
  }
  return appended;
}

bool QdBaseItemContainer::MarkExpiredCards(CONT_ITEM_MODIFY_ORDER& orders) const {
  bool appended = false;
  for (const auto& [pos, wrapper] : *this) {
    const SEnchantInfo& current = wrapper.EnchantInfo();
    // An item marked expired as a whole gets no card mark, and one whose socket card 1 is 0 is not
    // looked at further.
    if (current.IsExpired() || current.GetSocketCard(1) == 0 || current.IsCardExpired() ||
        !QdInventoryUtil::IsCardExpired(wrapper)) {
      continue;
    }
    SEnchantInfo enchant = current;
    enchant.SetCardExpired(true);
    orders.emplace_back(1, 0, m_kOwnerGuid, SItemEnchantModify{wrapper, pos, enchant});
    appended = true;
  }
  return appended;
}
