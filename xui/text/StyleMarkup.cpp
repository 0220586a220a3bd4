/*
 * Splits marked-up text into runs of one style each. Plain text gathers in a pending buffer until
 * a tag or the end of the text, when AddRun closes it with the style in force so far; ReadTag then
 * changes the state for what follows. Colour, flags and font carry on from tag to tag, while the
 * run index is set anew by each tag. A malformed pair stops the reading of its tag, but pairs
 * before it keep their effect. Fonts are left with the style of the last run that used them.
 */
#include "xui/text/StyleMarkup.h"

#include <cstdint>

#include "platform/crt/Integer.h"
#include "xui/text/CXUI_Font.h"
#include "xui/text/CXUI_FontManager.h"

namespace XUI {
namespace {

// The style state that carries from one tag to the next.
struct MarkupState {
  tagTextStyle current;
  // There is one slot each for colour and font, so a second save overwrites the first. Both start
  // with the base values, which makes a restore without a save return to the base.
  uint32_t savedColor;
  CXUI_Font* savedFont;
  const tagTextStyle& base;
};

uint32_t ReadHexColor(const std::wstring& value) {
  std::wstring digits = value;
  // Digits are taken as they stand and no alpha is filled in: "0xFFFF0000" gives 0xFFFF0000, but
  // "FF0000" gives 0x00FF0000.
  if (digits.size() >= 2 && digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X')) digits.erase(0, 2);
  return crt::wcstoul(digits.c_str(), nullptr, 16);
}

int32_t ReadStyleLetters(const std::wstring& value) {
  int32_t flags = 0;
  if (value.find(L'B') != std::wstring::npos) flags += CXUI_Font::STYLE_BOLD;
  if (value.find(L'I') != std::wstring::npos) flags += CXUI_Font::STYLE_ITALIC;
  if (value.find(L'U') != std::wstring::npos) flags += CXUI_Font::STYLE_UNDERLINE;
  return flags;
}

// Applies one pair; false when the pair is a free property.
bool ApplyPair(const std::wstring& key, const std::wstring& value, MarkupState& state, int32_t& runIndex) {
  if (key == L"C") {
    if (value == L"__sc") {
      state.savedColor = state.current.dwColor;
    } else if (value == L"__rc") {
      state.current.dwColor = state.savedColor;
    } else {
      state.current.dwColor = ReadHexColor(value);
    }
  } else if (key == L"O") {
    state.current.iFlags = ReadStyleLetters(value);
  } else if (key == L"T") {
    if (value == L"__sf") {
      state.savedFont = state.current.pFont;
    } else if (value == L"__rf") {
      state.current.pFont = state.savedFont;
    } else {
      CXUI_Font* font = CXUI_FontManager::Instance().GetFont(value);
      // An unknown name falls back to the base font, not to the one in use before the tag.
      state.current.pFont = font != nullptr ? font : state.base.pFont;
    }
  } else if (key == L"EP") {
    runIndex = crt::_wtoi(value.c_str());
  } else if (key != L"END") {
    return false;
  }
  return true;
}

// A quoted value: a quote, two units holding the byte count n (low half
// first), ceil(n / 2) units of payload and a closing quote. False when it
// would run past the tag.
bool ReadQuotedValue(const std::wstring& content, size_t quote, tagStyleProperty& property, size_t& next) {
  if (quote + 2 >= content.size()) return false;
  const uint64_t n = (static_cast<uint64_t>(content[quote + 1]) & 0xFFFF) |
                     ((static_cast<uint64_t>(content[quote + 2]) & 0xFFFF) << 16);
  // Computed in 64 bits so that a huge count cannot wrap past the check below. For n = 3 the
  // payload takes two units and the closing quote is at quote + 5.
  const uint64_t close = quote + 3 + (n + 1) / 2;
  if (close >= content.size()) return false;
  // The text value keeps both quotes and the count units; the decoded bytes go to kData.
  property.kValue = content.substr(quote, static_cast<size_t>(close - quote + 1));
  property.kData.reserve(static_cast<size_t>(n));
  for (uint64_t i = 0; i < n; ++i) {
    // Each unit holds two bytes, low one first: 0x4241 gives 0x41, then 0x42. For an odd n the
    // high half of the last unit is not read.
    const uint16_t unit = static_cast<uint16_t>(content[quote + 3 + static_cast<size_t>(i / 2)]);
    property.kData.push_back(static_cast<uint8_t>(i % 2 == 0 ? unit & 0xFF : unit >> 8));
  }
  next = static_cast<size_t>(close) + 2;  // the unit after the quote stands for the "/"
  return true;
}

// Reads the pairs of one tag; returns the run index of the text after it.
int32_t ReadTag(const std::wstring& content, MarkupState& state, std::vector<StylePropertyList>& lists) {
  StylePropertyList properties;
  int32_t runIndex = -1;
  bool hasIndex = false;
  size_t p = 0;
  // A quoted value that ends the tag can leave p one past the size, which ends the loop.
  while (p <= content.size()) {
    const size_t e = content.find(L'=', p);
    if (e == std::wstring::npos) break;
    const size_t keyStart = content.find_first_not_of(L' ', p);
    if (keyStart == std::wstring::npos || keyStart >= e) break;
    // The key stops at a space too, so "C =" reads as "C".
    const size_t keyEnd = std::min(content.find(L' ', keyStart), e);
    tagStyleProperty property;
    property.kKey = content.substr(keyStart, keyEnd - keyStart);
    if (e + 1 < content.size() && content[e + 1] == L'"') {
      if (!ReadQuotedValue(content, e + 1, property, p)) break;
    } else {
      const size_t slash = content.find(L'/', p);
      // A pair without its closing slash is dropped, and the tag ends there.
      if (slash == std::wstring::npos) break;
      if (slash > e) property.kValue = content.substr(e + 1, slash - e - 1);
      p = slash + 1;
    }
    int32_t index = runIndex;
    if (ApplyPair(property.kKey, property.kValue, state, index)) {
      hasIndex = hasIndex || property.kKey == L"EP";
      runIndex = index;
    } else {
      properties.push_back(std::move(property));
    }
  }
  // An explicit EP index wins, and the tag's free properties are then not added to the lists.
  if (hasIndex) return runIndex;
  // A tag with style pairs alone gives -1, so the text after it no longer belongs to the previous
  // property list.
  if (properties.empty()) return -1;
  lists.push_back(std::move(properties));
  return static_cast<int32_t>(lists.size() - 1);
}

// The run's font takes the run's style flags and keeps them.
void AddRun(std::vector<tagStyleRun>& runs, const tagTextStyle& style, std::wstring& text, int32_t index) {
  if (text.empty()) return;
  tagStyleRun run;
  run.kStyle = style;
  // The style is set before the height is asked for, so the font is measured as the run will use
  // it.
  if (style.pFont != nullptr) style.pFont->SetStyle(style.iFlags);
  run.iHeight = style.pFont != nullptr ? style.pFont->LineHeight() : 0;
  // The swap also empties the caller's buffer for the next run.
  run.kText.swap(text);
  run.iIndex = index;
  runs.push_back(std::move(run));
}

}  // namespace

std::vector<tagStyleRun> ParseStyleMarkup(const std::wstring& text, const tagTextStyle& base,
                                          std::vector<StylePropertyList>& lists) {
  std::vector<tagStyleRun> runs;
  if (base.pFont == nullptr) return runs;
  if (text.find(L'{') == std::wstring::npos) {
    base.pFont->SetStyle(base.iFlags);
    // Without a brace the whole text is one run, even when it is empty, and its height is that of
    // the full text.
    runs.push_back(tagStyleRun{base, base.pFont->TextHeight(text), text, -1});
    return runs;
  }
  MarkupState state{base, base.dwColor, base.pFont, base};
  std::wstring pending;
  int32_t index = -1;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find(L'{', i);
    pending.append(text, i, open == std::wstring::npos ? std::wstring::npos : open - i);
    if (open == std::wstring::npos) break;
    // This test comes before the search for "}", or an escaped brace would be read as the start of
    // a tag.
    if (open + 1 < text.size() && text[open + 1] == L'{') {
      pending += L'{';
      i = open + 2;
      continue;
    }
    const size_t close = text.find(L'}', open + 1);
    if (close == std::wstring::npos) {
      // A brace that is never closed is kept as ordinary text.
      pending.append(text, open, std::wstring::npos);
      break;
    }
    // The run must be closed before ReadTag changes the state. In "a{C=FFFF0000/}b" the "a" keeps
    // the base colour and only "b" turns 0xFFFF0000.
    AddRun(runs, state.current, pending, index);
    index = ReadTag(text.substr(open + 1, close - open - 1), state, lists);
    i = close + 1;
  }
  AddRun(runs, state.current, pending, index);
  return runs;
}

std::wstring EscapeMarkup(const std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (const wchar_t ch : text) {
    out += ch;
    // A "}" needs no doubling, since the parser reads it as text outside a tag: "{x}" becomes
    // "{{x}" and parses back to "{x}".
    if (ch == L'{') out += L'{';
  }
  return out;
}

}  // namespace XUI
