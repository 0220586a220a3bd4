// The equipment slot types' names, one single bit each, some with a second
// name; any other value names nothing.
#include <gtest/gtest.h>

#include <string>

#include "client/uiscript/icon/UIEquipTypeNames.h"
#include "client/uiscript/tests/UIScriptFixture.h"

namespace {

using uiscripttest::UIScriptTest;

class EquipTypeNamesTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    for (int32_t number : {70001, 70007, 70013, 70020, 70021, 70023, 70024, 1852, 399906, 50003, 126, 129}) {
      texts_.SetText(number, L"T" + std::to_wstring(number));
    }
  }
  // Starts from a new prefix on each call, so the result is the prefix plus what was appended; the
  // bare prefix means no name.
  static std::wstring Named(uint32_t bit, bool alternative) {
    std::wstring text = L"Slot: ";
    AppendEquipTypeName(bit, alternative, text);
    return text;
  }
};

TEST_F(EquipTypeNamesTest, EachSingleBitNamesItsSlot) {
  struct Case {
    uint32_t bit;
    const wchar_t* name;
    const wchar_t* alternative;
  };
  // Equal columns mean the flag changes nothing for that bit. Texts are not unique to a bit: 70021
  // is the plain name of 0x200000 and the alternative one of 0x1000000.
  const Case cases[] = {
      {0x2, L"T70001", L"T70001"},          {0x40, L"T1852", L"T1852"},
      {0x80, L"T70007", L"T70007"},         {0x8000000, L"T70007", L"T70007"},
      {0x2000, L"T399906", L"T399906"},     {0x100000, L"T70020", L"T50003"},
      {0x200000, L"T70021", L"T70021"},     {0x800000, L"T70023", L"T126"},
      {0x1000000, L"T70024", L"T70021"},    {0x2000000, L"T70013", L"T129"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Named(c.bit, false), std::wstring(L"Slot: ") + c.name) << c.bit;
    EXPECT_EQ(Named(c.bit, true), std::wstring(L"Slot: ") + c.alternative) << c.bit;
  }
}

TEST_F(EquipTypeNamesTest, NoBitOrSeveralNameNothing) {
  // 0x8000080 joins 0x8000000 and 0x80, which each give 70007 alone, yet together they must give
  // nothing: the whole value has to match, not one bit in it. 0x80000000 covers the top bit.
  for (const uint32_t value : {0u, 0x1u, 0x6u, 0x4000u, 0x80000000u, 0x8000080u}) {
    EXPECT_EQ(Named(value, false), L"Slot: ") << value;
    EXPECT_EQ(Named(value, true), L"Slot: ") << value;
  }
}

}  // namespace
