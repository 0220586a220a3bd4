/*
 * Lays materials into numbered slots and tests them against the making definitions. DropMaterial
 * checks the item and opens the count dialog, whose confirmation comes back as SetMaterial;
 * DisplaySrcItem draws a slot and may lower or remove its entry; IsAvailable runs CheckAndSend
 * without sending. They share m_kMaterials, where an entry keeps the item as read when its count
 * was confirmed, not a live view of the inventory.
 */
#include "client/features/item_processing/lottery/QdItemLottery.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/MixRequest.h"
#include "client/features/trade/Calculator.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kMaterialKindAbil = 5018;
constexpr int32_t kLotteryMaterialKind = 2;
constexpr int32_t kNotMaterialText = 1653;
constexpr int32_t kNoMaterialText = 1658;
constexpr int32_t kSameItemText = 1660;
constexpr int32_t kNoMakingText = 1502;
constexpr int32_t kNoMoneyText = 1657;

bool IsLotteryMaterial(int32_t iItemNo) {
  return MixPlayer::ItemAbil(iItemNo, kMaterialKindAbil) == kLotteryMaterialKind;
}

}  // namespace

bool QdItemLottery::DropMaterial(const SItemPos& kPos, int32_t iSlot) {
  // Erased before the checks, so a refused drop also empties the slot, and it stays empty until a
  // count is confirmed.
  m_kMaterials.erase(iSlot);
  const QdInventory* pkInven = MixPlayer::Inventory();
  QdBase_Item kItem(QdBase_Item::Cleared{});
  if (MixPlayer::Unit() == nullptr || pkInven == nullptr || pkInven->GetItem(kPos, kItem) != 0) return false;
  if (!IsLotteryMaterial(kItem.ItemNo())) {
    AddWarnDataTT(kNotMaterialText, true);
    return false;
  }
  tagCalculatorInfo kInfo;
  kInfo.iKind = kCalculatorKind;
  kInfo.iItemNo = kItem.ItemNo();
  kInfo.iCount = kItem.Count();
  // The slot number travels through the dialog and returns to SetMaterial with the count.
  kInfo.iExtra = iSlot;
  kInfo.kItemPos = kPos;
  CallCalculator(kInfo);
  return true;
}

bool QdItemLottery::SetMaterial(const SItemPos& kPos, int32_t iSlot, int32_t iCount) {
  if (iCount == 0 || MixPlayer::Unit() == nullptr) return false;
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) {
    AddWarnDataTT(kNotMaterialText, true);
    return false;
  }
  SLotteryMaterial kEntry;
  // Read again by position, because the inventory may have changed while the dialog was open.
  if (pkInven->GetItem(kPos, kEntry.kItem) != 0) return false;
  if (!IsLotteryMaterial(kEntry.kItem.ItemNo())) {
    AddWarnDataTT(kNotMaterialText, true);
    return false;
  }
  // An item number may lie in one slot only. The slot's own entry is passed over, so that it can
  // be set again with another count.
  for (const auto& [iOther, kOther] : m_kMaterials) {
    if (iOther != iSlot && kOther.kItem.ItemNo() == kEntry.kItem.ItemNo()) {
      AddWarnDataTT(kSameItemText, true);
      return false;
    }
  }
  kEntry.kPos = kPos;
  kEntry.iCount = iCount;
  kEntry.kGuid = kEntry.kItem.Guid();
  m_kMaterials[iSlot] = kEntry;
  return true;
}

void QdItemLottery::DisplaySrcItem(XUI::CXUI_Wnd* pkIcon, int32_t iSlot) {
  if (pkIcon == nullptr) return;
  // Name and count are looked up from the icon's grandparent, so the window's layout has to keep
  // the icon two levels below its row.
  XUI::CXUI_Wnd* pkRow = pkIcon->Parent() != nullptr ? pkIcon->Parent()->Parent() : nullptr;
  XUI::CXUI_Wnd* pkName = pkRow != nullptr ? pkRow->GetControl(L"SFRM_MATERIAL_NAME") : nullptr;
  XUI::CXUI_Wnd* pkCount = pkRow != nullptr ? pkRow->GetControl(L"SFRM_MATERIAL_COUNT") : nullptr;
  const auto kFound = m_kMaterials.find(iSlot);
  if (kFound == m_kMaterials.end() || kFound->second.kItem.ItemNo() == 0 ||
      !(kFound->second.kItem.Guid() == kFound->second.kGuid)) {
    mixui::SetText(pkName, std::wstring());
    mixui::SetText(pkCount, std::wstring());
    // Erasing by slot number also covers a slot that was not found, where it does nothing. kFound
    // must not be used after this.
    m_kMaterials.erase(iSlot);
    return;
  }
  SLotteryMaterial& kEntry = kFound->second;
  const int32_t iItemNo = kEntry.kItem.ItemNo();
  mixui::DrawItemIcon(*pkIcon, iItemNo, false);
  const std::wstring kName = MixPlayer::ItemName(iItemNo);
  const CUnit* pkUnit = MixPlayer::Unit();
  // The icon is already drawn at this point; without a name or a player unit the texts and the
  // count stay as they were.
  if (kName.empty() || pkUnit == nullptr || pkUnit->UnitType() != UT_PLAYER) return;
  const int32_t iOwned = MixPlayer::HeldCount(iItemNo);
  // The stock may have shrunk since the count was confirmed: 5 laid in with 3 held becomes 3, and
  // Qualifies then compares that 3.
  if (iOwned < kEntry.iCount) kEntry.iCount = iOwned;
  mixui::SetText(pkName, kName);
  mixui::SetText(pkCount, std::to_wstring(kEntry.iCount) + L" / " + TTW(1303) + std::to_wstring(iOwned));
}

bool QdItemLottery::IsAvailable() const {
  if (m_kMaterials.empty()) {
    AddWarnDataTT(kNoMaterialText, true);
    return false;
  }
  // While the request window is active the answer is no, without a warning.
  if (XUI::CXUI_Manager::Instance().FindActive(L"FRM_LOTTERY_REQUEST") != nullptr) return false;
  return CheckAndSend(false);
}

bool QdItemLottery::Qualifies(int32_t iElementsNo, int32_t iCountNo, int64_t& i64Value) const {
  const CItemBagMgr& kBags = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr();
  tagTblDefTable046 kElements;
  tagTblDefTable045 kCounts;
  if (kBags.GetBagElements(iElementsNo, kElements) != 0 || kBags.GetCountControl(iCountNo, kCounts) != 0) return false;
  bool bAny = false;
  // Added up during the loop, so after a false return it may hold a partial sum; use it only after
  // true.
  i64Value = 0;
  for (int i = 0; i < itembag::kSlots; ++i) {
    const int32_t iItemNo = kElements.m0[i];
    const int32_t iCount = itembag::CountAt(kCounts, i);
    // A pair with no item or no count asks for nothing and is passed over.
    if (iItemNo == 0 || iCount == 0) continue;
    bool bFound = false;
    for (const auto& [iSlot, kEntry] : m_kMaterials) {
      // One slot has to hold enough by itself; counts are not summed over slots. Materials the
      // rows do not ask for do no harm.
      if (kEntry.kItem.ItemNo() == iItemNo && kEntry.iCount >= iCount) bFound = true;
    }
    if (!bFound) return false;
    bAny = true;
    // A material without a definition is worth nothing.
    const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo);
    // Widened before multiplying: a price of 100000000 times 30 is 3000000000, more than an
    // int32_t holds.
    if (pkDef != nullptr) i64Value += static_cast<int64_t>(pkDef->GetPrice()) * iCount;
  }
  // Rows that ask for nothing do not qualify; otherwise they would match whatever is laid in.
  return bAny;
}

bool QdItemLottery::CheckAndSend(bool bSend) const {
  CItemMakingDefMgr::CONT_MAKING kMakings;
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingDefs(kMakings);
  int64_t i64Best = 0;
  int32_t iCost = 0;
  bool bQualified = false;
  for (const auto& [kKey, kRow] : kMakings) {
    const int32_t iElementsNo = kRow.m0[4];
    const int32_t iCountNo = kRow.m0[5];
    int64_t i64Value = 0;
    if (!Qualifies(iElementsNo, iCountNo, i64Value)) continue;
    bQualified = true;
    // The cost follows the best value: with 300 at cost 10 and 500 at cost 40, iCost ends as 40.
    // On equal values the definition visited first keeps its place.
    if (i64Value > i64Best) {
      i64Best = i64Value;
      iCost = kRow.m0[3];
    }
  }
  // A definition met at value 0 does not become the best, so it gets the same warning as no match.
  if (!bQualified || i64Best <= 0) {
    AddWarnDataTT(kNoMakingText, true);
    return false;
  }
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit == nullptr) return false;
  // Only the best definition's cost counts: with a cost of 40 and 20 in hand the request is
  // refused, even if a cheaper definition was also met.
  if (pkUnit->GetAbil64(MixPlayer::kMoneyAbil) < static_cast<int64_t>(iCost)) {
    AddWarnDataTT(kNoMoneyText, true);
    return false;
  }
  if (bSend) SendItemMakingRequest(SItemMakingRequest());
  return true;
}
