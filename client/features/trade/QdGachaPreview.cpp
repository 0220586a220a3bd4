/*
 * Tries gacha items on the cash shop's preview character after checking them against the player's
 * gender and class. Cells and rare groups are both reduced to single items that pass through
 * PreviewItem, which either warns and refuses or updates the entry list and puts it on. That list
 * is the record of what the character wears, so removal takes items off through it before dropping
 * their entries.
 */
#include "client/features/trade/QdGachaPreview.h"

#include <algorithm>


#include "client/features/trade/ClassBit.h"
#include "client/features/trade/ICashShopPreview.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/QdGachaPages.h"
#include "client/features/trade/QdGachaRoulette.h"
#include "client/features/trade/lwCashShop.h"
#include "client/uiscript/UIWarnLines.h"
#include "rules/items/CItemDef.h"
#include "rules/items/GambleRecords.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kAbilGender = 5005;
constexpr uint16_t kAbilClassMask = 2024;
constexpr uint16_t kAbilCostumeKind = 5019;
constexpr int32_t kCostumeKind = 28;
constexpr int32_t kAnyGender = 3;
constexpr int32_t kNoDefinitionWarning = 22020;
constexpr int32_t kGenderWarning = 1992;
constexpr int32_t kNotWearableWarning = 790229;
constexpr int32_t kClassWarning = 1993;

// The warning that refuses the item to the player; 0 when it may be worn.
int32_t RefusalOf(const CItemDef* pkDef, const CUnit& kPlayer) {
  // Must come first, as the later tests read the definition. The order also decides which warning
  // appears when several apply.
  if (pkDef == nullptr) return kNoDefinitionWarning;
  const int32_t iGender = pkDef->GetAbil(kAbilGender);
  // A value of 3 suits either gender; any other must equal the player's own.
  if (iGender != kAnyGender && iGender != kPlayer.GetAbil(3)) return kGenderWarning;
  if (!pkDef->CanEquip()) return kNotWearableWarning;
  // The mask holds the permitted classes as bits in 64 bits; the item is refused when the player's
  // class bit is not among them.
  if ((static_cast<uint64_t>(pkDef->GetAbil64(kAbilClassMask)) & ClassBit(kPlayer.GetAbil(2))) == 0) {
    return kClassWarning;
  }
  return 0;
}

ICashShopPreview* Preview() { return QdCashShop::Instance().GetPreview(); }

}  // namespace

bool QdGachaPreview::PreviewItem(const tagGambleItem& kItem) {
  const CUnit* pkPlayer = LocalPlayerUnit();
  if (pkPlayer == nullptr) return false;
  const CItemDef* pkDef = ItemDefOf(kItem.iItemNo);
  if (const int32_t iWarning = RefusalOf(pkDef, *pkPlayer)) {
    AddWarnDataTT(iWarning, 0);
    return false;
  }
  tagCashShopPreviewEntry kEntry;
  kEntry.iItemNo = kItem.iItemNo;
  kEntry.iEquipPos = pkDef->GetEquipPos();
  kEntry.byCostume = pkDef->GetAbil(kAbilCostumeKind) == kCostumeKind ? 1 : 0;
  kEntry.byTimeUnit = kItem.byTimeUnit;
  kEntry.wPeriod = static_cast<uint16_t>(kItem.sPeriod);
  // Entries are matched by equip position. A replacement keeps its predecessor's place in the
  // wearing order, while a new position goes to the end.
  const auto kSamePlace = std::find_if(m_kEntries.begin(), m_kEntries.end(), [&kEntry](const auto& kWorn) {
    return kWorn.iEquipPos == kEntry.iEquipPos;
  });
  if (kSamePlace != m_kEntries.end()) {
    *kSamePlace = kEntry;
  } else {
    m_kEntries.push_back(kEntry);
  }
  PutOn();
  return true;
}

bool QdGachaPreview::PreviewCell(const XUI::CXUI_Wnd* pkCell) {
  tagGambleItem kItem;
  return QdGachaRoulette::ReadCell(pkCell, kItem) && PreviewItem(kItem);
}

bool QdGachaPreview::PreviewRareGroup(const QdGachaPages& kPages, int32_t iGroup) {
  // Runs before the group is looked up, so an unknown group also leaves the preview empty.
  Clear();
  const std::vector<tagGambleItem>* pkItems = kPages.RareItemsOf(iGroup);
  // Stops at the first refusal, so at most one warning is added. Each accepted item runs PutOn,
  // which redraws the icons once per item.
  return pkItems != nullptr &&
         std::all_of(pkItems->begin(), pkItems->end(), [this](const tagGambleItem& kItem) { return PreviewItem(kItem); });
}

void QdGachaPreview::Clear() {
  if (ICashShopPreview* pkPreview = Preview()) {
    // The entries name what to take off, so they must outlive this loop. Without a preview they
    // are still dropped.
    for (const tagCashShopPreviewEntry& kEntry : m_kEntries) pkPreview->TakeOffPreviewItem(kEntry.iItemNo);
  }
  m_kEntries.clear();
}

bool QdGachaPreview::RemoveItem(int32_t iItemNo) {
  // Matches by item number, not by equip position, and erasing keeps the order of the others.
  const auto kFound = std::find_if(m_kEntries.begin(), m_kEntries.end(),
                                   [iItemNo](const auto& kEntry) { return kEntry.iItemNo == iItemNo; });
  if (kFound == m_kEntries.end()) return false;
  if (ICashShopPreview* pkPreview = Preview()) pkPreview->TakeOffPreviewItem(iItemNo);
  m_kEntries.erase(kFound);
  return true;
}

void QdGachaPreview::PutOn() const {
  if (ICashShopPreview* pkPreview = Preview()) {
    for (const tagCashShopPreviewEntry& kEntry : m_kEntries) pkPreview->PutOnPreviewItem(kEntry.iItemNo);
  }
  // Outside the test above, so the icons follow the entries even when there is no preview to
  // dress.
  lwCashShop::DrawPreviewEquipIcons(m_kEntries);
}
