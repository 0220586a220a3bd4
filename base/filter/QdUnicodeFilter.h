#pragma once
// Decides which characters user-entered text of a given kind may hold: ranges
// allowed for some kinds and ranges blocked for some kinds, filled at start-up
// and only read afterwards (it has no lock). There is one instance, reached
// through Kt::TSingleton<Kt::QdUnicodeFilter>.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "base/filter/SUnicodeRange.h"

namespace Kt {

class QdUnicodeFilter {
 public:
  QdUnicodeFilter() = default;
  virtual ~QdUnicodeFilter() = default;

  // False, adding nothing, when the chosen list already holds an equal range.
  bool AddRange(uint32_t kindMask, bool blocked, char16_t first, char16_t last);

  // True when no allowed range applies to the kind, or one of them holds c.
  bool IsAllowed(uint32_t kind, char16_t c) const;
  bool IsBlocked(uint32_t kind, char16_t c) const;

  // Adds every offending UTF-16 code unit of the text (carriage return and
  // line feed never offend) to the set; true when the set is not empty.
  bool CollectBadChars(uint32_t kind, const std::wstring& text, std::set<char16_t>& badChars) const;
  bool HasBadChar(uint32_t kind, const std::wstring& text) const;

 private:
  bool IsBad(uint32_t kind, char16_t c) const;

  std::vector<SUnicodeRange> m_allowed;
  std::vector<SUnicodeRange> m_blocked;
};

}  // namespace Kt
