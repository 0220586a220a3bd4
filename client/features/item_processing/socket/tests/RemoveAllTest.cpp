// Taking every occurrence of a search text out of a text, in both forms.
#include <gtest/gtest.h>

#include <string>

#include "client/features/item_processing/socket/RemoveAll.h"

namespace {

// An empty search text must leave the source unchanged, and "abab" without "ba" joins what stood
// around the match into "ab".
TEST(RemoveAllTest, EveryOccurrenceGoes) {
  const struct {
    const wchar_t* pwcSource;
    const wchar_t* pwcSearch;
    const wchar_t* pwcResult;
  } kCases[] = {
      {L"#NUM# of #NUM#", L"#NUM#", L" of "},
      {L"aaaa", L"aa", L""},
      {L"abab", L"ba", L"ab"},
      {L"socket", L"", L"socket"},
      {L"", L"x", L""},
      {L"no match", L"#", L"no match"},
  };
  for (const auto& kCase : kCases) {
    // Filled beforehand so that an out form that appended to its target would show: the empty
    // source must give "", not "stale".
    std::wstring kOut = L"stale";
    RemoveAll(kCase.pwcSource, kCase.pwcSearch, kOut);
    EXPECT_EQ(kOut, kCase.pwcResult) << kCase.pwcSource;
    EXPECT_EQ(RemoveAll(std::wstring(kCase.pwcSource), std::wstring(kCase.pwcSearch)), kCase.pwcResult);
  }
}

}  // namespace
