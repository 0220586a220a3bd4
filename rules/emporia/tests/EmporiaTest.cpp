// Emporia: the packet form, owner and gate rules, functions and the
// achievement a grade shows.
#include "rules/emporia/QdEmporia.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

const vtest::Bytes& EmporiumBytes() {
  static const vtest::Bytes bytes = vtest::Fixture("rules/emporia/tests/data/emporium.hex");
  return bytes;
}

// The owner has to be set before the gate, because setting an owner opens a closed gate to
// GATE_OWNER and would otherwise override a request for a closed one.
QdEmporia OwnedEmporium(uint8_t gate) {
  QdEmporia emporium(CountingUnitGuid(1), 2);
  emporium.SetOwner(SEmporiaGuild(CountingUnitGuid(0x21), L"Gd", 5));
  emporium.SetGate(gate);
  return emporium;
}

TEST(Emporia, TheHandMadeRecordReadsAndWritesBack) {
  QdEmporia emporium;
  Kt::Stream in = StreamOf(EmporiumBytes());
  ASSERT_TRUE(emporium.ReadFromPacket(in));
  EXPECT_EQ(emporium.GetId(), CountingUnitGuid(1));
  EXPECT_EQ(emporium.GetGrade(), 2);
  EXPECT_EQ(emporium.GetGate(), QdEmporia::GATE_OWNER);
  SEmporiaGuild owner;
  ASSERT_TRUE(emporium.GetOwner(owner));
  EXPECT_EQ(owner.kName, L"Gd");
  EXPECT_EQ(owner.byEmblem, 5);
  // EXPECT_EQ takes its arguments by reference, and a reference cannot bind to a field of a packed
  // struct, so the value is copied to a local first.
  const int16_t minute = emporium.GetOwnerTime().minute;  // the stamp is packed
  EXPECT_EQ(minute, 30);
  SEmporiaFunctionInfo info;
  ASSERT_TRUE(emporium.GetFunctions().GetFunction(3, info));
  EXPECT_EQ(info.i64Expiry, 8192);
  EXPECT_EQ(info.i64Value, 7);
  Kt::Stream out;
  // With false the function list is written as well, which is why the output can equal the whole
  // record.
  emporium.WriteToPacket(out, false);
  EXPECT_EQ(WrittenBytes(out), EmporiumBytes());
}

TEST(Emporia, AnOwnerNameOfElevenCharactersStopsTheRead) {
  // The owner's name starts at byte 34 as a four-byte length and two-byte characters. For Gd that
  // is 4 + 2 * 2 = 8 bytes, so the rest of the record resumes at byte 42. The new name takes 4 +
  // 11 * 2 = 26 bytes in its place.
  vtest::Bytes bytes(EmporiumBytes().begin(), EmporiumBytes().begin() + 34);
  vtest::PutU32(bytes, 11);
  for (int i = 0; i < 11; ++i) vtest::PutU16(bytes, 'a');
  bytes.insert(bytes.end(), EmporiumBytes().begin() + 42, EmporiumBytes().end());
  QdEmporia emporium;
  // The intact record is read first so that the object holds an owner, a time and functions that
  // the failed read could have overwritten.
  Kt::Stream first = StreamOf(EmporiumBytes());
  ASSERT_TRUE(emporium.ReadFromPacket(first));
  Kt::Stream in = StreamOf(bytes);
  EXPECT_FALSE(emporium.ReadFromPacket(in));
  SEmporiaGuild owner;
  ASSERT_TRUE(emporium.GetOwner(owner));
  EXPECT_EQ(owner.kName, L"Gd") << "the owner is kept";
  const int16_t year = emporium.GetOwnerTime().year;
  EXPECT_EQ(year, 2024) << "the owner time is kept";
  EXPECT_TRUE(emporium.GetFunctions().IsHaveFunction(3));
}

TEST(Emporia, OmittedFunctionsStayAsTheyWere) {
  for (const uint8_t omit : {1, 2}) {
    // The first 59 bytes are all that comes before the flag for omitted functions. Both 1 and 2
    // count as omitted, so function 9, added beforehand, survives and function 3 from the fixture
    // is not read.
    vtest::Bytes bytes(EmporiumBytes().begin(), EmporiumBytes().begin() + 59);
    bytes.push_back(omit);
    QdEmporia emporium;
    emporium.GetFunctions().AddFunction(9, SEmporiaFunctionInfo{});
    Kt::Stream in = StreamOf(bytes);
    emporium.ReadFromPacket(in);
    EXPECT_TRUE(emporium.GetFunctions().IsHaveFunction(9)) << int(omit);
    EXPECT_FALSE(emporium.GetFunctions().IsHaveFunction(3)) << int(omit);
  }
}

TEST(Emporia, AFunctionListCutShortIsRefused) {
  vtest::Bytes bytes;
  vtest::PutU32(bytes, 3);
  // An entry takes 26 bytes, so three need 78 and 77 is one short. The refusal still empties the
  // list, which loses the function added before. One more zero byte makes the list whole.
  bytes.resize(bytes.size() + 77, 0);
  QdEmporiaFunction functions;
  functions.AddFunction(1, SEmporiaFunctionInfo{});
  Kt::Stream in = StreamOf(bytes);
  EXPECT_FALSE(functions.ReadFromPacket(in));
  EXPECT_TRUE(functions.GetFunctions().empty());
  bytes.push_back(0);
  Kt::Stream whole = StreamOf(bytes);
  EXPECT_TRUE(functions.ReadFromPacket(whole));
  EXPECT_EQ(functions.GetFunctions().size(), 1u) << "three zero numbers: the first kept";
}

TEST(Emporia, ExpiredFunctionsArePoppedBeforeNow) {
  QdEmporiaFunction functions;
  functions.AddFunction(1, SEmporiaFunctionInfo{0, 100, 0});
  functions.AddFunction(2, SEmporiaFunctionInfo{0, 99, 0});
  functions.AddFunction(3, SEmporiaFunctionInfo{0, -5, 0});
  QdEmporiaFunction::CONT_FUNCTION expired;
  // Only an expiry below now counts as expired: 99 and -5 go, 100 stays. The popped functions are
  // handed over in the second argument, and the return value is their number.
  EXPECT_EQ(functions.PopExpired(100, expired), 2u);
  EXPECT_TRUE(functions.IsHaveFunction(1)) << "equal to now stays";
  EXPECT_EQ(expired.count(3), 1u);
}

TEST(Emporia, GatesAdmitByOwner) {
  QdEmporia ownerOnly(CountingUnitGuid(1), 1);
  ownerOnly.SetGate(QdEmporia::GATE_OWNER);
  // GATE_OWNER compares the visitor's guild with the owner's, so a visitor without a guild matches
  // an emporium without an owner.
  EXPECT_TRUE(ownerOnly.IsAccess(Kt::GUID())) << "both null";
  EXPECT_FALSE(ownerOnly.IsAccess(CountingUnitGuid(5)));

  const QdEmporia all = OwnedEmporium(QdEmporia::GATE_ALL);
  EXPECT_TRUE(all.IsAccess(Kt::GUID()));
  EXPECT_TRUE(all.IsAccess(CountingUnitGuid(5)));

  // The capture has to exist before the call whose message it checks. A gate open to all still
  // needs an owner: without one the visitor is refused and the id, grade and gate are logged.
  RuleLogCapture log;
  QdEmporia empty(CountingUnitGuid(1), 4);
  empty.SetGate(QdEmporia::GATE_ALL);
  EXPECT_FALSE(empty.IsAccess(CountingUnitGuid(5)));
  EXPECT_TRUE(log.Saw(L"Owner Is Empty EmporiaID<"));
  EXPECT_TRUE(log.Saw(L">, Grade<4>, Gate<2>"));
}

TEST(Emporia, SettersChangeOnlyWhatChanges) {
  QdEmporia emporium(CountingUnitGuid(1), 1);
  EXPECT_FALSE(emporium.SetOwner(SEmporiaGuild()));
  EXPECT_EQ(emporium.GetGate(), QdEmporia::GATE_CLOSED);
  EXPECT_TRUE(emporium.SetOwner(SEmporiaGuild(CountingUnitGuid(0x21), L"G", 1)));
  EXPECT_EQ(emporium.GetGate(), QdEmporia::GATE_OWNER) << "a new owner opens a closed gate";
  const Kt::TimeStamp changed = emporium.GetOwnerTime();
  // An owner is recognised by guid alone. The same guid with another name and emblem is no change,
  // so the owner time is not stamped again.
  EXPECT_FALSE(emporium.SetOwner(SEmporiaGuild(CountingUnitGuid(0x21), L"Other", 2)));
  EXPECT_TRUE(emporium.GetOwnerTime() == changed);
  EXPECT_FALSE(emporium.SetGate(3));
  EXPECT_FALSE(emporium.SetGate(QdEmporia::GATE_OWNER));
  // The argument is compared with the open state as a number, so 2 always passes as a change. The
  // gate ends up closed and the owner is removed with it. The final SetOpen(0) then finds nothing
  // to change.
  EXPECT_TRUE(emporium.SetOpen(2)) << "2 never equals the open state";
  EXPECT_EQ(emporium.GetGate(), QdEmporia::GATE_CLOSED);
  SEmporiaGuild owner;
  EXPECT_FALSE(emporium.GetOwner(owner));
  EXPECT_FALSE(emporium.SetOpen(0));
}

TEST(Emporia, CopiesLeaveOutTheSecondGroundKey) {
  QdEmporia emporium = OwnedEmporium(QdEmporia::GATE_OWNER);
  SIndexGuid first, second;
  first.Set(5, CountingUnitGuid(0x40));
  second.Set(6, CountingUnitGuid(0x50));
  emporium.SetGroundKey(first);
  emporium.SetGroundKey2(second);
  const QdEmporia copy(emporium);
  // The copy constructor leaves the second key at its default, while assignment leaves the
  // target's own second key in place. Code that needs the second key must carry it over itself.
  EXPECT_TRUE(copy.GetGroundKey() == first);
  EXPECT_TRUE(copy.GetGroundKey2() == SIndexGuid());
  QdEmporia assigned;
  SIndexGuid kept;
  kept.Set(9, Kt::GUID());
  assigned.SetGroundKey2(kept);
  assigned = emporium;
  EXPECT_TRUE(assigned.GetGroundKey2() == kept);
  EXPECT_EQ(assigned.GetId(), CountingUnitGuid(1));
}

TEST(Emporia, TheAchievementOfAGrade) {
  DefTables tables;
  // Rows are keyed by a number made from the grade and the flag. With true, grade 2 finds key 0
  // and grade 3 key 1; with false, grade 2 finds key 102. Grade 4 with false has no row here and
  // gives 0.
  auto& byType = tabletest::At<102>(tables)[tagTBL_KEY<int>(QdEmporia::kAchievementType)].elems;
  for (const int32_t key : {0, 1, 102}) {
    tagTblDefTable103 row;
    row.m0[7] = 7000 + key;
    byType[tagTBL_KEY<int>(key)] = row;
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  EXPECT_EQ(QdEmporia::GetAchievementNo(3, true), 7001);
  EXPECT_EQ(QdEmporia::GetAchievementNo(2, true), 7000);
  EXPECT_EQ(QdEmporia::GetAchievementNo(2, false), 7102);
  EXPECT_EQ(QdEmporia::GetAchievementNo(4, false), 0);
  // The table manager is shared by the whole process, so it is emptied again for later tests. The
  // last check shows that a missing table also gives 0.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_EQ(QdEmporia::GetAchievementNo(2, false), 0);
}

}  // namespace
