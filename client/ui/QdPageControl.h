#pragma once
// The pager of a window that shows a long list a page at a time: item and
// page counts, the page shown (from 0), and how many page-number buttons a
// group shows. The moves answer the page shown counted from 1.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}  // namespace XUI

class QdPageControl {
 public:
  // Both sizes are 1 until Init sets them; they divide.
  bool Init(int32_t iItemsPerPage, int32_t iPagesPerGroup);
  void SetMaxItem(int32_t iCount, bool bResetWhenOut);
  bool IsValidPage(int32_t iPage) const { return iPage >= 0 && iPage < m_iMaxPage; }

  int32_t First();
  int32_t Prev();
  int32_t Next();
  int32_t End();
  int32_t PrevGroup();
  int32_t NextGroup();
  int32_t SetPage(int32_t iPage);

  int32_t GetMaxItem() const { return m_iMaxItem; }
  int32_t GetMaxPage() const { return m_iMaxPage; }
  int32_t GetItemsPerPage() const { return m_iItemsPerPage; }
  int32_t GetPagesPerGroup() const { return m_iPagesPerGroup; }
  int32_t GetCurrentPage() const { return m_iCurrentPage; }
  // The first page of the current group.
  int32_t GetGroupStart() const { return m_iCurrentPage / m_iPagesPerGroup * m_iPagesPerGroup; }

 private:
  int32_t m_iMaxItem = 0;
  int32_t m_iMaxPage = 0;
  int32_t m_iItemsPerPage = 1;
  int32_t m_iPagesPerGroup = 1;
  int32_t m_iCurrentPage = 0;
};

// Brings the pager controls of a window (the arrows, and the number buttons
// of its "BLD_PAGENUM" builder) in line with the pager.
void UpdatePageControl(XUI::CXUI_Wnd* pkWnd, const QdPageControl& kPageControl);
// The number buttons alone: the current group's pages, the current one
// checked, those past the last page hidden.
void UpdatePageNumbers(XUI::CXUI_Wnd* pkWnd, const QdPageControl& kPageControl);
