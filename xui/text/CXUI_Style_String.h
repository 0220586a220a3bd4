#pragma once
// Styled text: characters each with their own font, colour, flags and line
// height, built from the library's rich-text markup, plus the property lists
// that tie runs of characters to data (links). Measures, wraps and lays out.
#include <cstdint>
#include <string>
#include <vector>

#include "base/util/POINT2.h"
#include "xui/text/tagStyleChar.h"
#include "xui/text/tagStyleProperty.h"
#include "xui/text/tagTextStyle.h"

namespace XUI {

class CXUI_Style_String {
 public:
  CXUI_Style_String() = default;
  CXUI_Style_String(const tagTextStyle& style, const std::wstring& text);
  CXUI_Style_String(const CXUI_Style_String&) = default;
  // Takes characters, raw text, property lists and size; keeps its own plain
  // text until RebuildPlainText.
  CXUI_Style_String& operator=(const CXUI_Style_String& other);

  bool operator==(const CXUI_Style_String& other) const;
  bool operator!=(const CXUI_Style_String& other) const { return !(*this == other); }
  bool operator==(const std::wstring& text) const { return m_kRawText == text; }
  bool operator!=(const std::wstring& text) const { return !(*this == text); }
  CXUI_Style_String& operator+=(const CXUI_Style_String& other);

  size_t CharCount() const { return m_kChars.size(); }
  tagStyleChar* CharAt(size_t i) { return i < m_kChars.size() ? &m_kChars[i] : nullptr; }
  const std::vector<tagStyleChar>& Chars() const { return m_kChars; }
  void AppendChar(const tagStyleChar& ch, int32_t width = -1);
  void Clear();

  // Parses markup text over a base style and lays it out.
  void SetText(const tagTextStyle& style, const std::wstring& text);
  // Shows text exactly as given: markup characters in it are not read.
  void SetPlainText(const tagTextStyle& style, const std::wstring& text);
  bool RebuildPlainText();
  void Layout();
  void Wrap(int32_t maxWidth, bool byWords, CXUI_Style_String& out, int32_t startX) const;

  POINT2 GetSize() const { return m_kSize; }
  const std::wstring& RawText() const { return m_kRawText; }
  void SetRawText(const std::wstring& text) { m_kRawText = text; }
  const std::wstring& PlainText() const { return m_kPlainText; }
  const std::vector<StylePropertyList>& PropertyLists() const { return m_kProperties; }
  void AddPropertyList(const StylePropertyList& list) { m_kProperties.push_back(list); }

 private:
  void WrapByChars(int32_t maxWidth, int32_t startX, CXUI_Style_String& r) const;
  void WrapByWords(int32_t maxWidth, int32_t startX, CXUI_Style_String& r) const;

  std::wstring m_kRawText;
  std::vector<tagStyleChar> m_kChars;
  std::wstring m_kPlainText;
  POINT2 m_kSize;
  std::vector<StylePropertyList> m_kProperties;
};

}  // namespace XUI
