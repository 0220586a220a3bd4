/*
 * Checks the information tooltip of monsters, first as text and then in its window. The fixture
 * builds two monsters into the shared definition manager and clears it afterwards. The text test
 * covers defined monsters, a number that has just a string, and numbers with neither. The window
 * test then expects the body in the form and the title in a box inside it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/tooltips/MonsterInfoToolTip.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

constexpr int32_t kGoblin = 9000;
constexpr int32_t kOddGoblin = 9001;

// A goblin named by string 501 at level 35, grade 2, described by string
// 600; an odd one whose grade is far out of range.
class MonsterInfoToolTipTest : public TooltipFormsTest {
 protected:
  MonsterInfoToolTipTest() : texts_({40002, 40009, 40050, 40051, 7516, 3352}) {
    EXPECT_TRUE(LoadTooltipDefStrings());
    CMonsterDefMgr::CONT_ROW rows;
    CMonsterDefMgr::CONT_ABIL_ROW abils;
    AddMonster(rows, abils, kGoblin, {{1, 35}, {4007, 2}, {5001, 600}});
    // INT32_MAX is a grade without a text, so the brackets of the title stay empty, as in
    // "tt7516[]". String 999 yields no description, and the whole description block is left out.
    AddMonster(rows, abils, kOddGoblin, {{1, 1}, {4007, INT32_MAX}, {5001, 999}});
    Monsters().Build(rows, abils);
  }
  ~MonsterInfoToolTipTest() override { Monsters().Clear(); }

  static CMonsterDefMgr& Monsters() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr(); }
  // The definition row refers to its ability row by number. Both use the monster's number here, so
  // the two containers have to be filled together.
  static void AddMonster(CMonsterDefMgr::CONT_ROW& rows, CMonsterDefMgr::CONT_ABIL_ROW& abils, int32_t monsterNo,
                         std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    tagTblDefMonster& row = rows[tagTBL_KEY<int>(monsterNo)];
    row.monsterNo = monsterNo;
    row.nameNo = 501;
    row.abilRows[0] = monsterNo;
    abils[tagTBL_KEY<int>(monsterNo)] = AbilRowOf<tagTblDefMonsterAbil>(monsterNo, pairs);
  }

  TooltipTestTexts texts_;
};

TEST_F(MonsterInfoToolTipTest, CaptionsOfMonstersAndOfBareNumbers) {
  const struct {
    int32_t monsterNo;
    bool made;
    std::wstring body, title;
  } cases[] = {
      {kGoblin, true, L"<tt40002Épée 漢\n\ntt4000935\n\ntt40050tt40051Power\n\nNUMBER : 9000", L"tt7516[tt3352]"},
      {kOddGoblin, true, L"<tt40002Épée 漢\n\ntt400091\n\nNUMBER : 9001", L"tt7516[]"},
      {20, true, L"<tt40002Adult", L""},  // no definition: the number's own string
      {777, false, L"<", L""},
      {0, false, L"<", L""},
  };
  for (const auto& c : cases) {
    // The "<" shows that the body is appended to, and that a failed call leaves it untouched.
    std::wstring body = L"<";
    std::wstring title;
    EXPECT_EQ(MakeMonsterInfoText(c.monsterNo, body, title), c.made) << c.monsterNo;
    EXPECT_EQ(body, c.body) << c.monsterNo;
    EXPECT_EQ(title, c.title) << c.monsterNo;
  }
}

TEST_F(MonsterInfoToolTipTest, TheTooltipOpensInTheDefaultFormWithTheGradeInItsBox) {
  // Number 0 has no text, so no form may open. This is checked first, while no earlier tooltip
  // could be mistaken for it.
  CallMonsterInfoToolTip(0, POINT2(3, 4));
  EXPECT_EQ(FindShownToolTip(L"TOOLTIP2"), nullptr);
  CallMonsterInfoToolTip(kGoblin, POINT2(3, 4));
  XUI::CXUI_Wnd* form = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Text(), L"tt40002Épée 漢\n\ntt4000935\n\ntt40050tt40051Power\n\nNUMBER : 9000");
  const XUI::CXUI_Wnd* box = form->GetControl(L"SFRM_TTEA_BOX");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text(), L"tt7516[tt3352]");
  EXPECT_EQ(form->Location().x, 3);
}

}  // namespace
