/*
 * Does the page arithmetic of a long list and shows the result on a window's buttons. Pages count
 * from 0 inside, while the moves return the page plus one, which is also how the buttons are
 * labelled. Init comes before SetMaxItem, because the page count is worked out from the page size
 * then in force. Moving does not touch the window; one of the two update functions has to be
 * called after it.
 */
#include "client/ui/QdPageControl.h"

#include <string>

#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Builder.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"

bool QdPageControl::Init(int32_t iItemsPerPage, int32_t iPagesPerGroup) {
  // Both sizes are divisors later, so zero or less is refused and the former sizes stay.
  if (iItemsPerPage <= 0 || iPagesPerGroup <= 0) return false;
  m_iItemsPerPage = iItemsPerPage;
  m_iPagesPerGroup = iPagesPerGroup;
  return true;
}

void QdPageControl::SetMaxItem(int32_t iCount, bool bResetWhenOut) {
  m_iMaxItem = iCount;
  // A part-filled last page counts as a page: 21 items at 10 a page give 3, 20 give 2 and none
  // give 0.
  m_iMaxPage = iCount / m_iItemsPerPage + (iCount % m_iItemsPerPage > 0 ? 1 : 0);
  if (bResetWhenOut && m_iCurrentPage >= m_iMaxPage) m_iCurrentPage = 0;
}

int32_t QdPageControl::First() {
  if (m_iCurrentPage > 0) m_iCurrentPage = 0;
  return m_iCurrentPage + 1;
}

int32_t QdPageControl::Prev() {
  if (m_iCurrentPage > 0) --m_iCurrentPage;
  return m_iCurrentPage + 1;
}

int32_t QdPageControl::Next() {
  if (m_iCurrentPage + 1 < m_iMaxPage) ++m_iCurrentPage;
  return m_iCurrentPage + 1;
}

int32_t QdPageControl::End() {
  if (m_iCurrentPage + 1 < m_iMaxPage) m_iCurrentPage = m_iMaxPage - 1;
  return m_iCurrentPage + 1;
}

int32_t QdPageControl::PrevGroup() {
  if (m_iCurrentPage > 0) {
    // Goes to the first page of the group before, or to page 0: with groups of 10, page 23 goes to
    // 10 and page 7 to 0.
    const int32_t iPage = GetGroupStart() - m_iPagesPerGroup;
    m_iCurrentPage = iPage < 0 ? 0 : iPage;
  }
  return m_iCurrentPage + 1;
}

int32_t QdPageControl::NextGroup() {
  if (m_iCurrentPage + 1 < m_iMaxPage) {
    const int32_t iStart = GetGroupStart();
    // Goes to the next group's first page, or to the last page when no group follows: with 25
    // pages in groups of 10, page 12 goes to 20 and page 21 to 24.
    m_iCurrentPage = m_iMaxPage < iStart + m_iPagesPerGroup + 1 ? m_iMaxPage - 1 : iStart + m_iPagesPerGroup;
  }
  return m_iCurrentPage + 1;
}

int32_t QdPageControl::SetPage(int32_t iPage) {
  if (IsValidPage(iPage)) m_iCurrentPage = iPage;
  return m_iCurrentPage + 1;
}

void UpdatePageControl(XUI::CXUI_Wnd* pkWnd, const QdPageControl& kPageControl) {
  // Without the number builder the arrows are left as they are too.
  if (!pkWnd || !dynamic_cast<XUI::CXUI_Builder*>(pkWnd->GetControl(L"BLD_PAGENUM"))) return;
  const bool bDisabled = kPageControl.GetMaxPage() < kPageControl.GetPagesPerGroup();
  for (const wchar_t* pcArrow : {L"BTN_FIRST", L"BTN_END", L"BTN_PREV", L"BTN_NEXT"}) {
    XUI::CXUI_Wnd* pkArrow = pkWnd->GetControl(pcArrow);
    if (auto* pkButton = dynamic_cast<XUI::CXUI_Button*>(pkArrow)) {
      pkButton->VDisable(bDisabled);
    } else if (pkArrow) {
      pkArrow->SetEnable(!bDisabled);
    }
  }
  UpdatePageNumbers(pkWnd, kPageControl);
}

void UpdatePageNumbers(XUI::CXUI_Wnd* pkWnd, const QdPageControl& kPageControl) {
  if (!pkWnd) return;
  auto* pkBuilder = dynamic_cast<XUI::CXUI_Builder*>(pkWnd->GetControl(L"BLD_PAGENUM"));
  if (!pkBuilder) return;
  const int32_t iStart = kPageControl.GetGroupStart();
  const int32_t iButtons = pkBuilder->CountX() * pkBuilder->CountY();
  for (int32_t i = 0; i < iButtons; ++i) {
    auto* pkNumber = dynamic_cast<XUI::CXUI_CheckButton*>(pkWnd->GetControl(L"CBTN_NUM" + std::to_wstring(i)));
    if (!pkNumber) continue;
    const int32_t iPage = iStart + i;
    pkNumber->SetCheckState(iPage == kPageControl.GetCurrentPage());
    pkNumber->VVisible(iPage < kPageControl.GetMaxPage());
    pkNumber->VSetText(std::to_wstring(iPage + 1));
  }
}
