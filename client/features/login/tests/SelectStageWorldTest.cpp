// The stage's view of the client: map names, the name filters, the element
// of a character and the jumping event, over the client's own registries.
#include <gtest/gtest.h>

#include "base/filter/QdFilterString.h"
#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/QdCilentFilterString.h"
#include "client/features/login/SelectStageWorld.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/script/QdBaseItemSet.h"
#include "client/features/login/QdSelectStage.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace logintest {
namespace {

// The tests write to registries shared by the whole process and read them back through
// m_kStageWorld. Whatever a test adds there has to be undone in TearDown, or a later test would
// meet its bad words, pilots or table rows.
class SelectStageWorldTest : public LoginTest {
 protected:
  // Runs after a failed ASSERT too, so cleaning up here covers tests that stop halfway. The two
  // filters are emptied by assigning a newly made object. The pilots are cleared before
  // ReleaseFlush, so that units handed back with them are still caught by the flush.
  void TearDown() override {
    QdCilentFilterString::Instance() = QdCilentFilterString();
    Kt::TSingleton<Kt::QdUnicodeFilter>::Instance() = Kt::QdUnicodeFilter();
    Pilots().SetJumpingEvent(0, 0);
    // The switch reads the other way round from its name: with false the stage reports no jumping
    // event, with true it does, as the last test shows.
    Pilots().NotUseJumpingEvent(false);
    Pilots().ClearAllPilots();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    LoginTest::TearDown();
  }
  static QdPilotMan& Pilots() { return Kt::TSingleton<QdPilotMan>::Instance(); }

  // Made anew for each test with the fixture, so only the registries carry state from one test to
  // the next.
  SelectStageWorld m_kStageWorld;
};

// The first four numbers go into f1 in parameter order. Row 10012, built from (77, 2, 4, 1), is
// read back below as category 2, sequence 4 and set 1.
tagTblDefTable035 BaseItemRecord(int32_t iValue, int32_t iCategory, int32_t iSequence, int32_t iSet,
                                 const wchar_t* pcIcon) {
  tagTblDefTable035 kRecord;
  kRecord.f1[0] = iValue;
  kRecord.f1[1] = iCategory;
  kRecord.f1[2] = iSequence;
  kRecord.f1[3] = iSet;
  kRecord.f5 = pcIcon;
  return kRecord;
}

// The base item table is the game tables' default equipment, whose first
// value the stage does not read; the stage builds its sets from it.
TEST_F(SelectStageWorldTest, TheBaseItemTableComesFromTheGameTables) {
  DefTables kTables;
  auto& kRows = tabletest::At<35>(kTables);
  // All three rows share set 1, so the set's type depends on which row is read first. This one, of
  // category 0, is inserted first but has the largest key; 10011, of category 2, precedes it.
  kRows[tagTBL_KEY<int>(10021)] = BaseItemRecord(77, 0, 0, 1, L"colour1.dds");
  kRows[tagTBL_KEY<int>(10011)] = BaseItemRecord(77, 2, 0, 1, L"hair1.dds");
  kRows[tagTBL_KEY<int>(10012)] = BaseItemRecord(77, 2, 4, 1, L"hair2.dds");
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  const CONT_BASE_ITEM_ROW* pkRows = m_kStageWorld.BaseItemTable();
  ASSERT_NE(pkRows, nullptr);
  ASSERT_EQ(pkRows->size(), 3u);
  const SBaseItemRow& kHair = pkRows->at(10012);
  EXPECT_EQ(kHair.iDefaultCategory, 2);
  EXPECT_EQ(kHair.iSequence, 4);
  EXPECT_EQ(kHair.iSetNumber, 1);
  EXPECT_EQ(kHair.kIconPath, L"hair2.dds");

  QdSelectStage& kStage = QdSelectStage::Instance();
  // The stage is a shared instance. A count of 0 here shows that it held no sets before, so the 2
  // further down comes from these rows alone.
  EXPECT_EQ(kStage.PreloadBaseItems(), 0);
  kStage.AddBaseItemSetFromTableData(*pkRows);
  const QdBaseItemSet* pkSet = kStage.FindBaseItemSetByNumber(1);
  ASSERT_NE(pkSet, nullptr);
  // The hair set comes first in key order; its two rows are two sub-sets.
  EXPECT_EQ(pkSet->Type(), 2);
  EXPECT_EQ(kStage.PreloadBaseItems(), 2);

  // Clearing the manager has to show on the next call: the answer is then an empty table, neither
  // null nor the three earlier rows.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  EXPECT_TRUE(m_kStageWorld.BaseItemTable()->empty());
}

TEST_F(SelectStageWorldTest, TheFirstThreeMapsAreNamedByTexts) {
  // Each text reads as "T" and its number, so a result tells which text was asked for. Maps 1 to 3
  // take text 112 plus the map number: map 3 gives 115.
  Texts({113, 114, 115});
  EXPECT_EQ(m_kStageWorld.MapName(1), L"T113");
  EXPECT_EQ(m_kStageWorld.MapName(3), L"T115");
  EXPECT_EQ(m_kStageWorld.MapName(4), L"");  // no map table row
}

TEST_F(SelectStageWorldTest, ANameIsRefusedForABadWordOrABlockedCharacter) {
  QdCilentFilterString::Instance().AddBadWord(L"ugly");
  // The range starts and ends at the same character, so it covers '#' alone. "Ni#ce" holds no bad
  // word and "ugly" no '#', so each refusal below can come from one filter only.
  Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().AddRange(0x1, true, u'#', u'#');
  EXPECT_FALSE(m_kStageWorld.IsNameFiltered(L"Nice"));
  EXPECT_TRUE(m_kStageWorld.IsNameFiltered(L"ugly"));
  EXPECT_TRUE(m_kStageWorld.IsNameFiltered(L"Ni#ce"));
}

TEST_F(SelectStageWorldTest, TheElementIsThePilotsAbility) {
  const Kt::GUID kGuid = FilledGuid(0x31);
  auto* pkPilot = new QdPilot;
  pkPilot->SetUnit(kGuid, 1, 2, 1, 1);
  // The flag is global, so it is raised for the insertion only and lowered straight after. The
  // test never deletes the pilot: once inserted it is left to the registry, which TearDown clears.
  g_iUseAddUnitThread = 1;
  ASSERT_TRUE(Pilots().InsertPilot(kGuid, pkPilot));
  g_iUseAddUnitThread = 0;
  // The GUID is the only link to the pilot, so the pilot has to be registered before its element
  // is set. Reading it back through FindCharacter covers both directions.
  m_kStageWorld.SetElement(kGuid, 4);
  SSelectCharacter kCharacter;
  ASSERT_TRUE(m_kStageWorld.FindCharacter(kGuid, kCharacter));
  EXPECT_EQ(kCharacter.iElement, 4);
  EXPECT_TRUE(kCharacter.bPlayer);
}

// The card's play time is the player's accumulated play time.
TEST_F(SelectStageWorldTest, ThePlayTimeIsThePlayersAccumulatedTime) {
  // Zero, an ordinary value and one beyond 32 bits: 0x123456789 cut to 32 bits would come back as
  // 0x23456789.
  const struct {
    unsigned char byGuid;
    int64_t llTotal;
  } cases[] = {{0x41, 0}, {0x42, 7265}, {0x43, 0x123456789LL}};
  for (const auto& c : cases) {
    // Pilots of earlier rounds stay registered until TearDown, so each case needs a GUID of its
    // own.
    const Kt::GUID kGuid = FilledGuid(c.byGuid);
    auto* pkPilot = new QdPilot;
    pkPilot->SetUnit(kGuid, 1, 2, 1, 1);
    // The play time is set on the player type, so the pilot's unit is cast down; a unit of another
    // kind gives null and ends the test.
    auto* pkPlayer = dynamic_cast<QdPlayer*>(pkPilot->GetUnit());
    ASSERT_NE(pkPlayer, nullptr);
    pkPlayer->SetTotalPlayTime(c.llTotal);
    g_iUseAddUnitThread = 1;
    ASSERT_TRUE(Pilots().InsertPilot(kGuid, pkPilot));
    g_iUseAddUnitThread = 0;
    SSelectCharacter kCharacter;
    // Starts at a value no case expects; otherwise the case of 0 could pass with the field never
    // written.
    kCharacter.llPlayTime = -1;
    ASSERT_TRUE(m_kStageWorld.FindCharacter(kGuid, kCharacter));
    EXPECT_EQ(kCharacter.llPlayTime, c.llTotal) << c.llTotal;
  }
}

TEST_F(SelectStageWorldTest, AJumpingEventCountsOnlyWhenItIsToBeUsed) {
  int32_t iEventNo = -1;
  int32_t iClass = -1;
  // Setting the event is not enough for the stage to report it. The 3 is the second number of the
  // pair and must not come back as the class, which is checked to be 0.
  Pilots().SetJumpingEvent(12, 3);
  EXPECT_FALSE(m_kStageWorld.JumpingEvent(iEventNo, iClass));
  Pilots().NotUseJumpingEvent(true);
  ASSERT_TRUE(m_kStageWorld.JumpingEvent(iEventNo, iClass));
  EXPECT_EQ(iEventNo, 12);
  EXPECT_EQ(iClass, 0);  // no class picked
}

}  // namespace
}  // namespace logintest
