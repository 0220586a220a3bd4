/*
 * Checks job skills and their expertness against a small set of table rows built in the fixture:
 * learning and forgetting, level bounds, dice rolls, the exhaustion and bless pools, the packet
 * form and the message for a failed check. A sub-skill takes its expertness from its parent, which
 * several tests rely on. The tests share the program-wide tables and recovery settings, so the
 * fixture fills the tables before each test and puts the settings back after it. Random results
 * come from a scripted list, used up in call order.
 */
#include <gtest/gtest.h>

#include "base/text/TimeStamp.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/player/QdJobSkillExpertness.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/SJobSkillLevelInfo.h"
#include "rules/units/tests/ScriptedRandom.h"

namespace {

using playertest::PlayerTest;

tagTblDefTable188 JobSkillOf(int32_t kind, int32_t type, int32_t parent) {
  tagTblDefTable188 row;
  row.m0 = kind;
  row.kind = type;
  row.mainSkillNo = parent;
  return row;
}

// An expertness row: job skill, lowest and highest expertness, exhaustion
// maximum, level needed; columns 4 to 10 for the rolls.
tagTblDefTable189 ExpertnessRowOf(int32_t skill, int32_t low, int32_t high, int32_t exhaustion, int32_t level) {
  tagTblDefTable189 row;
  row.m4[0] = skill;
  row.m4[1] = low;
  row.m4[2] = high;
  row.m4[11] = exhaustion;
  row.m4[14] = level;
  return row;
}

// Job skill 100 with three levels (0-99 at player level 1, 100-199 at 20,
// 200-299 at 40); 101 its sub-skill (0-99); 200 of kind 10 with one row; 300 a
// sub-skill of itself.
class JobSkillExpertnessTest : public PlayerTest {
 protected:
  JobSkillExpertnessTest() {
    DefTables tables;
    auto& skills = tabletest::At<188>(tables);
    skills[tagTBL_KEY<int>(100)] = JobSkillOf(1, 1, 0);
    skills[tagTBL_KEY<int>(101)] = JobSkillOf(1, 2, 100);
    skills[tagTBL_KEY<int>(200)] = JobSkillOf(10, 1, 0);
    // Its parent is itself, so a search for the main skill would run forever without a guard.
    skills[tagTBL_KEY<int>(300)] = JobSkillOf(1, 12, 300);
    auto& rows = tabletest::At<189>(tables);
    // The rows of a skill are pushed from the lowest level up; the level numbers and the fallback
    // to the last row expected below follow this order.
    rows.push_back(ExpertnessRowOf(100, 0, 99, 100, 1));
    rows.push_back(ExpertnessRowOf(100, 100, 199, 150, 20));
    rows.push_back(ExpertnessRowOf(100, 200, 299, 200, 40));
    rows.push_back(ExpertnessRowOf(101, 0, 99, 0, 1));
    rows.push_back(ExpertnessRowOf(200, 50, 60, 80, 1));
    // These lines fill the row pushed last, so a push placed between them would send the roll
    // columns to another skill.
    rows.back().m4[3] = 5;     // bonus range 5 to 9
    rows.back().m4[4] = 9;
    rows.back().m4[5] = 40;    // threshold 40 of a roll up to 99
    rows.back().m4[6] = 99;
    rows.back().m4[7] = 77;    // chance result
    rows.back().m4[8] = 5000;  // at 5000 of 10000
    rows.back().m4[9] = 10000;
    // EXPECT and not ASSERT, since a fatal assertion returns from its function with a value, which
    // a constructor cannot do.
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  // The settings outlive the test, so the defaults go back in for the tests that run after it.
  ~JobSkillExpertnessTest() override { jobskill::SetJobSkillRecoverySettings(jobskill::SJobSkillRecoverySettings()); }

  Kt::TimeStamp Now() { return Kt::TSingleton<QdGameClock>::Instance().GetCurrentTimeStamp(); }
  // Moves the hour and minute without touching the day. At 12:00, 25 minutes ago takes (25 + 59) /
  // 60 = 1 hour off and gives minute 575 % 60 = 35, so 11:35. From noon it is exact for spans up
  // to 600 minutes.
  Kt::TimeStamp MinutesAgo(int minutes) {
    Kt::TimeStamp stamp = Now();
    stamp.hour = static_cast<uint16_t>(stamp.hour - (minutes + 59 - stamp.minute) / 60);
    stamp.minute = static_cast<uint16_t>((stamp.minute + 600 - minutes) % 60);
    return stamp;
  }

  QdJobSkillExpertness record;
};

TEST_F(JobSkillExpertnessTest, ASubSkillReportsAndGrowsItsParent) {
  ASSERT_TRUE(LearnJobSkill(record, 101, 5));
  EXPECT_EQ(record.GetExpertness(101), 0) << "the parent's, which the player lacks";
  ASSERT_TRUE(LearnJobSkill(record, 100, 40));
  EXPECT_EQ(record.GetExpertness(101), 40);
  // The 10 points go to parent 100, from 40 to 50. The list then reports 50 for both skills, while
  // the sub-skill's stored entry stays at the 5 it was learned with.
  EXPECT_TRUE(AddExpertness(1, record, 101, 10));
  EXPECT_EQ(record.GetExpertness(100), 50);
  EXPECT_EQ(record.GetContExpertness().at(101), 5) << "the sub-skill's own entry keeps its value";
  EXPECT_EQ(record.GetExpertnessList(), (QdJobSkillExpertness::CONT_EXPERTNESS{{100, 50}, {101, 50}}));
  // 50 + 50 is 100, one past the 99 that player level 1 allows.
  EXPECT_FALSE(AddExpertness(1, record, 100, 50)) << "above the maximum of level 1";
  EXPECT_FALSE(LearnJobSkill(record, 999, 1));
  EXPECT_TRUE(ForgetJobSkill(record, 101));
  EXPECT_FALSE(ForgetJobSkill(record, 101));
}

TEST_F(JobSkillExpertnessTest, AParentLoopEndsWithoutAnAnswer) {
  ASSERT_TRUE(LearnJobSkill(record, 300, 7));
  // Starts at -1 to show that the output is set to 0 even when the answer is false.
  int32_t value = -1;
  EXPECT_FALSE(record.GetExpertness(300, value));
  EXPECT_EQ(value, 0);
}

TEST_F(JobSkillExpertnessTest, LevelsOfTheExpertnessRows) {
  // Player level 25 meets the requirements 1 and 20 but not 40, so the second row's 199 is the
  // maximum.
  EXPECT_EQ(GetMaxExpertness(25, 100), 199);
  EXPECT_EQ(GetMaxExpertness(0, 100), 299) << "below every requirement: the last row";
  EXPECT_EQ(GetMaxExpertness(50, 999), 0);
  EXPECT_EQ(GetTopExpertness(100), 299);
  // Pairs of expertness and answer: a negative value comes back as it is, 0 and 150 give the start
  // of the next level, and 250, already in the last level, gives that level's own start.
  const int32_t next[][2] = {{-5, -5}, {0, 100}, {150, 200}, {250, 200}};
  for (const auto& [expertness, value] : next) EXPECT_EQ(GetNextLevelExpertness(100, expertness), value) << expertness;
  EXPECT_EQ(GetLevelMaxExhaustion(100, 150), 150);
  EXPECT_EQ(GetLevelMaxExhaustion(100, 500), 0);
  EXPECT_EQ(GetLevelMaxExhaustion(200, 0), 80) << "kind 10: the first row at every expertness";
  EXPECT_EQ(GetExpertnessValueB(100, 500), 1);
  EXPECT_EQ(FindJobSkill(10, 1), 200);
}

TEST_F(JobSkillExpertnessTest, ALevelUpIsTheStartOfALevelAboveTheFirst) {
  // Pairs of expertness and the start of its level. 99 and 100 sit on either side of a boundary,
  // and 500 lies in no row and gives 0.
  const int32_t floors[][2] = {{150, 100}, {100, 100}, {99, 0}, {299, 200}, {500, 0}};
  for (const auto& [expertness, floor] : floors) EXPECT_EQ(GetJobSkillExpertnessLevel(100, expertness), floor) << expertness;
  EXPECT_EQ(GetJobSkillExpertnessLevel(999, 100), 0);
  SJobSkillLevelInfo level;
  // A leftover byte that a successful check has to clear.
  level.abyData[3] = 9;
  // 200 is the low end of the third row, hence level 3.
  ASSERT_TRUE(CheckJobSkillLevelUp(100, 200, level));
  EXPECT_EQ(level.iJobSkillNo, 100);
  EXPECT_EQ(level.iLevel, 3);
  EXPECT_EQ(level.abyData[3], 0);
  ASSERT_TRUE(CheckJobSkillLevelUp(100, 100, level));
  EXPECT_EQ(level.iLevel, 2);
  EXPECT_FALSE(CheckJobSkillLevelUp(100, 0, level)) << "the first level is where a job skill starts";
  EXPECT_FALSE(CheckJobSkillLevelUp(100, 150, level)) << "inside a level";
  EXPECT_FALSE(CheckJobSkillLevelUp(999, 100, level));
}

TEST_F(JobSkillExpertnessTest, RollsUseTheRow) {
  // The draws are taken in this order: 30 passes the threshold of 40, 2 is added to the low bonus
  // of 5, and 4999 is just inside the chance of 5000. Swapping the calls would feed them the wrong
  // numbers.
  ScriptedRandom draws{30, 2, 4999};
  EXPECT_EQ(RollExpertnessBonus(200, 0), 7) << "30 is within the threshold; 5 + 2";
  EXPECT_EQ(RollExpertnessChance(200, 0, 0), 77);
  EXPECT_EQ(RollExpertnessChance(999, 0, 0), 0);
}

TEST_F(JobSkillExpertnessTest, PoolsStayBetweenZeroAndTheirMaximum) {
  EXPECT_TRUE(AddExhaustion(nullptr, record, 50));
  EXPECT_EQ(record.m_iExhaustion, 0) << "no job skill: maximum 0";
  // Expertness 150 falls in the second row, whose exhaustion maximum is 150. Adding 500 stops
  // there, and taking 200 away stops at 0.
  LearnJobSkill(record, 100, 150);
  EXPECT_TRUE(AddExhaustion(nullptr, record, 500));
  EXPECT_EQ(record.m_iExhaustion, 150);
  EXPECT_TRUE(AddExhaustion(nullptr, record, -200));
  EXPECT_EQ(record.m_iExhaustion, 0);
  EXPECT_TRUE(ResetBless(record));
  EXPECT_EQ(record.m_kBlessTime, Now());
}

// Every 10 minutes, a full recovery in 5 intervals; maximum 100.
TEST_F(JobSkillExpertnessTest, RecoveryCountsWholeIntervals) {
  jobskill::SetJobSkillRecoverySettings({10, 5});
  LearnJobSkill(record, 100, 50);
  // An interval recovers 100 / 5 = 20. After 25 minutes two intervals count, so 70 falls to 30 and
  // the stamp moves on 20 minutes, keeping the 5 left over. Exactly 10 minutes recovers nothing
  // yet. The 30 minutes passed as an argument are three intervals, 70 to 10, with the stamp
  // unmoved.
  const struct {
    int minutesAgo;
    int32_t minutes;
    int32_t left;
    int stampMinutesAgo;
    bool recovered;
  } cases[] = {{25, 0, 30, 5, true}, {10, 0, 70, 10, false}, {0, 30, 10, 0, true}, {60000, 0, 0, 0, true}};
  for (const auto& c : cases) {
    record.m_iExhaustion = 70;
    record.m_kExhaustionTime = MinutesAgo(c.minutesAgo);
    // Bless is stamped with the present, so it has no elapsed time of its own in any case.
    record.m_kBlessTime = Now();
    EXPECT_EQ(RecoverPools(nullptr, record, c.minutes), c.recovered) << c.minutesAgo;
    EXPECT_EQ(record.m_iExhaustion, c.left) << c.minutesAgo;
    if (c.minutesAgo < 60000) EXPECT_EQ(record.m_kExhaustionTime, MinutesAgo(c.stampMinutesAgo)) << c.minutesAgo;
  }
  record.m_kExhaustionTime.Clear();
  EXPECT_TRUE(RecoverPools(nullptr, record, 0)) << "a null stamp: everything recovered, nothing overflows";
  // A full recovery in 0 intervals has no share per interval, so both calls must refuse.
  jobskill::SetJobSkillRecoverySettings({10, 0});
  EXPECT_FALSE(RecoverPools(nullptr, record, 30)) << "no intervals for a full recovery";
  EXPECT_FALSE(CanRecover(record));
}

TEST_F(JobSkillExpertnessTest, RecordMatchesItsBytes) {
  const vtest::Bytes bytes = vtest::HexBytes(
      "E8 07 01 00 03 00 0C 00 00 00 00 00 00 00 00 00"   // exhaustion time 2024-01-03 12:00
      "E8 07 01 00 03 00 0B 00 1E 00 00 00 00 00 00 00"   // bless time 2024-01-03 11:30
      "02 00 00 00  64 00 00 00 32 00 00 00  C8 00 00 00 05 00 00 00"  // 100: 50, 200: 5
      "0A 00 00 00  14 00 00 00");                         // exhaustion 10, bless 20
  // The layout is two 16-byte times, a pair count, the pairs, then the two pools. Writing the
  // record back must give the same bytes, so the pairs have to go out in ascending skill order.
  Kt::Stream stream = StreamOf(bytes);
  ASSERT_TRUE(record.ReadFromPacket(stream));
  EXPECT_EQ(record.GetExpertness(100), 50);
  EXPECT_EQ(record.m_iBless, 20);
  EXPECT_EQ(record.m_kBlessTime.minute, 30);
  Kt::Stream written;
  record.WriteToPacket(written);
  EXPECT_EQ(WrittenBytes(written), bytes);
  Kt::Stream tooMany = StreamOf(vtest::HexBytes("00000000000000000000000000000000 00000000000000000000000000000000 "
                                                "05 00 00 00  64 00 00 00"));
  EXPECT_FALSE(record.ReadFromPacket(tooMany)) << "five pairs announced, one there";
}

TEST_F(JobSkillExpertnessTest, EventsOfTheItemChangeNotice) {
  // Little-endian numbers: skill 100, then expertness 12.
  Kt::Stream learn = StreamOf(vtest::HexBytes("64 00 00 00  0C 00 00 00"));
  EXPECT_TRUE(ApplyJobSkillEvent(jobskill::kEventLearn, learn, record));
  EXPECT_EQ(record.GetExpertness(100), 12);
  Kt::Stream pools = StreamOf(vtest::HexBytes("03 00 00 00  04 00 00 00"
                                              "E8 07 01 00 03 00 0C 00 00 00 00 00 00 00 00 00"
                                              "E8 07 01 00 03 00 0C 00 00 00 00 00 00 00 00 00"));
  EXPECT_TRUE(ApplyJobSkillEvent(jobskill::kEventPools, pools, record));
  EXPECT_EQ(record.m_iExhaustion, 3);
  EXPECT_EQ(record.m_iBless, 4);
  Kt::Stream forget = StreamOf(vtest::HexBytes("64 00 00 00"));
  EXPECT_TRUE(ApplyJobSkillEvent(jobskill::kEventForget, forget, record));
  EXPECT_FALSE(record.HasJobSkill(100));
  // The same bytes as the forget event under another number: the event number alone must make it
  // fail.
  Kt::Stream other = StreamOf(vtest::HexBytes("64 00 00 00"));
  EXPECT_FALSE(ApplyJobSkillEvent(103, other, record));
}

TEST_F(JobSkillExpertnessTest, TheExpertnessCheckTellsThePlayerWhatIsMissing) {
  playertest::RecordingServerProcess server;
  QdPlayer player;
  LearnJobSkill(player.GetJobSkill(), 100, 40);
  EXPECT_TRUE(CheckExpertness(&player, 100, 40));
  // Skill 0 stands for no requirement and passes whatever the expertness asked for.
  EXPECT_TRUE(CheckExpertness(&player, 0, 40));
  EXPECT_FALSE(CheckExpertness(&player, 100, 41));
  // One message for three checks: the two that passed sent nothing.
  ASSERT_EQ(server.Inner().size(), 1u);
  // The last two numbers are the skill, 0x64 = 100, and the expertness asked for, 0x29 = 41.
  EXPECT_EQ(server.Inner()[0], vtest::HexBytes("3E 4E  03 00  64 00 00 00  29 00 00 00"));
  EXPECT_EQ(player.GetJobSkillRecord()->GetFatigueCapacity(), 100);
}

}  // namespace
