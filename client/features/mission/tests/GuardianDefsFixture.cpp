/*
 * Fills the program's table and definition managers with a small set of guardian data, and empties
 * them again. Table rows go into a local DefTables, are written to a packet stream and read back
 * through CTableDataManager, so lookups run on data that passed through the packet reader.
 * Monster, class-level, skill and effect definitions are built straight into the managers of
 * QdControlDefMgr. All of it lands in singletons shared with other tests, so an Install must be
 * paired with a Remove.
 */
#include "client/features/mission/tests/GuardianDefsFixture.h"

#include <gtest/gtest.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "rules/tables/TablePositions.h"
#include "rules/units/tests/EffectDefRows.h"

namespace missiontest {

namespace {

// Class 1200, sets 51 and 52, cost 30, kind 2, becomes 30804 or nothing,
// skills 30803 (20 points) and 30806 (40), point value 15, last word
// 0x0F0E0D0C.
constexpr const char* kStoneRow =
    "B0 04 00 00 33 00 00 00 34 00 00 00 00 00 00 00 1E 00 00 00 02 00 00 00 00 00 00 00 54 78 00 00 "
    "00 00 00 00 53 78 00 00 14 00 00 00 56 78 00 00 28 00 00 00 0F 00 00 00 00 00 00 00 0C 0D 0E 0F";
// Class 1234, set 61, cost 50, kind 1.
constexpr const char* kBronzeRow =
    "D2 04 00 00 3D 00 00 00 00 00 00 00 00 00 00 00 32 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
// Class 1200 again, cost 99.
constexpr const char* kRepeatRow =
    "B0 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 63 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

// Parses one 64-byte row, sixteen little-endian 32-bit words, and appends it under the key,
// creating the entry if the key is new. A failed ASSERT leaves only this helper, so callers wrap
// it in ASSERT_NO_FATAL_FAILURE to stop as well.
void AddRow(DefTables& kTables, int32_t iKey, const char* pcHex) {
  Kt::Stream kBytes = friendtest::Packet(pcHex);
  tagTblDefTable129Elem kRow;
  ASSERT_TRUE(kRow.ReadFromPacket(kBytes));
  kTables.At<129>()[iKey].elems.push_back(kRow);
}

void AddString(DefTables& kTables, int32_t iNo, const wchar_t* pcText) {
  tagTblDefStrings kString;
  kString.textNo = iNo;
  kString.text = pcText;
  kTables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(iNo)] = kString;
}

// Links an ability type to the number of its name text; the text itself must be added with
// AddString.
void AddAbilName(DefTables& kTables, int32_t iType, int32_t iNameNo) {
  tagTblDefTable009 kRow;
  kRow.value[0] = iType;
  kRow.value[1] = iNameNo;
  kTables.At<tablepos::kDefAbilType>()[tagTBL_KEY<int>(iType)] = kRow;
}

// Only class 1200 gets a monster definition, so class 1234 stands for a guardian without name or
// description. The value 97003 of ability 5001 is a text number, which is why the strings must
// already be in kTables.
void InstallMonsters(const DefTables& kTables) {
  CMonsterDefMgr::CONT_ROW kRows;
  CMonsterDefMgr::CONT_ABIL_ROW kAbils;
  tagTblDefMonster kRow;
  kRow.monsterNo = 1200;
  kRow.nameNo = 97001;
  kRow.abilRows[0] = 1200;
  kRows[tagTBL_KEY<int>(1200)] = kRow;
  kAbils[tagTBL_KEY<int>(1200)] =
      AbilRowOf<tagTblDefMonsterAbil>(1200, {{7231, 400}, {1007, 6}, {5001, 97003}, {50050, 1500}});
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetMonsterDefMgr().Build(
      kRows, kAbils, kTables.At<tablepos::kDefStrings>()));
}

// Ability 7341 of each class level: 1000 for (1200, 10), 2000 for
// (1205, 0), 3000 for (1234, 3), 4000 for (1234, 4).
void InstallClassLevels() {
  CONT_DEFCLASS kClasses;
  CONT_DEFCLASS_ABIL kAbils;
  // Row 0 exists but holds no abilities; the real rows start at 1.
  kAbils[tagTBL_KEY<int>(0)] = AbilRowOf<tagTblDefClassAbil>(0, {});
  const struct {
    int32_t iClassNo;
    int16_t sLevel;
  } kLevels[] = {{1200, 10}, {1205, 0}, {1234, 3}, {1234, 4}};
  int32_t iRow = 0;
  for (const auto& kLevel : kLevels) {
    ++iRow;
    // The row number ties the three parts together: it keys the class row, is the ability row that
    // class row points to, and gives the value. The third entry, (1234, 3), thus reads 3 * 1000 =
    // 3000, so a wrong level shows up as a wrong thousand.
    kAbils[tagTBL_KEY<int>(iRow)] = AbilRowOf<tagTblDefClassAbil>(iRow, {{7341, 1000 * iRow}});
    tagTblDefClass kRow;
    kRow.classNo = kLevel.iClassNo;
    kRow.level = kLevel.sLevel;
    kRow.abilRows[0] = iRow;
    kClasses[tagTBL_KEY<int>(iRow)] = kRow;
  }
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr().Build(&kClasses, &kAbils));
}

void InstallSkills() {
  CSkillDefMgr::CONT_ROW kSkills;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  for (const int32_t iSkill : {GuardianDefsFixture::kGuardianSkill, GuardianDefsFixture::kPlainSkill}) {
    tagTblDefSkill kRow;
    kRow.m0 = iSkill;
    kRow.m4 = 1;
    // The two skills differ in their effect: 700 carries ability 5020, while 701 has none.
    kRow.m130[0] = iSkill == GuardianDefsFixture::kGuardianSkill ? GuardianDefsFixture::kGuardianSkillEffect : 701;
    kSkills[tagTBL_KEY<int>(iSkill)] = kRow;
  }
  QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  kDefs.GetSkillDefMgr().Build(kSkills, kAbils);
  UnitEffectDefRows kEffects;
  kEffects.Add(GuardianDefsFixture::kGuardianSkillEffect, 1, {{5020, 1}});
  kEffects.Add(701, 1, {});
  kDefs.GetEffectDefMgr().Build(kEffects.rows, kEffects.abilRows);
}

}  // namespace

void GuardianDefsFixture::Install() {
  DefTables kTables;
  ASSERT_NO_FATAL_FAILURE(AddRow(kTables, kStoneKey, kStoneRow));
  ASSERT_NO_FATAL_FAILURE(AddRow(kTables, kBronzeKey, kBronzeRow));
  ASSERT_NO_FATAL_FAILURE(AddRow(kTables, kRepeatKey, kRepeatRow));
  // Indexing alone creates the entry, which leaves a key that is present but has no rows.
  kTables.At<129>()[kEmptyKey];
  kTables.At<24>()[tagTBL_KEY<int>(51)] = AbilRowOf<tagTblDefTable024>(51, {{7222, 2500}});
  kTables.At<24>()[tagTBL_KEY<int>(52)] = AbilRowOf<tagTblDefTable024>(52, {{3003, 700}, {3045, 25000}});
  kTables.At<24>()[tagTBL_KEY<int>(61)] = AbilRowOf<tagTblDefTable024>(61, {{7332, 1000}});
  AddString(kTables, 97001, L"Stone Guard");
  AddString(kTables, 97003, L"Guards the gate");
  AddString(kTables, 97010, L"Attack");
  AddString(kTables, 97012, L"Speed");
  AddString(kTables, 97013, L"Range");
  AddAbilName(kTables, 7222, 97010);
  AddAbilName(kTables, 7112, 97012);
  AddAbilName(kTables, 7182, 97013);
  Kt::Stream kStream;
  PushPacketTables(kTables, kStream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(kStream);
  // Leftover bytes would mean that the writer and the reader disagree about the table layout.
  ASSERT_EQ(kStream.RemainSize(), 0u);
  ASSERT_NO_FATAL_FAILURE(InstallMonsters(kTables));
  ASSERT_NO_FATAL_FAILURE(InstallClassLevels());
  InstallSkills();
}

// Runs from TearDown and again from the fixture's destructor, so it has to work on managers that
// are already empty.
void GuardianDefsFixture::Remove() {
  QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  kDefs.GetMonsterDefMgr().Clear();
  kDefs.GetClassDefMgr().Clear();
  kDefs.GetSkillDefMgr().Clear();
  kDefs.GetEffectDefMgr().Clear();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

}  // namespace missiontest
