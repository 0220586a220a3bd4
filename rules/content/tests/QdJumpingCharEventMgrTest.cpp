#include "rules/content/QdJumpingCharEventMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/content/JumpingEventStartUp.h"
#include "rules/content/SJumpingCharCreateInfo.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/LoadTBData.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/tests/DumpFixture.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/CAbilObject.h"
#include "testing/TempDir.h"

namespace {

Kt::TimeStamp JumpStamp(int16_t day, int16_t hour) {
  Kt::TimeStamp stamp;
  stamp.year = 2026;
  stamp.month = 12;
  stamp.day = day;
  stamp.hour = hour;
  return stamp;
}

Kt::PackedTime JumpNow(int16_t day, int16_t hour) { return Kt::PackedTime(JumpStamp(day, hour)); }

tagTblDefTableB140Elem JumpClassRow(int32_t classNo, int32_t level) {
  tagTblDefTableB140Elem row;
  std::memcpy(row.bytes + 4, &classNo, 4);
  std::memcpy(row.bytes + 8, &level, 4);
  const int32_t value = 77;
  const int32_t finalValue = -9;
  std::memcpy(row.bytes + 12, &value, 4);
  std::memcpy(row.bytes + 1366, &finalValue, 4);
  row.bytes[16] = 0xA1;   // first data block
  row.bytes[886] = 0xA5;  // fifth data block
  return row;
}

tagTblDefTableB139 JumpEventRow(int32_t eventNo, int16_t startDay, int16_t endDay, int32_t setNo) {
  tagTblDefTableB139 row;
  row.m0 = eventNo;
  row.m4 = JumpStamp(startDay, 0);
  row.m20 = JumpStamp(endDay, 0);
  row.m36[0] = eventNo * 10;
  row.m36[1] = eventNo * 100;
  row.m36[2] = setNo;
  return row;
}

// The two dump files of the tables, in a folder.
void WriteDump(const vtest::TempDir& dir, const DefTables& tables) {
  for (const auto& [name, payload] : {std::make_pair("TB.BIN", tabletest::MainDumpOf(tables)),
                                      std::make_pair("TB2.BIN", tabletest::SecondDumpOf(tables))}) {
    const vtest::Bytes file = dumptest::EncodedFile(payload);
    vtest::WriteFile(dir / name, std::string(file.begin(), file.end()));
  }
}

// Event 5 runs from the 1st to the 10th and offers classes 1, 5, 13 and 2
// (levels 50, 55, 60, 51) and two rows whose class numbers have no bit;
// event 3 runs from the 5th to the 8th without classes.
class JumpingEvents : public ::testing::Test {
 protected:
  JumpingEvents() {
    classes[9] = {JumpClassRow(13, 60), JumpClassRow(1, 50), JumpClassRow(5, 55), JumpClassRow(2, 51),
                  JumpClassRow(115, 70), JumpClassRow(-13, 70), JumpClassRow(0, 70)};
    events[1] = JumpEventRow(5, 1, 10, 9);
    events[2] = JumpEventRow(3, 5, 8, 4);
    mgr.Build(&events, &classes);
  }

  QdJumpingCharEventMgr::CONT_EVENT_TABLE events;
  SJumpingCharEvent::CONT_CLASS_TABLE classes;
  QdJumpingCharEventMgr mgr;
};

TEST_F(JumpingEvents, ClassesOfABaseClassLine) {
  struct Case {
    int32_t baseClass;
    std::vector<int32_t> classes;
  };
  // Classes 115 and -13 would fall on bit 51 if shifted unchecked.
  const Case cases[] = {{1, {1, 5, 13}}, {2, {2}}, {7, {}}, {51, {}}, {0, {}}};
  for (const Case& c : cases) {
    std::vector<int32_t> list;
    EXPECT_TRUE(mgr.GetClassList(5, c.baseClass, list)) << c.baseClass;
    EXPECT_EQ(list, c.classes) << c.baseClass;
  }
  std::vector<int32_t> kept = {42};
  EXPECT_FALSE(mgr.GetClassList(4, 1, kept));
  EXPECT_EQ(kept, std::vector<int32_t>{42});
}

TEST_F(JumpingEvents, NthClassAndLevel) {
  const int32_t expectedClass[] = {0, 1, 5, 13, 0};
  const int32_t expectedLevel[] = {0, 50, 55, 60, 0};
  for (int32_t n = 0; n <= 4; ++n) {
    EXPECT_EQ(mgr.GetNthClass(5, 1, n), expectedClass[n]) << n;
    EXPECT_EQ(mgr.GetNthLevel(5, 1, n), expectedLevel[n]) << n;
  }
  EXPECT_EQ(mgr.GetNthClass(4, 1, 1), 0);
  EXPECT_EQ(mgr.GetEventValue1(5), 50);
  EXPECT_EQ(mgr.GetEventValue2(3), 300);
  EXPECT_EQ(mgr.GetEventValue2(4), 0);
}

TEST_F(JumpingEvents, LineMasks) {
  EXPECT_EQ(QdJumpingCharEventMgr::GetClassLineMask(1), 0x606062u);
  EXPECT_EQ(QdJumpingCharEventMgr::GetClassLineMask(4), 0x18181810u);
  EXPECT_EQ(QdJumpingCharEventMgr::GetClassLineMask(52), 0x0550000000000000u);
  EXPECT_EQ(QdJumpingCharEventMgr::GetClassLineMask(5), 0u);
}

// The class values come from the class definitions: experience from the
// class row, 7001 from the row's base value when no ability row sets it,
// and the base-ability block as the definitions fill it.
TEST_F(JumpingEvents, CreateInfoOfAClass) {
  CONT_DEFCLASS classRows;
  CONT_DEFCLASS_ABIL abilRows;
  abilRows[tagTBL_KEY<int>(0)] = AbilRowOf<tagTblDefClassAbil>(0, {});
  tagTblDefClass& row = classRows[tagTBL_KEY<int>(1)];
  row.classNo = 5;
  row.level = 55;
  const int64_t exp = 0x123456789;
  std::memcpy(row.m6, &exp, sizeof(exp));
  row.m14[0] = 900;  // 7001
  row.m14[1] = 12;   // 7011
  row.m14[3] = 300;  // 7021
  QdClassDefMgr& classDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetClassDefMgr();
  ASSERT_TRUE(classDefs.Build(&classRows, &abilRows));
  SJumpingCharCreateInfo info;
  ASSERT_TRUE(mgr.FillCreateInfo(5, 1, 5, info));
  EXPECT_EQ(info.iClass, 5);
  EXPECT_EQ(info.wLevel, 55);
  EXPECT_EQ(info.i64Exp, 0x123456789);
  EXPECT_EQ(info.iMaxHP, 900);
  EXPECT_EQ(info.iMaxMP, 300);
  EXPECT_EQ(info.kBaseAbil.iMaxHP, 900);
  EXPECT_EQ(info.kBaseAbil.iHPRecovery, 12);
  EXPECT_EQ(info.kBaseAbil.iMaxMP, 300);
  EXPECT_EQ(info.iRowValue, 77);
  EXPECT_EQ(info.pkBlocks[0][0], 0xA1);
  EXPECT_EQ(info.pkBlocks[4][0], 0xA5);
  EXPECT_EQ(info.iEventValue2, 500);
  EXPECT_EQ(info.iRowFinalValue, -9);

  struct Refusal {
    int32_t eventNo, baseClass, classNo;
  };
  // Event not held, class 0, class outside the line, no row for the class.
  const Refusal refusals[] = {{4, 1, 5}, {5, 1, 0}, {5, 1, 2}, {5, 1, 6}};
  for (const Refusal& r : refusals) {
    EXPECT_FALSE(mgr.FillCreateInfo(r.eventNo, r.baseClass, r.classNo, info)) << r.eventNo << " " << r.classNo;
  }
  classDefs.Clear();
}

TEST_F(JumpingEvents, CurrentEvent) {
  EXPECT_TRUE(mgr.RefreshCurrentEventAt(JumpNow(6, 0)));
  EXPECT_EQ(mgr.GetCurrentEventAt(false, JumpNow(6, 0)), 3);  // both run: the smaller number
  EXPECT_EQ(mgr.GetCurrentEventAt(false, JumpNow(9, 0)), 3);  // no refresh asked
  EXPECT_EQ(mgr.GetCurrentEventAt(true, JumpNow(8, 0)), 3);   // its end is not yet behind
  EXPECT_EQ(mgr.GetCurrentEventAt(true, JumpNow(8, 1)), 5);
  EXPECT_EQ(mgr.GetCurrentEventAt(true, JumpNow(10, 1)), 0);
  // A period ending exactly now is over; one starting exactly now has not begun.
  EXPECT_FALSE(mgr.RefreshCurrentEventAt(JumpNow(10, 0)));
  EXPECT_TRUE(mgr.RefreshCurrentEventAt(JumpNow(5, 0)));
  EXPECT_EQ(mgr.GetCurrentEventAt(false, JumpNow(5, 0)), 5);
}

TEST_F(JumpingEvents, RebuildWithoutTablesEmpties) {
  ASSERT_TRUE(mgr.RefreshCurrentEventAt(JumpNow(2, 0)));
  mgr.Build(nullptr, &classes);
  std::vector<int32_t> list;
  EXPECT_FALSE(mgr.GetClassList(5, 1, list));
  EXPECT_EQ(mgr.GetCurrentEventAt(false, JumpNow(2, 0)), 5);  // not refreshed
  // Without the class table an event offers nothing.
  mgr.Build(&events, nullptr);
  EXPECT_TRUE(mgr.GetClassList(5, 1, list));
  EXPECT_TRUE(list.empty());
}

TEST(JumpingEventsOfTheDump, BuildReadsTheTablesTheDumpLoaded) {
  // The two tables only the main dump file holds, through a dump in a folder.
  DefTables tables;
  auto& events = *static_cast<QdJumpingCharEventMgr::CONT_EVENT_TABLE*>(
      tables.Slot(kSlotOfType<QdJumpingCharEventMgr::CONT_EVENT_TABLE>));
  auto& classes =
      *static_cast<SJumpingCharEvent::CONT_CLASS_TABLE*>(tables.Slot(kSlotOfType<SJumpingCharEvent::CONT_CLASS_TABLE>));
  events[1] = JumpEventRow(5, 1, 10, 9);
  events[2] = JumpEventRow(7, 1, 10, 4);
  classes[9] = {JumpClassRow(13, 60), JumpClassRow(1, 50), JumpClassRow(2, 51)};
  classes[4] = {JumpClassRow(3, 40)};
  vtest::TempDir dir;
  WriteDump(dir, tables);
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(manager.LoadDump(vtest::Wide(dir.Path() + "/")));

  QdJumpingCharEventMgr mgr;
  mgr.Build();
  std::vector<int32_t> list;
  ASSERT_TRUE(mgr.GetClassList(5, 1, list));
  EXPECT_EQ(list, (std::vector<int32_t>{1, 13}));
  std::vector<int32_t> other;
  ASSERT_TRUE(mgr.GetClassList(7, 3, other));
  EXPECT_EQ(other, (std::vector<int32_t>{3}));
  EXPECT_EQ(mgr.GetNthLevel(5, 1, 2), 60);
  EXPECT_EQ(mgr.GetEventValue1(7), 70);
  EXPECT_FALSE(mgr.GetClassList(6, 1, list));
  manager.Clear();
}

TEST(JumpingEventsOfTheDump, EachStartUpLoadRebuildsThem) {
  TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  const TableDataSeams saved = seams;
  seams = TableDataSeams{};
  InstallJumpingCharEvents();
  DefTables tables;
  auto& events = *static_cast<QdJumpingCharEventMgr::CONT_EVENT_TABLE*>(
      tables.Slot(kSlotOfType<QdJumpingCharEventMgr::CONT_EVENT_TABLE>));
  auto& classes =
      *static_cast<SJumpingCharEvent::CONT_CLASS_TABLE*>(tables.Slot(kSlotOfType<SJumpingCharEvent::CONT_CLASS_TABLE>));
  events[1] = JumpEventRow(5, 1, 10, 9);
  classes[9] = {JumpClassRow(5, 55), JumpClassRow(1, 50)};
  vtest::TempDir dir;
  WriteDump(dir, tables);
  QdJumpingCharEventMgr& mgr = Kt::TSingleton<QdJumpingCharEventMgr>::Instance();
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  LoadTBData(vtest::Wide(dir.Path() + "/"));
  std::vector<int32_t> list;
  EXPECT_TRUE(mgr.GetClassList(5, 1, list));
  EXPECT_EQ(list, (std::vector<int32_t>{1, 5}));
  EXPECT_EQ(mgr.GetNthLevel(5, 1, 2), 55);

  // A dump that cannot be read touches no table, and the events are rebuilt
  // from what the tables still hold.
  mgr.Build(nullptr, nullptr);
  vtest::TempDir empty;
  EXPECT_FALSE(LoadTBData(vtest::Wide(empty.Path() + "/")));
  list.clear();
  EXPECT_TRUE(mgr.GetClassList(5, 1, list));
  EXPECT_EQ(list, (std::vector<int32_t>{1, 5}));
  manager.Clear();
  mgr.Build(nullptr, nullptr);
  seams = saved;
}

}  // namespace
