/*
 * Keeps a string's buffers, length and measured extents in step whenever its text changes. The
 * constructors and SetText follow one order: set the length, make room, copy the text in, mark the
 * string modified and call UpdateExtents, which measures the wide buffer through the font. The
 * narrow buffer also serves as the sign that buffers exist: SetText and UpdateExtents test whether
 * it is empty.
 */
#include "engine/fonts/NiFontString.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/crt/WideString.h"

const NiTypeRecord NiFontString::ms_kTypeRecord("NiFontString", nullptr);

namespace {

// The terminator is counted, so "abc" gives 4 and an empty text 1, which keeps it apart from null
// with 0.
uint32_t FontTextLength(const char* pcText) { return pcText ? static_cast<uint32_t>(std::strlen(pcText)) + 1 : 0; }
uint32_t FontTextLength(const wchar_t* pwcText) {
  return pwcText ? static_cast<uint32_t>(std::wcslen(pwcText)) + 1 : 0;
}

}  // namespace

NiFontString::NiFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const char* pcText,
                           const NiColorA& kColor, uint8_t ucDirection)
    : m_spFont(pkFont),
      m_uiFlags(uiFlags == KEEP_FLAGS ? 0 : uiFlags),
      m_uiLength(FontTextLength(pcText)),
      m_kColor(kColor),
      m_ucDirection(ucDirection) {
  // m_uiLength is already set by the initializer list, so the buffer covers the text even when the
  // requested size is smaller.
  Allocate(std::max(uiBufferSize, m_uiLength));
  CopyIn(pcText ? pcText : "");
  m_bModified = true;
  UpdateExtents();
}

NiFontString::NiFontString(NiFont* pkFont, uint32_t uiFlags, uint32_t uiBufferSize, const wchar_t* pwcText,
                           const NiColorA& kColor, uint8_t ucDirection)
    : m_spFont(pkFont),
      m_uiFlags(uiFlags == KEEP_FLAGS ? 0 : uiFlags),
      m_uiLength(FontTextLength(pwcText)),
      m_kColor(kColor),
      m_ucDirection(ucDirection) {
  Allocate(std::max(uiBufferSize, m_uiLength));
  CopyIn(pwcText ? pwcText : L"");
  m_bModified = true;
  UpdateExtents();
}

NiFontString::~NiFontString() = default;

void NiFontString::Allocate(uint32_t uiBufferSize) {
  m_uiBufferSize = uiBufferSize;
  // One slot more than asked, so that an empty buffer still holds its
  // terminator.
  m_kWide.assign(static_cast<size_t>(uiBufferSize) + 1, L'\0');
  m_kNarrow.assign(static_cast<size_t>(uiBufferSize) + 1, '\0');
}

void NiFontString::FreeBuffers() {
  m_kWide.clear();
  m_kNarrow.clear();
  m_kLineWidths.clear();
  m_uiLineCount = 0;
}

void NiFontString::CopyIn(const char* pcText) {
  // The extra slot made by Allocate lets the terminator go at index m_uiBufferSize when the text
  // fills the buffer.
  const size_t stCount = std::min<size_t>(std::strlen(pcText), m_uiBufferSize);
  std::copy(pcText, pcText + stCount, m_kNarrow.begin());
  m_kNarrow[stCount] = '\0';
  for (size_t i = 0; i < stCount; ++i) m_kWide[i] = static_cast<wchar_t>(NiFont::CodeOf(pcText[i]));
  m_kWide[stCount] = L'\0';
}

void NiFontString::CopyIn(const wchar_t* pwcText) {
  const size_t stCount = std::min<size_t>(std::wcslen(pwcText), m_uiBufferSize);
  std::copy(pwcText, pwcText + stCount, m_kWide.begin());
  m_kWide[stCount] = L'\0';
  // Wide text is not converted back, so GetNarrowText gives an empty string after a wide setting.
  m_kNarrow[0] = '\0';
}

void NiFontString::SetText(const char* pcText, uint32_t uiFlags) {
  if (uiFlags != KEEP_FLAGS) m_uiFlags = uiFlags;
  if (!pcText) return;
  const uint32_t uiLength = FontTextLength(pcText);
  if (!m_kNarrow.empty()) {
    if (std::strcmp(pcText, m_kNarrow.data()) == 0) return;
    // Strictly greater, with the terminator already in uiLength: a buffer of 8 takes a text of 6
    // characters (length 7), while 7 characters (length 8) lead to a new buffer of 9. Buffers
    // never shrink here, and pointers from GetText do not survive the change to a larger one.
    if (m_uiBufferSize > uiLength) {
      CopyIn(pcText);
      m_uiLength = uiLength;
      m_bModified = true;
      UpdateExtents();
      return;
    }
    FreeBuffers();
    m_uiLength = 0;
    m_uiBufferSize = uiLength + 1;
  }
  m_uiLength = uiLength;
  Allocate(std::max(m_uiBufferSize, m_uiLength));
  CopyIn(pcText);
  m_bModified = true;
  UpdateExtents();
}

void NiFontString::SetText(const wchar_t* pwcText, uint32_t uiFlags) {
  if (uiFlags != KEEP_FLAGS) m_uiFlags = uiFlags;
  if (!pwcText) return;
  const uint32_t uiLength = FontTextLength(pwcText);
  if (!m_kNarrow.empty()) {
    if (std::wcscmp(pwcText, m_kWide.data()) == 0) return;
    if (m_uiBufferSize > uiLength) {
      CopyIn(pwcText);
      m_uiLength = uiLength;
      m_bModified = true;
      UpdateExtents();
      return;
    }
    FreeBuffers();
    m_uiLength = 0;
    m_uiBufferSize = uiLength + 1;
  }
  m_uiLength = uiLength;
  Allocate(std::max(m_uiBufferSize, m_uiLength));
  CopyIn(pwcText);
  m_bModified = true;
  UpdateExtents();
}

void NiFontString::SetFormatted(std::wstring& kText) {
  // Cuts the caller's string in place; SetText then copies it, so kText may go afterwards.
  crt::TruncateUtf16(kText, MAX_FORMATTED_LENGTH);
  SetText(kText.c_str(), KEEP_FLAGS);
}

void NiFontString::SetColor(const NiColorA& kColor) {
  if (kColor == m_kColor) return;
  m_kColor = kColor;
  m_bModified = true;
}

// Lines of any length are measured where they stand.
void NiFontString::UpdateExtents() {
  if (m_kNarrow.empty() || !m_spFont) return;
  wchar_t* pwcText = m_kWide.data();
  // A trailing line feed opens one more, empty line: "a\nb\n" has 3.
  const uint32_t uiLines = 1 + static_cast<uint32_t>(std::count(pwcText, pwcText + std::wcslen(pwcText), L'\n'));
  // The list only grows here, so m_uiLineCount, not its size, tells how many widths belong to the
  // current text.
  if (uiLines > m_kLineWidths.size()) m_kLineWidths.assign(uiLines, 0.0f);
  m_uiLineCount = uiLines;
  if (uiLines == 1) {
    m_spFont->MeasureText(pwcText, m_fWidth, m_fHeight, m_ucDirection);
    m_kLineWidths[0] = m_fWidth;
    return;
  }
  m_fWidth = m_fHeight = 0.0f;
  uint32_t uiLine = 0;
  for (wchar_t* pwcStart = pwcText;; ++uiLine) {
    wchar_t* pwcEnd = pwcStart;
    for (; *pwcEnd && *pwcEnd != L'\n'; ++pwcEnd) {
      // Changes the stored wide text itself, before the line is measured, so the blank's width is
      // what counts. A text of one line has returned above with its carriage returns intact.
      if (*pwcEnd == L'\r') *pwcEnd = L' ';
    }
    float fLineWidth = 0.0f, fLineHeight = 0.0f;
    m_spFont->MeasureTextPrefix(pwcStart, static_cast<uint32_t>(pwcEnd - pwcStart), fLineWidth, fLineHeight,
                                m_ucDirection);
    m_kLineWidths[uiLine] = fLineWidth;
    m_fWidth = std::max(m_fWidth, fLineWidth);
    m_fHeight += static_cast<float>(m_spFont->GetCharHeight());
    // Tested after the measuring, so the last line gets its width even when it is empty.
    if (!*pwcEnd) break;
    pwcStart = pwcEnd + 1;
  }
}
