/*
 * Splits precomposed Vietnamese letters into base letter and tone mark. The constructor flattens
 * the rows below into one entry per letter and sorts them, which is what lets Find use a binary
 * search. Decompose looks up each character through Find and copies those it does not know.
 */
#include "base/text/VietnameseComposer.h"

#include <algorithm>

namespace Kt {
namespace {

// Tone marks in the order of the columns below.
constexpr wchar_t kMarks[5] = {0x0300, 0x0301, 0x0309, 0x0303, 0x0323};

struct BaseRow {
  wchar_t base;
  // With grave, acute, hook above, tilde and dot below: each is canonically
  // equivalent to the base letter followed by the mark.
  wchar_t precomposed[5];
};

// The columns must keep the order of kMarks, since the constructor pairs the two by index. The
// order of the rows is free, as the entries are sorted afterwards.
constexpr BaseRow kRows[] = {
    {L'A', {0x00C0, 0x00C1, 0x1EA2, 0x00C3, 0x1EA0}},
    {L'a', {0x00E0, 0x00E1, 0x1EA3, 0x00E3, 0x1EA1}},
    {0x0102, {0x1EB0, 0x1EAE, 0x1EB2, 0x1EB4, 0x1EB6}},  // Ă
    {0x0103, {0x1EB1, 0x1EAF, 0x1EB3, 0x1EB5, 0x1EB7}},  // ă
    {0x00C2, {0x1EA6, 0x1EA4, 0x1EA8, 0x1EAA, 0x1EAC}},  // Â
    {0x00E2, {0x1EA7, 0x1EA5, 0x1EA9, 0x1EAB, 0x1EAD}},  // â
    {L'E', {0x00C8, 0x00C9, 0x1EBA, 0x1EBC, 0x1EB8}},
    {L'e', {0x00E8, 0x00E9, 0x1EBB, 0x1EBD, 0x1EB9}},
    {0x00CA, {0x1EC0, 0x1EBE, 0x1EC2, 0x1EC4, 0x1EC6}},  // Ê
    {0x00EA, {0x1EC1, 0x1EBF, 0x1EC3, 0x1EC5, 0x1EC7}},  // ê
    {L'I', {0x00CC, 0x00CD, 0x1EC8, 0x0128, 0x1ECA}},
    {L'i', {0x00EC, 0x00ED, 0x1EC9, 0x0129, 0x1ECB}},
    {L'O', {0x00D2, 0x00D3, 0x1ECE, 0x00D5, 0x1ECC}},
    {L'o', {0x00F2, 0x00F3, 0x1ECF, 0x00F5, 0x1ECD}},
    {0x00D4, {0x1ED2, 0x1ED0, 0x1ED4, 0x1ED6, 0x1ED8}},  // Ô
    {0x00F4, {0x1ED3, 0x1ED1, 0x1ED5, 0x1ED7, 0x1ED9}},  // ô
    {0x01A0, {0x1EDC, 0x1EDA, 0x1EDE, 0x1EE0, 0x1EE2}},  // Ơ
    {0x01A1, {0x1EDD, 0x1EDB, 0x1EDF, 0x1EE1, 0x1EE3}},  // ơ
    {L'U', {0x00D9, 0x00DA, 0x1EE6, 0x0168, 0x1EE4}},
    {L'u', {0x00F9, 0x00FA, 0x1EE7, 0x0169, 0x1EE5}},
    {0x01AF, {0x1EEA, 0x1EE8, 0x1EEC, 0x1EEE, 0x1EF0}},  // Ư
    {0x01B0, {0x1EEB, 0x1EE9, 0x1EED, 0x1EEF, 0x1EF1}},  // ư
    {L'Y', {0x1EF2, 0x00DD, 0x1EF6, 0x1EF8, 0x1EF4}},
    {L'y', {0x1EF3, 0x00FD, 0x1EF7, 0x1EF9, 0x1EF5}},
};

// Used by both the sort and the search, which must agree on the order.
bool ByPrecomposed(const VietnameseComposer::Letter& a, const VietnameseComposer::Letter& b) {
  return a.precomposed < b.precomposed;
}

}  // namespace

VietnameseComposer::VietnameseComposer() {
  for (const BaseRow& row : kRows) {
    for (size_t mark = 0; mark < std::size(kMarks); ++mark) {
      // Row A with mark 1 gives U+00C1, A and U+0301, the capital A with acute.
      letters_.push_back({row.precomposed[mark], row.base, kMarks[mark]});
    }
  }
  std::sort(letters_.begin(), letters_.end(), ByPrecomposed);
}

const VietnameseComposer& VietnameseComposer::Instance() {
  // Built on the first call, and only once even when several threads make that call together.
  static const VietnameseComposer composer;
  return composer;
}

const VietnameseComposer::Letter* VietnameseComposer::Find(wchar_t precomposed) const {
  // The comparison looks at the precomposed letter only, so the other two fields can be 0.
  const Letter key{precomposed, 0, 0};
  const auto found = std::lower_bound(letters_.begin(), letters_.end(), key, ByPrecomposed);
  // lower_bound answers the first entry not below the key, which may be another letter or the end,
  // so the match is checked. The pointer stays good because the table does not change once built.
  return found != letters_.end() && found->precomposed == precomposed ? &*found : nullptr;
}

std::wstring VietnameseComposer::Decompose(const std::wstring& text) const {
  std::wstring decomposed;
  decomposed.reserve(text.size());
  for (wchar_t c : text) {
    const Letter* letter = Find(c);
    if (letter == nullptr) {
      decomposed += c;
    } else {
      // The base keeps its own diacritic: U+1EA4 becomes U+00C2 and U+0301, two characters for
      // one.
      decomposed += letter->base;
      decomposed += letter->mark;
    }
  }
  return decomposed;
}

}  // namespace Kt
