/*
 * Turns making definitions into numbered upgrade lines and walks the player through choosing one.
 * The lines must be set up first; selecting one checks the stones held, remembers its key and
 * swaps the list window for the detail window. The detail display and the request both work from
 * that remembered key, so they do nothing until a line has been selected. The request reads the
 * definition again and checks the stones once more, because the bags may have changed since the
 * selection.
 */
#include "client/features/item_processing/making/QdShineStoneUpgrade.h"

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/MixRequest.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

bool IsPlayer() {
  const CUnit* pkUnit = MixPlayer::Unit();
  return pkUnit != nullptr && pkUnit->UnitType() == UT_PLAYER;
}

bool ReadMaking(int32_t iMakingNo, SItemMakingInfo& kRecipe) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(kRecipe, iMakingNo);
}

// Labels belong to the row two levels above the icon. A missing parent gives null, as an icon
// outside such a row has no labels.
XUI::CXUI_Wnd* GrandParentControl(const XUI::CXUI_Wnd& kWnd, const wchar_t* pwcId) {
  XUI::CXUI_Wnd* pkRow = kWnd.Parent() != nullptr ? kWnd.Parent()->Parent() : nullptr;
  return pkRow != nullptr ? pkRow->GetControl(pwcId) : nullptr;
}

}  // namespace

void QdShineStoneUpgrade::SetDefItemMakingNo(int32_t iKey, int32_t iMakingNo) {
  // The old line goes first, so a key whose new definition is missing ends up without a line
  // instead of keeping the former one.
  m_kChangeTable.erase(iKey);
  SItemMakingInfo kRecipe;
  if (!ReadMaking(iMakingNo, kRecipe)) return;
  SShineStoneChange kChange;
  kChange.iMakingNo = iMakingNo;
  for (int i = 0; i < itembag::kSlots; ++i) {
    const int32_t iItemNo = kRecipe.kMaterials.m0[i];
    const int32_t iCount = itembag::CountAt(kRecipe.kMaterialCounts, i);
    // A material needs both an item number and a count; entries with either at 0 are passed over,
    // and the first full one becomes the source.
    if (iItemNo == 0 || iCount == 0) continue;
    kChange.iSrcItemNo = iItemNo;
    kChange.iSrcCount = iCount;
    break;
  }
  // The break leaves just the inner loop, so later groups overwrite earlier ones: with entries in
  // groups 0 and 2, the line takes the first entry of group 2.
  for (int g = 0; g < itembag::kSlots; ++g) {
    for (int e = 0; e < itembag::kSlots; ++e) {
      const int32_t iItemNo = kRecipe.kResults[g].m0[e];
      const int32_t iCount = itembag::CountAt(kRecipe.kResultCounts[g], e);
      if (iItemNo == 0 || iCount == 0) continue;
      kChange.iDestItemNo = iItemNo;
      kChange.iDestCount = iCount;
      break;
    }
  }
  m_kChangeTable[iKey] = kChange;
}

const SShineStoneChange* QdShineStoneUpgrade::Find(int32_t iKey) const {
  const auto kFound = m_kChangeTable.find(iKey);
  return kFound != m_kChangeTable.end() ? &kFound->second : nullptr;
}

void QdShineStoneUpgrade::SelectItem(int32_t iKey) {
  const SShineStoneChange* pkChange = Find(iKey);
  if (!IsPlayer() || pkChange == nullptr) return;
  // Holding exactly the asked number is enough: 5 of 5 passes, 4 of 5 warns and leaves the former
  // selection in place.
  if (MixPlayer::HeldCount(pkChange->iSrcItemNo) < pkChange->iSrcCount) {
    AddWarnDataTT(1708, true);
    return;
  }
  m_iSelectedKey = iKey;
  // The key is set before this window opens, since its icons are drawn from the selected key. If
  // it cannot open, the list stays up.
  if (UIWindowGlobals::ActivateUI("SFRM_SHINESTONE_CHANGE_DETAIL", false, nullptr).GetWnd() == nullptr) return;
  UIWindowGlobals::ActivateUI("SFRM_SHINESTONE_CHANGE", false, nullptr).Close();
}

void QdShineStoneUpgrade::DisplayTodoItem(XUI::CXUI_Wnd* pkIcon, int32_t iKey) const {
  if (pkIcon == nullptr || pkIcon->Parent() == nullptr || pkIcon->Parent()->Parent() == nullptr) return;
  XUI::CXUI_Wnd* pkName = GrandParentControl(*pkIcon, L"SFRM_MATERIAL_NAME");
  const SShineStoneChange* pkChange = Find(iKey);
  // The name is emptied so that a slot without a usable line does not go on showing an earlier
  // one.
  if (pkChange == nullptr || !IsPlayer() || pkChange->iDestItemNo == 0) {
    mixui::SetText(pkName, std::wstring());
    return;
  }
  // Too few stones change how the icon is drawn, but the result is still shown and named.
  const bool bShort = MixPlayer::HeldCount(pkChange->iSrcItemNo) < pkChange->iSrcCount;
  mixui::DrawItemIcon(*pkIcon, pkChange->iDestItemNo, bShort);
  mixui::StoreItemNo(*pkIcon, pkChange->iDestItemNo);
  mixui::SetText(pkName, MixPlayer::ItemName(pkChange->iDestItemNo));
}

void QdShineStoneUpgrade::DisplayDetailItem(XUI::CXUI_Wnd* pkIcon, bool bSource) const {
  const SShineStoneChange* pkChange = Find(m_iSelectedKey);
  if (pkIcon == nullptr || pkChange == nullptr) return;
  const int32_t iItemNo = bSource ? pkChange->iSrcItemNo : pkChange->iDestItemNo;
  const int32_t iCount = bSource ? pkChange->iSrcCount : pkChange->iDestCount;
  mixui::DrawItemIcon(*pkIcon, iItemNo, false);
  mixui::StoreItemNo(*pkIcon, iItemNo);
  const std::wstring kName = MixPlayer::ItemName(iItemNo);
  if (kName.empty() || !IsPlayer()) return;
  const int32_t iHeld = MixPlayer::HeldCount(iItemNo);
  // With 5 asked, holding 3 gives prefix 1302 and holding 5 gives 1301. 1303 remains for a count
  // that is not above 0. For the result side, the pieces compared are those of the result item.
  int32_t iPrefix = 1303;
  if (iHeld < iCount) {
    iPrefix = 1302;
  } else if (iCount > 0) {
    iPrefix = 1301;
  }
  mixui::SetText(GrandParentControl(*pkIcon, L"SFRM_MATERIAL_NAME"), TTW(iPrefix) + kName);
  mixui::SetText(GrandParentControl(*pkIcon, L"SFRM_MATERIAL_COUNT"), std::to_wstring(iCount));
}

void QdShineStoneUpgrade::MouseOver(XUI::CXUI_Wnd* pkWnd, int32_t iKey) {
  const SShineStoneChange* pkChange = Find(iKey);
  // The text is replaced only over a window in a row with a name label and for a known key;
  // otherwise the former text stays until MouseOut.
  if (pkWnd == nullptr || GrandParentControl(*pkWnd, L"SFRM_MATERIAL_NAME") == nullptr || pkChange == nullptr) return;
  m_kDetailText = L"{C=0xFF0000C4/}" + MixPlayer::DefString(pkChange->iSrcItemNo) + L" {C=0xFF4D3413/}" +
                  std::to_wstring(pkChange->iSrcCount) + TTW(1706) + L"\n{C=0xFF3C8000/}" +
                  MixPlayer::DefString(pkChange->iDestItemNo) + L" {C=0xFF4D3413/}" +
                  std::to_wstring(pkChange->iDestCount) + TTW(1707);
}

void QdShineStoneUpgrade::SendReqUpgrade() const {
  const SShineStoneChange* pkChange = Find(m_iSelectedKey);
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkChange == nullptr || MixPlayer::Unit() == nullptr || pkInven == nullptr) return;
  SItemPos kPos;
  // Finding no stone here and counting none below give the same warning, 1703; a definition that
  // cannot be read gives 1705 and too few pieces 1704.
  if (pkInven->GetFirstItem(pkChange->iSrcItemNo, kPos, true, false) != 0) {
    AddWarnDataTT(1703, true);
    return;
  }
  SItemMakingInfo kRecipe;
  if (!ReadMaking(pkChange->iMakingNo, kRecipe)) {
    AddWarnDataTT(1705, true);
    return;
  }
  const int32_t iHeld = MixPlayer::HeldCount(pkChange->iSrcItemNo);
  if (iHeld == 0) {
    AddWarnDataTT(1703, true);
    return;
  }
  for (int i = 0; i < itembag::kSlots; ++i) {
    const int32_t iItemNo = kRecipe.kMaterials.m0[i];
    const int32_t iCount = itembag::CountAt(kRecipe.kMaterialCounts, i);
    if (iItemNo != 0 && iCount != 0 && iCount > iHeld) {
      AddWarnDataTT(1704, true);
      return;
    }
  }
  SItemMakingRequest kRequest;
  kRequest.iMakingNo = pkChange->iMakingNo;
  // One request makes the upgrade once; the other fields keep the defaults of the request type.
  kRequest.iCount = 1;
  SendItemMakingRequest(kRequest);
}
