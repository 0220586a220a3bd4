/*
 * Builds effect and item definitions in the shared managers and compares the text
 * AppendWeaponEffectText adds for an item. The fixture installs the interface texts, definition
 * strings and effects; TextOf then builds one item from a case's abilities and returns the text.
 * Marks such as tt5031 in the expected strings pin which texts were used and in what order.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/WeaponEffectText.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/skills/CEffectDefMgr.h"
#include "rules/tables/WorldRecords.h"

namespace {

constexpr int32_t kNamed = 900;    // "Power", five seconds
constexpr int32_t kNameless = 901;  // names no definition string
constexpr int32_t kUnknown = 902;  // has no definition

class WeaponEffectTextTest : public ::testing::Test {
 protected:
  WeaponEffectTextTest() : texts_({5028, 5029, 5031, 5032, 5033, 5034, 90002, 90003}) {
    // EXPECT, as a constructor can't hold an ASSERT, which returns from the function.
    EXPECT_TRUE(LoadTooltipDefStrings());
    CEffectDefMgr::CONT_ROW effects;
    effects[tagTBL_KEY<int>(kNamed)] = EffectRow(kNamed, 600, 5000);
    effects[tagTBL_KEY<int>(kNameless)] = EffectRow(kNameless, 0, 5000);
    Effects().Build(effects, CEffectDefMgr::CONT_ABIL_ROW());
  }
  ~WeaponEffectTextTest() override {
    // The managers outlive the test, so its rows are cleared for the tests that follow.
    Effects().Clear();
    Items().Clear();
  }

  static CEffectDefMgr& Effects() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr(); }
  static CItemDefMgr& Items() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr(); }

  static tagTBL_DEF_EFFECT EffectRow(int32_t effectNo, int32_t nameNo, int32_t milliseconds) {
    tagTBL_DEF_EFFECT row;
    row.f1[0] = effectNo;
    row.f1[1] = nameNo;
    row.f6 = milliseconds;
    return row;
  }

  std::wstring TextOf(std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    TooltipTestItems items;
    items.Add(30, 500, 2, abils);
    items.BuildInto(Items());
    const CItemDef* def = Items().GetDef(30);
    // The text starts non-empty, so a result of just "head" shows that not even a line break was
    // appended.
    std::wstring out = L"head";
    if (def != nullptr) AppendWeaponEffectText(*def, out);
    return out;
  }

  TooltipTestTexts texts_;
};

// Each group has ten slots. In the first, 6110 and up name the effect, 6120 and up its chance in
// hundredths of a percent (1250 is 12.50%), 6130 and up its target: a positive value gives tt5028,
// a missing or negative one tt5029. The other groups start at 6140, 6170 and 6200.
TEST_F(WeaponEffectTextTest, EachGroupWithAnEffectShowsItsLinesUnderItsHeading) {
  const struct {
    const char* what;
    std::initializer_list<std::pair<int32_t, int32_t>> abils;
    const wchar_t* text;
  } cases[] = {
      {"one effect of the first group, on the target",
       {{6110, kNamed}, {6120, 1250}, {6130, 1}},
       L"head\ntt5031\nPower(5tt90002) : 12.50% : tt5028\n\n"},
      {"two effects of one group run on; an empty slot between them is skipped",
       {{6140, kNamed}, {6150, 10000}, {6142, kNamed}, {6152, 5}, {6162, -1}},
       L"head\ntt5032\nPower(5tt90002) : 100.00% : tt5029Power(5tt90002) : 0.05% : tt5029\n\n"},
      {"the last slot of the last group, beside one of the third",
       {{6179, kNamed}, {6209, kNamed}, {6219, 3333}, {6229, 2}},
       L"head\ntt5033\nPower(5tt90002) : 0.00% : tt5029\n\n\ntt5034\nPower(5tt90002) : 33.33% : tt5028\n\n"},
      {"an effect without a name or without a definition adds nothing",
       {{6110, kNameless}, {6120, 5000}, {6111, kUnknown}, {6121, 5000}},
       L"head"},
      {"no effect at all", {{7231, 100}}, L"head"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.abils), c.text) << c.what;
}

TEST_F(WeaponEffectTextTest, AnEffectWithoutDurationShowsEmptyBrackets) {
  CEffectDefMgr::CONT_ROW effects;
  effects[tagTBL_KEY<int>(kNamed)] = EffectRow(kNamed, 600, 999);  // under a second
  // This second Build has to replace the fixture's row for the empty brackets to appear; 999
  // milliseconds hold no whole second.
  Effects().Build(effects, CEffectDefMgr::CONT_ABIL_ROW());
  EXPECT_EQ(TextOf({{6110, kNamed}, {6120, 100}}), L"head\ntt5031\nPower() : 1.00% : tt5029\n\n");
}

}  // namespace
