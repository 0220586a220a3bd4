/*
 * Tries the pattern as written and, if that fails and the pattern ends in ".*", tries again with
 * those two characters cut off.
 */
#include "platform/win32/Wildcard.h"

#include "platform/win32/CaseFold.h"

namespace win32 {
namespace {

bool SameChar(wchar_t p, wchar_t n) { return p == L'?' || p == n || FoldCase(p) == FoldCase(n); }

// Greedy match that backtracks only to the last '*': linear for patterns
// with one star, never exponential.
bool Match(std::wstring_view pattern, std::wstring_view name) {
  size_t p = 0, n = 0;
  size_t starP = std::wstring_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == L'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && SameChar(pattern[p], name[n])) {
      ++p, ++n;
    } else if (starP != std::wstring_view::npos) {
      // The star takes one more character and matching resumes behind it. With "*ab" and "aab",
      // 'b' meets the second 'a', so the star takes the first 'a' and "ab" fits the rest.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchWildcard(std::wstring_view pattern, std::wstring_view name) {
  if (Match(pattern, name)) return true;
  constexpr std::wstring_view kAnyExtension = L".*";
  if (pattern.size() >= kAnyExtension.size() &&
      pattern.substr(pattern.size() - kAnyExtension.size()) == kAnyExtension) {
    // "*.*" fails on "readme" for want of a dot; the remaining "*" then matches.
    return Match(pattern.substr(0, pattern.size() - kAnyExtension.size()), name);
  }
  return false;
}

}  // namespace win32
