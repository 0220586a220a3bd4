/*
 * Builds skill definitions from hand-made rows and checks the manager's lookups by number, action
 * name, level and parent. The fixture's rows form one line of skills, 101 to 103, and a chain of
 * needed skills from 101 to 201 to 301. Tests add rows of their own and then call Build, because
 * lookups read the built definitions and not the row maps. The last two tests follow the needed
 * skills through cycles and lattices, where a call counter has to end the recursion.
 */
#include "rules/skills/CSkillDefMgr.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/RuleLogCapture.h"

namespace {

using Key = tagTBL_KEY<int>;

// A parent of 0 makes a skill the base of its line, and an abilRow of 0 gives it no ability list.
tagTblDefSkill SkillRow(int32_t skillNo, uint8_t level, const std::u16string& action, int32_t parent = 0,
                        int32_t abilRow = 0) {
  tagTblDefSkill row;
  row.m0 = skillNo;
  row.m4 = level;
  // The name goes in as 16-bit units, low byte first. At most 30 units, or 60 bytes, are written,
  // so a long name fills the field without a terminator.
  for (size_t i = 0; i < action.size() && i < 30; ++i) {
    row.m17[2 * i] = static_cast<uint8_t>(action[i]);
    row.m17[2 * i + 1] = static_cast<uint8_t>(action[i] >> 8);
  }
  row.m96[2] = parent;
  row.abilRows[0] = abilRow;
  return row;
}

// The row's own number is left at 0, since the lists are found through the key under which the
// tests store them.
tagTblDefSkillAbil AbilRow(std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
  return AbilRowOf<tagTblDefSkillAbil>(0, pairs);
}

class CSkillDefMgrTest : public ::testing::Test {
 protected:
  CSkillDefMgrTest() {
    rows_[Key(101)] = SkillRow(101, 1, u"a_Fire", 0, 1);
    rows_[Key(102)] = SkillRow(102, 2, u"a_fire", 101);
    rows_[Key(103)] = SkillRow(103, 3, u"0", 101);
    rows_[Key(201)] = SkillRow(201, 1, u"", 0, 2);
    abils_[Key(1)] = AbilRow({{551, 0}, {231, 201}});
    abils_[Key(2)] = AbilRow({{231, 301}});
  }
  CSkillDefMgr::CONT_ROW rows_;
  CSkillDefMgr::CONT_ABIL_ROW abils_;
  CSkillDefMgr mgr_;
};

TEST_F(CSkillDefMgrTest, RowFieldsAndAbilities) {
  tagTblDefSkill row = SkillRow(500, 4, u"an_action_name_longer_than_29_chars");
  row.m77 = 2;
  row.m78[0] = 2;  // class limit low part: bit 1
  row.m78[2] = 1;  // high part: bit 50
  row.m94 = -1;
  row.m114[1] = 3000;
  row.m130[0] = 77;
  row.m130[1] = 3;
  rows_[Key(500)] = row;
  ASSERT_TRUE(mgr_.Build(rows_, abils_));
  const CSkillDef* def = mgr_.GetDef(500);
  ASSERT_NE(def, nullptr);
  // The name has 35 characters, of which 30 reach the row and 29 come back.
  EXPECT_EQ(def->GetActionName(), L"an_action_name_longer_than_29");
  // The two parts join into one 64-bit value: 2 + 2^50 = 1125899906842626, too large for the
  // 32-bit getter.
  EXPECT_EQ(def->GetAbil64(2024), int64_t{2} | int64_t{1} << 50);
  EXPECT_EQ(def->GetAbil(2025), -1);
  EXPECT_EQ(def->GetAbil(1), 4);
  EXPECT_EQ(def->GetAbil(2012), 3000);
  EXPECT_EQ(def->GetEffectNo(), 77);
  EXPECT_EQ(def->Command, 3);
  // Without ability 551 in its list a skill answers 100, while the explicit 0 of skill 101 is
  // kept.
  EXPECT_EQ(def->GetAbil(551), 100);
  EXPECT_EQ(mgr_.GetDef(101)->GetAbil(551), 0);
  RuleLogCapture log;
  // Each getter serves its own width: asking for the 64-bit ability 2024 here, or for the 32-bit
  // ability 7 through GetAbil64 below, gives 0 and a log line.
  EXPECT_EQ(def->GetAbil(2024), 0);
  EXPECT_TRUE(log.Saw(L"GetAbil64 \u00c3\u00b3\u00b8\u00ae\u00c7\u00cf\u00bd\u00c3\u00bf\u00c0"));
  EXPECT_EQ(def->GetAbil64(7), 0);
  EXPECT_TRUE(log.Saw(L"int64\u00c0\u00c7 [7]"));
  EXPECT_EQ(mgr_.GetAbil64(500, 7), 0);
  EXPECT_TRUE(log.Saw(L"SkillNo[500], AbilType[7]"));
}

TEST_F(CSkillDefMgrTest, BuildFaults) {
  abils_[Key(3)] = AbilRow({{2099, -1}, {512, 9}});
  rows_[Key(600)] = SkillRow(600, 1, u"x", 0, 3);
  // The map key 601 is new but the skill number 600 is not, so this row reaches Build and is
  // rejected there.
  rows_[Key(601)] = SkillRow(600, 1, u"dup");
  rows_[Key(602)] = SkillRow(602, 1, u"y", 0, 99);
  RuleLogCapture log;
  EXPECT_FALSE(mgr_.Build(rows_, abils_));
  EXPECT_TRUE(log.Saw(L"AT_COMBO_DELAY(2099is can't small than 0, Value[-1"));
  EXPECT_TRUE(log.Saw(L"Error !!"));
  EXPECT_TRUE(log.Saw(L"Duplicater SkillID [600]"));
  EXPECT_TRUE(log.Saw(L"Can't Find Abil List Skill[602], AbilNo[99]"));
  // A bad value fails the build but is still stored as given.
  EXPECT_EQ(mgr_.GetDef(600)->GetAbil(2099), -1);
  EXPECT_EQ(mgr_.GetDef(600)->GetAbil64(512), 9);
  EXPECT_EQ(mgr_.GetSkillNoFromActionName(L"dup", false), 0);
  // A rejected duplicate must hand its pool object back, or more objects would be in use than
  // definitions exist.
  EXPECT_EQ(mgr_.GetPool().GetUseCount(), static_cast<int32_t>(mgr_.Size()));
}

TEST_F(CSkillDefMgrTest, ActionNames) {
  mgr_.Build(rows_, abils_);
  // Skills 101 and 102 differ only in the case of one letter, so an exact search tells them apart
  // and a search ignoring case returns 101.
  EXPECT_EQ(mgr_.GetSkillNoFromActionName(L"a_Fire", false), 101);
  EXPECT_EQ(mgr_.GetSkillNoFromActionName(L"a_fire", false), 102);
  EXPECT_EQ(mgr_.GetSkillNoFromActionName(L"A_FIRE", true), 101);
  EXPECT_EQ(mgr_.FindSkillNoByActionName(L"A_FIRE"), 101);
  RuleLogCapture log;
  // Skill 103 carries the name "0", but that text counts as no name and cannot be searched for.
  EXPECT_EQ(mgr_.GetSkillNoFromActionName(L"0", false), 0);
  EXPECT_TRUE(log.Saw(L"Cannot find ActionName [0]"));
  EXPECT_EQ(mgr_.GetActionName(102), L"a_fire");
  EXPECT_EQ(mgr_.GetActionName(9), L"");
}

TEST_F(CSkillDefMgrTest, SkillLines) {
  mgr_.Build(rows_, abils_);
  // The search stays among skills with the same parent: 103 and 102 both have 101, and 102 has
  // level 2.
  EXPECT_EQ(mgr_.GetSkillNoByLevel(103, 2), 102);
  EXPECT_EQ(mgr_.GetSkillNoByLevel(101, 1), 101);  // parent 0: among the skills without parent
  EXPECT_EQ(mgr_.GetSkillNoByLevel(9, 1), 0);
  EXPECT_EQ(mgr_.GetBaseSkillNo(103), 101);
  EXPECT_EQ(mgr_.GetBaseSkillNo(101), 101);
}

TEST_F(CSkillDefMgrTest, NeedSkillDepth) {
  // 101 needs 201, which needs 301 (no definition).
  RuleLogCapture log;
  mgr_.Build(rows_, abils_);
  // Each call raises the counter by one, so starting at -1 makes it 0 for 101, 1 for 201 and 2 for
  // 301. The missing definition of 301 still counts as a level.
  int32_t depth = -1;
  EXPECT_EQ(mgr_.GetNeedSkillDepth(101, depth), 2);
  EXPECT_EQ(depth, 2);
  EXPECT_TRUE(log.Saw(L"Cannot get SkillDef [301]"));
  // A cycle where every skill needs both: the counter counts calls, so the
  // 21st call (701, the 20th level) is the first cut, and every later call
  // is cut too; the counter ends at 41.
  abils_[Key(4)] = AbilRow({{231, 701}, {240, 700}});
  rows_[Key(700)] = SkillRow(700, 1, u"c", 0, 4);
  rows_[Key(701)] = SkillRow(701, 1, u"d", 0, 4);
  mgr_.Build(rows_, abils_);
  depth = 0;
  EXPECT_EQ(mgr_.GetNeedSkillDepth(700, depth), 20);
  // The 20 calls that are not cut make two calls each, and with the first call that is 1 + 40 =
  // 41.
  EXPECT_EQ(depth, 41);
  EXPECT_TRUE(log.Saw(L"function CallDepth is too big CurrentSkillNo[701], CallDepth[21]"));
  EXPECT_TRUE(log.Saw(L"function CallDepth is too big CurrentSkillNo[700], CallDepth[41]"));
  // A chain of 25 skills is cut where the depth passes 20.
  for (int32_t n = 0; n < 25; ++n) {
    abils_[Key(10 + n)] = AbilRow({{231, 801 + n}});
    rows_[Key(800 + n)] = SkillRow(800 + n, 1, u"", 0, 10 + n);
  }
  mgr_.Build(rows_, abils_);
  // The call for 800 brings the counter to 0 and the call for 821 to 21, where it is cut. With a
  // single need per skill no further calls follow.
  depth = -1;
  EXPECT_EQ(mgr_.GetNeedSkillDepth(800, depth), 21);
  EXPECT_EQ(depth, 21);
}

TEST_F(CSkillDefMgrTest, NeedSkillDepthOfALatticeEndsWithItsCalls) {
  // Skill 900 needs the three skills of layer 0; each skill of a layer needs
  // all three of the next, 25 layers deep: 3^25 chains. The first chain goes
  // 21 deep before the 22nd call is cut; the 42 calls left over the walk
  // back are each cut, so the counter ends at 63.
  constexpr int32_t kLayers = 25;
  rows_[Key(900)] = SkillRow(900, 1, u"", 0, 90);
  abils_[Key(90)] = AbilRow({{231, 1000}, {232, 1001}, {233, 1002}});
  for (int32_t layer = 0; layer < kLayers; ++layer) {
    const int32_t next = 1000 + 10 * (layer + 1);
    for (int32_t j = 0; j < 3; ++j) {
      const int32_t skill = 1000 + 10 * layer + j;
      const bool last = layer + 1 == kLayers;
      // The last layer gets no ability list, which would end each chain there if the counter did
      // not end it sooner.
      rows_[Key(skill)] = SkillRow(skill, 1, u"", 0, last ? 0 : 91 + layer);
    }
    abils_[Key(91 + layer)] = AbilRow({{231, next}, {232, next + 1}, {233, next + 2}});
  }
  RuleLogCapture log;
  mgr_.Build(rows_, abils_);
  int32_t depth = -1;
  EXPECT_EQ(mgr_.GetNeedSkillDepth(900, depth), 21);
  // The 21 uncut calls make three calls each, so there are 1 + 63 = 64 calls, and a counter
  // starting at -1 ends at 63.
  EXPECT_EQ(depth, 63);
  // The marker is posted after the reports of the walk, so seeing it first shows that the log has
  // come that far before they are counted.
  tablelog::Post(tablelog::kCautionLog, 0, "NeedSkillDepthTest", 0, L"lattice done");
  ASSERT_TRUE(log.Saw(L"lattice done"));
  // 43 cut calls, each reported to two logs.
  EXPECT_EQ(log.Count(L"function CallDepth is too big"), 86);
}

}  // namespace
