/*
 * Checks the tooltip text of pet items, first by calling the text builder directly and then
 * through the two entry points that open the tooltip window. The fixture builds a small set of
 * linked definitions (item, pet class, level, ability and skill rows) in the shared managers, and
 * the tests make companion items that refer to them. Class and level pick the level row, the class
 * also names a skill set, and the item record adds name, experience and open skill slots.
 * Everything shared is cleared again when a test ends.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/tooltips/ItemToolTips.h"
#include "client/features/tooltips/PetItemToolTipText.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPets.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/ToolTipSource.h"
#include "rules/skills/CSkillDefMgr.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

constexpr int32_t kPetItem = 60;

// Class 31 (grade 1, type 1) at levels 3 (300 experience) and 4 (400) with
// skill set 7, whose first slot is skill 3000 ("Sword") and second an
// unknown skill; class 40 (type 0) at level 1 only, with ability 12110 at 2.
// The item made by number carries a companion of class 40 at level 1.
class PetItemToolTipTextTest : public TooltipFormsTest {
 protected:
  PetItemToolTipTextTest()
      : texts_({7516, 7517, 7518, 7513, 7514, 264, 40002, 40011, 46, 361, 180, 40020, 40021, 3419, 3420, 193, 3331}) {
    // The grade is shown one higher than it is stored: grade 1 of class 31 reads "rank 2", while
    // class 40 with grade 0 gets no rank line.
    texts_.Set(362, L"rank %d");
    texts_.Set(271, L"x%d");
    texts_.Set(190, L"#NAME#");
    // Abilities 2 and 1 of the item definition give the class (40) and the level (1) of the
    // companion that an item made by number receives.
    items_.Add(kPetItem, 500, 0, {{5019, 53}, {5014, 1}, {2, 40}, {1, 1}});
    items_.BuildInto(Hub().GetItemDefMgr());
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    CONT_DEFCLASS_PET_ABIL abils;
    // The last argument names the group of level rows: class 31 uses group 3 and class 40 group 4,
    // matching the first half of the level keys below.
    classes[tagTBL_KEY<int>(31)] = PetClassRowOf(31, 0, 1, 3);
    // Points to entry 7 of table 5, the skill set filled in further down.
    classes[tagTBL_KEY<int>(31)].m9[1] = 7;
    classes[tagTBL_KEY<int>(40)] = PetClassRowOf(40, 0, 0, 4);
    levels[PetLevelKeyOf(3, 3)] = PetLevelRowOf(3, 300);
    levels[PetLevelKeyOf(3, 4)] = PetLevelRowOf(4, 400);
    // The closing list refers to ability row 2, which brings the 12110 bonus.
    levels[PetLevelKeyOf(4, 1)] = PetLevelRowOf(1, 0, 0, {}, {2});
    abils[tagTBL_KEY<int>(2)] = AbilRowOf<tagTblDefClassPetAbil>(2, {{12110, 2}});
    EXPECT_TRUE(Hub().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(), abils));
    DefTables tables;
    tagTblDefTable005Elem row;
    row.m0 = 1;
    // Each entry tests one rule: 3000 is known and timed, 9999 is timed but has no skill row, and
    // the second 3000 is known but lies outside the two bits of m74. Just the first one appears in
    // the text.
    const int32_t skills[3] = {3000, 9999, 3000};
    std::memcpy(row.m2, skills, sizeof(skills));
    row.m74 = 0x3;  // the first two slots are timed
    tabletest::At<5>(tables)[7] = {row};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    EXPECT_TRUE(LoadTooltipDefStrings());
    tagTblDefSkill skill;
    skill.m0 = 3000;
    skill.m5[0] = 500;
    // Leads to the empty ability row 3000 added below under the same number.
    skill.abilRows[0] = 3000;
    CSkillDefMgr::CONT_ROW skillRows;
    CSkillDefMgr::CONT_ABIL_ROW skillAbils;
    skillRows[tagTBL_KEY<int>(3000)] = skill;
    skillAbils[tagTBL_KEY<int>(3000)] = AbilRowOf<tagTblDefSkillAbil>(3000, {});
    Hub().GetSkillDefMgr().Build(skillRows, skillAbils);
  }
  ~PetItemToolTipTextTest() override {
    // The managers are singletons, so rows left behind would be seen by later tests.
    Hub().GetSkillDefMgr().Clear();
    Hub().GetSubDefMgr().Clear();
    Hub().GetItemDefMgr().Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  static QdBase_Item Pet(int32_t classNo, int16_t level, int64_t exp) {
    QdBase_Item item;
    // The returned reference is the companion record inside the item, so the setters below change
    // the item that is returned.
    QdItem_PetInfo& pet = MakeCompanionItem(kPetItem, item);
    pet.SetClassKey(SClassKey{classNo, level});
    pet.SetName(L"Rex");
    pet.SetExp(exp);
    pet.SetSkillSlot(0, 1u << 25 | QdItem_PetInfo::kEndlessMinutes);  // slot kind 1 without end
    return item;
  }

  TooltipTestTexts texts_;
  TooltipTestItems items_;
};

const wchar_t kGrownPet[] =
    L"tt7517Rextt40011\n\ntt46 : {C=0xFFFFFFFF/}3\ntt361:   rank 2\n"
    L"Sword : tt193\n\n"          // the unknown skill and the untimed slot are left out
    L"\ntt180 50.00%\n\n"         // 350 between 300 and 400
    L"\ntt3419\n\ntt3420\n";     // a pet of type 1

TEST_F(PetItemToolTipTextTest, ThePetsNameGradeSkillsGrowthAndOptions) {
  // Growth is the share of the way from this level's experience to the next one's: (350 - 300) /
  // (400 - 300) gives 50.00%. The second case swaps just that number in the expected text, because
  // 900 lies past the 400 of level 4. Class 40 has no level 2 row, so its text has no growth line.
  const struct {
    QdBase_Item item;
    std::wstring body, title;
  } cases[] = {
      {Pet(31, 3, 350), kGrownPet, L"tt7516[tt7514]"},
      {Pet(31, 3, 900), std::wstring(kGrownPet).replace(std::wstring(kGrownPet).find(L"50.00"), 5, L"0.00"),
       L"tt7516[tt7514]"},  // beyond the next level: 0
      // No next level and no skill set; the 12110 bonus stands for options.
      {Pet(40, 1, 5), L"tt7518Rextt40011\n\ntt46 : {C=0xFFFFFFFF/}1\n\ntt40020tt40021x16\n\n", L"tt7516[tt264]"},
  };
  for (const auto& c : cases) {
    // The "<" has to survive, which shows that the body is appended to.
    std::wstring body = L"<";
    std::wstring title;
    MakePetItemToolTipText(c.item, body, title);
    EXPECT_EQ(body, L"<" + c.body) << MB(body);
    EXPECT_EQ(title, c.title);
  }
  // This item has a number and a count but no companion record, so the text holds little more than
  // the item's own name.
  QdBase_Item bare;
  bare.SetItemNo(kPetItem);
  bare.SetCount(1);
  std::wstring body;
  std::wstring title;
  MakePetItemToolTipText(bare, body, title);
  EXPECT_EQ(body, L"tt40002Swordtt40011\n\n\n") << "no companion record";
  EXPECT_EQ(title, L"");
  QdBase_Item unknown;
  unknown.SetItemNo(12345);
  // The body is not emptied first: finding it unchanged shows that an item without a definition
  // adds nothing.
  MakePetItemToolTipText(unknown, body, title);
  EXPECT_EQ(body, L"tt40002Swordtt40011\n\n\n");
}

TEST_F(PetItemToolTipTextTest, BothEntryPointsOpenThePetsText) {
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  const QdBase_Item pet = Pet(31, 3, 350);
  CallItemToolTip(&pet, POINT2(10, 20), EmptyToolTipSource(), nullptr, L"> ", 0, IntKey(0), 1);
  XUI::CXUI_Wnd* tip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(tip, nullptr);
  // The prefix passed in the call stands before the body, while the title goes to a box control of
  // its own.
  EXPECT_EQ(tip->Text(), std::wstring(L"> ") + kGrownPet);
  const XUI::CXUI_Wnd* box = tip->GetControl(L"SFRM_TTEA_BOX");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Text(), L"tt7516[tt7514]");
  // The first tooltip is closed and a display pass is run, so that the next search cannot find the
  // old window. CloseAll takes the cursor window too, which is why it is activated again.
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Cursor", false, L""), nullptr);
  CallItemToolTipByNo(kPetItem, POINT2(10, 20), false, false, 0, -1, 0);
  tip = FindShownToolTip(L"TOOLTIP2");
  ASSERT_NE(tip, nullptr);
  // The made item carries a companion of the definition's class and level.
  EXPECT_EQ(tip->Text(), L"tt7518tt40011\n\ntt46 : {C=0xFFFFFFFF/}1\n\ntt40020tt40021x16\n\n");
}

}  // namespace
