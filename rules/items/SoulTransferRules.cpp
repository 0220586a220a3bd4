/*
 * Decides which items may give or take a soul, finds the table rows for it and copies the soul
 * between enchant blocks. The checks and the moves are separate: ExtractSoul and TransferSoul call
 * none of the Can functions, so a caller that wants those rules applied has to ask first.
 * Definitions and tables come from singletons, and a null definition makes the checks and the row
 * lookups return false.
 */
#include "rules/items/SoulTransferRules.h"

#include <algorithm>
#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemCreation.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"

namespace {

constexpr int32_t kRegionTaiwan = 3;
constexpr int32_t kRegionJapan = 7;
constexpr int32_t kCategoryOfSlot13 = 3;
constexpr int32_t kSlotWithCategory3 = 13;

const CItemDef* SoulItemDef(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

int32_t SoulServiceRegion() { return Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion(); }

// The tests both soul directions share: an equippable, unlocked item of no
// limit bits 4 or 8, within its use time and unsealed.
bool PassesSoulItemTests(const QdBase_Item& item, const CItemDef& def) {
  if ((def.GetAbil(5009) & 0x100) != 0 || !def.CanEquip() || def.HasLimitBits4Or8()) return false;
  if (item.IsUseTimeOver()) return false;
  return !item.EnchantInfo().IsSealMarkB() && !item.EnchantInfo().IsSealMarkA();
}

bool HasAnyOption(const SEnchantInfo& info) {
  // Option slots count from 1 to 4, and type 0 marks an empty one.
  for (int slot = 1; slot <= 4; ++slot) {
    if (info.GetOptionType(slot) != 0) return true;
  }
  return false;
}

bool IsCashItemInJapan(const QdBase_Item& item) { return SoulServiceRegion() == kRegionJapan && HasTypeFlag32(item); }

// The soul fields of from written over those of to; the rest of to stays.
void CopySoul(const SEnchantInfo& from, SEnchantInfo& to) {
  to.SetRarity(from.GetRarity());
  // Empty slots are copied as well: a source with options in slots 1 and 2 only writes type 0 into
  // slots 3 and 4 of to, so no earlier option survives there.
  for (int slot = 1; slot <= 4; ++slot) to.SetOption(slot, from.GetOptionType(slot), from.GetOptionLevel(slot));
}

}  // namespace

bool CanExtractSoul(const QdBase_Item& item) {
  const CItemDef* def = SoulItemDef(item.ItemNo());
  if (def == nullptr || !PassesSoulItemTests(item, *def)) return false;
  if (item.EnchantInfo().GetRarity() == 0 || !HasAnyOption(item.EnchantInfo())) return false;
  return !IsCashItemInJapan(item);
}

bool CanInsertSoul(const QdBase_Item& item) {
  const CItemDef* def = SoulItemDef(item.ItemNo());
  return def != nullptr && PassesSoulItemTests(item, *def) && !IsCashItemInJapan(item);
}

bool CanTransferSoul(const QdBase_Item& source, const QdBase_Item& target) {
  const CItemDef* from = SoulItemDef(source.ItemNo());
  const CItemDef* to = SoulItemDef(target.ItemNo());
  if (from == nullptr || to == nullptr || (to->GetAbil(5009) & 0x100) != 0) return false;
  const int64_t s = from->GetAbil(2025);
  const int64_t t = to->GetAbil(2025);
  const int32_t region = SoulServiceRegion();
  const bool lowerAllowed = region == kRegionTaiwan || region == kRegionJapan;
  // With a source at 50, a target at 60 passes and one at 61 fails, as 50 + 10 is below 61; a
  // target at 45 passes in regions 3 and 7 only. Seals, use time and the source's own soul are not
  // looked at here.
  return s + 10 >= t && (lowerAllowed || s <= t) && from->GetAbil(5002) == to->GetAbil(5002);
}

bool IsSoulItem(int32_t itemNo) {
  const CONT_DEF_SOUL_EXTRACT& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<195>();
  return std::any_of(rows.begin(), rows.end(),
                     [itemNo](const tagTblDefTable195& row) { return row.value[4] == itemNo; });
}

bool FindSoulExtractRow(int32_t equipSlot, int32_t itemLevel, tagTblDefTable195& out) {
  const CONT_DEF_SOUL_EXTRACT& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<195>();
  const auto found = std::find_if(rows.begin(), rows.end(), [=](const tagTblDefTable195& row) {
    return row.value[0] == equipSlot && row.value[1] == itemLevel;
  });
  // Without a match out receives a default row, so the caller's earlier content is lost even when
  // the result is false.
  out = found != rows.end() ? *found : tagTblDefTable195();
  return std::any_of(std::begin(out.value), std::end(out.value), [](int32_t value) { return value != 0; });
}

bool GetSoulExtractRow(int32_t itemNo, tagTblDefTable195& out) {
  // For item number 0 or a null definition out stays untouched; otherwise FindSoulExtractRow
  // overwrites it.
  const CItemDef* def = itemNo != 0 ? SoulItemDef(itemNo) : nullptr;
  return def != nullptr && FindSoulExtractRow(def->GetEquipPos(), def->GetAbil(2025), out);
}

bool GetSoulTransferRow(int32_t itemNo, int32_t rarityGrade, tagTblDefTable196& out) {
  const CItemDef* def = itemNo != 0 ? SoulItemDef(itemNo) : nullptr;
  if (def == nullptr) return false;
  int32_t category = GetEquipCategoryOf(itemNo);
  // The slot matters only when the item reports category 0: a slot 13 item of category 2 is still
  // looked up under 2.
  if (category == 0 && def->GetEquipPos() == kSlotWithCategory3) category = kCategoryOfSlot13;
  const int32_t level = def->GetAbil(2025);
  const CONT_DEF_SOUL_TRANSFER& rows = Kt::TSingleton<CTableDataManager>::Instance().Table<196>();
  const auto found = std::find_if(rows.begin(), rows.end(), [=](const tagTblDefTable196& row) {
    return row.value[0] == category && row.value[1] == level && row.value[2] == rarityGrade;
  });
  // Unlike FindSoulExtractRow, a miss leaves out as it was.
  if (found == rows.end()) return false;
  out = *found;
  return std::any_of(out.value, out.value + 4, [](int32_t value) { return value != 0; });
}

bool ExtractSoul(const QdBase_Item& source, QdBase_Item& out) {
  if (source.IsEmpty()) return false;
  tagTblDefTable195 row;
  if (!GetSoulExtractRow(source.ItemNo(), row)) return false;
  // Value 4 of the row is the soul item's number, the same column IsSoulItem searches. CreateSItem
  // signals success with 0.
  if (CreateSItem(row.value[4], 1, 0, out, false) != 0) return false;
  // Starting from a fresh block means that only the rarity and the four options reach the soul
  // item, not the rest of the source's enchant data.
  SEnchantInfo soul;
  CopySoul(source.EnchantInfo(), soul);
  out.SetEnchantInfo(soul);
  return true;
}

bool TransferSoul(QdBase_Item& source, QdBase_Item& target) {
  if (source.IsEmpty()) return false;
  if (target.IsEmpty()) {
    if (!ExtractSoul(source, target)) return false;
    // Clearing comes after the extraction has succeeded, so a failed one leaves the source its
    // soul. Copying from a default block resets the rarity and options and keeps the source's
    // other enchant data.
    CopySoul(SEnchantInfo(), source.EnchantInfo());
    return true;
  }
  CopySoul(source.EnchantInfo(), target.EnchantInfo());
  return true;
}
