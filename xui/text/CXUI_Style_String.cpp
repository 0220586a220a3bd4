/*
 * Turns markup into a flat list of styled characters, then measures and wraps that list. SetText
 * takes runs from ParseStyleMarkup, appends their characters one by one and ends with Layout.
 * AppendChar keeps a running size as if all were on one line, and Layout replaces it with the size
 * over the real lines. Wrapping copies characters into another string and inserts breaks without
 * calling Layout, so its caller must do that to get the wrapped size.
 */
#include "xui/text/CXUI_Style_String.h"

#include <algorithm>

#include "xui/text/CXUI_Font.h"
#include "xui/text/StyleMarkup.h"

namespace XUI {
namespace {

constexpr int32_t kHeightBeforeAnyFont = 12;

// The line break that wrapping inserts.
tagStyleChar MakeBreak(CXUI_Font* lastFont) {
  tagStyleChar ch;
  ch.wChar = L'\n';
  ch.pFont = lastFont;
  ch.iFlags = 0;
  ch.dwColor = 0xFFFFFFFF;
  ch.iLineHeight = lastFont != nullptr ? lastFont->LineHeight() : kHeightBeforeAnyFont;
  // An index of -1 ties the break to no property list.
  ch.iIndex = -1;
  return ch;
}

int32_t LineHeightOf(const tagStyleChar& ch) { return ch.pFont != nullptr ? ch.pFont->LineHeight() : 0; }

}  // namespace

CXUI_Style_String::CXUI_Style_String(const tagTextStyle& style, const std::wstring& text) { SetText(style, text); }

CXUI_Style_String& CXUI_Style_String::operator=(const CXUI_Style_String& other) {
  if (this == &other) return *this;
  m_kChars = other.m_kChars;
  m_kRawText = other.m_kRawText;
  m_kProperties = other.m_kProperties;
  m_kSize = other.m_kSize;
  return *this;
}

// Fonts, colours and flags are not compared, so the same markup over two base styles counts as
// equal.
bool CXUI_Style_String::operator==(const CXUI_Style_String& other) const {
  return m_kRawText == other.m_kRawText && m_kChars.size() == other.m_kChars.size();
}

CXUI_Style_String& CXUI_Style_String::operator+=(const CXUI_Style_String& other) {
  m_kChars.insert(m_kChars.end(), other.m_kChars.begin(), other.m_kChars.end());
  m_kRawText += other.m_kRawText;
  // The other text is taken to continue the same line: 30 by 12 plus 20 by 16 gives 50 by 16.
  m_kSize.x += other.m_kSize.x;
  m_kSize.y = std::max(m_kSize.y, other.m_kSize.y);
  return *this;
}

void CXUI_Style_String::AppendChar(const tagStyleChar& ch, int32_t width) {
  m_kChars.push_back(ch);
  tagStyleChar& added = m_kChars.back();
  // Measuring the stored copy, not the argument, keeps the width cached in this string.
  if (width == -1) width = added.Width();
  added.iWidth = width;
  m_kSize.x += width;
  m_kSize.y = std::max(m_kSize.y, added.iLineHeight);
}

void CXUI_Style_String::Clear() {
  m_kRawText.clear();
  m_kPlainText.clear();
  m_kChars.clear();
  m_kProperties.clear();
  m_kSize = POINT2();
}

void CXUI_Style_String::SetText(const tagTextStyle& style, const std::wstring& text) {
  // The property lists must be empty before parsing, because the run indexes are positions in that
  // list.
  Clear();
  const std::vector<tagStyleRun> runs = ParseStyleMarkup(text, style, m_kProperties);
  m_kChars.reserve(text.size() + text.size() / 2);
  for (const tagStyleRun& run : runs) {
    for (const wchar_t c : run.kText) {
      tagStyleChar ch;
      ch.iFlags = run.kStyle.iFlags;
      ch.dwColor = run.kStyle.dwColor;
      ch.pFont = run.kStyle.pFont;
      ch.iLineHeight = run.iHeight;
      ch.wChar = c;
      ch.iIndex = run.iIndex;
      AppendChar(ch);
    }
  }
  m_kRawText = text;
  // This also overwrites the run heights given above with the height of the line each character
  // ends up on.
  Layout();
}

void CXUI_Style_String::SetPlainText(const tagTextStyle& style, const std::wstring& text) {
  // The raw text keeps the escaped form: "a{b" is stored as "a{{b" and shown as "a{b".
  SetText(style, EscapeMarkup(text));
}

bool CXUI_Style_String::RebuildPlainText() {
  if (m_kChars.empty()) return false;
  m_kPlainText.clear();
  m_kPlainText.reserve(m_kChars.size());
  for (const tagStyleChar& ch : m_kChars) m_kPlainText += ch.wChar;
  return true;
}

// Each line takes the height of its tallest font, and a break adds no width. Lines of 40 by 12 and
// 25 by 16 give a size of 40 by 28.
void CXUI_Style_String::Layout() {
  if (m_kChars.empty()) return;
  int32_t total = 0;
  int32_t widest = 0;
  int32_t lineHeight = 0;
  int32_t lineWidth = 0;
  size_t lineStart = 0;
  for (size_t i = 0; i < m_kChars.size(); ++i) {
    tagStyleChar& ch = m_kChars[i];
    lineHeight = std::max(lineHeight, LineHeightOf(ch));
    if (ch.wChar != L'\n') {
      lineWidth += ch.Width();
      continue;
    }
    // The range includes the break itself, which belongs to the line it ends.
    for (size_t j = lineStart; j <= i; ++j) m_kChars[j].iLineHeight = lineHeight;
    total += lineHeight;
    widest = std::max(widest, lineWidth);
    lineStart = i + 1;
    lineHeight = 0;
    lineWidth = 0;
  }
  for (size_t j = lineStart; j < m_kChars.size(); ++j) m_kChars[j].iLineHeight = lineHeight;
  widest = std::max(widest, lineWidth);
  // After a final break the last line is empty and adds a height of 0.
  m_kSize = POINT2(widest, total + lineHeight);
}

void CXUI_Style_String::Wrap(int32_t maxWidth, bool byWords, CXUI_Style_String& out, int32_t startX) const {
  if (maxWidth <= 0 || m_kChars.empty()) {
    out = *this;
    return;
  }
  // The result is built apart and assigned at the end, so out may be this same string.
  CXUI_Style_String r;
  if (byWords) {
    WrapByWords(maxWidth, startX, r);
  } else {
    WrapByChars(maxWidth, startX, r);
  }
  r.m_kProperties = m_kProperties;
  out = r;
  out.m_kRawText.clear();
}

void CXUI_Style_String::WrapByChars(int32_t maxWidth, int32_t startX, CXUI_Style_String& r) const {
  int32_t lineWidth = 0;
  CXUI_Font* lastFont = nullptr;
  for (tagStyleChar ch : m_kChars) {
    if (ch.pFont != nullptr) lastFont = ch.pFont;
    const int32_t w = ch.Width();
    // startX counts on every line. With maxWidth 100, startX 10 and characters 30 wide, three
    // reach exactly 100 and fit; the fourth would reach 130 and starts a new line.
    if (maxWidth < startX + lineWidth + w) {
      r.AppendChar(MakeBreak(lastFont));
      lineWidth = 0;
    }
    r.AppendChar(ch, w);
    lineWidth += w;
  }
}

// The unfinished word waits in a buffer while lineWidth counts both it and the part of the line
// already sent to r. With characters 10 wide and maxWidth 40, "aa bb" overflows at the last "b",
// so the break goes before the waiting word and the result is "aa" and "bb".
void CXUI_Style_String::WrapByWords(int32_t maxWidth, int32_t startX, CXUI_Style_String& r) const {
  CXUI_Style_String word;
  int32_t lineWidth = 0;
  bool wrapped = false;
  CXUI_Font* lastFont = nullptr;
  const auto moveWord = [&r, &word]() {
    for (const tagStyleChar& ch : word.m_kChars) r.AppendChar(ch, ch.iWidth);
    word.Clear();
  };
  for (tagStyleChar ch : m_kChars) {
    if (ch.pFont != nullptr) lastFont = ch.pFont;
    // Dropping the carriage return makes a "\r\n" pair yield one break.
    if (ch.wChar == L'\r') continue;
    if (ch.wChar == L'\n') {
      moveWord();
      r.AppendChar(MakeBreak(lastFont));
      lineWidth = 0;
      wrapped = true;
      continue;
    }
    if (ch.wChar <= L' ') {
      // The blank is not sent out yet; it becomes the first character of the next word.
      moveWord();
      wrapped = false;
    }
    const int32_t w = ch.Width();
    if (maxWidth < startX + lineWidth + w) {
      // The word began at the start of this line, so there is no blank to break at and it is
      // split. "abcdef" at 10 each in 30 becomes "abc" and "def".
      if (r.m_kChars.empty() || wrapped) {
        moveWord();
        r.AppendChar(MakeBreak(lastFont));
        lineWidth = 0;
      } else {
        r.AppendChar(MakeBreak(lastFont));
        // The first character here is the blank before the word, which would otherwise indent the
        // new line. The word is empty when the blank itself overflowed.
        if (!word.m_kChars.empty()) word.m_kChars.erase(word.m_kChars.begin());
        lineWidth = 0;
        for (const tagStyleChar& kept : word.m_kChars) lineWidth += kept.iWidth;
      }
      wrapped = true;
    }
    word.AppendChar(ch, w);
    lineWidth += w;
  }
  moveWord();
}

}  // namespace XUI
