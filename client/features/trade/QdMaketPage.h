#pragma once
// The paging of the market's lists: a total, the current page from 0 and
// the page count, PAGE_SIZE entries a page.
#include <cstdint>

template <int32_t PAGE_SIZE>
class QdMaketPage {
 public:
  static constexpr int32_t kPageSize = PAGE_SIZE;

  virtual ~QdMaketPage() = default;

  virtual bool PrevPage() {
    if (m_iCurPage - 1 < 0) return false;
    --m_iCurPage;
    return true;
  }
  virtual bool NextPage() {
    if (m_iCurPage + 1 >= m_iPageCount) return false;
    ++m_iCurPage;
    return true;
  }

  // The page count follows; the current page stays.
  void SetTotalCount(int32_t iTotal) {
    m_iTotalCount = iTotal;
    m_iPageCount = iTotal / PAGE_SIZE + (iTotal % PAGE_SIZE != 0 ? 1 : 0);
  }
  int32_t GetTotalCount() const { return m_iTotalCount; }
  int32_t GetPageCount() const { return m_iPageCount; }
  int32_t GetCurPage() const { return m_iCurPage; }
  void SetCurPage(int32_t iPage) { m_iCurPage = iPage; }

 protected:
  void ResetPages() {
    m_iTotalCount = 0;
    m_iCurPage = 0;
    m_iPageCount = 0;
  }

 private:
  int32_t m_iTotalCount = 0;
  int32_t m_iCurPage = 0;
  int32_t m_iPageCount = 0;
};
