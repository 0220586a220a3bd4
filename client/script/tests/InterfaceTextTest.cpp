/*
 * Checks the helpers that look up interface texts through g_pkTT, format and cut them, and fill
 * item values into placeholders. The tests that need a table point g_pkTT at a local one and clear
 * it before that table is gone.
 */
#include <lua.hpp>

#include <map>

#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/script/tests/ScriptFixture.h"

namespace {

// Gives 0 for an ability it does not hold, and the replacement then leaves the placeholder
// standing.
struct FakeDefinition {
  std::map<uint16_t, int> abilities;
  int GetAbil(uint16_t type) const {
    auto found = abilities.find(type);
    return found == abilities.end() ? 0 : found->second;
  }
};

using InterfaceTextTest = ScriptFixture;

TEST_F(InterfaceTextTest, TextsComeFromTheTableOnceItExists) {
  EXPECT_EQ(TTW(100), L"");
  QdTextLookup table;
  table.SetText(100, L"Hello");
  g_pkTT = &table;
  EXPECT_EQ(TTW(100), L"Hello");
  EXPECT_EQ(TTW(101), L"");
  g_pkTT = nullptr;
}

// A formatted text is cut to its buffer in UTF-16 units, the terminator
// counted, at whole characters: U+1F600 takes two units and is never
// halved; a buffer of 0 cuts nothing.
TEST_F(InterfaceTextTest, FormattedTextsAreCutToTheirBufferInUtf16Units) {
  QdTextLookup table;
  table.SetText(200, L"a%sc");
  g_pkTT = &table;
  const std::wstring whole = L"ab\U0001F600c";  // five UTF-16 units
  struct Cut {
    size_t bufferUnits;
    std::wstring expected;
  };
  // With 4 units, 3 remain beside the terminator: "ab" takes two, and the emoji would need two
  // more, so it is dropped whole.
  const Cut cuts[] = {
      {0, whole}, {6, whole}, {5, L"ab\U0001F600"}, {4, L"ab"}, {3, L"ab"}, {2, L"a"}, {1, L""},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.bufferUnits);
    EXPECT_EQ(FormatTTW(200, cut.bufferUnits, L"b\U0001F600"), cut.expected);
    EXPECT_EQ(FormatTTWOrEmpty(200, cut.bufferUnits, L"b\U0001F600"), cut.expected);
    std::wstring text = whole;
    FitTextBuffer(text, cut.bufferUnits);
    EXPECT_EQ(text, cut.expected);
  }
  g_pkTT = nullptr;
}

TEST_F(InterfaceTextTest, CustomValuesFillTheirPlaceholders) {
  const std::wstring text = L"A $AT_USE_ITEM_CUSTOM_VALUE_1$ B $AT_USE_ITEM_CUSTOM_VALUE_1$ $AT_USE_ITEM_CUSTOM_VALUE_2$";
  FakeDefinition definition{{{5020, 15}}};
  Kt::vstring replaced(text);
  EXPECT_TRUE(ReplaceItemCustomValues(&definition, replaced));
  EXPECT_EQ(static_cast<const std::wstring&>(replaced), L"A 15 B 15 $AT_USE_ITEM_CUSTOM_VALUE_2$");

  FakeDefinition zero;
  Kt::vstring unchanged(text);
  EXPECT_FALSE(ReplaceItemCustomValues(&zero, unchanged));
  // The template argument is spelled out because nullptr gives no type to deduce it from.
  EXPECT_FALSE(ReplaceItemCustomValues<FakeDefinition>(nullptr, unchanged));
  EXPECT_EQ(static_cast<const std::wstring&>(unchanged), text);
}

}  // namespace
