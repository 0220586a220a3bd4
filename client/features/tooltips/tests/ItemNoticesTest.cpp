/*
 * Covers two notices at the end of an item's text: the plus level ranges of an upgrade item and
 * the hint that a skill book's family is already learned. Both are tested on their own first and
 * then through MakeItemToolTipText, where they follow the cut marker. The fixture builds one skill
 * row into the shared hub, and the tests add their own items and rebuild the definitions before
 * asking for text.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ItemNotices.h"
#include "client/features/tooltips/ItemToolTipText.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/ToolTipSource.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/tests/FakeUnit.h"

namespace {

constexpr int32_t kUpgradeStone = 70;
constexpr int32_t kPlainStone = 71;
constexpr int32_t kBook = 72;

// The item text looks at the shop windows, so the window manager is set up
// in the program's order first.
class ItemNoticesTest : public TooltipFormsTest {
 protected:
  ItemNoticesTest()
      : texts_({40002, 40011, 40900, 40901, 40902, 40903, 40021, 70004, 1852, 26001, 26002, 26003}) {
    // Skill 11905 of the line of 11901, learned in the first group.
    tagTblDefSkill row;
    row.m0 = 11905;
    row.m4 = 5;
    row.m77 = 1;
    row.abilRows[0] = 11905;
    CSkillDefMgr::CONT_ROW rows;
    CSkillDefMgr::CONT_ABIL_ROW abils;
    // Row and ability row share the key 11905. The tables must be built before a test calls
    // AddSkill for that number.
    rows[tagTBL_KEY<int>(11905)] = row;
    abils[tagTBL_KEY<int>(11905)] = AbilRowOf<tagTblDefSkillAbil>(11905, {});
    Hub().GetSkillDefMgr().Build(rows, abils);
  }
  // The hub outlives the test, so the skills and items built here are cleared, and the services
  // pointer is dropped because it refers to an object local to a test.
  ~ItemNoticesTest() override {
    Hub().GetSkillDefMgr().Clear();
    SetUIScriptServices(nullptr);
    Hub().GetItemDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static QdBase_Item ItemOf(int32_t itemNo) { return OneItemOf(itemNo); }
  const CItemDef& Def(int32_t itemNo) const { return *Hub().GetItemDefMgr().GetDef(itemNo); }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
};

TEST_F(ItemNoticesTest, AnUpgradeItemShowsItsTwoPlusLevelRanges) {
  // The first range starts at firstLow and the second at highest. With 5 and 3 and no stated ends
  // this gives +3 ~ +4 and +5. An end below its start is ignored: 4 with end 1 shows +4 alone, and
  // 5 with end 2 shows +5 alone.
  const struct {
    int32_t highest, secondHigh, firstLow, firstHigh, positions;
    std::wstring text;
  } cases[] = {
      // The first range ends below the second unless it names its end.
      {5, 0, 3, 0, 0, L"\ntt40900tt40021\ntt40902+3 ~ +4\n\ntt40901tt40021tt40902+5\n"},
      {5, 9, 3, 7, 0, L"\ntt40900tt40021\ntt40902+3 ~ +7\n\ntt40901tt40021tt40902+5 ~ +9\n"},
      {5, 2, 4, 1, 0x10 | 0x40,
       L"\ntt40900tt40021tt40903tt70004/tt1852\n\ntt40902+4\n\ntt40901tt40021tt40902+5\n"},
  };
  for (const auto& c : cases) {
    items_.Add(kUpgradeStone, 0, 0,
               {{5019, 75}, {5020, c.highest}, {5023, c.secondHigh}, {5024, c.firstLow}, {5026, c.firstHigh},
                {5002, c.positions}});
    // The cases reuse one item number with other abilities, so the definitions are rebuilt in each
    // pass before the text is made.
    items_.BuildInto(Hub().GetItemDefMgr());
    std::wstring body = L"<";
    AppendEnchantRangeText(ItemOf(kUpgradeStone), body);
    EXPECT_EQ(body, L"<" + c.text) << c.firstLow << " " << c.firstHigh;
  }
  // This stone has level values but no 5019 = 75, and that kind is what brings the ranges.
  items_.Add(kPlainStone, 0, 0, {{5020, 5}, {5024, 3}});
  items_.BuildInto(Hub().GetItemDefMgr());
  std::wstring body;
  AppendEnchantRangeText(ItemOf(kPlainStone), body);
  AppendEnchantRangeText(ItemOf(99), body);
  EXPECT_EQ(body, L"") << "another kind, no definition";
}

TEST_F(ItemNoticesTest, ASkillBookSaysWhenItsFamilyIsAlreadyLearned) {
  SkilledPlayer player;
  player.GetMySkill().AddSkill(11905, 0);  // of family 11901
  FakeUnit stranger;
  // Value 1 stands for family 11901, in which the player knows skill 11905. Another kind, an
  // unlearned family, a missing unit or a unit without skills leaves the text empty.
  const struct {
    int32_t kind, value;
    CUnit* unit;
    const wchar_t* text;
  } cases[] = {
      {218, 1, &player, L"\n{C=0xFFFFFF00/}tt26001\n"},
      {218, 2, &player, L""},  // family 11701 not learned
      {218, 4, &player, L""},
      {217, 1, &player, L""},
      {218, 1, nullptr, L""},
      {218, 1, &stranger, L""},  // no skills to ask
  };
  for (const auto& c : cases) {
    items_.Add(kBook, 0, 0, {{5019, c.kind}, {5020, c.value}});
    items_.BuildInto(Hub().GetItemDefMgr());
    std::wstring body;
    AppendKind218Notice(Def(kBook), c.unit, body);
    EXPECT_EQ(body, c.text) << c.kind << " " << c.value;
  }
}

TEST_F(ItemNoticesTest, TheItemTextCarriesBothBlocks) {
  SkilledPlayer player;
  player.GetMySkill().AddSkill(11905, 0);
  TooltipTestPlayer services;
  services.player = &player;
  // Here the player comes from the installed services, while AppendKind218Notice was handed its
  // unit directly above.
  SetUIScriptServices(&services);
  items_.Add(kUpgradeStone, 0, 0, {{5019, 75}, {5020, 5}, {5024, 3}});
  items_.Add(kBook, 0, 0, {{5019, 218}, {5020, 1}});
  items_.BuildInto(Hub().GetItemDefMgr());
  const std::pair<int32_t, const wchar_t*> cases[] = {
      {kUpgradeStone, L"#CUTTOOLTIP#\ntt40900tt40021\ntt40902+3 ~ +4\n\ntt40901tt40021tt40902+5\n"},
      {kBook, L"#CUTTOOLTIP#\n{C=0xFFFFFF00/}tt26001\n"},
  };
  for (const auto& [itemNo, tail] : cases) {
    std::wstring body;
    std::wstring title;
    ASSERT_TRUE(MakeItemToolTipText(ItemOf(itemNo), body, EmptyToolTipSource(), title, false, 0, IntKey(0x3)));
    // Only the part from the cut marker on is compared. If the marker were missing, find would
    // return npos and substr would throw, which also fails the test.
    EXPECT_EQ(body.substr(body.find(L"#CUTTOOLTIP#")), tail) << itemNo << "\n" << MB(body);
  }
}

}  // namespace
