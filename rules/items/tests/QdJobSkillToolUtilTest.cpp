/*
 * Tests the functions that link a worn tool to the job skill it serves: table lookups, the reduce
 * rate, the skill check, and the choice between a main skill and its tied sub skill. The fixture
 * fills the tool and skill tables and the item definitions, while the player's record supplies
 * expertness and sub skill rates. Tools have to be worn in container 7, the main tool in slot 6
 * and the sub tool in slot 7, before a skill can be selected. Both singletons are cleared after
 * each test.
 */
#include "rules/items/QdJobSkillToolUtil.h"

#include <gtest/gtest.h>

#include <utility>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace QdJobSkillToolUtil {
namespace {

constexpr int32_t kToolTestMainSkill = 100;
constexpr int32_t kToolTestSubSkill = 101;  // tied to 100, needs 30 of it

// The need list and the gather counts keep their defaults, so a test tool has only the properties
// the fixture sets afterwards.
tagTblDefTable190 JobSkillToolRowOf(int32_t toolType, int32_t jobSkillNo, int32_t reduceRate = 0) {
  tagTblDefTable190 row;
  row.toolType = toolType;
  row.jobSkillNo = jobSkillNo;
  row.reduceRate = reduceRate;
  return row;
}

// Tools: 900 a main tool (gathers 3 down to 1, reduce rate 5000), 901 a sub
// tool, 902 and 903 reduce rates 10000 and 20000, 904 needs level 5 of skill
// 100, 905 serves skill 100 only, 906 has the largest reduce rate.
class QdJobSkillToolUtilTest : public ::testing::Test {
 protected:
  QdJobSkillToolUtilTest() {
    DefTables tables;
    auto& tools = tabletest::At<190>(tables);
    tools[tagTBL_KEY<int>(900)] = JobSkillToolRowOf(10, kToolTestMainSkill, 5000);
    // The lower bound is above the upper one on purpose: GetGatherCount has to cope with bounds in
    // either order.
    tools[tagTBL_KEY<int>(900)].gatherCountMin = 3;
    tools[tagTBL_KEY<int>(900)].gatherCountMax = 1;
    tools[tagTBL_KEY<int>(901)] = JobSkillToolRowOf(20, 300);
    tools[tagTBL_KEY<int>(902)] = JobSkillToolRowOf(10, 300, 10000);
    tools[tagTBL_KEY<int>(903)] = JobSkillToolRowOf(10, 300, 20000);
    tools[tagTBL_KEY<int>(904)] = JobSkillToolRowOf(10, 300);
    // The need goes into the second entry, so a check that looked only at the first would let tool
    // 904 pass.
    tools[tagTBL_KEY<int>(904)].need[1] = {kToolTestMainSkill, 5};
    tools[tagTBL_KEY<int>(905)] = JobSkillToolRowOf(30, kToolTestMainSkill);
    tools[tagTBL_KEY<int>(906)] = JobSkillToolRowOf(10, 300, 2147483647);
    auto& skills = tabletest::At<188>(tables);
    skills[tagTBL_KEY<int>(kToolTestMainSkill)].kind = 1;
    skills[tagTBL_KEY<int>(kToolTestSubSkill)].kind = 2;
    skills[tagTBL_KEY<int>(kToolTestSubSkill)].mainSkillNo = kToolTestMainSkill;
    skills[tagTBL_KEY<int>(kToolTestSubSkill)].mainExpertness = 30;
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));

    CItemDefMgr::CONT_ROW items;
    CItemDefMgr::CONT_ABIL_ROW abils;
    // Only the three tools that are worn get item definitions; 902 has a tool row but no item,
    // which is why its ability reads 0 later. Ability 12000 is the item number less 823: 77 for
    // 900, 78 for 901 and 82 for 905.
    for (int32_t itemNo : {900, 901, 905}) {
      tagTblDefItem row;
      row.m0[0] = itemNo;
      row.abilRows[0] = itemNo;
      items[tagTBL_KEY<int>(itemNo)] = row;
      abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{12000, itemNo - 823}, {5014, 1}});
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
    player_.record.expertness[kToolTestMainSkill] = 30;
    // The rate is filed under the sub skill and the player's expertness in the main skill, so it
    // applies at expertness 30 and at no other value. 5000 is half of the 10000 that the draws run
    // to.
    player_.record.subSkillRates[{kToolTestSubSkill, 30}] = 5000;
  }
  ~QdJobSkillToolUtilTest() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
  }

  // The ASSERT macros need a function returning void and leave only this helper when they fail;
  // the calling test goes on.
  void Wear(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(player_.GetInven()->GetContainer(7, container), 0);
    ASSERT_EQ(container->AddItemDirect(item, SItemPos(7, slot)), 0);
  }

  JobSkillPlayer player_;
};

// The rate is divided by 10000 as an integer before it is multiplied. 5000 becomes 0 and takes
// nothing off, 10000 takes off 10 * 1 and leaves 0, and 20000 takes off 10 * 2 and leaves -10.
// Item 1 has no tool row and gives 0, not the value passed in.
TEST_F(QdJobSkillToolUtilTest, TheReduceRateCountsInWholeTenThousandthsAndMayPassZero) {
  const std::pair<int32_t, int32_t> cases[] = {{900, 10}, {902, 0}, {903, -10}, {904, 10}, {1, 0}};
  for (const auto& [itemNo, expected] : cases) EXPECT_EQ(ApplyReduceRate(itemNo, 10), expected) << itemNo;
  // 100000 x 214748 leaves 32 bits: the taken part wraps to -36480.
  EXPECT_EQ(ApplyReduceRate(906, 100000), 136480);
}

TEST_F(QdJobSkillToolUtilTest, RowsAndGatherCounts) {
  tagTblDefTable190 row;
  EXPECT_TRUE(GetToolDef(901, row));
  EXPECT_EQ(row.toolType, 20);
  EXPECT_FALSE(GetToolDef(1, row));
  EXPECT_EQ(GetToolJobSkillNo(900), kToolTestMainSkill);
  EXPECT_EQ(GetToolJobSkillNo(1), 0);
  EXPECT_EQ(GetToolAbil(900), 77);
  EXPECT_EQ(GetToolAbil(902), 0);
  // These draws are not scripted, so only the range 1 to 3 can be checked and not a particular
  // count.
  for (int draw = 0; draw < 20; ++draw) {
    const int32_t count = GetGatherCount(900);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 3);
  }
  EXPECT_EQ(GetGatherCount(1), 0);
}

TEST_F(QdJobSkillToolUtilTest, NeededSkillsGoThroughThePlayersLevelCheck) {
  int32_t code = 0;
  EXPECT_TRUE(CheckToolNeedSkill(&player_, 900, code));
  EXPECT_FALSE(CheckToolNeedSkill(&player_, 1, code));
  // A missing tool row has its own code, which tells it apart from the -1 of a skill that is too
  // low.
  EXPECT_EQ(code, kNoToolCode);
  player_.record.expertness[kToolTestMainSkill] = 4;
  // Tool 904 needs level 5 and the player has 4. The refusal also sends the player one message; a
  // passing check with level 5 follows.
  EXPECT_FALSE(CheckToolNeedSkill(&player_, 904, code));
  EXPECT_EQ(code, -1);
  EXPECT_EQ(player_.sent.size(), 1u);
  player_.record.expertness[kToolTestMainSkill] = 5;
  EXPECT_TRUE(CheckToolNeedSkill(&player_, 904, code));

  // Skill number 0 means no requirement and passes at level 0 only. An unknown skill such as 7
  // fails even at level 0. The two checks between them rely on the expertness of 5 set above.
  EXPECT_TRUE(HasSkillLevel(0, 0, player_.record));
  EXPECT_FALSE(HasSkillLevel(0, 1, player_.record));
  EXPECT_TRUE(HasSkillLevel(kToolTestMainSkill, 5, player_.record));
  EXPECT_FALSE(HasSkillLevel(kToolTestMainSkill, 6, player_.record));
  EXPECT_FALSE(HasSkillLevel(7, 0, player_.record));
}

// The sub tool and ability 51100 are both present, so the empty slot 6 alone must be what stops
// the selection. The null player at the end gives 0 as well, without a crash.
TEST_F(QdJobSkillToolUtilTest, AnEmptyMainToolSlotWarnsAndSelectsNothing) {
  Wear(901, 7);
  player_.SetAbil(51100, 1, false, false);
  EXPECT_EQ(SelectJobSkill(&player_, kToolTestMainSkill, kToolTestMainSkill, kToolTestSubSkill), 0);
  ASSERT_EQ(player_.warnings.size(), 1u);
  EXPECT_EQ(player_.warnings[0], std::make_pair(25017, uint8_t{1}));
  EXPECT_EQ(SelectJobSkill(nullptr, kToolTestMainSkill, kToolTestMainSkill, kToolTestSubSkill), 0);
}

TEST_F(QdJobSkillToolUtilTest, TheSubSkillComesUpByItsRateOrAlwaysWithAbility51100) {
  Wear(900, 6);
  Wear(901, 7);
  {
    // The rate is inclusive: draw 5000 still brings the sub skill, 5001 leaves the main skill.
    ScriptedRandom draws({5000, 5001});
    EXPECT_EQ(SelectJobSkill(&player_, kToolTestMainSkill, kToolTestMainSkill, kToolTestSubSkill), kToolTestSubSkill);
    EXPECT_EQ(SelectJobSkill(&player_, kToolTestMainSkill, kToolTestMainSkill, kToolTestSubSkill), kToolTestMainSkill);
  }
  {
    // 10000 lies above the rate of 5000, so only the ability can bring up the sub skill here.
    ScriptedRandom draws({10000});
    player_.SetAbil(51100, 1, false, false);
    EXPECT_EQ(SelectJobSkill(&player_, kToolTestMainSkill, kToolTestMainSkill, kToolTestSubSkill), kToolTestSubSkill);
  }
  // A sub skill the player may not use yet leaves the main skill.
  player_.record.expertness[kToolTestMainSkill] = 29;
  // Ability 51100 is still set, which shows that it replaces the draw but not the need for
  // expertness 30 in the main skill.
  EXPECT_EQ(SelectJobSkill(&player_, kToolTestMainSkill, kToolTestMainSkill, kToolTestSubSkill), kToolTestMainSkill);
  EXPECT_TRUE(player_.warnings.empty());
}

TEST_F(QdJobSkillToolUtilTest, TheUsedToolIsTheSubToolForTiedSkills) {
  EXPECT_EQ(GetUsedToolItemNo(&player_, kToolTestMainSkill, kToolTestSubSkill), 0);
  Wear(905, 6);
  Wear(901, 7);
  // Skill 101 is tied to main skill 100, so the tool in slot 7 is the one used; for skill 100
  // itself it is the one in slot 6.
  EXPECT_EQ(GetUsedToolItemNo(&player_, kToolTestMainSkill, kToolTestSubSkill), 901);
  EXPECT_EQ(GetUsedToolItemNo(&player_, kToolTestMainSkill, kToolTestMainSkill), 905);
  // Tool 905 serves skill 100 only and is no main tool.
  EXPECT_EQ(GetUsedToolItemNo(&player_, 300, kToolTestMainSkill), 0);
  EXPECT_EQ(SelectJobSkill(&player_, 300, kToolTestMainSkill, kToolTestMainSkill), 0);
  EXPECT_EQ(GetUsedToolItemNo(nullptr, kToolTestMainSkill, kToolTestSubSkill), 0);
}

}  // namespace
}  // namespace QdJobSkillToolUtil
