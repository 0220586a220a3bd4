#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/SplitAndStrip.h"
#include "base/text/ToLower.h"

namespace {

struct SplitAndStripCase {
  const wchar_t* text;
  const wchar_t* separators;
  std::vector<std::wstring> pieces;
};

}  // namespace

TEST(SplitAndStripTest, CutsAtAnySeparatorAndRemovesEveryBlank) {
  const SplitAndStripCase cases[] = {
      {L"", L";", {}},
      {L";; ;\t\n;", L";", {}},
      {L"Ann;Bo", L";", {L"Ann", L"Bo"}},
      // Blanks inside a piece go too: two words become one.
      {L" Ann Lee ;\r\nBo,Cy", L";,", {L"AnnLee", L"Bo", L"Cy"}},
      {L"  no separators here ", L";", {L"noseparatorshere"}},
      {L"a;b", L"", {L"a;b"}},
  };
  for (const SplitAndStripCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitAndStrip(c.text, c.separators), c.pieces);
  }
}

TEST(SplitAndStripTest, ToLowerChangesOnlyAsciiCapitals) {
  std::string empty;
  ToLower(empty);
  EXPECT_EQ(empty, "");
  // 0xC9 is a capital in Latin-1 and 'I' lower-cases to a dotless i under a
  // Turkish locale; neither may change here.
  std::string text = "Ab_Z\xC9\xFFIi";
  ToLower(text);
  EXPECT_EQ(text, "ab_z\xC9\xFFii");
}
