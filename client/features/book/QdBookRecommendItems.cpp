/*
 * Fills both halves of the equipment page on one click: recommended items on one side, worn items
 * on the other. OnClickSetBestItem picks the recommendation list, then FillRecommended walks that
 * list and FillWorn walks the equip positions, both asking SlotOf where a position belongs on the
 * page. Each fill starts its own ring flag at false, because SlotOf changes it to send later rings
 * to another slot.
 */
#include "client/features/book/QdBookRecommendItems.h"

#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/defs/CRecommendItemDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"

int32_t g_iBookRecommendItemNo = 0;

namespace {

constexpr uint8_t kWornKind = 7;
constexpr int32_t kRingPos = 10;
constexpr int32_t kLastEquipPos = 30;

// The item worn at the equip position; 0 for none.
int32_t WornItem(const QdInventory& kInven, int32_t iEquipPos) {
  QdBase_Item kItem;
  // GetItem returns 0 on success, so any other result counts as an empty position.
  if (kInven.GetItem(SItemPos(kWornKind, static_cast<uint8_t>(iEquipPos)), kItem) != 0) return 0;
  return kItem.ItemNo();
}

// Joins slot name and number, so FRM_EQUIP with 7 looks up FRM_EQUIP7. A missing slot gives null,
// which callers must check.
XUI::CXUI_Wnd* SlotChild(XUI::CXUI_Wnd& kPage, const wchar_t* pwcSlot, int32_t iSlot, const wchar_t* pwcChild) {
  XUI::CXUI_Wnd* pkSlot = kPage.GetControl(pwcSlot + std::to_wstring(iSlot));
  return pkSlot != nullptr ? pkSlot->GetControl(pwcChild) : nullptr;
}

void FillRecommended(XUI::CXUI_Wnd& kPage, const QdInventory& kInven, const std::vector<int32_t>& kItems) {
  const CItemDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  bool bSecondRing = false;
  for (int32_t iItemNo : kItems) {
    const CItemDef* pkDef = kDefs.GetDef(iItemNo);
    if (pkDef == nullptr) continue;
    // SlotOf runs before the control checks, so a first ring uses up slot 7 even if that slot's
    // controls are missing, and the next ring still gets 15. An item without a definition never
    // gets this far and uses up nothing.
    const int32_t iSlot = QdBookRecommendItems::SlotOf(pkDef->GetEquipPos(), bSecondRing);
    if (iSlot < 0) continue;
    XUI::CXUI_Wnd* pkBg = SlotChild(kPage, L"FRM_EQUIP", iSlot, L"IMG_BG");
    XUI::CXUI_Wnd* pkIcon = SlotChild(kPage, L"FRM_EQUIP", iSlot, L"ICN_EQUIP");
    XUI::CXUI_Wnd* pkMarkWnd = SlotChild(kPage, L"FRM_EQUIP", iSlot, L"IMG_EQUIP_MARK");
    if (pkBg == nullptr || pkIcon == nullptr || pkMarkWnd == nullptr) continue;
    SItemPos kAt;
    // 0 means found: a held item gets full colour and its background, one not held is grey without
    // it.
    const bool bHeld = kInven.GetFirstItem(iItemNo, kAt, true, false) == 0;
    pkIcon->SetGrayScale(!bHeld);
    pkIcon->SetCustomData(&iItemNo, sizeof(iItemNo));
    pkBg->VVisible(bHeld);
    auto* pkMark = dynamic_cast<XUI::CXUI_CheckButton*>(pkMarkWnd);
    // Cleared first because the page can be filled again by a later click; otherwise an item no
    // longer worn would stay marked.
    pkMarkWnd->VVisible(false);
    if (pkMark != nullptr) pkMark->SetCheckState(false);
    if (WornItem(kInven, pkDef->GetEquipPos()) == iItemNo) {
      pkMarkWnd->VVisible(true);
      if (pkMark != nullptr) pkMark->SetCheckState(true);
    }
  }
}

void FillWorn(XUI::CXUI_Wnd& kPage, const QdInventory& kInven) {
  bool bSecondRing = false;
  for (int32_t iEquipPos = 0; iEquipPos <= kLastEquipPos; ++iEquipPos) {
    const int32_t iSlot = QdBookRecommendItems::SlotOf(iEquipPos, bSecondRing);
    if (iSlot < 0) continue;
    XUI::CXUI_Wnd* pkBg = SlotChild(kPage, L"FRM_MY_EQUIP", iSlot, L"IMG_BG");
    XUI::CXUI_Wnd* pkIcon = SlotChild(kPage, L"FRM_MY_EQUIP", iSlot, L"ICN_EQUIP");
    if (pkBg == nullptr || pkIcon == nullptr) continue;
    const int32_t iItemNo = WornItem(kInven, iEquipPos);
    pkIcon->VVisible(iItemNo != 0);
    if (iItemNo != 0) pkIcon->SetCustomData(&iItemNo, sizeof(iItemNo));
  }
}

}  // namespace

int32_t QdBookRecommendItems::SlotOf(int32_t iEquipPos, bool& bSecondRing) {
  // The ring position is the only one whose slot depends on earlier calls: with the flag false it
  // gives 7 and sets the flag, so the next call gives 15.
  if (iEquipPos == kRingPos) {
    const int32_t iSlot = bSecondRing ? 15 : 7;
    bSecondRing = true;
    return iSlot;
  }
  switch (iEquipPos) {
    case 3: return 8;
    case 4: return 4;
    case 5: return 3;
    case 6: return 12;
    case 7: return 11;
    case 8: return 5;
    case 9: return 6;
    case 11: return 13;
    case 13: return 14;
    case 20: return 0;
    case 21: return 1;
    case 22: return 9;
    case 23: return 10;
    case 24: return 2;
    // Shares slot 11 with position 7.
    case 27: return 11;
    default: return -1;
  }
}

void QdBookRecommendItems::OnClickSetBestItem(XUI::CXUI_Wnd* pkPage) {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  const QdInventory* pkInven = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkPage == nullptr || pkInven == nullptr) return;
  const CRecommendItemDefMgr& kBands = Kt::TSingleton<CRecommendItemDefMgr>::Instance();
  const int32_t iClass = pkPlayer->GetAbil(2);
  std::vector<int32_t> kItems;
  const bool bFound = g_iBookRecommendItemNo > 0
                          ? kBands.GetRecommendItemsByItemNo(iClass, g_iBookRecommendItemNo, kItems)
                          : kBands.GetRecommendItemsByLevel(iClass, pkPlayer->GetAbil(1), kItems);
  // With no list found, the recommended half keeps what it showed; the worn half is filled in
  // either case.
  if (bFound) FillRecommended(*pkPage, *pkInven, kItems);
  FillWorn(*pkPage, *pkInven);
}
