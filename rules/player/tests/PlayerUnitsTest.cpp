/*
 * Checks the two units that hang on a player: a pet created from an item, and a sub-player that
 * keeps most of its abilities on its owner. Pets take class, level and name from the item,
 * position and caller from the owner, and skills and abilities from definition tables that the
 * fixture must install first. Several reads go through to the owner at the time of the call, so
 * the tests change the owner and read the unit again. The wire tests append hand-written bytes to
 * a base record, then read whole and cut records to show which fields are applied and how far the
 * stream moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/player/QdPet.h"
#include "rules/player/QdSubPlayer.h"
#include "rules/player/tests/PlayerTestSupport.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/time/QdGameClock.h"

namespace {

using playertest::GuidOf;
using playertest::PlayerTest;

// Builds one row of a pet skill set: the level it starts at and the skill it teaches. The skill
// number is copied bytewise into the front of m2, and the rest of the row keeps its defaults.
tagTblDefTable005Elem PetSkillRowOf(int16_t level, int32_t skill, uint32_t timedMask = 0) {
  tagTblDefTable005Elem row;
  row.m0 = level;
  std::memcpy(row.m2, &skill, sizeof(skill));
  row.m74 = static_cast<int32_t>(timedMask);
  return row;
}

// Pet classes on level index 1 (levels 1 to 25): 57 of type 1, 60 of type 0
// and 70 of type 2, all with skill rows 7 (levels 1, 10 and 20) and ability
// 820 = 3; class 80 of type 1 with skill rows 8, whose first row is level 5.
class PetUnitTest : public PlayerTest {
 protected:
  // Installs the definitions before a test body runs, because creating a pet looks up its class,
  // level, ability and skill rows. The level rows point at ability row 1, which is where 820 = 3
  // comes from.
  PetUnitTest() {
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    CONT_DEFCLASS_PET_ABIL abils;
    const struct {
      int32_t classNo;
      uint8_t type;
      int32_t skillSet;
    } pets[] = {{57, 1, 7}, {60, 0, 7}, {70, 2, 7}, {80, 1, 8}};
    for (const auto& pet : pets) {
      tagTblDefClassPet row = PetClassRowOf(pet.classNo, 0, pet.type, 1);
      // Selects the skill set by number. It has to match an index filled in the skill table below,
      // 7 or 8.
      row.m9[1] = pet.skillSet;
      classes[tagTBL_KEY<int>(pet.classNo)] = row;
    }
    for (int16_t level = 1; level <= 25; ++level) levels[PetLevelKeyOf(1, level)] = PetLevelRowOf(level, level, 0, {}, {1});
    abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassPetAbil>(1, {{820, 3}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(), abils);
    DefTables tables;
    auto& skills = tabletest::At<5>(tables);
    skills[7] = {PetSkillRowOf(1, 1001), PetSkillRowOf(10, 1010), PetSkillRowOf(20, 1020)};
    skills[8] = {PetSkillRowOf(5, 1005)};
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    playertest::InstallSkillDefs({1001, 1005, 1010, 1020});
  }
  // Clears just the pet definitions. The base fixture's destructor runs after this one and empties
  // the class and skill definitions and the tables.
  ~PetUnitTest() override { Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear(); }

  // A pet item of the class and level; the timed values given as packed.
  QdBase_Item PetItem(int32_t classNo, int16_t level, uint32_t value4102 = 0) {
    QdBase_Item item;
    item.SetItemNo(5000);
    item.SetCount(1);
    // The pet state is set before the extended info is asked for, since the pointer GetExtInfo
    // fills is used straight away.
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* pet = nullptr;
    item.GetExtInfo(pet);
    pet->SetClassKey(SClassKey{classNo, level});
    pet->SetName(L"Rex");
    pet->SetExp(77);
    pet->SetConditionA(value4102);
    return item;
  }
  // The ID is set first because Create takes no ID of its own. By default the info is empty,
  // meaning no saved cool times and no saved minute clock.
  Kt::HRESULT CreatePet(QdPet& pet, const QdBase_Item& item, CUnit* caller, const SPetUnitInfo& info = {}) {
    pet.SetID(GuidOf(0x50));
    return pet.Create(item, caller, info);
  }
};

TEST_F(PetUnitTest, TimedValuesAreHeldToTheirRange) {
  QdPet pet;
  // Values are clamped to 0 to 100, and 4103 also drives ability 800 at 100 times its stored
  // value. So 30 gives 3000, and 300 is held at 100 and gives 10000. The 4102 steps come first and
  // leave 800 at 0.
  const struct {
    uint16_t type;
    int32_t value;
    int32_t stored;
    int32_t rate;
  } steps[] = {{4102, 150, 100, 0}, {4102, -3, 0, 0}, {4103, 10, 10, 1000}, {4103, 30, 30, 3000}, {4103, 300, 100, 10000}};
  for (const auto& step : steps) {
    EXPECT_TRUE(pet.SetAbil(step.type, step.value, false, false));
    EXPECT_EQ(pet.GetAbil(step.type), step.stored) << step.value;
    EXPECT_EQ(pet.GetAbil(800), step.rate) << step.value;
  }
  // Adding 0 is reported as false. The last 4102 step left 0, so the following 250 would reach 250
  // and is held at 100.
  EXPECT_FALSE(pet.AddAbil(4102, 0));
  EXPECT_TRUE(pet.AddAbil(4102, 250));
  EXPECT_EQ(pet.GetAbil(4102), 100);
  EXPECT_EQ(pet.GetAbil(4202), 2);
}

TEST_F(PetUnitTest, CreationFromTheItem) {
  QdPlayer owner;
  owner.SetID(GuidOf(0x10));
  // A distinct position for the owner, so that the pet's own position shows it was taken from the
  // caller.
  owner.SetPos(POINT3(7.0f, 8.0f, 9.0f));
  QdPet pet;
  ASSERT_EQ(CreatePet(pet, PetItem(57, 15), &owner), 0);
  EXPECT_EQ(pet.GetOwner(), &owner);
  EXPECT_EQ(pet.GetAbil(1), 15);
  EXPECT_EQ(pet.GetAbil(2), 57);
  EXPECT_EQ(pet.GetAbil(4009), 50) << "type 1: the class rounded down to tens";
  EXPECT_EQ(pet.GetAbil(503), 8) << "the caller's type is stored, the pet's own answered";
  EXPECT_EQ(pet.GetAbil(820), 3);
  EXPECT_EQ(pet.GetAbil(3), 4);
  EXPECT_EQ(pet.GetAbil64(512), 77);
  EXPECT_EQ(pet.GetName(), L"Rex");
  EXPECT_EQ(pet.GetExpireTime(), QdPet::kNever);
  EXPECT_EQ(pet.GetCallerGuid(), GuidOf(0x10));
  EXPECT_EQ(pet.GetPos().y, 8.0f);
  // Level 15 falls between the rows for 10 and 20, so the row for 10 applies and skill 1020 is
  // still out of reach.
  EXPECT_TRUE(pet.GetMySkill().IsExist(1010, false)) << "the level-10 row";
  EXPECT_FALSE(pet.GetMySkill().IsExist(1020, false));
  // A type 1 pet starts its minute clock one minute ahead. The fixture's clock is stopped, so the
  // comparison is exact.
  EXPECT_EQ(pet.GetNextMinuteTime(), QdPet::NowSeconds() + 60);
  // Both a missing caller and a class without a definition make Create fail.
  EXPECT_EQ(pet.Create(PetItem(57, 15), nullptr, SPetUnitInfo()), Kt::E_FAIL);
  EXPECT_EQ(pet.Create(PetItem(99, 1), &owner, SPetUnitInfo()), Kt::E_FAIL) << "no class definition";
}

// The saved cool-time ends are game-clock times: those after the game
// clock's elapsed time stay, whatever the machine's tick reads.
TEST_F(PetUnitTest, SavedCoolTimesCountOnTheGameClock) {
  QdGameClock& gameClock = Kt::TSingleton<QdGameClock>::Instance();
  {
    // A second stopped clock takes over inside this block. Its tick starts at 1000000, far from
    // the game clock's elapsed time, so mixing up the two would show.
    Kt::ManualClock clock;
    clock.SetTick(1000000);
    const win32::SYSTEMTIME start = clock.LocalTime();
    gameClock.Begin(&start, &start);
    clock.Advance(1000);
    QdPlayer owner;
    owner.SetID(GuidOf(0x10));
    owner.SetFrontDirection(0x0102);
    SPetUnitInfo info;
    // 1000 ms have passed on the game clock. The end at 5000 is still ahead and stays, the end at
    // exactly 1000 counts as over, and 500 is past. Measured against the machine's tick of
    // 1001000, all three would have been dropped.
    info.kCoolTimes = {{1001, 5000}, {1010, 1000}, {1020, 500}};
    QdPet pet;
    ASSERT_EQ(CreatePet(pet, PetItem(57, 15), &owner, info), 0);
    EXPECT_EQ(pet.GetSkill().GetCoolTimeMap(), (CSkill::CONT_COOLTIME{{1001, 5000}}));
    EXPECT_EQ(pet.GetFrontDirection(), 0x0102) << "the caller's";
  }
  // The game clock counts from the machine's tick again.
  const win32::SYSTEMTIME now = Kt::ClockService::Current().LocalTime();
  // The block's clock is gone by now, so the game clock is begun again on the current one.
  // Otherwise it would go on counting from a start tick of 1000000.
  gameClock.Begin(&now, &now);
}

TEST_F(PetUnitTest, SkillRowsByLevel) {
  QdPlayer owner;
  // A pet learns from one row only, the highest that its level reaches: at 25 it has 1020 but
  // neither 1001 nor 1010. Class 80 at level 3 is below its first row, level 5, so 0 stands for no
  // skill learned.
  const struct {
    int32_t classNo;
    int16_t level;
    int32_t learned;
  } cases[] = {{57, 15, 1010}, {57, 25, 1020}, {57, 1, 1001}, {80, 3, 0}};
  for (const auto& c : cases) {
    QdPet pet;
    ASSERT_EQ(CreatePet(pet, PetItem(c.classNo, c.level), &owner), 0);
    for (const int32_t skill : {1001, 1005, 1010, 1020}) {
      EXPECT_EQ(pet.GetMySkill().IsExist(skill, false), skill == c.learned) << c.level << " " << skill;
    }
  }
}

TEST_F(PetUnitTest, TheMinuteClockAndTheTimedValues) {
  QdPlayer owner;
  const int64_t now = QdPet::NowSeconds();
  // Ends are stored as whole hours, so this one lies more than one and at most two hours ahead of
  // now.
  const uint32_t endHour = static_cast<uint32_t>(now / 3600 + 2);
  SPetUnitInfo info;
  // The save blob is read in this order: the next minute time as 64 bits, then two 32-bit values.
  // The time given is 130 s in the past, as for a pet that was away.
  info.kSaveBlob.Push(now - 130);
  info.kSaveBlob.Push(uint32_t{0});
  info.kSaveBlob.Push(uint32_t{0});
  QdPet pet;
  // The item packs the timed value into the bits from 25 up and its end hour into the 25 bits
  // below: 40 goes on top, endHour underneath.
  ASSERT_EQ(CreatePet(pet, PetItem(60, 2, (40u << 25) | endHour), &owner, info), 0);
  EXPECT_EQ(pet.GetAbil(4102), 40);
  EXPECT_EQ(pet.GetAbil4102EndTime(), int64_t{endHour} * 3600);
  EXPECT_TRUE(pet.CheckTime(now));
  // The clock moves in whole minutes until it lies ahead of now: -130 + 180 = 50. That keeps the
  // saved rhythm instead of starting a new minute at now.
  EXPECT_EQ(pet.GetNextMinuteTime(), now + 50) << "130 s late moves it 180 s";
  EXPECT_FALSE(pet.CheckTime(now + 49));
  EXPECT_EQ(pet.GetAbil(4103), 0);
  // The end second itself already counts as expired, and expiry clears both the value and its end
  // time.
  pet.CheckTime(int64_t{endHour} * 3600);
  EXPECT_EQ(pet.GetAbil(4102), 0);
  EXPECT_EQ(pet.GetAbil4102EndTime(), 0);

  QdPet expired;
  // Rounding now down to the hour gives an end that can't lie in the future, so the value is
  // dropped during creation and never reaches the pet.
  ASSERT_EQ(CreatePet(expired, PetItem(60, 2, (40u << 25) | static_cast<uint32_t>(now / 3600)), &owner), 0);
  EXPECT_EQ(expired.GetAbil(4102), 0) << "an end at or before now";
  EXPECT_EQ(expired.GetNextMinuteTime(), QdPet::kNever) << "type 0: no minute clock";
}

TEST_F(PetUnitTest, APartnerPetBorrowsItsOwnersValues) {
  QdPlayer owner;
  owner.SetAbil(7221, 300, false, false);
  owner.SetAbil(7331, 500, false, false);
  owner.SetAbil(7311, 12, false, false);
  // Class 70 is the fixture's type 2 pet, the kind these borrowed values apply to.
  QdPet pet;
  ASSERT_EQ(CreatePet(pet, PetItem(70, 2), &owner), 0);
  EXPECT_EQ(pet.GetAbil(7221), 300) << "500 x 0.6";
  EXPECT_EQ(pet.GetAbil(7311), 12);
  // The borrowed value is looked up through the owner on each read and not copied at creation, so
  // it goes away together with the owner.
  pet.SetOwner(nullptr);
  EXPECT_NE(pet.GetAbil(7221), 300);
}

TEST_F(PetUnitTest, TeamAndContestAreTheOwnersOnceItIsInTheWorld) {
  QdPlayer owner;
  owner.SetAbil(505, 3, false, false);
  owner.SetAbil(1103, 9, false, false);
  QdPet pet;
  ASSERT_EQ(CreatePet(pet, PetItem(57, 2), &owner), 0);
  // The qualified call writes the pet's own stored team directly. A 1 here against the owner's 3
  // shows which side answers.
  pet.CUnit::SetAbil(505, 1, false, false);
  EXPECT_EQ(pet.GetAbil(505), 1) << "an owner not yet placed lends nothing";
  EXPECT_EQ(pet.GetAbil(1103), 0);
  // Nothing is written to the pet here: the same reads switch to the owner's values as soon as the
  // owner is in the world.
  owner.SetAddedToWorld(true);
  EXPECT_EQ(pet.GetAbil(505), 3);
  EXPECT_EQ(pet.GetAbil(1103), 9);
}

TEST_F(PetUnitTest, TheWireRecordCarriesThePetFields) {
  QdPlayer owner;
  owner.SetID(GuidOf(0x10));
  QdPet pet;
  ASSERT_EQ(CreatePet(pet, PetItem(57, 2), &owner), 0);
  // A non-zero value makes this field stand out from the zeros around it in the record.
  pet.SetAbil(105, 33, false, false);
  Kt::Stream stream;
  pet.WriteToPacket(stream, 2);
  Kt::Stream expected;
  // The leading part comes from the base class's own writer, and the skills and inventory at the
  // end from theirs. Only the pet's fields in between are spelled out byte by byte, so a change in
  // their order or width fails here.
  pet.QdControlUnit::WriteToPacket(expected, 2);
  vtest::Bytes fields = vtest::HexBytes("02 00");  // level
  const vtest::Bytes caller = playertest::GuidBytes(GuidOf(0x10));
  fields.insert(fields.end(), caller.begin(), caller.end());
  vtest::PutU64(fields, static_cast<uint64_t>(QdPet::kNever));                // expire time
  vtest::PutU32(fields, 3);                                                      // name "Rex"
  vtest::PutUtf16(fields, u"Rex");
  vtest::PutU64(fields, 77);                                                     // experience
  for (int i = 0; i < 3; ++i) vtest::PutU32(fields, 0);                          // position
  vtest::PutU32(fields, 33);                                                     // MP
  for (const uint8_t value : {0, 0, 0, 0, 3}) fields.push_back(value);           // 4102 4103 4100 815 820
  vtest::PutU64(fields, static_cast<uint64_t>(QdPet::kNever));                // expire time again
  vtest::PutU64(fields, 0);                                                      // 4102 end
  vtest::PutU64(fields, 0);                                                      // 4103 end
  expected.Push(fields.data(), fields.size());
  pet.GetMySkill().WriteToPacket(1, expected);
  pet.GetSkill().WriteToPacket(expected, 2);
  pet.GetInven()->WriteContainerToPacket(7, expected);
  EXPECT_EQ(WrittenBytes(stream), WrittenBytes(expected));

  // This pet was never created and has no owner. Reading must find the class definition by the
  // class number in the record, which then gives 57 rounded down to 50.
  QdPet read;
  EXPECT_EQ(read.ReadFromPacket(stream), 2);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(read.GetName(), L"Rex");
  EXPECT_EQ(read.GetAbil(820), 3);
  EXPECT_EQ(read.GetAbil(4009), 50) << "the class definition applied on reading";
}

// A field that cannot be read leaves its target as it was, and the reading
// goes on from where the stream stands.
TEST_F(PetUnitTest, ARecordCutShortReadsOnPastTheCut) {
  QdPlayer owner;
  QdPet pet;
  ASSERT_EQ(CreatePet(pet, PetItem(57, 2), &owner), 0);
  Kt::Stream written;
  pet.WriteToPacket(written, 2);
  const vtest::Bytes bytes = WrittenBytes(written);
  // The name as written: length 3, then R, e, x as 16-bit little-endian characters. Searching for
  // it finds the cut point without a fixed offset for the base part.
  const vtest::Bytes name = vtest::HexBytes("03 00 00 00 52 00 65 00 78 00");
  const auto nameAt = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(nameAt, bytes.end());
  // Inside the experience that follows the name; then inside the last field.
  const size_t cuts[] = {static_cast<size_t>(nameAt - bytes.begin()) + name.size() + 4, bytes.size() - 1};
  for (const size_t cut : cuts) {
    QdPet read;
    read.SetName(L"kept");
    // The starting values differ from the record's, 9 against 3 and 5 against 77, so a field that
    // was skipped can be told from one that was read.
    read.SetAbil(820, 9, false, false);
    read.SetAbil64(512, 5, false, false);
    Kt::Stream stream = StreamOf(vtest::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
    // The return value is the same as for a whole record, so it doesn't tell a caller that data
    // was missing.
    EXPECT_EQ(read.ReadFromPacket(stream), 2) << cut;
    const bool early = cut < bytes.size() - 1;
    EXPECT_EQ(read.GetName(), L"Rex") << cut << ": read before the cut";
    EXPECT_EQ(read.GetAbil64(512), early ? 5 : 77) << cut;
    EXPECT_EQ(read.GetAbil(820), early ? 9 : 3) << cut;
    // Four bytes are left after the failed experience. That is too few for the 12-byte position,
    // which is skipped too, but just enough for the 32-bit MP, and ability 820 then finds nothing
    // to read.
    if (early) EXPECT_EQ(stream.RemainSize(), 0u) << "the MP takes the half experience";
  }
}

class SubPlayerTest : public PlayerTest {
 protected:
  // The owner's level 30 and team 2 differ from the values in the records read below, so each
  // check shows whose value was returned.
  SubPlayerTest() {
    owner.SetID(GuidOf(0x10));
    owner.SetClassOrLevelRaw(1, 30);
    owner.SetAbil(505, 2, false, false);
  }
  QdPlayer owner;
};

TEST_F(SubPlayerTest, AbilitiesLiveOnTheOwner) {
  QdSubPlayer sub;
  ASSERT_EQ(sub.Create(&owner), 0);
  EXPECT_EQ(sub.GetAbil(1), 30);
  EXPECT_EQ(sub.GetAbil(501), 30);
  EXPECT_EQ(sub.GetAbil(2), QdSubPlayer::kClass);
  EXPECT_EQ(sub.GetAbil(503), 1) << "the owner's unit type, stored";
  EXPECT_EQ(sub.GetCallerGuid(), GuidOf(0x10));
  EXPECT_EQ(sub.GetCallerUnit(), &owner);
  // The write goes through to the owner, so reading it from either unit gives the same 50.
  EXPECT_TRUE(sub.SetAbil(7001, 50, false, false));
  EXPECT_EQ(owner.GetAbil(7001), 50) << "written into the owner";
  EXPECT_EQ(sub.GetAbil(7001), 50);
  EXPECT_FALSE(sub.SetAbil(101, 0, false, false));
  // Setting the level reports success, yet the owner's 30 is still what is read. The result can't
  // be used to tell whether the level changed.
  EXPECT_TRUE(sub.SetAbil(1, 40, false, false));
  EXPECT_EQ(sub.GetAbil(1), 30) << "accepted and nothing changes";
  EXPECT_FALSE(sub.AddAbil(7001, 0));
  // Comparing addresses shows that the sub-player hands out the owner's skill object itself, so a
  // change made through one is seen through the other.
  EXPECT_EQ(&sub.GetMySkill(), &owner.GetMySkill());
}

TEST_F(SubPlayerTest, WithoutAnOwnerItsOwnValues) {
  QdSubPlayer sub;
  // Create fails and leaves the sub-player without an owner. The writes that follow have nowhere
  // to go and return false.
  EXPECT_EQ(sub.Create(static_cast<QdPlayer*>(nullptr)), Kt::E_FAIL);
  EXPECT_FALSE(sub.SetAbil(7001, 5, false, false));
  EXPECT_FALSE(sub.SetAbil(101, 5, false, false));
  EXPECT_EQ(sub.GetAbil(7001), 0);
}

TEST_F(SubPlayerTest, AReadRecordsTeamGoesToTheOwner) {
  // A plain unit writes only the common head of the record. The sub-player's own fields are then
  // appended by hand.
  BaseUnit head(UT_SUB_PLAYER);
  head.SetID(GuidOf(0x60));
  Kt::Stream stream;
  head.WriteToPacket(stream, 0);
  // Level 12, ability 3 = 5, class 0x2710 = 10000, the caller, team 7, then the position 1, 2, 3
  // as 32-bit floats.
  const vtest::Bytes fields = playertest::JoinBytes(
      {vtest::HexBytes("0C 00  05  10 27 00 00"), playertest::GuidBytes(GuidOf(0x10)),
       vtest::HexBytes("07  00 00 80 3F  00 00 00 40  00 00 40 40")});
  stream.Push(fields.data(), fields.size());
  QdSubPlayer sub;
  // The owner has to be set before reading, since the record's team is stored on it.
  sub.SetOwner(&owner);
  EXPECT_EQ(sub.ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  // The qualified read shows the level stored in the unit itself, 12. The sub-player's own
  // GetAbil(1) would answer with the owner's level.
  EXPECT_EQ(sub.QdControlUnit::GetAbil(1), 12);
  EXPECT_EQ(sub.GetAbil(3), 5);
  EXPECT_EQ(sub.GetAbil(2), 10000);
  EXPECT_EQ(sub.GetPos().z, 3.0f);
  EXPECT_EQ(owner.GetAbil(505), 7) << "the record's team is stored on the owner";
  // Puts the owner's team back to 2, so the 02 written below can only come from the owner and not
  // from the 7 just read.
  owner.SetAbil(505, 2, false, false);
  Kt::Stream written;
  sub.WriteToPacket(written, 0);
  const vtest::Bytes all = WrittenBytes(written);
  // Only the tail is compared: the fields are the last part of the record, whatever the length of
  // the head before them.
  EXPECT_EQ(vtest::Bytes(all.end() - static_cast<long>(fields.size()), all.end()),
            playertest::JoinBytes({vtest::HexBytes("0C 00  05  10 27 00 00"), playertest::GuidBytes(GuidOf(0x10)),
                                   vtest::HexBytes("02  00 00 80 3F  00 00 00 40  00 00 40 40")}))
      << "written with the team as the sub-player reads it: the owner's";
}

// Each field applies as it reads; the one the cut falls in keeps its value
// and the next is read from where the stream stands.
TEST_F(SubPlayerTest, ARecordCutShortAppliesWhatItReads) {
  BaseUnit head(UT_SUB_PLAYER);
  head.SetID(GuidOf(0x60));
  Kt::Stream stream;
  head.WriteToPacket(stream, 0);
  const vtest::Bytes caller = playertest::GuidBytes(GuidOf(0x10));
  // Level 12, ability 3 of 5, class 10000, then ten bytes of the caller.
  const vtest::Bytes fields = playertest::JoinBytes(
      {vtest::HexBytes("0C 00  05  10 27 00 00"), vtest::Bytes(caller.begin(), caller.begin() + 10)});
  stream.Push(fields.data(), fields.size());
  QdSubPlayer sub;
  sub.SetOwner(&owner);
  const Kt::GUID kCallerBefore = sub.GetCallerGuid();
  // A position unlike the record's default, so that an unread position can be recognised
  // afterwards.
  sub.SetPos(POINT3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(sub.ReadFromPacket(stream), 0);
  EXPECT_EQ(sub.QdControlUnit::GetAbil(1), 12);
  EXPECT_EQ(sub.GetAbil(3), 5);
  EXPECT_EQ(sub.GetAbil(2), 10000);
  EXPECT_EQ(sub.GetCallerGuid(), kCallerBefore) << "the caller the cut falls in";
  EXPECT_EQ(owner.GetAbil(505), caller[0]) << "the team takes the caller's first byte";
  EXPECT_EQ(sub.GetPos().z, 6.0f) << "too few bytes for the position";
  // Of the ten bytes left, the 16-byte caller takes none because it doesn't fit, the team takes
  // one, and the 12-byte position can't be filled from the remaining nine, which stay in the
  // stream.
  EXPECT_EQ(stream.RemainSize(), 9u);
}

}  // namespace
