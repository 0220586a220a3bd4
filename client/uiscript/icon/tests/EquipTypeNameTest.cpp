// The slot-type names by equip-limit bit: one text per single bit, some in
// an alternative wording, nothing for two bits or an unknown one.
#include <gtest/gtest.h>

#include <string>

#include "client/uiscript/icon/UIEquipTypeName.h"
#include "client/uiscript/tests/UIScriptFixture.h"

namespace {

using uiscripttest::UIScriptTest;

class EquipTypeNameTest : public UIScriptTest {};

TEST_F(EquipTypeNameTest, EachSingleBitNamesItsSlotType) {
  // Each text is its own number in angle brackets, so a failed case shows which text was looked
  // up.
  for (const int32_t number : {70001, 1852, 70007, 399906, 70020, 50003, 70021, 70023, 126, 70024, 70013, 129}) {
    texts_.SetText(number, L"<" + std::to_wstring(number) + L">");
  }
  struct Case {
    int32_t bit;
    bool alternative;
    const wchar_t* appended;
  };
  // 0x6 joins 0x2 and 0x4 and must append nothing, although 0x2 alone gives 70001. The flag swaps
  // the text for some bits only: 0x100000 gives 70020 without it and 50003 with it, while 0x2
  // gives 70001 both ways.
  const Case cases[] = {
      {0x2, false, L"<70001>"},         {0x2, true, L"<70001>"},      {0x40, false, L"<1852>"},
      {0x80, false, L"<70007>"},        {0x8000000, true, L"<70007>"}, {0x2000, false, L"<399906>"},
      {0x100000, false, L"<70020>"},    {0x100000, true, L"<50003>"},  {0x800000, true, L"<126>"},
      {0x1000000, false, L"<70024>"},   {0x1000000, true, L"<70021>"}, {0x2000000, false, L"<70013>"},
      {0x2000000, true, L"<129>"},      {0x6, false, L""},             {0x1, false, L""},
      {0x4000, true, L""},              {0, false, L""},
  };
  for (const Case& c : cases) {
    // The text starts non-empty to show that the name is appended, and that a value without a name
    // leaves the prefix as it was.
    std::wstring text = L"name: ";
    AppendEquipTypeName(c.bit, c.alternative, text);
    EXPECT_EQ(text, std::wstring(L"name: ") + c.appended) << std::hex << c.bit << " " << c.alternative;
  }
}

}  // namespace
