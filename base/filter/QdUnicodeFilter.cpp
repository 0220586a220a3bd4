/*
 * Judges text one UTF-16 code unit at a time against two lists of ranges filled through AddRange.
 * CollectBadChars and HasBadChar split the text into units and ask IsBad, where a blocked range
 * outweighs an allowed one. Ranges therefore see the two surrogates of a character beyond U+FFFF,
 * not the character itself.
 */
#include "base/filter/QdUnicodeFilter.h"

#include <algorithm>

namespace Kt {
namespace {

constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kLineFeed = 10;
constexpr char16_t kReplacement = 0xFFFD;

// Calls judge for each UTF-16 code unit of a wide character; characters
// without a UTF-16 form are judged as the replacement character.
template <class Judge>
void ForEachUnit(wchar_t wc, Judge judge) {
  const auto c = static_cast<uint32_t>(wc);
  if (c <= 0xFFFF) {
    judge(static_cast<char16_t>(c));
  } else if (c <= 0x10FFFF) {
    // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D here and 0xDE00 below; both units must
    // pass for the character to pass.
    judge(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
    judge(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
  } else {
    judge(kReplacement);
  }
}

}  // namespace

bool QdUnicodeFilter::AddRange(uint32_t kindMask, bool blocked, char16_t first, char16_t last) {
  std::vector<SUnicodeRange>& ranges = blocked ? m_blocked : m_allowed;
  const SUnicodeRange range{kindMask, first, last};
  // Only the chosen list is searched, so an equal range may stand in both; it then blocks.
  if (std::find(ranges.begin(), ranges.end(), range) != ranges.end()) {
    return false;
  }
  ranges.push_back(range);
  return true;
}

bool QdUnicodeFilter::IsAllowed(uint32_t kind, char16_t c) const {
  bool anyApplies = false;
  for (const SUnicodeRange& range : m_allowed) {
    if (range.AppliesTo(kind)) {
      if (range.Contains(c)) {
        return true;
      }
      anyApplies = true;
    }
  }
  // A kind without allowed ranges may use everything that is not blocked; its first allowed range
  // turns this into a closed list.
  return !anyApplies;
}

bool QdUnicodeFilter::IsBlocked(uint32_t kind, char16_t c) const {
  return std::any_of(m_blocked.begin(), m_blocked.end(),
                     [&](const SUnicodeRange& range) { return range.AppliesTo(kind) && range.Contains(c); });
}

bool QdUnicodeFilter::CollectBadChars(uint32_t kind, const std::wstring& text, std::set<char16_t>& badChars) const {
  for (const wchar_t wc : text) {
    ForEachUnit(wc, [&](char16_t c) {
      if (IsBad(kind, c)) {
        badChars.insert(c);
      }
    });
  }
  return !badChars.empty();
}

bool QdUnicodeFilter::HasBadChar(uint32_t kind, const std::wstring& text) const {
  // Starts empty, so the answer concerns this text alone.
  std::set<char16_t> badChars;
  return CollectBadChars(kind, text, badChars);
}

bool QdUnicodeFilter::IsBad(uint32_t kind, char16_t c) const {
  // Comes before both lists, so a blocked range that spans the control characters still lets line
  // breaks through.
  if (c == kCarriageReturn || c == kLineFeed) {
    return false;
  }
  return IsBlocked(kind, c) || !IsAllowed(kind, c);
}

}  // namespace Kt
