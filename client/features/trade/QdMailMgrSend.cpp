// The sending side of the mailbox: the write form, its attachment slot and
// request 16002, and the mass-mail counters.
#include <algorithm>
#include <numeric>
#include <optional>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/trade/CoinAmount.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/tagMailSendReq.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIWarnLines.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

constexpr uint8_t kClearSlotKind = 131;
constexpr uint32_t kTitleFilter = 256;
constexpr uint32_t kContentsFilter = 512;

void Box(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

XUI::CXUI_Edit* Edit(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return dynamic_cast<XUI::CXUI_Edit*>(FindChild(pkParent, pcId));
}

std::wstring EditText(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  const XUI::CXUI_Edit* pkEdit = Edit(pkParent, pcId);
  return pkEdit != nullptr ? pkEdit->EditText() : std::wstring();
}

void ClearEdit(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  if (XUI::CXUI_Edit* pkEdit = Edit(pkParent, pcId)) pkEdit->SetEditText(L"", false);
}

void ClearCoinEdits(XUI::CXUI_Wnd* pkForm) {
  for (const wchar_t* pcId : {L"EDT_COIN0", L"EDT_COIN1", L"EDT_COIN2"}) ClearEdit(pkForm, pcId);
}

// Characters the filter refuses give warning 600037; blocked words are masked.
std::optional<std::wstring> FilteredText(const std::wstring& kText, uint32_t dwFilter) {
  if (Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().HasBadChar(dwFilter, kText)) {
    AddWarnDataTT(600037, 1);
    return std::nullopt;
  }
  std::wstring kMasked = kText;
  QdCilentFilterString::Instance().Filter(kMasked, true, Kt::QdFilterString::kBadWords);
  return kMasked;
}

// The recipient: never the player, never empty.
bool ReadReceiver(XUI::CXUI_Wnd* pkForm, const CUnit& kPlayer, tagMailSendReq& kReq) {
  if (FindChild(pkForm, L"EDT_TO") == nullptr) return true;
  kReq.m_kReceiver = EditText(pkForm, L"EDT_TO");
  if (kReq.m_kReceiver == kPlayer.GetName()) {
    AddWarnDataTT(951, 1);
    return false;
  }
  if (kReq.m_kReceiver.empty()) {
    Box(949);
    return false;
  }
  return true;
}

}  // namespace

void QdMailMgr::ClearSendItem() {
  m_kSendItemPos = SItemPos();
  m_kSendItemGuid = Kt::GUID();
}

void QdMailMgr::ResetPostTab(int32_t iMode, XUI::CXUI_Wnd* pkPostWnd) {
  XUI::CXUI_Wnd* pkPost = pkPostWnd != nullptr ? pkPostWnd : FindActiveWindow(L"SFRM_POST");
  XUI::CXUI_Wnd* pkTab = FindChild(pkPost, L"FRM_POST" + std::to_wstring(iMode));
  if (pkTab == nullptr) return;
  if (iMode == 0) {
    for (int32_t iRow = 0; iRow < kPageSize; ++iRow) ClearLetterRow(FindChild(pkTab, L"FRM_LETTER" + std::to_wstring(iRow)));
    return;
  }
  ClearEdit(pkTab, L"EDT_TO");
  ClearEdit(pkTab, L"EDT_TITLE");
  SetChildText(pkTab, L"FRM_TEXT4", TTW(922));
  ClearCoinEdits(pkTab);
  if (iMode == 1) {
    ClearEdit(pkTab, L"MEDT_CONTENTS");
    SetChildText(pkTab, L"FRM_TEXT1", TTW(918));
    if (XUI::CXUI_CheckButton* pkSend = FindCheckButton(pkTab, L"CBTN_SEND_MONEY")) pkSend->SetCheckState(true);
    if (XUI::CXUI_CheckButton* pkAsk = FindCheckButton(pkTab, L"CBTN_REQ_MONEY")) pkAsk->SetCheckState(false);
    ClearSendItem();
  } else if (iMode == 2) {
    SetChildText(pkTab, L"FRM_COUNT", L"");
    SetChildText(pkTab, L"FRM_AVAILABLE", FormatTTW(926, 0, 0));
    m_aiMassCheckCount.fill(0);
  }
}

bool QdMailMgr::SetPostSendItem(const SItemPos& kPos) {
  if (kPos == SItemPos::NullData()) return false;
  ClearSendItem();
  XUI::CXUI_Wnd* pkWrite = FindChild(FindActiveWindow(L"SFRM_POST"), L"FRM_POST1");
  if (pkWrite != nullptr && pkWrite->VIsVisible()) ShowChild(FindChild(pkWrite, L"SFRM_SDW"), L"BTN_REMOVE", false);
  if (kPos.x == kClearSlotKind) return false;
  CUnit* pkPlayer = LocalPlayerUnit();
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  if (pkPlayer == nullptr || pkPlayer->GetInven()->GetItem(kPos, kItem) < 0 || kItem.IsEmpty()) {
    AddWarnDataTT(959, 1);
    return false;
  }
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kItem.ItemNo());
  if (pkDef == nullptr) return false;
  if ((pkDef->GetAbil(5009) & (0x2 | 0x8)) != 0) {
    AddWarnDataTT(959, 1);
    return false;
  }
  m_kSendItemPos = kPos;
  m_kSendItemGuid = kItem.Guid();
  if (pkWrite != nullptr) ShowChild(FindChild(pkWrite, L"SFRM_SDW"), L"BTN_REMOVE", true);
  return true;
}

// The money and the postage must both be affordable; a coin text that is
// not a plain number refuses the letter.
bool QdMailMgr::SendMail(XUI::CXUI_Wnd* pkWriteWnd) {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkWriteWnd == nullptr || pkPlayer == nullptr) return false;
  const int64_t i64Wallet = pkPlayer->GetAbil64(513);
  if (i64Wallet < kPostage) {
    AddWarnDataTT(942, 1);
    return false;
  }
  tagMailSendReq kReq;
  kReq.m_kPostBoxGuid = m_kPostBoxGuid;
  if (!ReadReceiver(pkWriteWnd, *pkPlayer, kReq)) return false;
  if (FindChild(pkWriteWnd, L"EDT_TITLE") != nullptr) {
    const std::wstring kTitle = EditText(pkWriteWnd, L"EDT_TITLE");
    if (kTitle.empty()) {
      Box(929);
      return false;
    }
    const std::optional<std::wstring> kFiltered = FilteredText(kTitle, kTitleFilter);
    if (!kFiltered) return false;
    kReq.m_kTitle = *kFiltered;
  }
  if (FindChild(pkWriteWnd, L"MEDT_CONTENTS") != nullptr) {
    const std::optional<std::wstring> kFiltered = FilteredText(EditText(pkWriteWnd, L"MEDT_CONTENTS"), kContentsFilter);
    if (!kFiltered) return false;
    kReq.m_kContents = *kFiltered;
  }
  if (const XUI::CXUI_CheckButton* pkAsk = FindCheckButton(pkWriteWnd, L"CBTN_REQ_MONEY")) {
    if (pkAsk->GetCheckState() && m_kSendItemPos == SItemPos::NullData()) {
      AddWarnDataTT(941, 1);
      return false;
    }
    kReq.m_byPayment = pkAsk->GetCheckState() ? 1 : 0;
  }
  const std::optional<int64_t> kMoney = CoinAmount(EditText(pkWriteWnd, L"EDT_COIN0"), EditText(pkWriteWnd, L"EDT_COIN1"),
                                                   EditText(pkWriteWnd, L"EDT_COIN2"));
  if (!kMoney || (kReq.m_byPayment == 0 && *kMoney > i64Wallet - kPostage)) {
    AddWarnDataTT(985, 1);
    return false;
  }
  if (kReq.m_byPayment != 0 && *kMoney == 0) {
    AddWarnDataTT(995, 1);
    return false;
  }
  kReq.m_i64Money = *kMoney;
  kReq.m_kItemPos = m_kSendItemPos;
  Kt::Stream kPacket;
  kReq.WriteSendReq(kPacket);
  ResetPostTab(1, nullptr);
  return g_kNetwork.SendPacket(kPacket);
}

int32_t QdMailMgr::AddMassItemCount(int32_t iCategory, int32_t iDelta) {
  if (iCategory < 0 || iCategory >= static_cast<int32_t>(m_aiMassCheckCount.size())) return 0;
  int32_t& iCount = m_aiMassCheckCount[static_cast<size_t>(iCategory)];
  iCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{iCount} + iDelta, 0, kMassCellCount));
  return iCount;
}

int32_t QdMailMgr::GetMassItemCount() const {
  return std::accumulate(m_aiMassCheckCount.begin(), m_aiMassCheckCount.end(), 0);
}
