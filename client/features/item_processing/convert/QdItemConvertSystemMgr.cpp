/*
 * Holds one conversion from choice to answer. SetMaterialFromPos checks and stores a bag item,
 * Refresh works out the counts for a number of conversions and writes them to the window,
 * SendConvert sends what the last Refresh left, and RecvConvertResult reports the outcome from
 * those same fields. Refresh must therefore run before a send, and its numbers must stay until the
 * answer arrives. While the in-progress flag is up, no new material is accepted; the answer, a
 * Clear or a refused send takes it down.
 */
#include "client/features/item_processing/convert/QdItemConvertSystemMgr.h"

#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/MixControls.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefResRow.h"
#include "rules/tables/TableNames.h"
#include "rules/tables/WorldRecords.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using mixui::SetText;

constexpr uint16_t kConvertIconSize = 40;

struct SConvertRow {
  int32_t iSoulNo;
  int32_t iScrollNo;
  int16_t sSoulCount;
  int16_t sScrollCount;
};

// Looks the row up by the material's own number and unpacks m0 as two item numbers and m8 as two
// counts, material first in both. kRow is left untouched when the table or the row is missing.
bool FindConvertRow(int32_t iItemNo, SConvertRow& kRow) {
  const CONT_DEF_ITEM_CONVERT* pkTable = nullptr;
  Kt::TSingleton<CTableDataManager>::Instance().GetContDef(pkTable);
  if (pkTable == nullptr) return false;
  const auto kFound = pkTable->find(iItemNo);
  if (kFound == pkTable->end()) return false;
  const tagTblDefTable140& kRaw = kFound->second;
  int32_t aiItems[2] = {};
  int16_t asCounts[2] = {};
  std::memcpy(aiItems, kRaw.m0, sizeof aiItems);
  std::memcpy(asCounts, kRaw.m8, sizeof asCounts);
  kRow = {aiItems[0], aiItems[1], asCounts[0], asCounts[1]};
  return true;
}

// Counts the bags together, so several stacks add up: 25 and 5 give 30. Without an inventory it is
// 0.
int32_t BagCount(int32_t iItemNo) {
  const QdInventory* pkInven = MixPlayer::Inventory();
  return pkInven != nullptr ? pkInven->GetTotalCountInBags(iItemNo) : 0;
}

}  // namespace

// Passing false keeps the NPC, so another material can be chosen and sent without opening the
// window again.
void QdItemConvertSystemMgr::Clear(bool bForgetNpc) {
  m_kMaterialPos = SItemPos();
  m_kMaterialItem = QdBase_Item(QdBase_Item::Cleared{});
  m_bInProgress = false;
  m_iSoulItemNo = m_iScrollItemNo = m_iHaveCount = m_iNeedCount = m_iResultCount = m_iConvertCount = 0;
  if (bForgetNpc) m_kNpcGuid = Kt::GUID();
}

bool QdItemConvertSystemMgr::SetMaterialFromPos(const SItemPos& kPos) {
  if (m_bInProgress) {
    AddWarnDataTT(790537, false);
    return false;
  }
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return false;
  QdBase_Item kItem(QdBase_Item::Cleared{});
  const bool bRead = kPos != SItemPos() && pkInven->GetItem(kPos, kItem) == 0;
  // A failed read in this group is refused silently and keeps the stored material; elsewhere it
  // clears the material and warns.
  if (!bRead && kPos.x == kIconGroup) return false;
  if (!bRead || MixPlayer::ItemDef(kItem.ItemNo()) == nullptr) {
    Clear(false);
    AddWarnDataTT(790401, false);
    return false;
  }
  SConvertRow kRow{};
  // From here on a refusal leaves the earlier material in place.
  if (!FindConvertRow(kItem.ItemNo(), kRow)) {
    AddWarnDataTT(790531, false);
    return false;
  }
  if (BagCount(kItem.ItemNo()) < kRow.sSoulCount) {
    AddWarnDataTT(790536, false);
    return false;
  }
  // Clearing has to come before the two stores below, since it empties both fields.
  if (kPos.x != 0 && kPos.y != 0) Clear(false);
  m_kMaterialItem = kItem;
  m_kMaterialPos = kPos;
  return true;
}

void QdItemConvertSystemMgr::Refresh(XUI::CXUI_Wnd* pkWindow, int32_t iCount, bool bQuiet) {
  if (pkWindow == nullptr) return;
  // Zeroed first, so that an early return leaves no numbers from an earlier count to be sent.
  m_iSoulItemNo = m_iScrollItemNo = m_iHaveCount = m_iNeedCount = m_iResultCount = m_iConvertCount = 0;
  const QdInventory* pkInven = MixPlayer::Inventory();
  if (pkInven == nullptr) return;
  // A count of 0 skips this check, which lets the window be filled in with no material chosen.
  if (iCount != 0 && m_kMaterialItem.ItemNo() == 0 &&
      (m_kMaterialPos == SItemPos() || pkInven->GetItem(m_kMaterialPos, m_kMaterialItem) != 0)) {
    if (!bQuiet) AddWarnDataTT(790401, false);
    return;
  }
  if (!m_kMaterialItem.IsEmpty()) {
    SConvertRow kRow{};
    if (!FindConvertRow(m_kMaterialItem.ItemNo(), kRow)) {
      AddWarnDataTT(790531, false);
      iCount = 0;
    } else {
      m_iHaveCount = BagCount(m_kMaterialItem.ItemNo());
      m_iNeedCount = kRow.sSoulCount * iCount;
      // The controls keep their old contents here, and m_iNeedCount keeps the new need: with 10
      // per conversion, a count of 3 and 25 held, it stays 30 and SendConvert then refuses.
      if (m_iNeedCount > m_iHaveCount) {
        AddWarnDataTT(790535, false);
        return;
      }
      m_iResultCount = kRow.sScrollCount * iCount;
      m_iConvertCount = iCount;
      m_iSoulItemNo = kRow.iSoulNo;
      m_iScrollItemNo = kRow.iScrollNo;
    }
  }
  if (XUI::CXUI_Wnd* pkNames = pkWindow->GetControl(L"FRM_UI")) {
    SetText(pkNames->GetControl(L"FRM_SOUL_NAME"), MixPlayer::ItemName(m_iSoulItemNo));
    SetText(pkNames->GetControl(L"FRM_SCROLL_NAME"), MixPlayer::ItemName(m_iScrollItemNo));
    mixui::Store(pkWindow->GetControl(L"ICON_Item2"), &m_iScrollItemNo, sizeof m_iScrollItemNo);
  }
  SetText(pkWindow->GetControl(L"SFRM_COUL_COUNT"), std::to_wstring(m_iNeedCount));
  SetText(pkWindow->GetControl(L"SFRM_SCROLL_COUNT"), std::to_wstring(m_iResultCount));
  for (const wchar_t* pwcButton : {L"BTN_INC_COUNT", L"BTN_DEC_COUNT", L"BTN_OK"}) {
    mixui::Store(pkWindow->GetControl(pwcButton), &iCount, sizeof iCount);
  }
}

void QdItemConvertSystemMgr::DisplaySrcIcon(XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  const int32_t iItemNo = m_kMaterialItem.IsEmpty() ? 0 : m_kMaterialItem.ItemNo();
  if (iItemNo == 0) {
    m_kMaterialPos = SItemPos();
  } else if (const CItemDef* pkDef = MixPlayer::ItemDef(iItemNo)) {
    const POINT3INT kAt = pkWnd->TotalLocation();
    TheUIScene().RenderIcon(pkDef->GetResNo(), POINT2(kAt.x, kAt.y), false, kConvertIconSize, kConvertIconSize, false);
  }
  // SetMaterialItem reads this number back from the icon; 0 tells it there is none.
  pkWnd->SetCustomData(&iItemNo, sizeof iItemNo);
}

void QdItemConvertSystemMgr::SendConvert() {
  // Each refusal lowers the flag, because a script may have raised it through SetInProgress before
  // calling.
  if (m_kMaterialItem.IsEmpty()) {
    AddWarnDataTT(790401, false);
    m_bInProgress = false;
    return;
  }
  if (MixPlayer::Inventory() == nullptr) {
    m_bInProgress = false;
    return;
  }
  if (BagCount(m_kMaterialItem.ItemNo()) < m_iNeedCount) {
    AddWarnDataTT(790536, false);
    m_bInProgress = false;
    return;
  }
  if (m_kNpcGuid.IsNull()) {
    m_bInProgress = false;
    return;
  }
  Kt::Stream kPacket(kRequest);
  kPacket.Push(m_kNpcGuid);
  kPacket.Push(m_kMaterialItem.ItemNo());
  kPacket.Push(m_iConvertCount);
  g_kNetwork.SendPacket(kPacket);
  m_bInProgress = true;
}

bool QdItemConvertSystemMgr::PreCheck(int32_t iCount) const {
  // iCount is compared as a number of material items, not of conversions.
  return MixPlayer::Inventory() != nullptr && m_kMaterialPos != SItemPos() && !m_kMaterialItem.IsEmpty() &&
         BagCount(m_kMaterialItem.ItemNo()) >= iCount;
}

int32_t QdItemConvertSystemMgr::GetMaxCount() const {
  SConvertRow kRow{};
  // The check for a count of 0 or less also guards the division below, which rounds down: 25 held
  // at 10 each give 2.
  if (MixPlayer::Inventory() == nullptr || m_kMaterialItem.IsEmpty() || !FindConvertRow(m_kMaterialItem.ItemNo(), kRow) ||
      kRow.sSoulCount <= 0) {
    return 0;
  }
  return BagCount(m_kMaterialItem.ItemNo()) / kRow.sSoulCount;
}

void QdItemConvertSystemMgr::RecvConvertResult(Kt::Stream& kPacket) {
  int32_t iResult = 0;
  if (!kPacket.Pop(iResult)) return;
  // Lowered before the code is looked at, so a refusal also lets the player choose again; a packet
  // too short to read leaves it up.
  m_bInProgress = false;
  // The codes have the top bit set and arrive as negative int32_t values, hence the unsigned
  // comparison.
  switch (static_cast<uint32_t>(iResult)) {
    case 0x8000443D: AddWarnDataTT(790533, false); return;
    case 0x8000443E: AddWarnDataTT(790534, false); return;
    case 0x8000443F: AddWarnDataTT(790535, false); return;
    case 0x80004440: AddWarnDataTT(790536, false); return;
    default: break;
  }
  if (iResult != 0) return;
  const CItemDef* pkDef = MixPlayer::ItemDef(m_iScrollItemNo);
  const tagTblDefRes* pkResource = pkDef != nullptr ? FindDefResRow(pkDef->GetResNo()) : nullptr;
  // Without an item definition and its resource row, even the sound and the message are skipped.
  if (pkResource == nullptr) return;
  XUI::CXUI_Wnd* pkWindow = UIWindowGlobals::ActivateUI("FRM_ITEM_MAKING_RESULT_SINGLE", false, nullptr).GetWnd();
  if (XUI::CXUI_Wnd* pkPicture = mixui::FindBelow(pkWindow, L"IMG_GET")) {
    pkPicture->SetDefaultImgName(pkResource->f2);
    pkPicture->SetUVIndex(pkResource->f4[2]);
    pkPicture->SetCustomData(&m_iScrollItemNo, sizeof m_iScrollItemNo);
    pkWindow->VSetText(MixPlayer::DefString(m_iScrollItemNo) + L"\n" + std::to_wstring(m_iResultCount) + TTW(1709) +
                       L" " + TTW(1600));
  }
  MixPlayer::PlaySound("EnchantSuccess");
  AddWarnDataByTextNo(790532, 0, false);
}
