#pragma once
// A game-authored letter, a text of the text table split into pages at each
// "%%", shown a page at a time in "FRM_LETTER_1" with a page counter.
#include <cstdint>
#include <map>
#include <string>

class QdLetterDialog {
 public:
  // False for an empty text or one of separators only; the open dialog is
  // then left as it was.
  bool CallNewLetter(int32_t iTextNo);
  void NextPage();
  void PrevPage();
  // Writes the current page into the open dialog.
  void Refresh();

  int32_t GetCurPage() const { return m_iCurPage; }
  int32_t GetLastPage() const { return m_iLastPage; }

  // The non-empty pieces between "%%" separators, numbered from 0.
  static std::map<int32_t, std::wstring> SplitTextPages(const std::wstring& kText);

 private:
  int32_t m_iCurPage = 0;
  int32_t m_iLastPage = 0;
  std::map<int32_t, std::wstring> m_kPages;
};
