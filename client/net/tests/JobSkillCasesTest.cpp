// Job-skill messages and results.
#include <string>

#include "client/net/tests/DispatchTestSupport.h"

namespace {

// A message starts with a 16-bit kind, and the kind decides how many u32 values are read after it.
// The expected values are passed by the test, so a body can also hold more than the kind reads.
vtest::Bytes JobSkillMessage(int16_t kind, std::initializer_list<uint32_t> values) {
  vtest::Bytes body;
  vtest::PutU16(body, static_cast<uint16_t>(kind));
  for (uint32_t value : values) vtest::PutU32(body, value);
  return body;
}

// The second number in the definitions leads to the name: 300 is "Herbs", 200 "Sword" and 201
// "Shield". 999 has no name, which makes skill 7002 defined yet nameless.
class JobSkillCasesTest : public nettest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    SkillDefs({{7000, 300}, {7001, 200}, {7002, 999}});
    ItemDefs({{1000, 201}});
    ports.guideNames[5] = L"Guide";
    Text(25004, L"learned $GUIDE_NAME$");
    Text(25023, L"read $GUIDE_NAME$");
    Text(25002, L"skill $SKILL_NAME$");
    Text(25008, L"$SKILL_NAME$ at $EXPERTNESS_VALUE$");
    Text(25016, L"#NOWSKILL# by #USESKILL#");
    Text(25020, L"made #ITEM#");
    Text(25015, L"#NUM# reached #LEVEL#");
    Text(25024, L"#SKILL# up");
    Text(25026, L"tired $RATE_EXHAUSTION$");
    Text(25027, L"blessed $RATE_BLESSPOINT$");
  }
};

TEST_F(JobSkillCasesTest, MessagesByKind) {
  struct Case {
    int16_t kind;
    std::initializer_list<uint32_t> values;
    std::string log;
  };
  // Expertness is shown in units of 10000, so 123456 gives 12. The rates are 100 minus the value
  // in whole hundredths: 2550 gives 100 - 25 = 75, 9999 gives 1 and 100 gives 99. A missing name
  // drops the whole message: skill 7002 has none, skill 6999 is not defined and guide 6 does not
  // exist.
  const Case cases[] = {
      {1, {5}, "warn(learned Guide|1,1) | uisound(05.messager)"},
      {6, {5}, "warn(read Guide|1,1)"},
      {2, {7000}, "warn(skill Herbs|1,1) | uisound(05.messager)"},
      {3, {7000, 123456}, "warn(Herbs at 12|1,1)"},
      {4, {7000, 7001}, "warn(Herbs by Sword|1,1) | uisound(05.messager)"},
      {4, {7000, 7002}, ""},
      {5, {1000}, "warn(made Shield|1,1)"},
      {8, {7000}, "warn(Herbs up|0,1)"},
      {8, {6999}, ""},
      {9, {2550}, "warn(tired 75|1,1)"},
      {11, {9999}, "warn(tired 1|1,1)"},
      {10, {100}, "warn(blessed 99|1,1)"},
      {1, {6}, ""},
  };
  for (const Case& c : cases) {
    // The log is emptied for each case, and the kind is printed on failure. Kinds 1, 4 and 8 occur
    // twice, so the label alone may not tell which row failed.
    ports.log.clear();
    EXPECT_TRUE(Dispatch(20030, JobSkillMessage(c.kind, c.values)));
    EXPECT_EQ(ports.Log(), c.log) << c.kind;
  }
}

// The first message comes before the level-up port is set and must say nothing; since the log is
// not cleared before the second, one single line proves it. The last one repeats the working case
// with just the player missing.
TEST_F(JobSkillCasesTest, LevelUpNeedsThePlayerAndANewLevel) {
  Dispatch(20030, JobSkillMessage(7, {3}));
  ports.jobSkillLevelUp = true;
  Dispatch(20030, JobSkillMessage(7, {3}));
  EXPECT_EQ(ports.Log(), "warn(3 reached 4|1,1)") << "expertness 30, level value 30000";
  ports.log.clear();
  ports.hasPlayer = false;
  Dispatch(20030, JobSkillMessage(7, {3}));
  EXPECT_EQ(ports.Log(), "");
}

// Position 4 is the type and the kind at two bytes each, so both values of the unknown kind stay
// unread. Message 20021 without a body falls back to code 7, while a code that is there is passed
// on.
TEST_F(JobSkillCasesTest, UnknownKindReadsOnlyTheKindAndAMissingCodeIs7) {
  Dispatch(20030, JobSkillMessage(12, {1, 2}));
  EXPECT_EQ(ReadPosition(), 4u);
  Dispatch(20021);
  Dispatch(20021, {2, 0, 0, 0});
  EXPECT_EQ(ports.Log(), "jobskillresult(7) | jobskillresult(2)");
}

}  // namespace
