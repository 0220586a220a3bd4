/*
 * Builds an object unit from a record and a definition and checks which values the unit copies,
 * which it still looks up, and which it refuses to store. The test class fills a definition
 * numbered 7 and a record that names it, so a test changes just the value it is about. Create
 * takes identity, position, link and flags from the record before it asks for the definition, and
 * later reads fall back to that definition when the unit holds no value of its own. The last two
 * tests send the unit through its byte record, once complete and once cut after the base part.
 */
#include "rules/units/QdObjectUnit.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/tests/FakeUnitDefinitions.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

vtest::Bytes ObjectRecordFixture() { return vtest::Fixture("rules/units/tests/data/object_unit_record.hex"); }

class ObjectUnit : public ::testing::Test {
 protected:
  // The record finds its definition by number alone: iDefNo must match both the key in
  // defs.objects and SetNo, or Create fails.
  ObjectUnit() {
    QdObjectUnitDef& def = defs.objects[7];
    def.SetNo(7);
    def.SetHeight(2.5f);
    def.SetAbil(1, 12);
    // The source of the full hit points: with nothing else added, 7003 and the current value 101
    // both come out at 800.
    def.SetAbil(7001, 800);
    def.SetAbil(7041, 30);
    def.SetAbil(7081, 90);
    def.SetAbil(507, 3);
    def.SetAbil(6010, 44);
    def.SetAbil(3601, 66);  // held by the definition only
    info.iDefNo = 7;
    info.kLink = {CountingUnitGuid(0xA0), 5};
    info.kPos = POINT3(1.0f, 2.0f, 3.0f);
    info.kGuid = CountingUnitGuid(0x30);
    // The two flags together have the value 3, which is what ability 5009 reads back.
    info.iObjectFlag = QdObjectUnit::kBreakable | QdObjectUnit::kRidable;
  }

  // Declared first, so it is built before the definitions and outlives them.
  RuleLogCapture log;
  FakeUnitDefinitions defs;
  SObjectUnitInfo info;
};

TEST_F(ObjectUnit, CreateCopiesTheDefinitionAndStandsWithFullHitPoints) {
  QdObjectUnit unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  EXPECT_EQ(unit.GetID(), CountingUnitGuid(0x30));
  EXPECT_EQ(unit.GetAbil(1), 12);
  EXPECT_EQ(unit.GetAbil(7001), 800);
  EXPECT_EQ(unit.GetAbil(7041), 30);  // kept in the field its total adds up
  EXPECT_EQ(unit.GetAbil(7081), 90);
  EXPECT_EQ(unit.GetAbil(6010), 44);
  // The current hit points must start at the calculated maximum, whatever that is; the next line
  // pins the number.
  EXPECT_EQ(unit.GetAbil(101), unit.GetAbil(7003));
  EXPECT_EQ(unit.GetAbil(101), 800);
  EXPECT_EQ(unit.GetState(), 4u);
  EXPECT_EQ(unit.GetDelay(), 0u);
  EXPECT_EQ(unit.GetStateRecord().byFlag, 1);
  EXPECT_EQ(unit.GetHeight(), 2.5f);
  EXPECT_EQ(unit.GetLink().iOrder, 5);
  EXPECT_EQ(unit.GetAbil(5009), 3);
  EXPECT_TRUE(unit.HasObjectFlag(QdObjectUnit::kRidable));
  // Init clears what came from the record, the flags and the link, so a unit used again does not
  // keep its former place.
  unit.Init();
  EXPECT_EQ(unit.GetAbil(5009), 0);
  EXPECT_FALSE(unit.HasObjectFlag(QdObjectUnit::kRidable));
  EXPECT_TRUE(unit.GetLink().kGuid.IsNull());
  EXPECT_EQ(unit.GetHeight(), 2.5f);  // the height survives a reset
}

TEST_F(ObjectUnit, CreateFailsWithoutRecordOrDefinition) {
  QdObjectUnit unit;
  EXPECT_EQ(unit.Create(nullptr), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdObjectUnit::Create]-[26]  pkObjInfo is NULL"));
  // No definition has the number 8, so Create gets through the record's part and stops at the
  // lookup.
  info.iDefNo = 8;
  EXPECT_EQ(unit.Create(&info), Kt::E_FAIL);
  // The steps before the definition stay done.
  EXPECT_EQ(unit.GetID(), CountingUnitGuid(0x30));
  // A caller that sees E_FAIL therefore holds a half-filled unit, with flags, GUID and position
  // already those of the record.
  EXPECT_EQ(unit.GetAbil(5009), 3);
  EXPECT_EQ(unit.GetPos().z, 3.0f);
}

TEST_F(ObjectUnit, AbilitiesReadThroughToTheDefinition) {
  QdObjectUnit unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  EXPECT_EQ(unit.GetAbil(3601), 66);
  // From here the unit has its own 3601, which hides the definition's 66.
  unit.SetAbil(3601, 5, false, false);
  EXPECT_EQ(unit.GetAbil(3601), 5);
  unit.SetAbil(3601, 0, false, false);
  EXPECT_EQ(unit.GetAbil(3601), 0);  // a value the unit holds is final, also 0
  // The definition is changed after Create, so the 21 below can come only from a lookup made at
  // the time of the read: 9973 turns to 9971, the unit has none, and the definition answers.
  defs.objects[7].SetAbil(9971, 21);
  EXPECT_EQ(unit.GetAbil(9973), 21);  // a calculated type asks for its base type
  EXPECT_EQ(unit.GetAbil(3009), 0);
  // A refused type answers 0 like an unset one; the log line is what tells the two apart.
  EXPECT_EQ(unit.GetAbil(2024), 0);
  EXPECT_TRUE(log.Saw(L"[QdObjectUnit::GetAbil]-[115]  Plz Use GetAbil64"));
  EXPECT_EQ(unit.GetAbil(3033), 0);  // refused by the base, with the base's log
  EXPECT_TRUE(log.Saw(L"[[CUnit::GetAbil]-[496] ] __int64"));
  // Ability 2 selects the definition. With 9 stored there, no definition is found and the fallback
  // ends in the log line with 0 as the answer.
  unit.SetAbil(2, 9, false, false);
  // Type 3602 is used because the unit still holds its own 3601, which would be answered without
  // reaching the definition.
  EXPECT_EQ(unit.GetAbil(3602), 0);
  EXPECT_TRUE(log.Saw(L"[QdObjectUnit::GetAbil]-[140]  pDef Is Null"));
  EXPECT_EQ(unit.GetAbil64(567), 0);
  EXPECT_TRUE(log.Saw(L"[QdObjectUnit::GetAbil64]-[164]  pDef Is Null"));
}

TEST_F(ObjectUnit, OwnTypesAreStoredAndReportedByTheObject) {
  QdObjectUnit unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  UnitMessageLog sent;
  unit.Attach(&sent);
  unit.SetCaller(CountingUnitGuid(0x60));
  // SetAbil answers true although nothing is stored, so its result does not tell whether a value
  // was kept.
  EXPECT_TRUE(unit.SetAbil(3009, 5, false, false));
  EXPECT_EQ(unit.GetAbil(3009), 0);
  EXPECT_FALSE(unit.HasAbil(3009));
  EXPECT_TRUE(sent.messages.empty());
  // The third argument sends the change to the caller and the fourth broadcasts it, hence one
  // message of each kind. The new value replaces the flags as a whole: 3 becomes 1.
  EXPECT_TRUE(unit.SetAbil(5009, 1, true, true));
  EXPECT_EQ(unit.GetObjectFlag(), 1);
  EXPECT_EQ(sent.OfType(UM_BROADCAST).size(), 1u);
  EXPECT_EQ(sent.OfType(UM_TO_CALLER).size(), 1u);
  EXPECT_TRUE(unit.SetAbil(3033, 5, false, false));
  EXPECT_TRUE(log.Saw(L"[QdObjectUnit::SetAbil]-[183]  int64 can't put on SetAbil(use SetAbil64)"));
  // Asks the base class directly, past the object's own reading rules, to show that the refused
  // value was not stored underneath.
  EXPECT_EQ(unit.CAbilObject::GetAbil64(3033), 0);
  // The message log is declared after the unit and is destroyed first, so it must be detached
  // before the unit could reach it again.
  unit.Detach(&sent);
}

TEST_F(ObjectUnit, UnbreakableObjectTakesNoDamage) {
  QdObjectUnit unit;
  ASSERT_EQ(unit.Create(&info), Kt::S_OK);
  int32_t remaining = 0;
  // Damage works out 800 - 50 = 750 and hands it back through its second argument; the unit's own
  // 101 is left as it was, as the check for 800 further down shows.
  ASSERT_TRUE(unit.Damage(50, remaining));
  EXPECT_EQ(remaining, 750);  // the caller stores the hit points
  // Clears the mark left by the first hit, so that the last check proves the second hit sets it
  // too.
  unit.GetEffectMgr().SetDamaged(false);
  // A value in 4219 makes the object unbreakable: the hit is accepted and marks the unit as
  // damaged, but costs no points.
  unit.SetAbil(4219, 1, false, false);
  // Set back to 0 so that the 800 below must have been written by this call.
  remaining = 0;
  EXPECT_TRUE(unit.Damage(50, remaining));
  EXPECT_EQ(remaining, 800);
  EXPECT_EQ(unit.GetAbil(101), 800);
  EXPECT_TRUE(unit.GetEffectMgr().IsDamaged());
}

TEST_F(ObjectUnit, ReadsAndWritesItsTailByteForByte) {
  const vtest::Bytes fixture = ObjectRecordFixture();
  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  CUnit* unit = factory.CreateUnit(UT_OBJECT, Kt::GUID());
  // The cast checks that the factory made the class meant for UT_OBJECT, not merely some unit.
  auto* object = dynamic_cast<QdObjectUnit*>(unit);
  ASSERT_NE(object, nullptr);
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(object->ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(object->GetPos().y, 2.0f);
  // The maximum of 500 and the current 300 differ, so exchanged fields would be noticed. The
  // record's maximum also stands against the definition's 800.
  EXPECT_EQ(object->GetAbil(7003), 500);
  EXPECT_EQ(object->GetAbil(101), 300);
  EXPECT_EQ(object->GetLink().kGuid, CountingUnitGuid(0xA0));
  EXPECT_EQ(object->GetLink().iOrder, 5);
  EXPECT_EQ(object->GetObjectFlag(), 3);
  EXPECT_EQ(object->GetAbil(505), 2);
  EXPECT_EQ(object->GetAbil(3180), 7);
  EXPECT_EQ(object->GetAbil(4204), 9);
  EXPECT_EQ(object->GetAbil(1), 12);  // the definition's values are loaded
  EXPECT_EQ(object->GetHeight(), 2.5f);
  Kt::Stream written;
  object->WriteToPacket(written, 0);
  // Comparing whole records catches a changed order or width of fields that the single reads above
  // could miss.
  EXPECT_EQ(WrittenBytes(written), fixture);
  // Releasing only queues the unit; the flush destroys it, so the order of these two calls
  // matters.
  factory.ReleaseUnit(unit);
  factory.ReleaseFlush();
}

TEST_F(ObjectUnit, RecordEndingAfterTheBaseRecordTakesTheStartingValues) {
  vtest::Bytes record = ObjectRecordFixture();
  // The object's own part is the last 50 bytes; without them the stream ends right after the base
  // record.
  record.resize(record.size() - 50);
  QdObjectUnit unit;
  Kt::Stream stream = StreamOf(record);
  unit.ReadFromPacket(stream);
  EXPECT_EQ(unit.GetPos().x, 0.0f);
  // Reads the unit's own store, because the object's GetAbil could answer from the definition
  // instead.
  EXPECT_EQ(unit.CAbilObject::GetAbil(7003), 0);
  EXPECT_EQ(unit.GetAbil(101), 0);
  EXPECT_EQ(unit.GetAbil(505), 0);
  // The one value here that does not start at 0 when the record lacks it.
  EXPECT_EQ(unit.GetAbil(3180), 255);
  EXPECT_EQ(unit.GetAbil(4204), 0);
}

}  // namespace
