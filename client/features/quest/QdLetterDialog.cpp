/*
 * Splits a text of the text table into numbered pages and shows one at a time. CallNewLetter
 * replaces the pages and goes back to the first, paging moves m_iCurPage between 0 and
 * m_iLastPage, and both end in Refresh, which writes to the window.
 */
#include "client/features/quest/QdLetterDialog.h"

#include "client/script/InterfaceText.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/Format.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t kLetterWindow[] = L"FRM_LETTER_1";
const wchar_t kPageSeparator[] = L"%%";

}  // namespace

std::map<int32_t, std::wstring> QdLetterDialog::SplitTextPages(const std::wstring& kText) {
  std::map<int32_t, std::wstring> kPages;
  size_t uiStart = 0;
  while (uiStart <= kText.size()) {
    size_t uiEnd = kText.find(kPageSeparator, uiStart);
    if (uiEnd == std::wstring::npos) uiEnd = kText.size();
    // An empty piece takes no number: "A%%%%B" gives page 0 "A" and page 1 "B".
    if (uiEnd > uiStart) kPages.emplace(static_cast<int32_t>(kPages.size()), kText.substr(uiStart, uiEnd - uiStart));
    // Skips the two characters of the separator; after the last piece this lies past the end of
    // the text and ends the loop.
    uiStart = uiEnd + 2;
  }
  return kPages;
}

bool QdLetterDialog::CallNewLetter(int32_t iTextNo) {
  const std::wstring& kText = TTW(iTextNo);
  if (kText.empty()) return false;
  // Split into a local map, so a refused text leaves m_kPages untouched.
  std::map<int32_t, std::wstring> kPages = SplitTextPages(kText);
  if (kPages.empty()) return false;
  m_kPages = std::move(kPages);
  m_iCurPage = 0;
  m_iLastPage = static_cast<int32_t>(m_kPages.size()) - 1;
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  if (pkManager == nullptr || pkManager->Activate(kLetterWindow, false, L"") == nullptr)
    NiLogger(16, "[ASSERT](%s-%d) pkWnd && \"Can't Make Interface\"\n", "QdLetterDialog::CallNewLetter", __LINE__);
  Refresh();
  return true;
}

void QdLetterDialog::NextPage() {
  if (m_iCurPage == m_iLastPage) return;
  ++m_iCurPage;
  Refresh();
}

void QdLetterDialog::PrevPage() {
  if (m_iCurPage == 0) return;
  --m_iCurPage;
  Refresh();
}

void QdLetterDialog::Refresh() {
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  XUI::CXUI_Wnd* pkWnd = pkManager != nullptr ? pkManager->FindActive(kLetterWindow) : nullptr;
  XUI::CXUI_Wnd* pkPage = pkWnd != nullptr ? pkWnd->GetControl(L"FRM_PAGE") : nullptr;
  XUI::CXUI_Wnd* pkText = pkWnd != nullptr ? pkWnd->GetControl(L"FRM_TEXT") : nullptr;
  if (pkPage == nullptr || pkText == nullptr) return;
  const auto kFound = m_kPages.find(m_iCurPage);
  if (kFound == m_kPages.end()) return;
  if (m_kPages.size() < 2) {
    pkPage->VVisible(false);
  } else {
    // Pages count from 0 inside and from 1 on screen: index 0 of three pages shows as 1 of 3.
    pkPage->VSetText(crt::Format(L"{C=0xFF2d6ea5/}%2d{C=0xFF482e26/}/%2d", m_iCurPage + 1, m_iLastPage + 1));
    pkPage->VVisible(true);
  }
  pkText->VSetText(kFound->second);
}
