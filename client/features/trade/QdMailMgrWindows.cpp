// The mailbox's windows: the post window's list of eight rows and the
// letter window.
#include <algorithm>

#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/trade/ExperienceCard.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/features/trade/WindowChildren.h"
#include "client/script/InterfaceText.h"
#include "client/script/RuntimeGlobals.h"
#include "client/ui/FitTextToWnd.h"
#include "client/uiscript/UIWarnLines.h"
#include "platform/crt/WideString.h"
#include "rules/items/MoneyParts.h"
#include "rules/items/QdInventory.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/text/CXUI_Style_String.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// Draws the mailbox in the post window and the letter window, and turns the player's choices there
// into requests. MakeMailList has FillPage copy one page of m_kLetters into m_kPageLetters, then
// draws a row for each letter and blanks the rest. From then on a letter is known by its row
// index, which OpenMail stores in the letter window and GetAnnex and ShowTakenAnnex read back.
// Rows and m_kPageLetters must therefore stay in step. The methods for checked letters walk the
// check buttons of the rows.
constexpr const wchar_t* kPostWindow = L"SFRM_POST";
constexpr const wchar_t* kLetterWindow = L"SFRM_LETTER";
// Gold, silver, copper: the same order as the parts ShowCoins puts into them.
constexpr const wchar_t* kCoinIds[] = {L"FRM_COIN0", L"FRM_COIN1", L"FRM_COIN2"};

void SetLetterImage(XUI::CXUI_Wnd* pkRow, int32_t iCell) {
  if (XUI::CXUI_Wnd* pkImage = FindChild(pkRow, L"IMG_LETTER")) {
    pkImage->SetUVIndex(iCell);
    pkImage->SetInvalidate(true);
  }
}

// Characters the prefix shows: its markup does not count.
size_t DisplayedCount(const std::wstring& kPrefix) {
  XUI::CXUI_Font* pkFont = XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text");
  // Without the font the markup is counted too, so the title may be cut sooner.
  if (pkFont == nullptr) return crt::Utf16Length(kPrefix);
  return XUI::CXUI_Style_String(XUI::tagTextStyle{0, 0xFF000000, pkFont}, kPrefix).CharCount();
}

// Prefix and title; a title that would reach the limit is cut at a whole
// character and ends in "...".
std::wstring ShownTitle(const tagMailLetter& kLetter, size_t uLimit, size_t uCut) {
  std::wstring kPrefix;
  QdMailMgr::AppendTitlePrefix(kLetter, kPrefix);
  const size_t uPrefix = DisplayedCount(kPrefix);
  std::wstring kTitle = kLetter.m_kTitle;
  // With limit 16 and cut 14, a prefix of 4 and a title of 12 reach the limit, and the title
  // becomes 10 units and the dots; a title of 11 stays whole. A prefix of 14 or more leaves only
  // the dots, and the test keeps the unsigned subtraction from wrapping.
  if (uPrefix + crt::Utf16Length(kTitle) >= uLimit) {
    crt::TruncateUtf16(kTitle, uCut > uPrefix ? uCut - uPrefix : 0);
    kTitle += L"...";
  }
  return kPrefix + kTitle;
}

// Copper, silver and gold; an attachment handed over shows no money.
void ShowCoins(XUI::CXUI_Wnd* pkParent, const tagMailLetter& kLetter, bool bColourPaid) {
  const int64_t i64Money = kLetter.m_i64Money;
  const MoneyParts kSplit = MoneyParts::Split(i64Money);
  // The gold shows its low 32 bits.
  const int64_t ai64Parts[] = {static_cast<int32_t>(kSplit.gold), kSplit.silver, kSplit.copper};
  const bool bTaken = kLetter.Has(tagMailLetter::MAIL_FLAG_ANNEX_TAKEN);
  // Either the flag or the payment field marks a letter as paid.
  const bool bPaid = kLetter.Has(tagMailLetter::MAIL_FLAG_PAYMENT) || kLetter.m_byPayment != 0;
  for (int k = 2; k >= 0; --k) {
    XUI::CXUI_Wnd* pkCoin = FindChild(pkParent, kCoinIds[k]);
    if (pkCoin == nullptr) continue;
    if (bTaken) {
      pkCoin->VVisible(false);
      pkCoin->VSetText(L"");
      continue;
    }
    // The list rows ask for the colour; the letter window shows the plain number.
    const std::wstring kColour = bColourPaid && bPaid ? L"{C=" + TTW(4006) + L"/}" : L"";
    pkCoin->VSetText(kColour + std::to_wstring(ai64Parts[k]));
    // Visibility follows the whole amount, so a part that is 0 still shows beside the others, and
    // a letter without money shows none of them.
    pkCoin->VVisible(i64Money != 0);
  }
}

// The icon goes once the attachment was handed over.
void ShowItem(XUI::CXUI_Wnd* pkParent, const tagMailLetter& kLetter, bool bCardWithIcon) {
  // False only for a letter with an item that was taken; a letter without an item keeps its icon
  // visible.
  const bool bIcon = !(kLetter.m_kItem.ItemNo() > 0 && kLetter.Has(tagMailLetter::MAIL_FLAG_ANNEX_TAKEN));
  ShowChild(pkParent, L"ICN_ITEM", bIcon);
  const bool bCard = IsExperienceCard(kLetter.m_kItem);
  // In the list the card goes together with the icon. In the letter window it stays after the item
  // was taken.
  ShowChild(pkParent, L"FRM_EXPCARD", bCard && (!bCardWithIcon || bIcon));
}

std::wstring DaysLeftText(int32_t iDays) { return std::to_wstring(iDays) + TTW(908); }

}  // namespace

namespace {

constexpr int32_t kTakeAnnexBox = 11;

std::wstring RowId(int32_t iRow) { return L"FRM_LETTER" + std::to_wstring(iRow); }

// -1 stands for no window or no stored index.
int32_t IndexOf(const XUI::CXUI_Wnd* pkWnd) {
  int32_t iIndex = -1;
  if (pkWnd == nullptr || !pkWnd->CopyCustomDataTo(&iIndex, sizeof(iIndex))) return -1;
  return iIndex;
}

}  // namespace

void QdMailMgr::SetLetterRow(const tagMailLetterEx& kLetter, XUI::CXUI_Wnd* pkRow, bool bUncheck) {
  if (pkRow == nullptr) return;
  // Cell 1 is the read letter and cell 2 the unread one.
  SetLetterImage(pkRow, kLetter.Has(tagMailLetter::MAIL_FLAG_READ) ? 1 : 2);
  if (XUI::CXUI_CheckButton* pkCheck = FindCheckButton(pkRow, L"CBTN_CHECK")) {
    // Without bUncheck a redraw keeps the rows the player has checked.
    if (bUncheck) pkCheck->SetCheckState(false);
    pkCheck->VVisible(true);
  }
  SetChildText(pkRow, L"SFRM_TITLE", ShownTitle(kLetter, 16, 14));
  ShowChild(pkRow, L"IMG_ARROW_RETURN", kLetter.Has(tagMailLetter::MAIL_FLAG_RETURNED));
  ShowCoins(pkRow, kLetter, true);
  if (XUI::CXUI_Wnd* pkName = FindChild(pkRow, L"FRM_NAME")) SetFitTextToWnd(pkName, kLetter.m_kSender, L"...", 0);
  ShowItem(pkRow, kLetter, true);
  SetChildText(pkRow, L"FRM_DATE", DaysLeftText(GetDaysLeft(kLetter.m_kExpireTime)));
}

void QdMailMgr::ClearLetterRow(XUI::CXUI_Wnd* pkRow) {
  if (pkRow == nullptr) return;
  pkRow->VSetText(L"");
  SetChildText(pkRow, L"FRM_NAME", L"");
  if (XUI::CXUI_CheckButton* pkCheck = FindCheckButton(pkRow, L"CBTN_CHECK")) {
    // Hiding is not enough: the methods for checked letters look at the check state and not at
    // visibility, so an empty row must be unchecked too.
    pkCheck->SetCheckState(false);
    pkCheck->VVisible(false);
  }
  SetLetterImage(pkRow, 1);
  ShowChild(pkRow, L"IMG_ARROW_RETURN", false);
  ShowChild(pkRow, L"FRM_EXPCARD", false);
  if (auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(FindChild(pkRow, L"ICN_ITEM"))) {
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    // Only the key changes; the rest of the icon's record is written back as it was.
    kRecord.key = static_cast<uint32_t>(pkRow->BuildIndex());
    pkIcon->SetIconInfo(kRecord);
  }
  SetChildText(pkRow, L"FRM_DATE", L"");
  SetChildText(pkRow, L"SFRM_TITLE", L"");
  for (const wchar_t* pcCoin : kCoinIds) {
    SetChildText(pkRow, pcCoin, L"");
    ShowChild(pkRow, pcCoin, false);
  }
}

void QdMailMgr::MakeMailList(XUI::CXUI_Wnd* pkPostWnd, bool bUncheck) {
  // Reset ahead of the early return, so it happens even when there is no window to draw.
  m_iPageMove = 0;
  XUI::CXUI_Wnd* pkPost = FindActiveWindow(kPostWindow);
  // When the post window is not found as active, the parent of the given window stands in for it.
  if (pkPost == nullptr && pkPostWnd != nullptr) pkPost = pkPostWnd->Parent();
  if (pkPost == nullptr) return;
  XUI::CXUI_Wnd* pkList = FindChild(pkPost, L"FRM_POST0");
  if (pkList != nullptr) pkList->VVisible(true);
  ShowChild(pkPost, L"FRM_POST1", false);
  ShowChild(pkPost, L"FRM_POST2", false);
  // Must come before the rows are drawn, since they read m_kPageLetters.
  FillPage();
  // The map sorts by rising key, so walking it backwards puts the highest key in row 0.
  auto it = m_kPageLetters.rbegin();
  for (int32_t iRow = 0; iRow < kPageSize; ++iRow) {
    XUI::CXUI_Wnd* pkRow = FindChild(pkList, RowId(iRow));
    if (it != m_kPageLetters.rend()) {
      SetLetterRow(it->second, pkRow, bUncheck);
      ++it;
    } else {
      ClearLetterRow(pkRow);
    }
  }
  if (pkList != nullptr && pkList->VIsVisible()) {
    // The page count comes from m_iTotalCount, not from the letters loaded: 16 letters give 2
    // pages, 17 give 3, and an empty mailbox still shows 1.
    SetChildText(pkList, L"SFRM_PAGE", std::to_wstring(m_iPage + 1) + L"/" +
                                     std::to_wstring(std::max(m_iTotalCount - 1, 0) / kPageSize + 1));
  }
}

// The page is clamped to the loaded letters; an empty page falls back one.
void QdMailMgr::FillPage() {
  const int32_t iLoaded = static_cast<int32_t>(m_kLetters.size());
  // With 20 letters loaded, page 5 becomes page 2, which holds 4. With 16 loaded, page 2 passes
  // this line but has no rows, so the step below goes back to page 1. With none loaded the page
  // stays 0.
  m_iPage = std::min(m_iPage, iLoaded / kPageSize);
  const int32_t iRows = std::min(iLoaded - kPageSize * m_iPage, kPageSize);
  if (iRows <= 0) m_iPage = std::max(m_iPage - 1, 0);
  m_kPageLetters.clear();
  auto it = m_kLetters.rbegin();
  for (int32_t i = 0; i < kPageSize * m_iPage && it != m_kLetters.rend(); ++i) ++it;
  // The page holds copies, so a change in m_kLetters shows only after the next fill or when the
  // page's copy is replaced as well.
  for (int32_t iRow = 0; iRow < kPageSize && it != m_kLetters.rend(); ++iRow, ++it) m_kPageLetters.insert(*it);
}

void QdMailMgr::OpenMail(int32_t iIndex, XUI::CXUI_Wnd* pkRow) {
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkLetter == nullptr || pkManager == nullptr) return;
  // A copy, so that the drawing below does not depend on the page map while the window is
  // activated.
  const tagMailLetterEx kLetter = *pkLetter;
  XUI::CXUI_Wnd* pkWnd = pkManager->Activate(kLetterWindow, false, L"");
  if (pkWnd == nullptr) return;
  // ReplyMail and GetAnnex find their letter through this index.
  pkWnd->SetCustomData(&iIndex, sizeof(iIndex));
  SetChildText(pkWnd, L"SFRM_TITLE_TEXT", ShownTitle(kLetter, 22, 20));
  if (XUI::CXUI_Wnd* pkFrom = FindChild(pkWnd, L"FRM_FROM")) SetFitTextToWnd(pkFrom, kLetter.m_kSender, L"...", 0);
  SetChildText(pkWnd, L"SFRM_SDW", kLetter.m_kContents);
  ShowCoins(pkWnd, kLetter, false);
  if (auto* pkIcon = dynamic_cast<XUI::CXUI_Icon*>(FindChild(pkWnd, L"ICN_ITEM"))) {
    XUI::tagIconRecord kRecord = pkIcon->IconInfo();
    kRecord.key = static_cast<uint32_t>(iIndex);
    pkIcon->SetIconInfo(kRecord);
  }
  ShowItem(pkWnd, kLetter, false);
  // Sent for unread letters only, so reopening a read letter costs no request.
  if (!kLetter.Has(tagMailLetter::MAIL_FLAG_READ)) SendMailAction(kLetter, ACTION_READ);
  // ShowTakenAnnex passes no row, as only the letter window needs redrawing.
  if (pkRow == nullptr) return;
  // The row turns to read at once, without a redraw of the list.
  SetLetterImage(pkRow, 1);
  // Lowers the shown time to 3 days for an opened letter: 10 becomes 3, while 2 stays as it is.
  // Only the text changes, not m_kExpireTime.
  if (GetDaysLeft(kLetter.m_kExpireTime) > 3) SetChildText(pkRow, L"FRM_DATE", DaysLeftText(3));
}

void QdMailMgr::ShowTakenAnnex(const tagMailLetterEx& kLetter) {
  XUI::CXUI_Wnd* pkLetterWnd = FindActiveWindow(kLetterWindow);
  if (pkLetterWnd == nullptr) return;
  // The page's copy is replaced first, because OpenMail draws from the page and would otherwise
  // show the attachment as still there.
  m_kPageLetters[kLetter.m_i64Key] = kLetter;
  OpenMail(IndexOf(pkLetterWnd), nullptr);
}

// A returned letter comes back without payment.
void QdMailMgr::GetAnnex(XUI::CXUI_Wnd* pkLetterWnd) {
  const int32_t iIndex = IndexOf(pkLetterWnd);
  const tagMailLetterEx* pkLetter = PageLetter(iIndex);
  if (pkLetter == nullptr || !pkLetter->HasAnnex()) return;
  if (pkLetter->Has(tagMailLetter::MAIL_FLAG_ANNEX_TAKEN)) {
    AddWarnDataTT(955, 1);
    return;
  }
  CUnit* pkPlayer = LocalPlayerUnit();
  const bool bHasItem = !pkLetter->m_kItem.IsEmpty();
  // A letter that asks for payment never sends the request from here; it ends in a warning, a
  // question or nothing.
  if (pkLetter->m_byPayment != 0 && !pkLetter->Has(tagMailLetter::MAIL_FLAG_RETURNED)) {
    const int64_t i64Amount = pkLetter->m_i64Money;
    if (pkPlayer == nullptr || pkPlayer->GetAbil64(513) < i64Amount) {
      AddWarnDataTT(968, 1);
      return;
    }
    if (bHasItem) {
      const MoneyParts kSplit = MoneyParts::Split(i64Amount);
      const std::wstring kText = FormatTTW(997, 0, RuntimeGlobals::GetItemName(pkLetter->m_kItem.ItemNo()).GetWString(), static_cast<int32_t>(kSplit.gold),
                                           static_cast<int32_t>(kSplit.silver), static_cast<int32_t>(kSplit.copper));
      // The row index goes along with the question, so the answer can be matched to its letter.
      // pkPlayer is not null here, as the wallet check above returned otherwise.
      ShowYesNoMsgBox(kText, pkPlayer->GetID(), kTakeAnnexBox, iIndex, false);
    }
    return;
  }
  if (!bHasItem) {
    // Money alone needs no room in the inventory, so it is asked for directly.
    if (pkLetter->m_i64Money > 0) SendMailAction(*pkLetter, ACTION_TAKE_ANNEX);
    return;
  }
  // CanInsert gives a negative result when the item does not fit, and then the player is warned
  // and nothing is requested.
  if (pkPlayer != nullptr && pkPlayer->GetInven()->CanInsert(pkLetter->m_kItem) >= 0) {
    SendMailAction(*pkLetter, ACTION_TAKE_ANNEX);
  } else {
    AddWarnDataTT(700037, 1);
  }
}

void QdMailMgr::TakeCheckedAnnex() {
  XUI::CXUI_Wnd* pkList = FindChild(FindActiveWindow(kPostWindow), L"FRM_POST0");
  if (pkList == nullptr || !pkList->VIsVisible()) return;
  if (XUI::CXUI_CheckButton* pkAll = FindCheckButton(pkList, L"BTN_ALL")) pkAll->SetCheckState(false);
  for (int32_t iRow = 0; iRow < kPageSize; ++iRow) {
    XUI::CXUI_CheckButton* pkCheck = FindCheckButton(FindChild(pkList, RowId(iRow)), L"CBTN_CHECK");
    if (pkCheck == nullptr) continue;
    if (pkCheck->GetCheckState()) TakeAnnex(iRow, true);
    // Unchecked whether or not anything was taken, so a second press does not ask again for the
    // same rows.
    pkCheck->SetCheckState(false);
  }
}

void QdMailMgr::DeleteCheckedMail() {
  XUI::CXUI_Wnd* pkList = FindChild(FindActiveWindow(kPostWindow), L"FRM_POST0");
  if (pkList == nullptr || !pkList->VIsVisible()) return;
  if (XUI::CXUI_CheckButton* pkAll = FindCheckButton(pkList, L"BTN_ALL")) pkAll->SetCheckState(false);
  size_t uDeleted = 0;
  int64_t i64LastKey = -1;
  for (int32_t iRow = 0; iRow < kPageSize; ++iRow) {
    XUI::CXUI_CheckButton* pkCheck = FindCheckButton(FindChild(pkList, RowId(iRow)), L"CBTN_CHECK");
    if (pkCheck == nullptr || !pkCheck->GetCheckState()) continue;
    i64LastKey = DeleteMail(iRow);
    // DeleteMail gives -1 when it asked for nothing, and such a row does not count as deleted.
    if (i64LastKey >= 0) ++uDeleted;
    pkCheck->SetCheckState(false);
  }
  // With 10 letters loaded, deleting 3 leaves 7, less than a page, and the list is asked again;
  // deleting 2 leaves a full page of 8 and it is not.
  if (uDeleted > 0 && m_kLetters.size() - uDeleted <= static_cast<size_t>(kPageSize - 1)) {
    RequestMailList(i64LastKey, -kPageSize);
  }
}
