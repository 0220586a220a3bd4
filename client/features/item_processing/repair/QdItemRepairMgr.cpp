/*
 * Prices one item or all worn items for repair, keeps that choice and turns it into a request to
 * the server. SetRepairItem and SetRepairAllInfo both start by clearing the former choice, CheckOK
 * then tells whether it can be paid, and SendReqRepair sends it and clears it again. The NPC's
 * GUID survives these clears, so several repairs can follow one SetNpcGuid.
 */
#include "client/features/item_processing/repair/QdItemRepairMgr.h"

#include <algorithm>
#include <climits>

#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_processing/plus_upgrade/ServiceBenefit.h"
#include "client/net/DispatchOutput.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"
#include "rules/items/ItemCost.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kRepairAdjustAbil = 3934;
constexpr uint8_t kWornKind = 7;
constexpr int32_t kWornSlots = 32;

// An item without a definition counts as not repairable, as does one with bit 0x2000 in ability
// 5009.
bool IsRepairable(int32_t iItemNo) {
  const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo);
  return pkDef != nullptr && (pkDef->GetAbil(5009) & 0x2000) == 0;
}

// The player's price, less a house servant's benefit.
Kt::HRESULT RepairPrice(const QdBase_Item& kItem, int32_t& iPrice) {
  const CUnit* pkUnit = MixPlayer::Unit();
  const Kt::HRESULT hr = GetRepairCost(kItem, pkUnit != nullptr ? pkUnit->GetAbil(kRepairAdjustAbil) : 0, iPrice);
  // Only a price that was granted is lowered, so a refusal code passes through untouched. The cast
  // truncates: 35 less 10 percent is 31.5 and becomes 31. A price of 1 can fall to 0 and still
  // counts as a repair.
  if (hr == 0) iPrice = static_cast<int32_t>(ServiceBenefit::Discounted(iPrice, 1, 1));
  return hr;
}

// Null if the window is closed or a step of the nesting is absent, so callers test it before
// setting the text.
XUI::CXUI_Wnd* NameControl() {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_REPAIR");
  XUI::CXUI_Wnd* pkColor = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_COLOR1") : nullptr;
  XUI::CXUI_Wnd* pkShadow = pkColor != nullptr ? pkColor->GetControl(L"SFRM_SHADOW") : nullptr;
  return pkShadow != nullptr ? pkShadow->GetControl(L"SFRM_NAME") : nullptr;
}

}  // namespace

// Also run by the constructor.
void QdItemRepairMgr::Clear(bool bForgetNpc) {
  m_iNeedMoney = 0;
  m_kItemGuid = Kt::GUID();
  m_kPositions.clear();
  m_kItemPos = SItemPos();
  if (XUI::CXUI_Wnd* pkName = NameControl()) pkName->VSetText(std::wstring());
  m_bRepairAll = false;
  if (bForgetNpc) m_kNpcGuid = Kt::GUID();
}

bool QdItemRepairMgr::SetRepairItem(const SItemPos& kPos) {
  Clear(false);
  const QdInventory* pkInven = MixPlayer::Inventory();
  // Kinds 0 and 106 are turned away without a warning, unlike the other places refused below.
  if (pkInven == nullptr || kPos.x == 0 || kPos.x == 106) return false;
  QdBase_Item kItem(QdBase_Item::Cleared{});
  const bool bPlace = kPos.x == 1 || kPos.x == kWornKind || kPos.x == 25;
  if (!bPlace || pkInven->GetItem(kPos, kItem) != 0 || !IsRepairable(kItem.ItemNo())) {
    AddWarnDataTT(E_REPAIR_CANNOT, false);
    return false;
  }
  int32_t iPrice = 0;
  const Kt::HRESULT hRefusal = RepairPrice(kItem, iPrice);
  if (hRefusal != 0) {
    // The refusal code doubles as the number of the warning's text.
    AddWarnDataTT(hRefusal, false);
    return false;
  }
  m_kItemPos = kPos;
  // Kept along with the position so that SendReqRepair can notice when another item has come to
  // lie there.
  m_kItemGuid = kItem.Guid();
  const std::wstring kName = MixPlayer::ItemName(kItem.ItemNo());
  if (kItem.IsEmpty() || kName.empty()) {
    AddWarnDataTT(E_REPAIR_CANNOT, false);
    m_kItemPos = SItemPos();
    m_kItemGuid = Kt::GUID();
    m_bRepairAll = false;
    return false;
  }
  m_iNeedMoney = iPrice;
  if (XUI::CXUI_Wnd* pkName = NameControl()) pkName->VSetText(kName);
  return true;
}

bool QdItemRepairMgr::SetRepairAllInfo() {
  Clear(false);
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  // Summed in 64 bits and capped at the end, since 32 prices together may exceed an int32_t.
  int64_t iTotal = 0;
  for (int32_t iSlot = 0; iSlot < kWornSlots; ++iSlot) {
    QdBase_Item kItem(QdBase_Item::Cleared{});
    int32_t iPrice = 0;
    if (pkInven->GetItem(SItemPos(kWornKind, static_cast<uint8_t>(iSlot)), kItem) != 0 ||
        !IsRepairable(kItem.ItemNo()) || RepairPrice(kItem, iPrice) != 0) {
      continue;
    }
    iTotal += iPrice;
    // Set by the item and not by its price, so worn items whose prices are lowered to 0 can still
    // be sent.
    m_bRepairAll = true;
  }
  m_iNeedMoney = static_cast<int32_t>(std::min<int64_t>(iTotal, INT32_MAX));
  return m_bRepairAll;
}

bool QdItemRepairMgr::SendReqRepair(bool bAll) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  if (!bAll) {
    QdBase_Item kItem(QdBase_Item::Cleared{});
    if (pkInven->GetItem(m_kItemPos, kItem) != 0 || kItem.Guid() != m_kItemGuid) {
      AddWarnDataTT(1225, false);
      Clear(false);
      return false;
    }
    // With bAll nothing is added, and the count of 0 that goes out stands for every worn item.
    m_kPositions.push_back(m_kItemPos);
  }
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kNpcGuid);
  kPacket.Push(static_cast<uint32_t>(m_kPositions.size()));
  for (const SItemPos& kPos : m_kPositions) kPacket.Push(kPos);
  const bool bSent = g_kNetwork.SendPacket(kPacket);
  if (!bSent) NiLogger(8, "[QdItemRepairMgr::SendReqRepair] the repair request was not sent");
  // Runs after a failed send too, so the item has to be put in again before another try.
  Clear(false);
  return bSent;
}

int32_t QdItemRepairMgr::CheckOK() const {
  if (!m_bRepairAll && m_kItemPos == SItemPos()) return 1224;
  // Without the player's unit the money is not asked about.
  const CUnit* pkUnit = MixPlayer::Unit();
  if (pkUnit != nullptr && m_iNeedMoney > pkUnit->GetAbil64(MixPlayer::kMoneyAbil)) return 1226;
  return 0;
}
