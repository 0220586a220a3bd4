/*
 * Checks the pet record in its packet form, the limits of its abilities, its skill slots and the
 * helpers for slot time and percentages. The record tests cut or rebuild one 48-byte fixture to
 * see how far a read gets, and the remaining tests work on pets filled by hand. ReadFromPacket can
 * return false after it has already filled part of the pet, so its result and the fields are
 * checked separately.
 */
#include "rules/items/QdItem_PetInfo.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"

namespace {

const char kPetInfoRecord[] = "rules/items/tests/data/pet_record.hex";

TEST(QdItem_PetInfo, RecordFromTheDescription) {
  const vtest::Bytes bytes = vtest::Fixture(kPetInfoRecord);
  ASSERT_EQ(bytes.size(), 48u);
  QdItem_PetInfo pet;
  Kt::Stream in = StreamOf(bytes);
  ASSERT_TRUE(pet.ReadFromPacket(in));
  EXPECT_EQ(pet.GetAbil(2), 3);
  EXPECT_EQ(pet.GetAbil(1), 1);
  EXPECT_EQ(pet.GetName(), L"Ab");
  EXPECT_EQ(pet.GetMarkByte(), 0x80);
  Kt::Stream out;
  pet.WriteToPacket(out);
  // Reading and writing back must give the very same bytes, so a field that is lost or moved shows
  // up here even without a getter check.
  EXPECT_EQ(out.Data(), bytes);
}

TEST(QdItem_PetInfo, ShortRecordsAreReadAsFarAsTheyGo) {
  vtest::Bytes bytes = vtest::Fixture(kPetInfoRecord);
  EXPECT_EQ(QdItem_PetInfo().MinRecordSize(), 23u);
  // The two sizes differ by 32 bytes, room for a name of 16 characters at two bytes each.
  EXPECT_EQ(QdItem_PetInfo().MinRecordSizeEx(), 55u);
  struct Case {
    size_t size;
    bool result;
    std::wstring name;
    uint8_t mark;
  };
  // 22 bytes are refused before anything is read; 23 reach the mark byte;
  // 47 end inside the skill slots, whose read answers.
  const Case cases[] = {{22, false, L"", 0x11}, {23, false, L"Ab", 0x80}, {47, false, L"Ab", 0x80}, {48, true, L"Ab", 0x80}};
  for (const Case& c : cases) {
    QdItem_PetInfo pet;
    // A start value that differs from the record's 0x80 tells a mark byte that was never read from
    // one that was.
    pet.SetMarkByte(0x11);
    Kt::Stream in = StreamOf(vtest::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.size)));
    EXPECT_EQ(pet.ReadFromPacket(in), c.result) << c.size;
    EXPECT_EQ(pet.GetName(), c.name) << c.size;
    EXPECT_EQ(pet.GetMarkByte(), c.mark) << c.size;
  }
}

// A name of 17 characters is one more than the 16 a pet can take. The 38 bytes behind it exceed
// the 34 that follow the name in the fixture, so the empty name comes from the length and not from
// a stream that ran out.
TEST(QdItem_PetInfo, AnOversizedNameIsNotTaken) {
  vtest::Bytes bytes = vtest::Fixture(kPetInfoRecord);
  vtest::Bytes longName(bytes.begin(), bytes.begin() + 6);
  vtest::PutU32(longName, 17);
  longName.resize(longName.size() + 34 + 38, 0);
  QdItem_PetInfo pet;
  Kt::Stream seventeen = StreamOf(longName);
  pet.ReadFromPacket(seventeen);
  EXPECT_EQ(pet.GetName(), L"");
}

TEST(QdItem_PetInfo, AbilityRules) {
  QdItem_PetInfo pet;
  // Abilities 4102 and 4103 move values to the nearer end of 0 to 100 and report success, whereas
  // 1 and 4100 refuse a value out of range and keep the old one.
  EXPECT_TRUE(pet.SetAbil(4102, 150));
  EXPECT_EQ(pet.GetAbil(4102), 100);
  EXPECT_TRUE(pet.SetAbil(4103, -3));
  EXPECT_EQ(pet.GetAbil(4103), 0);
  // The word has 90 in its top seven bits and 12345 in the lower 25. Adding 30 to ability 4102
  // stops at 100, and the lower bits must come through unchanged.
  pet.SetConditionA((90u << 25) | 12345);
  EXPECT_TRUE(pet.AddAbil(4102, 30));
  EXPECT_EQ(pet.GetAbil(4102), 100);
  EXPECT_EQ(pet.GetConditionA() & 0x1FFFFFF, 12345u);
  EXPECT_TRUE(pet.SetAbil(1, 7));
  EXPECT_FALSE(pet.SetAbil(1, 0));
  EXPECT_FALSE(pet.SetAbil(1, 40000));
  EXPECT_EQ(pet.GetAbil(1), 7);
  EXPECT_FALSE(pet.SetAbil(4100, 128));
  EXPECT_TRUE(pet.SetAbil(105, 5));
  // Setting the value that is already there returns false, so the result means changed rather than
  // accepted.
  EXPECT_FALSE(pet.SetAbil(105, 5));
  EXPECT_FALSE(pet.SetAbil(9999, 1));
  RuleLogCapture log;
  EXPECT_FALSE(pet.AddAbil(1, 1));
  EXPECT_TRUE(log.Saw(L"Not Use This Type<1>"));
  EXPECT_EQ(pet.GetAbil(77), 0);
  EXPECT_TRUE(log.Saw(L"Type<77> Error"));
}

TEST(QdItem_PetInfo, SkillSlots) {
  QdItem_PetInfo pet;
  uint32_t slot = 9;
  // A slot word keeps the skill number from bit 25 upwards and the minutes below it.
  pet.SetSkillSlot(1, 3u << 25);
  EXPECT_FALSE(pet.FindSkillSlot(3, slot, false));
  EXPECT_EQ(slot, 0u);
  QdItem_PetInfo first;
  first.SetSkillSlot(0, 3u << 25);
  EXPECT_TRUE(first.FindSkillSlot(3, slot, false));
  EXPECT_EQ(slot, 0u);
  uint32_t word = 0;
  EXPECT_FALSE(pet.GetSkillSlot(0, word));
  // There are three slots, 0 to 2, so index 3 is refused.
  EXPECT_FALSE(pet.SetSkillSlot(3, 1));
  EXPECT_TRUE(pet.GetSkillSlot(1, word));
  EXPECT_EQ(word, 3u << 25);
  QdItem_PetInfo copy;
  EXPECT_TRUE(pet.CopyTo(copy));
  EXPECT_TRUE(copy.GetSkillSlot(1, word));

  // 500 fits in the lower 25 bits, so the skill number is 0: the slot counts as filled for
  // GetSkillSlot but not for GetTimedSkill.
  pet.SetSkillSlot(2, 500);
  EXPECT_TRUE(pet.GetSkillSlot(2, word));
  EXPECT_FALSE(pet.GetTimedSkill(2, word)) << "minutes without a skill part";
  EXPECT_FALSE(pet.GetTimedSkill(3, word));
  EXPECT_TRUE(pet.GetTimedSkill(1, word));
  EXPECT_EQ(word, 3u << 25);
}

TEST(QdItem_PetInfo, SlotTimeCountsFromApril2010) {
  Kt::ManualClock clock;
  const win32::SYSTEMTIME start{2010, 4, 0, 1, 0, 10, 0, 0};
  Kt::TSingleton<QdGameClock>::Instance().Begin(&start, &start);
  // The clock stands ten minutes after the start of 1 April 2010. An end at minute 10 is already
  // over, one at minute 11 is not, and the endless value does not run out.
  EXPECT_TRUE(IsSlotTimeOver(9, 600000000));
  EXPECT_TRUE(IsSlotTimeOver(10, 600000000));
  EXPECT_FALSE(IsSlotTimeOver(11, 600000000));
  EXPECT_FALSE(IsSlotTimeOver(QdItem_PetInfo::kEndlessMinutes, 600000000));
}

// The result tells whether the value was in range before the call, so a corrected value still
// returns false. The second argument decides whether it is corrected at all.
TEST(ClampPercent, MovesOutsideValuesToTheNearerEnd) {
  int32_t value = 101;
  EXPECT_FALSE(ClampPercent(value, false));
  EXPECT_EQ(value, 101);
  EXPECT_FALSE(ClampPercent(value, true));
  EXPECT_EQ(value, 100);
  value = -1;
  EXPECT_FALSE(ClampPercent(value, true));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(ClampPercent(value, true));
}

}  // namespace
