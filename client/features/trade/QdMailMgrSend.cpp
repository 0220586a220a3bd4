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
#include "client/features/community/IsTradableItem.h"
#include "client/features/trade/CoinAmount.h"
#include "client/features/trade/ItemDefOf.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/PostWindow.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/tagMailSendReq.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIWarnLines.h"
#include "platform/crt/WideString.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Turns the write form and the mass-mail list into send requests. A send reads the form field by
// field, and the first refused field ends it with a warning and the form untouched; otherwise one
// tagMailSendReq is written to a stream for each letter. SetPostSendItem leaves the attachment in
// m_kSendItemPos for SendMail, and ResetPostTab empties it again, so the reset has to follow the
// writing of the request. For mass mail the counters in m_aiMassCheckCount set the price while the
// check buttons pick the items, so the two must agree. ReplyMail only fills in the write form.
constexpr uint8_t kClearSlotKind = 131;
constexpr uint32_t kTitleFilter = 256;
constexpr uint32_t kContentsFilter = 512;
// Bounds the typed title and also the title with its number added, so the number takes its room
// from the title.
constexpr size_t kMassTitleLimit = 24;
constexpr size_t kReplyTitleLimit = 25;

void Box(int32_t iText) { CallScript("CommonMsgBoxByTextTable", iText, 1); }

// Null when the child is missing or is not an edit, so every caller tests the result.
XUI::CXUI_Edit* Edit(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) {
  return dynamic_cast<XUI::CXUI_Edit*>(FindChild(pkParent, pcId));
}

// A missing edit reads like an empty one. Callers for whom that matters look the child up with
// FindChild first.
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

// The attachment icon keeps its group and key and shows no item.
void ClearAttachmentIcon(XUI::CXUI_Wnd* pkForm) {
  auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(FindChild(pkForm, L"ICN_ITEM"));
  if (pkIcon == nullptr) return;
  XUI::tagIconRecord kEmpty;
  kEmpty.key = pkIcon->IconInfo().key;
  kEmpty.group = pkIcon->IconInfo().group;
  pkIcon->SetIconInfo(kEmpty);
}

// Characters the filter refuses give warning 600037; blocked words are masked.
std::optional<std::wstring> FilteredText(const std::wstring& kText, uint32_t dwFilter) {
  // The refusal warns here, so callers just stop on nullopt. The check sees the text as typed,
  // before any masking.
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
  // A form without a recipient field passes, and m_kReceiver stays as it was.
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

// The cut comes before the filter, so only text that will be sent can be refused. With a limit of
// 24 a 30-unit title is shortened first; SIZE_MAX means no cut.
std::optional<std::wstring> ReadTitle(XUI::CXUI_Wnd* pkForm, size_t uLimit) {
  std::wstring kTitle = EditText(pkForm, L"EDT_TITLE");
  if (kTitle.empty()) {
    Box(929);
    return std::nullopt;
  }
  if (crt::Utf16Length(kTitle) > uLimit) crt::TruncateUtf16(kTitle, uLimit);
  return FilteredText(kTitle, kTitleFilter);
}

// The payment flag and the coins; a negative coin or an amount beyond 64
// bits gives none.
std::optional<int64_t> ReadMoney(XUI::CXUI_Wnd* pkForm, uint8_t& byPayment) {
  // byPayment is set even when the coins below turn out unreadable, and keeps its old value on a
  // form without the check button.
  if (const XUI::CXUI_CheckButton* pkAsk = FindCheckButton(pkForm, L"CBTN_REQ_MONEY")) {
    byPayment = pkAsk->GetCheckState() ? 1 : 0;
  }
  return TypedCoinAmount(EditText(pkForm, L"EDT_COIN0"), EditText(pkForm, L"EDT_COIN1"),
                         EditText(pkForm, L"EDT_COIN2"));
}

// The title with the letter's number in brackets, within 24 units.
std::wstring NumberedTitle(std::wstring kTitle, int32_t iNumber) {
  // For letter 12 the suffix "(12)" takes 4 units and leaves 20 for the title. The test before the
  // subtraction keeps the unsigned difference from wrapping.
  const std::wstring kNumber = L"(" + std::to_wstring(iNumber) + L")";
  const size_t uNumber = crt::Utf16Length(kNumber);
  crt::TruncateUtf16(kTitle, kMassTitleLimit > uNumber ? kMassTitleLimit - uNumber : 0);
  return kTitle + kNumber;
}

}  // namespace

// Position and GUID describe one item, so they are reset as a pair.
void QdMailMgr::ClearSendItem() {
  m_kSendItemPos = SItemPos();
  m_kSendItemGuid = Kt::GUID();
}

void QdMailMgr::ResetPostTab(int32_t iMode, XUI::CXUI_Wnd* pkPostWnd) {
  // The send methods pass no window and rely on the lookup of the active post window.
  XUI::CXUI_Wnd* pkPost = pkPostWnd != nullptr ? pkPostWnd : FindActiveWindow(L"SFRM_POST");
  XUI::CXUI_Wnd* pkTab = FindChild(pkPost, L"FRM_POST" + std::to_wstring(iMode));
  if (pkTab == nullptr) return;
  // Mode 0 is the letter list, which has rows to blank and no form fields.
  if (iMode == 0) {
    for (int32_t iRow = 0; iRow < kPageSize; ++iRow) ClearLetterRow(FindChild(pkTab, L"FRM_LETTER" + std::to_wstring(iRow)));
    return;
  }
  // Both forms use the same ids for recipient, title and coins; what differs follows by mode.
  ClearEdit(pkTab, L"EDT_TO");
  ClearEdit(pkTab, L"EDT_TITLE");
  SetChildText(pkTab, L"FRM_TEXT4", TTW(922));
  ClearCoinEdits(pkTab);
  if (iMode == 1) {
    ClearEdit(pkTab, L"MEDT_CONTENTS");
    SetChildText(pkTab, L"FRM_TEXT1", TTW(918));
    if (XUI::CXUI_CheckButton* pkSend = FindCheckButton(pkTab, L"CBTN_SEND_MONEY")) pkSend->SetCheckState(true);
    // With this button off ReadMoney gives payment 0, so a fresh form sends money rather than
    // asking for it.
    if (XUI::CXUI_CheckButton* pkAsk = FindCheckButton(pkTab, L"CBTN_REQ_MONEY")) pkAsk->SetCheckState(false);
    ClearAttachmentIcon(pkTab);
    ClearSendItem();
  } else if (iMode == 2) {
    SetChildText(pkTab, L"FRM_COUNT", L"");
    SetChildText(pkTab, L"FRM_AVAILABLE", FormatTTW(926, 0, 0));
    if (XUI::CXUI_Wnd* pkFirst = FindChild(pkTab, L"CBTN_CATEGORY0")) PostWindow::CategoryBtnInit(pkFirst);
    // SendMassMail prices the letters by these counters, so they return to zero with the form.
    m_aiMassCheckCount.fill(0);
  }
}

bool QdMailMgr::SetPostSendItem(const SItemPos& kPos) {
  // An empty position leaves the current attachment alone. Past this line the old attachment is
  // dropped first, so every later refusal leaves the slot empty.
  if (kPos == SItemPos::NullData()) return false;
  ClearSendItem();
  XUI::CXUI_Wnd* pkWrite = FindChild(FindActiveWindow(L"SFRM_POST"), L"FRM_POST1");
  if (pkWrite != nullptr && pkWrite->VIsVisible()) ShowChild(FindChild(pkWrite, L"SFRM_SDW"), L"BTN_REMOVE", false);
  // This kind only empties the slot: the old item is already gone, and false tells the caller that
  // none was attached.
  if (kPos.x == kClearSlotKind) return false;
  QdBase_Item kItem{QdBase_Item::Cleared{}};
  const bool bTradable = IsTradableItem(kPos, LocalPlayerUnit(), kItem);
  // An item the client has no definition of is refused without a word.
  const CItemDef* pkDef = kItem.IsEmpty() ? nullptr : ItemDefOf(kItem.ItemNo());
  if (!kItem.IsEmpty() && pkDef == nullptr) return false;
  // An empty item also ends up here, since it has no definition, and gets the warning. Either of
  // the two bits is enough to refuse: a value of 8 does, a value of 4 does not.
  if (!bTradable || pkDef == nullptr || (pkDef->GetAbil(5009) & (0x2 | 0x8)) != 0) {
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
  // Guarantees that the wallet less the postage is not negative in the money check below.
  if (i64Wallet < kPostage) {
    AddWarnDataTT(942, 1);
    return false;
  }
  tagMailSendReq kReq;
  kReq.m_kPostBoxGuid = m_kPostBoxGuid;
  if (!ReadReceiver(pkWriteWnd, *pkPlayer, kReq)) return false;
  if (FindChild(pkWriteWnd, L"EDT_TITLE") != nullptr) {
    // The write form sets no length limit of its own; only the mass form cuts the title.
    const std::optional<std::wstring> kTitle = ReadTitle(pkWriteWnd, SIZE_MAX);
    if (!kTitle) return false;
    kReq.m_kTitle = *kTitle;
  }
  if (FindChild(pkWriteWnd, L"MEDT_CONTENTS") != nullptr) {
    const std::optional<std::wstring> kFiltered = FilteredText(EditText(pkWriteWnd, L"MEDT_CONTENTS"), kContentsFilter);
    if (!kFiltered) return false;
    kReq.m_kContents = *kFiltered;
  }
  // Has to run before the checks below, because it also fills in m_byPayment.
  const std::optional<int64_t> kMoney = ReadMoney(pkWriteWnd, kReq.m_byPayment);
  // Asking for payment needs an attached item to be paid for.
  if (kReq.m_byPayment != 0 && m_kSendItemPos == SItemPos::NullData()) {
    AddWarnDataTT(941, 1);
    return false;
  }
  // With payment on, the recipient pays, so the sender's wallet is not compared. Otherwise a
  // wallet of 100 allows up to 70 beside the postage of 30. Subtracting the postage from the
  // wallet, rather than adding it to the typed amount, avoids overflow near the 64-bit limit.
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
  // The form is cleared whatever SendPacket returns. The packet is already written, so losing
  // m_kSendItemPos here does no harm to this letter.
  ResetPostTab(1, nullptr);
  return g_kNetwork.SendPacket(kPacket);
}

int32_t QdMailMgr::AddMassItemCount(int32_t iCategory, int32_t iDelta) {
  if (iCategory < 0 || iCategory >= static_cast<int32_t>(m_aiMassCheckCount.size())) return 0;
  int32_t& iCount = m_aiMassCheckCount[static_cast<size_t>(iCategory)];
  // The sum is made in 64 bits so that a large delta cannot overflow before the clamp. From 70, a
  // delta of 5 gives 72 and a delta of -80 gives 0.
  iCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{iCount} + iDelta, 0, kMassCellCount));
  return iCount;
}

int32_t QdMailMgr::GetMassItemCount() const {
  return std::accumulate(m_aiMassCheckCount.begin(), m_aiMassCheckCount.end(), 0);
}

// Mass mail pays the postage of every letter and, without payment, the money of every letter.
bool QdMailMgr::SendMassMail(XUI::CXUI_Wnd* pkMassWnd) {
  CUnit* pkPlayer = LocalPlayerUnit();
  if (pkMassWnd == nullptr || pkPlayer == nullptr) return false;
  const int64_t i64Wallet = pkPlayer->GetAbil64(513);
  const int64_t i64Letters = GetMassItemCount();
  // Postage alone is checked first: three letters need 90. With payment on, this is the whole cost
  // to the sender.
  if (i64Wallet < i64Letters * kPostage) {
    AddWarnDataTT(942, 1);
    return false;
  }
  tagMailSendReq kReq;
  kReq.m_kPostBoxGuid = m_kPostBoxGuid;
  if (!ReadReceiver(pkMassWnd, *pkPlayer, kReq)) return false;
  std::wstring kTitle;
  if (FindChild(pkMassWnd, L"EDT_TITLE") != nullptr) {
    const std::optional<std::wstring> kRead = ReadTitle(pkMassWnd, kMassTitleLimit);
    if (!kRead) return false;
    kTitle = *kRead;
  }
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(FindChild(pkMassWnd, L"LST_INV"));
  if (pkList == nullptr) return false;
  const std::optional<int64_t> kMoney = ReadMoney(pkMassWnd, kReq.m_byPayment);
  // Money 100 for three letters costs (100 + 30) * 3 = 390. The product is made in 128 bits
  // because a typed amount near the 64-bit limit would overflow it.
  if (!kMoney || (kReq.m_byPayment == 0 && (static_cast<__int128>(*kMoney) + kPostage) * i64Letters > i64Wallet)) {
    AddWarnDataTT(942, 1);
    return false;
  }
  kReq.m_i64Money = *kMoney;
  const XUI::tagListItem* pkPages = pkList->FirstItem();
  if (pkPages != nullptr) SendCheckedItems(pkPages->pWnd, kReq, kTitle);
  // Runs after the sending, since it zeroes the counters. True means the form was accepted, also
  // when no cell was checked.
  ResetPostTab(2, nullptr);
  return true;
}

// One request serves all letters: recipient, money and payment stay, and only title and item
// position change from cell to cell.
void QdMailMgr::SendCheckedItems(XUI::CXUI_Wnd* pkPages, tagMailSendReq& kReq, const std::wstring& kTitle) {
  // Counts letters across all categories and rises only for a cell that is sent, so the numbers
  // have no gaps.
  int32_t iNumber = 1;
  for (uint8_t byKind = 0; byKind < m_aiMassCheckCount.size(); ++byKind) {
    XUI::CXUI_Wnd* pkPage = FindChild(pkPages, L"FRM_INVEN" + std::to_wstring(byKind));
    for (uint8_t bySlot = 0; bySlot < kMassCellCount; ++bySlot) {
      XUI::CXUI_Wnd* pkCell = FindChild(pkPage, L"SFRM_ITEM" + std::to_wstring(bySlot));
      XUI::CXUI_CheckButton* pkCheck = FindCheckButton(pkCell, L"CBTN_CHECK");
      // A checked cell that is hidden is left out.
      if (pkCheck == nullptr || !pkCheck->GetCheckState() || !pkCheck->VIsVisible()) continue;
      kReq.m_kTitle = NumberedTitle(kTitle, iNumber++);
      // Pages count from 0 and item positions from 1: slot 5 on page 0 becomes SItemPos(1, 5).
      kReq.m_kItemPos = SItemPos(static_cast<uint8_t>(byKind + 1), bySlot);
      Kt::Stream kPacket;
      kReq.WriteSendReq(kPacket);
      g_kNetwork.SendPacket(kPacket);
      pkCheck->SetCheckState(false);
    }
  }
}

void QdMailMgr::ReplyMail(XUI::CXUI_Wnd* pkLetterWnd) {
  // OpenMail stored the page index in the letter window, and it is read back here.
  int32_t iIndex = -1;
  if (pkLetterWnd == nullptr || !pkLetterWnd->CopyCustomDataTo(&iIndex, sizeof(iIndex))) return;
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  if (pkLetter == nullptr) return;
  // The title is copied out before the post window is activated, so pkLetter is not needed after
  // that.
  std::wstring kTitle = TTW(930) + pkLetter->m_kTitle;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkPost = pkManager != nullptr ? pkManager->Activate(L"SFRM_POST", false, L"") : nullptr;
  if (pkPost == nullptr) return;
  for (int32_t iPage = 0; iPage <= 2; ++iPage) {
    // Tab buttons and pages change together, leaving page 1 as the one selected and shown.
    if (XUI::CXUI_CheckButton* pkTab = FindCheckButton(pkPost, L"CBTN_POST" + std::to_wstring(iPage))) {
      pkTab->SetCheckState(iPage == 1);
    }
    ShowChild(pkPost, L"FRM_POST" + std::to_wstring(iPage), iPage == 1);
  }
  XUI::CXUI_Wnd* pkWrite = FindChild(pkPost, L"FRM_POST1");
  if (pkWrite != nullptr) {
    XUI::CXUI_Edit* pkTitle = Edit(pkWrite, L"EDT_TITLE");
    XUI::CXUI_Edit* pkTo = Edit(pkWrite, L"EDT_TO");
    // The reply prefix counts towards the 25 units, so a long title loses its end and not the
    // prefix.
    crt::TruncateUtf16(kTitle, kReplyTitleLimit);
    if (pkTitle == nullptr || pkTo == nullptr) return;
    pkTitle->SetEditText(kTitle, false);
    const XUI::CXUI_Wnd* pkFrom = FindChild(pkLetterWnd, L"FRM_FROM");
    pkTo->SetEditText(pkFrom != nullptr ? pkFrom->Text() : std::wstring(), false);
  }
  // Closed last, because the sender's name is read from this window above.
  pkManager->Close(L"SFRM_LETTER");
}
