#include "base/text/SplitByString.h"

#include <gtest/gtest.h>

namespace {

using List = std::list<std::wstring>;

TEST(SplitByString, PiecesWithAndWithoutEmpties) {
  struct Case {
    const wchar_t* text;
    const wchar_t* separator;
    bool keepEmpty;
    List expected;
  };
  const Case cases[] = {
      {L"JAPAN/EUROPE", L"/", false, {L"JAPAN", L"EUROPE"}},
      {L"/a//b/", L"/", false, {L"a", L"b"}},
      {L"/a//b/", L"/", true, {L"", L"a", L"", L"b", L""}},
      {L"", L"/", false, {}},
      {L"", L"/", true, {L""}},
      {L"a::b:c", L"::", false, {L"a", L"b:c"}},
      {L" a ", L",", false, {L" a "}},
      {L"a/b", L"", false, {L"a/b"}},
  };
  for (const Case& c : cases) {
    List out{L"kept"};
    SplitByString(c.text, c.separator, out, c.keepEmpty);
    List expected{L"kept"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(out, expected) << c.text;
  }
}

}  // namespace
