/*
 * Checks which skills the worn pieces of an item set grant. The fixture builds small item and set
 * tables in the program-wide QdControlDefMgr, Wear fills one container of a FakeUnit, and the
 * ItemSet functions then count the pieces found there. Items have to be built before sets, because
 * the set build is given the item definitions. The tables outlive a test, so the fixture clears
 * them again at its end.
 */
#include "rules/content/ItemSetSkills.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "base/memory/TSingleton.h"
#include "rules/content/tests/ItemSetRows.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/CItemSetDefMgr.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/FakeUnit.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

constexpr int32_t kSetSkill2 = 90001;
constexpr int32_t kSetSkill4 = 90002;
constexpr int32_t kSetSkill6 = 90003;

QdControlDefMgr& SetSkillHub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

// Set 5 (items 801-806): skill 90001 at two pieces, 90002 at four. Set 6
// (items 811-813): skill 90003 at three. Item 820 belongs to no set.
class ItemSetSkills : public ::testing::Test {
 protected:
  ItemSetSkills() {
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);  // use times count from here
    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW noAbils;
    for (int32_t itemNo : {801, 802, 803, 804, 805, 806, 811, 812, 813, 820}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = row;
    }
    SetSkillHub().GetItemDefMgr().Build(items, noAbils);
    CItemSetDefMgr::CONT_ABIL_ROW options;
    // Both steps go into ability row 50, which set 5 names; the order of these calls is the order
    // of the steps.
    AddSetSkillStep(options, 50, 2, kSetSkill2);
    AddSetSkillStep(options, 50, 4, kSetSkill4);
    AddSetSkillStep(options, 60, 3, kSetSkill6);
    CItemSetDefMgr::CONT_ROW sets;
    AddSkillSet(sets, 5, 50, {801, 802, 803, 804, 805, 806});
    AddSkillSet(sets, 6, 60, {811, 812, 813});
    // The second step names the skill again: the build reports it and loads
    // the rows all the same.
    SetSkillHub().GetItemSetDefMgr().Build(sets, options, SetSkillHub().GetItemDefMgr());
  }
  ~ItemSetSkills() override {
    SetSkillHub().GetItemSetDefMgr().Clear();
    SetSkillHub().GetItemDefMgr().Clear();
  }

  // Replaces what the container held, with slots counted from 1. The default 0 for the expired
  // item matches none of the items used here.
  void Wear(uint8_t kind, std::initializer_list<int32_t> itemNos, int32_t expiredItemNo = 0) {
    unit.GetInven()->ClearContainer(kind);
    uint8_t slot = 1;
    for (int32_t itemNo : itemNos) {
      QdBase_Item item;
      item.SetItemNo(itemNo);
      item.SetCount(1);
      // The expired piece still occupies its slot, so a count of filled slots alone would include
      // it.
      if (itemNo == expiredItemNo) item.SetUseTime(0, 0);  // over at once
      unit.GetInven()->SetItemDirect(item, SItemPos(kind, slot++));
    }
  }

  RuleLogCapture log;
  FakeUnit unit;
};

TEST_F(ItemSetSkills, AnItemsSkillIsItsSetsSkill) {
  EXPECT_EQ(ItemSet_GetSkill(803), kSetSkill4);  // the set's last step
  EXPECT_EQ(ItemSet_GetSkill(812), kSetSkill6);
  EXPECT_EQ(ItemSet_GetSkill(820), 0);  // no set
  EXPECT_EQ(ItemSet_GetSkill(899), 0);  // no definition
}

// Three pieces lie between the steps at 2 and 4 and get the lower one; five get the step at 4.
// Only the reached step's skill is collected, not those of the steps before it.
TEST_F(ItemSetSkills, TheWornCountFindsTheNearestStepBelow) {
  Wear(7, {801, 802, 803});
  std::set<int32_t> skills;
  EXPECT_TRUE(ItemSet_CollectSkills(&unit, skills, 7));
  EXPECT_EQ(skills, (std::set<int32_t>{kSetSkill2}));
  Wear(7, {801, 802, 803, 804, 805});
  skills.clear();
  EXPECT_TRUE(ItemSet_CollectSkills(&unit, skills, 7));
  EXPECT_EQ(skills, (std::set<int32_t>{kSetSkill4}));
}

// One piece of set 5 is short of its first step at two, and two pieces of set 6 are short of
// three. The call still returns true: that tells that the container could be examined, not that a
// skill was found.
TEST_F(ItemSetSkills, ASetBelowItsFirstStepGivesNoSkill) {
  Wear(7, {801, 811, 812, 820});
  std::set<int32_t> skills;
  EXPECT_TRUE(ItemSet_CollectSkills(&unit, skills, 7));
  EXPECT_TRUE(skills.empty());
  EXPECT_FALSE(ItemSet_IsSkillActive(&unit, kSetSkill6, 7));
}

// With 813 expired, set 6 counts two of the three pieces it needs.
TEST_F(ItemSetSkills, ExpiredPiecesDoNotCount) {
  Wear(7, {811, 812, 813}, 813);
  EXPECT_FALSE(ItemSet_IsSkillActive(&unit, kSetSkill6, 7));
  Wear(7, {811, 812, 813});
  EXPECT_TRUE(ItemSet_IsSkillActive(&unit, kSetSkill6, 7));
}

// Two things must agree: a worn item has to carry the skill by ItemSet_GetSkill, and the worn
// count has to reach the step that grants it. Skill 90001 therefore fails here even though its
// step is reached.
TEST_F(ItemSetSkills, ActiveOnlyWhenTheReachedStepGrantsTheSkill) {
  Wear(7, {801, 802, 803});
  // The items carry the set's last skill; three pieces reach the first step.
  EXPECT_FALSE(ItemSet_IsSkillActive(&unit, kSetSkill4, 7));
  EXPECT_FALSE(ItemSet_IsSkillActive(&unit, kSetSkill2, 7));  // no item carries it
  Wear(7, {801, 802, 803, 804});
  EXPECT_TRUE(ItemSet_IsSkillActive(&unit, kSetSkill4, 7));
}

TEST_F(ItemSetSkills, OnlyTheEquipmentContainersEachOnItsOwn) {
  Wear(7, {801, 802});
  Wear(11, {803, 804});
  // Two pieces in each container would make the four that skill 90002 needs if they were added
  // together.
  EXPECT_FALSE(ItemSet_IsSkillActiveAnywhere(&unit, kSetSkill4));  // pieces do not add up
  Wear(7, {});
  Wear(11, {811, 812, 813});
  EXPECT_TRUE(ItemSet_IsSkillActiveAnywhere(&unit, kSetSkill6));
  std::set<int32_t> skills;
  // Container 1 is not an equipment container, so it is refused outright, as is a null unit.
  EXPECT_FALSE(ItemSet_CollectSkills(&unit, skills, 1));
  EXPECT_FALSE(ItemSet_CollectSkills(nullptr, skills, 11));
  EXPECT_FALSE(ItemSet_IsSkillActive(nullptr, kSetSkill6, 11));
  EXPECT_FALSE(ItemSet_IsSkillActive(&unit, kSetSkill6, 1));
}

}  // namespace
