#pragma once
// A game-authored letter, a text of the text table split into pages at each
// "%%", shown a page at a time in "FRM_LETTER_1" with a page counter.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/crt/Format.h"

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

  // Letter and quest list texts are formatted into a buffer of this many
  // wide characters.
  static constexpr size_t kLetterTextUnits = 1024;

  // Formats into `buffer` through the project formatter: the characters
  // written, or -1 (and an empty buffer) when a conversion does not fit its
  // argument or the text does not fit the buffer.
  template <class... Args>
  static int FormatLetterText(wchar_t (&buffer)[kLetterTextUnits], const wchar_t* format, const Args&... args) {
    return crt::swprintf_s(buffer, format, args...);
  }

  // The non-empty pieces between "%%" separators, numbered from 0.
  static std::map<int32_t, std::wstring> SplitTextPages(const std::wstring& kText);

 private:
  int32_t m_iCurPage = 0;
  int32_t m_iLastPage = 0;
  std::map<int32_t, std::wstring> m_kPages;
};
