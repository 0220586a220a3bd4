// The quest windows' formatter: data formats filled, a mismatch shown as
// written, and a text cut to what a 255-character buffer holds.
#include "client/features/quest/FormatWideText255.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatWideText255Test, FillsCutsAndLeavesAMismatchAsWritten) {
  EXPECT_EQ(FormatWideText255(L"SFRM_REWARD_BG%d_%d", 2, 4), L"SFRM_REWARD_BG2_4");
  EXPECT_EQ(FormatWideText255(L"%s of %d", L"Seven", 7), L"Seven of 7");
  EXPECT_EQ(FormatWideText255(L"%s done", 3), L"%s done") << "a number where a text is asked";
  EXPECT_EQ(FormatWideText255(L"%d and %d", 5), L"5 and %d") << "a missing argument";
  const std::wstring kLong(300, L'x');
  EXPECT_EQ(FormatWideText255(L"%s", kLong.c_str()), std::wstring(254, L'x'));
  EXPECT_EQ(FormatWideText255(L"%s", std::wstring(254, L'y').c_str()).size(), 254u) << "a full buffer is kept";
}

}  // namespace
