/*
 * Checks how monster and object rows become unit definitions with their names and abilities, and
 * how those definitions are written to and read from a stream. Both managers take rows, ability
 * rows and the string table, but only the monster build insists that the name has a text. Faults
 * are logged and fail the build, while the usable definitions remain. The log tests wait for the
 * log before they count lines, because an early count could miss some.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "base/text/Stream.h"
#include "rules/defs/CMonsterDefMgr.h"
#include "rules/defs/QdObjectUnitDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/Fixture.h"

namespace {

tagTblDefMonster MonsterRowOf(int32_t monsterNo, int32_t nameNo, std::initializer_list<int32_t> abilRows) {
  tagTblDefMonster row;
  row.monsterNo = monsterNo;
  row.nameNo = nameNo;
  int i = 0;
  for (int32_t abilRow : abilRows) row.abilRows[i++] = abilRow;
  return row;
}

tagTblDefObject ObjectRowOf(int32_t objectNo, int32_t nameNo, std::initializer_list<int32_t> abilRows) {
  tagTblDefObject row;
  row.objectNo = objectNo;
  row.nameNo = nameNo;
  int i = 0;
  for (int32_t abilRow : abilRows) row.abilRows[i++] = abilRow;
  return row;
}

// Only the text numbers are filled in, which is enough for a check that a name exists.
CONT_DEFSTRINGS StringsOf(std::initializer_list<int32_t> numbers) {
  CONT_DEFSTRINGS strings;
  for (int32_t number : numbers) strings[tagTBL_KEY<int>(number)].textNo = number;
  return strings;
}

TEST(CMonsterDefMgr, BuildsNamedMonstersWithTheirAbilities) {
  CMonsterDefMgr::CONT_ROW rows;
  // The 0 between the rows is skipped and does not end the list: row 2 is still applied.
  rows[tagTBL_KEY<int>(1)] = MonsterRowOf(100, 9100, {1, 0, 2});
  rows[tagTBL_KEY<int>(2)] = MonsterRowOf(200, 9200, {});
  CMonsterDefMgr::CONT_ABIL_ROW abils;
  abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefMonsterAbil>(1, {{7001, 500}, {2024, -1}, {0, 9}, {40, 1}});
  abils[tagTBL_KEY<int>(2)] = AbilRowOf<tagTblDefMonsterAbil>(2, {{40, 2}, {512, 70}});
  CMonsterDefMgr mgr;
  RuleLogCapture log;
  ASSERT_TRUE(mgr.Build(rows, abils, StringsOf({9100, 9200})));
  ASSERT_TRUE(AwaitRuleLog(log));
  EXPECT_EQ(log.Count(L" Build Failed"), 0);
  const CMonsterDef* def = mgr.GetDef(100);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetNameNo(), 9100);
  EXPECT_EQ(def->GetNo(), 100);
  // No ability row gives type 2030; the lookup answers with the name number. It is not a stored
  // ability, as the packet below leaves it out.
  EXPECT_EQ(def->GetAbil(2030), 9100);  // the name text number
  EXPECT_EQ(def->GetAbil(7001), 500);
  EXPECT_EQ(def->GetAbil(40), 2);       // the later row wins
  EXPECT_EQ(def->GetAbil64(2024), -1);  // not 4294967295
  EXPECT_EQ(def->GetAbil64(512), 70);
  EXPECT_FALSE(def->HasAbil(0));
  // Monster 200 has a name but names no ability rows, and the name does not count as an ability.
  EXPECT_TRUE(mgr.GetDef(200)->IsEmptyAbil());

  // Only the 32-bit abilities travel, in type order.
  Kt::Stream stream;
  // The count 2 comes first, then each type in two bytes and its value in four, low byte first: 40
  // with 2, then 0x1b59 (7001) with 0x01f4 (500). The 64-bit types 2024 and 512 are absent.
  def->WriteToPacket(stream);
  EXPECT_EQ(vtest::Bytes(stream.Data().begin(), stream.Data().end()),
            (vtest::Bytes{2, 0, 0, 0, 40, 0, 2, 0, 0, 0, 0x59, 0x1b, 0xf4, 0x01, 0x00, 0x00}));
}

TEST(CMonsterDefMgr, FaultyRowsFailTheBuildAndStayOutOrPartial) {
  CMonsterDefMgr::CONT_ROW rows;
  rows[tagTBL_KEY<int>(1)] = MonsterRowOf(100, 9100, {1});
  rows[tagTBL_KEY<int>(2)] = MonsterRowOf(100, 9100, {});      // repeated number
  rows[tagTBL_KEY<int>(3)] = MonsterRowOf(300, 9999, {});      // name without text
  rows[tagTBL_KEY<int>(4)] = MonsterRowOf(400, 9100, {1, 7});  // row 7 missing
  CMonsterDefMgr::CONT_ABIL_ROW abils;
  abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefMonsterAbil>(1, {{40, 1}});
  CMonsterDefMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(rows, abils, StringsOf({9100})));
  EXPECT_TRUE(log.Saw(L" Duplicater DefMonster ID[100]"));
  EXPECT_TRUE(log.Saw(L" Monster[300] DefString[9999] Not Found"));
  EXPECT_TRUE(log.Saw(L"Can't Find MonsterAbil : Mon[400], AbilTable[7]"));
  EXPECT_TRUE(log.Saw(L" Build Failed"));
  // The first row with number 100 is kept; the repeated one names no abilities and would give 0.
  EXPECT_EQ(mgr.GetDef(100)->GetAbil(40), 1);
  EXPECT_EQ(mgr.GetDef(300), nullptr);
  // The missing row 7 costs monster 400 only that row's abilities.
  EXPECT_EQ(mgr.GetDef(400)->GetAbil(40), 1);
  // Monsters 100 and 400. The refused duplicate and the nameless monster occupy nothing.
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 2);

  ASSERT_TRUE(mgr.Build(CMonsterDefMgr::CONT_ROW(), abils, StringsOf({})));
  EXPECT_EQ(mgr.Size(), 0u);
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 0);
}

TEST(QdObjectUnitDefMgr, NamesAreNotCheckedAndDuplicatesGoBack) {
  QdObjectUnitDefMgr::CONT_ROW rows;
  // Name 9999 has no text, since the string table passed below is empty. The build fails for the
  // missing row 5 and the repeated number instead.
  rows[tagTBL_KEY<int>(1)] = ObjectRowOf(10, 9999, {1, 5});
  rows[tagTBL_KEY<int>(2)] = ObjectRowOf(10, 9100, {});
  QdObjectUnitDefMgr::CONT_ABIL_ROW abils;
  abils[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefObjectAbil>(1, {{3, 7}, {3033, 4}});
  QdObjectUnitDefMgr mgr;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.Build(rows, abils, StringsOf({})));
  EXPECT_TRUE(log.Saw(L"Can't Find ObjectAbil : Object[10], AbilTable[5]"));
  EXPECT_TRUE(log.Saw(L" Duplicater ObjectUnitNo[10]"));
  ASSERT_TRUE(AwaitRuleLog(log));
  EXPECT_EQ(log.Count(L"DefString"), 0);
  const QdObjectUnitDef* def = mgr.GetDef(10);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetNameNo(), 9999);
  EXPECT_EQ(def->GetAbil64(3033), 4);
  EXPECT_EQ(def->GetHeight(), 0.0f);
  // Only the first object 10 remains in use.
  EXPECT_EQ(mgr.GetPool().GetUseCount(), 1);
}

TEST(QdObjectUnitDef, TheDefinitionTravelsWithItsThirtyTwoBitAbilities) {
  // Number 7, name 9000, abilities {3: 7, 10: -2}.
  const vtest::Bytes bytes{0x07, 0x00, 0x00, 0x00, 0x28, 0x23, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                           0x03, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0a, 0x00, 0xfe, 0xff, 0xff, 0xff};
  QdObjectUnitDef written;
  written.SetNo(7);
  written.SetNameNo(9000);
  written.SetAbil(3, 7);
  written.SetAbil(10, -2);
  // This 64-bit ability must not show up in the written bytes.
  written.SetAbil64(512, 99);
  Kt::Stream out;
  written.WriteToPacket(out);
  EXPECT_EQ(vtest::Bytes(out.Data().begin(), out.Data().end()), bytes);

  QdObjectUnitDef read;
  // Old abilities of both widths are set first: reading replaces the 32-bit ones, so 44
  // disappears, but leaves the 64-bit 512 alone.
  read.SetAbil(44, 1);
  read.SetAbil64(512, 5);
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  ASSERT_TRUE(read.ReadFromPacket(in));
  EXPECT_EQ(read.GetNo(), 7);
  EXPECT_EQ(read.GetNameNo(), 9000);
  EXPECT_EQ(read.GetAbil(3), 7);
  EXPECT_EQ(read.GetAbil(10), -2);
  EXPECT_FALSE(read.HasAbil(44));
  EXPECT_EQ(read.GetAbil64(512), 5);

  Kt::Stream cut;
  // Without its last byte the value of type 10 is incomplete, so the read must report failure.
  cut.Push(bytes.data(), bytes.size() - 1);
  EXPECT_FALSE(read.ReadFromPacket(cut));
}

}  // namespace
