/*
 * Checks a unit's skill object: firing, casting, cool times, the skill stack and reserved skills.
 * The fixture builds a few definitions in the singleton hub, which the skill object consults by
 * number, and starts the game clock that saved and sent cool times are measured against. Cool
 * times are kept as end times per skill number, with number 0 for the global cool-down. Most tests
 * pass the current time in as an argument, so they can step to the exact moment at which a limit
 * ends. Process picks an action by its step number, and the tests tell the steps apart by their
 * return codes.
 */
#include "rules/skills/CSkill.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

// Skills: 10 (type 1, cool 1000, links 11 and 12), 11 (cool 500), 12 (own
// link cool 300), 13 (type 2, cool 0: the default global cool-down of 100),
// 14 (ignores the global cool-down), 15 (cast shot, casting time 2000),
// 16 (saves its cool time, cool 20000).
class CSkillTest : public ::testing::Test {
 protected:
  CSkillTest() {
    Add(10, 1, {{2012, 1000}, {270, 11}, {271, 12}, {272, 99}});
    Add(11, 1, {{2012, 500}});
    Add(12, 1, {{2012, 400}, {281, 300}});
    Add(13, 2, {});
    Add(14, 1, {{3127, 1}});
    Add(15, 1, {{2018, 4}, {2019, 2000}});
    Add(16, 1, {{2012, 20000}, {282, 1}});
    EXPECT_TRUE(Hub().GetSkillDefMgr().Build(rows_, abils_));
    const win32::SYSTEMTIME start{2024, 3, 0, 1, 0, 0, 0, 0};
    Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  }
  // The definitions sit in a singleton shared with later tests, so they are removed here, after
  // the skill object has dropped its state.
  ~CSkillTest() override {
    skill_.Clear();
    Hub().GetSkillDefMgr().Clear();
  }

  static QdControlDefMgr& Hub() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }
  // Saving, loading and the packet routines use this clock and not a time passed in, so their
  // tests take it as the base of their end times.
  static uint32_t ServerClock() { return Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime(); }

  void Add(int32_t skillNo, uint8_t type, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m4 = 1;
    row.m77 = type;
    row.abilRows[0] = skillNo;
    // Cool and casting times are row fields of the definition.
    for (const auto& [type, value] : abils) {
      if (type == 2012) row.m114[1] = value;
      if (type == 2019) row.m114[0] = value;
    }
    rows_[tagTBL_KEY<int>(skillNo)] = row;
    abils_[tagTBL_KEY<int>(skillNo)] = AbilRowOf<tagTblDefSkillAbil>(skillNo, abils);
  }

  Kt::ManualClock clock_;
  CSkillDefMgr::CONT_ROW rows_;
  CSkillDefMgr::CONT_ABIL_ROW abils_;
  CSkill skill_;
};

TEST_F(CSkillTest, FireStartsCoolTimesWithModifiersAndLinks) {
  skill_.SetCoolTimeAdd(200);
  skill_.SetCoolTimeRate(5000);
  ASSERT_EQ(skill_.Process(10, 2, 1000, 0, 0), CSkill::kFired);
  // The flat addition comes before the rate, which counts in ten-thousandths: (1000 + 200) * 1.5 =
  // 1800.
  EXPECT_EQ(skill_.GetCoolTime(10), 1000u + 1800u);
  // A linked skill takes over the 1800 of the fired skill, not its own 500. Skill 12 names a link
  // cool time in ability 281, and its 300 is used without addition or rate.
  EXPECT_EQ(skill_.GetCoolTime(11), 1000u + 1800u);
  EXPECT_EQ(skill_.GetCoolTime(12), 1000u + 300u);
  EXPECT_EQ(skill_.GetCoolTime(0), 1000u);  // type 1 without ability 551
  EXPECT_EQ(skill_.GetState(), CSkill::kStateFired);
  skill_.SetCoolTimeRate(-5000);
  // Without this the next Fire at 1000 would be refused, since skill 10 cools until 2800. The
  // modifiers survive the clearing.
  skill_.ClearCoolTime();
  ASSERT_EQ(skill_.Fire(10, 1000, 0), CSkill::kFired);
  // A negative rate does not shorten the time: 1000 + 200 = 1200 remains, not 600.
  EXPECT_EQ(skill_.GetCoolTime(10), 1000u + 1200u);

  EXPECT_EQ(skill_.Fire(10, 1500, 0), CSkill::kCooling);
  // A refused Fire also resets the current skill number to 0.
  EXPECT_EQ(skill_.GetSkillNo(), 0);
  EXPECT_EQ(skill_.Fire(99, 5000, 0), CSkill::kNoDef);
}

TEST_F(CSkillTest, TheGlobalCoolDownLimitsOrdinarySkills) {
  ASSERT_EQ(skill_.Fire(13, 1000, 0), CSkill::kFired);
  // Skill 13 starts no cool time of its own, but its 100 under number 0 holds back skill 11, which
  // was never fired.
  EXPECT_EQ(skill_.GetCoolTime(0), 1100u);
  EXPECT_FALSE(skill_.CheckCoolTime(11, 1099));
  // The end time itself is already free: 1099 is refused, 1100 is not.
  EXPECT_TRUE(skill_.CheckCoolTime(11, 1100));
  EXPECT_TRUE(skill_.CheckCoolTime(14, 1050));
  EXPECT_FALSE(skill_.SetSkillNo(11, false, 1050));
  // With true as the second argument the skill is set without regard to the cool time that refused
  // it one line above.
  EXPECT_TRUE(skill_.SetSkillNo(11, true, 1050));
  EXPECT_EQ(skill_.GetSkillNo(), 11);
}

TEST_F(CSkillTest, StepsCastAndApplyCoolTimes) {
  RuleLogCapture log;
  // Step 1 needs a skill whose ability 2018 is 4, which skill 10 lacks.
  EXPECT_EQ(skill_.Process(10, 1, 100, 0, 0), CSkill::kNotCastShot);
  EXPECT_TRUE(log.Saw(L"[CSkill::Casting]-[252] Skill is not E_SCAST_CASTSHOT SkillNo[10]"));
  EXPECT_EQ(skill_.Process(15, 1, 100, 0, 0), CSkill::kCastStarted);
  EXPECT_EQ(skill_.GetState(), CSkill::kStateCastShot);

  clock_.SetTick(5000);
  ASSERT_EQ(skill_.Process(15, 4, 100, 0, 2500), CSkill::kCastStarted);
  EXPECT_EQ(skill_.GetState(), CSkill::kStateCasting);
  // The end is counted from the clock's tick 5000, not from the 100 passed in. The last argument
  // takes 2500 ten-thousandths off the casting time: 2000 * 0.75 = 1500.
  EXPECT_EQ(skill_.GetCastEndTime(), 5000u + 1500u);

  EXPECT_EQ(skill_.Process(10, 7, 100, 0, 0), CSkill::kCoolTimeStep);
  EXPECT_EQ(skill_.GetCoolTime(10), 1100u);
  EXPECT_EQ(skill_.GetCoolTime(12), 400u);
  // Step 7 starts the cool times of the skill and its links but leaves the global cool-down alone.
  EXPECT_EQ(skill_.GetCoolTime(0), 0u);
  // Step 6 does the same after a check: at 500 skill 10 still cools until 1100, and at 1100 it
  // passes and starts anew.
  EXPECT_EQ(skill_.Process(10, 6, 500, 0, 0), CSkill::kCooling);
  EXPECT_EQ(skill_.Process(10, 6, 1100, 0, 0), CSkill::kCoolTimeStep);
  // Step 5 fires although skill 10 now cools until 2100, so it makes no cool-time check.
  EXPECT_EQ(skill_.Process(10, 5, 0, 0, 0), CSkill::kFired);
  EXPECT_EQ(skill_.Process(10, 3, 0, 0, 0), CSkill::kBadStep);
  EXPECT_EQ(skill_.GetSkillNo(), 0);
}

TEST_F(CSkillTest, SavedAndSentCoolTimes) {
  const uint32_t now = ServerClock();
  // Saving needs more than 10000 ms left: exactly 10000 is skipped, and the 10001 set next is
  // saved.
  skill_.AddCoolTime(16, now + 10000, 0);
  CSkill::CONT_REMAIN saved;
  skill_.GetSaveCoolTime(saved);
  EXPECT_TRUE(saved.empty());
  skill_.AddCoolTime(16, now + 10001, 0);
  skill_.AddCoolTime(10, now + 50000, 0);  // does not save
  skill_.GetSaveCoolTime(saved);
  // What is saved is the time left, not the end time, so it can be added to whatever the server
  // clock reads on loading.
  EXPECT_EQ(saved, (CSkill::CONT_REMAIN{{16, 10001}}));
  CSkill loaded;
  loaded.LoadCoolTime({{16, 700}, {99, 5}});
  EXPECT_EQ(loaded.GetCoolTime(16), now + 700);
  // Skill 99 has no definition, so its saved entry is dropped.
  EXPECT_EQ(loaded.GetCoolTime(99), 0u);

  CSkill empty;
  Kt::Stream stream;
  empty.WriteToPacket(stream, 0);
  EXPECT_EQ(vtest::Bytes(stream.Data().begin(), stream.Data().begin() + stream.WrPos()),
            vtest::HexBytes("00000000 00000000 00000000 00000000 00000000"));

  // Entries ending now are dropped; a repeated skill keeps its first entry.
  vtest::Bytes record = vtest::HexBytes("03000000 0a000000 00000000 0a000000 00000000 0b000000 00000000"
                                        "c8000000 0000003f 0a000000 00000000");
  const uint32_t later = now + 100;
  // The times depend on the running clock, so they are patched in. After the 4-byte count each
  // entry is a skill number and an end time, which puts the end times at offsets 8, 16 and 24.
  std::memcpy(&record[8], &later, 4);
  std::memcpy(&record[16], &now, 4);
  std::memcpy(&record[24], &later, 4);
  Kt::Stream in = StreamOf(record);
  CSkill read;
  read.ReadFromPacket(in, 0);
  EXPECT_EQ(read.GetCoolTime(10), later);
  EXPECT_EQ(read.GetCoolTimeMap().size(), 2u);
  // The four values behind the entries must be consumed too, or whatever follows in a stream would
  // be read from the wrong place.
  EXPECT_EQ(in.RemainSize(), 0u);

  // A count beyond the bytes keeps the complete entries and ends there.
  vtest::Bytes cut = vtest::HexBytes("09000000 0c000000 00000000 0d000000 0000");
  std::memcpy(&cut[8], &later, 4);
  Kt::Stream cutIn = StreamOf(cut);
  CSkill partial;
  partial.ReadFromPacket(cutIn, 0);
  EXPECT_EQ(partial.GetCoolTimeMap(), (CSkill::CONT_COOLTIME{{12, later}}));
  // Reading stopped inside the second entry, so the addition, which follows the entries, keeps its
  // 0.
  EXPECT_EQ(partial.GetCoolTimeAdd(), 0);
}

TEST_F(CSkillTest, CutShortensWhatIsLeft) {
  skill_.AddCoolTime(10, 3000, 0);
  skill_.AddCoolTime(11, 500, 0);
  // At time 1000 skill 10 has 2000 left, and a rate of 5000 halves that, so it ends at 2000. Skill
  // 11 ended at 500 and is not touched.
  skill_.CutCoolTime(1000, 5000);
  EXPECT_EQ(skill_.GetCoolTime(10), 2000u);
  EXPECT_EQ(skill_.GetCoolTime(11), 500u);
}

TEST_F(CSkillTest, TheWalkGivesEachCoolTimeInSkillOrderThenAnEmptyPair) {
  CSkill::COOLTIME_ITER at;
  // The odd start value shows that a failed walk overwrites the entry with zeros and does not
  // leave old contents behind.
  CSkill::COOLTIME_ENTRY entry{7, 7};
  EXPECT_FALSE(skill_.FirstCoolTime(at, entry));
  EXPECT_EQ(entry, CSkill::COOLTIME_ENTRY(0, 0));
  skill_.AddCoolTime(11, 500, 0);
  skill_.AddCoolTime(10, 3000, 0);
  ASSERT_TRUE(skill_.FirstCoolTime(at, entry));
  EXPECT_EQ(entry, CSkill::COOLTIME_ENTRY(10, 3000));
  ASSERT_TRUE(skill_.NextCoolTime(at, entry));
  EXPECT_EQ(entry, CSkill::COOLTIME_ENTRY(11, 500));
  EXPECT_FALSE(skill_.NextCoolTime(at, entry));
  EXPECT_EQ(entry, CSkill::COOLTIME_ENTRY(0, 0));
  EXPECT_FALSE(skill_.NextCoolTime(at, entry)) << "past the last it stays there";
}

TEST_F(CSkillTest, SkillStackAndReservedSkills) {
  // The size is tested before a push, so 21 entries fit and the 22nd is refused with a log line.
  // The pop below therefore returns 21 and not 99, and makes room for the 77.
  for (int i = 0; i < 21; ++i) skill_.PushSkillStack(i + 1);
  RuleLogCapture log;
  skill_.PushSkillStack(99);
  EXPECT_TRUE(log.Saw(L"Stack is too large StackSize[21]"));
  EXPECT_EQ(skill_.PopSkillStack(), 21);
  skill_.PushSkillStack(77);
  EXPECT_EQ(skill_.PopSkillStack(), 77);
  std::list<int32_t> other = {5, 6, 7};
  skill_.SwapSkillStack(other);
  // The swapped-in list is used from its back: 7, 6, 5, and then 0 once it is empty.
  EXPECT_EQ(skill_.PopSkillStack(), 7);
  EXPECT_EQ(skill_.PopSkillStack(), 6);
  EXPECT_EQ(skill_.PopSkillStack(), 5);
  EXPECT_EQ(skill_.PopSkillStack(), 0);

  Kt::Stream packet;
  packet.Push(int32_t{42});
  // Number 0 means no skill and cannot be reserved.
  EXPECT_FALSE(skill_.ReserveSkill(0, 0x4, packet));
  ASSERT_TRUE(skill_.ReserveSkill(10, 0x1, packet));
  ASSERT_TRUE(skill_.ReserveSkill(11, 0x2, packet));
  // Skill 10 was reserved first, so the flag queries answer for it and not for 11.
  EXPECT_FALSE(skill_.HasReservedFlag(0x2));
  EXPECT_TRUE(skill_.HasReservedFlag(0x1));
  Kt::Stream copy = skill_.GetReservedPacket();
  int32_t value = 0;
  ASSERT_TRUE(copy.Pop(value));
  // Reading from the copy moved only the copy's position, so the reserved packet can still be read
  // from its start.
  EXPECT_EQ(skill_.GetReservedPacket().RdPos(), 0u);
  ASSERT_TRUE(skill_.PopReserved());
  EXPECT_EQ(skill_.GetSkillNo(), 10);
  ASSERT_TRUE(skill_.ReserveSkill(12, 0x4, packet));
  // Once 10 has been popped, reserving 12 makes it the single waiting skill: one more pop succeeds
  // and the next fails, so 11 does not come up.
  EXPECT_EQ(skill_.GetReservedSkillNo(), 12);
  ASSERT_TRUE(skill_.PopReserved());
  EXPECT_FALSE(skill_.PopReserved());
  EXPECT_FALSE(skill_.IsReserved());
  EXPECT_EQ(skill_.GetReservedSkillNo(), 0);
}

}  // namespace
