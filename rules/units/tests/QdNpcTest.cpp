/*
 * Checks an NPC unit: how its script name is turned into a menu, how its type decides whether it
 * starts alive, and what its record carries. Create looks the script name up, replaces it with the
 * menu's text and fills the menu entries; a further entry depends on whether the NPC's GUID is
 * listed in a shared table, so that table has to be filled before Create. Reading a record
 * restores the text but not the entries. The last test mixes an NPC, a box and a monster in one
 * stream.
 */
#include "rules/units/QdNpc.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/QdGroundItemBox.h"
#include "rules/units/QdMonster.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "rules/units/tests/StreamOf.h"
#include "rules/units/tests/UnitTestSupport.h"
#include "testing/Fixture.h"

namespace {

CTableDataManager& NpcTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

class NpcUnit : public ::testing::Test {
 protected:
  NpcUnit() {
    info.kGuid = CountingUnitGuid(0x20);
    info.kPos = POINT3(1.0f, 2.0f, 3.0f);
    info.iNpcNo = 12345;
    info.byNpcType = 1;
    info.kName = L"Mira";
    info.kActorName = L"A1";
    // Lower case on purpose: the name is turned to upper case before the lookup, as the log text
    // for an unknown name shows.
    info.kScript = L"npc_click";
  }
  // The table manager is shared by the whole process; a GUID listed by one test would otherwise
  // still be listed in the next.
  ~NpcUnit() override { NpcTables().Clear(); }
  // The NPC's GUID becomes a key of the listed characters' table.
  void ListNpc() {
    DefTables tables;
    tabletest::At<197>(tables)[info.kGuid] = tagTblDefTable197();
    // When this fails, only the helper is left, not the calling test.
    ASSERT_TRUE(tabletest::Fill(NpcTables(), tables));
  }

  RuleLogCapture log;
  SNpcUnitInfo info;
};

TEST_F(NpcUnit, ScriptNameFindsItsMenu) {
  QdNpc npc;
  ASSERT_EQ(npc.Create(&info), Kt::S_OK);
  EXPECT_EQ(npc.GetScript(), L"QUEST/TALK");
  // The numbers belong to the kinds of menu and not to their place in the text: TALK is 0 although
  // it comes second in the script.
  EXPECT_EQ(npc.GetMenu(), (QdNpc::CONT_MENU{{0, L"TALK"}, {1, L"QUEST"}}));
  EXPECT_TRUE(npc.HasMenu(0));
  EXPECT_TRUE(npc.HasMenu(1));
  EXPECT_FALSE(npc.HasMenu(2));
  EXPECT_EQ(npc.GetAbil(2), 12345);
  EXPECT_EQ(npc.GetAbil(101), 1);
  EXPECT_EQ(npc.GetPos().z, 3.0f);
  EXPECT_EQ(npc.GetName(), L"Mira");
  EXPECT_EQ(npc.GetActorName(), L"A1");
  EXPECT_FALSE(npc.IsListed());
  EXPECT_EQ(npc.GetAbil(503), UT_NPC);
}

TEST_F(NpcUnit, UnknownScriptFailsAndLeavesTheMenu) {
  QdNpc npc;
  ASSERT_EQ(npc.Create(&info), Kt::S_OK);
  SNpcUnitInfo unknown = info;
  unknown.kGuid = CountingUnitGuid(0x70);
  unknown.kScript = L"npc_nobody";
  unknown.iNpcNo = 9;
  // A failed creation is not undone. GUID and script already belong to the new record when the
  // lookup fails, while the menu and the NPC number are still those of the first one, so after a
  // failure the unit is a mix of both.
  EXPECT_EQ(npc.Create(&unknown), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdNpc::Create]-[0] NPC Script\"NPC_NOBODY\" is unknown script type"));
  EXPECT_EQ(npc.GetMenu().size(), 2u);  // what the first creation gave
  EXPECT_EQ(npc.GetScript(), L"NPC_NOBODY");
  EXPECT_EQ(npc.GetID(), CountingUnitGuid(0x70));
  EXPECT_EQ(npc.GetAbil(2), 12345);  // set only for a known menu
  EXPECT_EQ(npc.Create(nullptr), Kt::E_FAIL);
  EXPECT_TRUE(log.Saw(L"[QdNpc::Create]-[0]  pkInfo is NULL"));
}

TEST_F(NpcUnit, TypeThreeIsCreatedDead) {
  for (uint8_t type : {1, 2, 3}) {
    QdNpc npc;
    info.byNpcType = type;
    ASSERT_EQ(npc.Create(&info), Kt::S_OK);
    EXPECT_EQ(npc.GetNpcType(), type);
    // Types 1 and 2 start with a single hit point and type 3 with none, which also puts it in the
    // dead state.
    EXPECT_EQ(npc.GetAbil(101), type == 3 ? 0 : 1) << int{type};
    EXPECT_EQ(npc.IsDead(), type == 3) << int{type};
    if (type == 3) {
      EXPECT_EQ(npc.GetState(), kUnitStateDead);
    }
  }
}

TEST_F(NpcUnit, ExpeditionMenuOffersEveryKindOnlyWhenListed) {
  info.kScript = L"NPC_EXPEDITION";
  QdNpc unlisted;
  // Entry 5 takes both conditions: the expedition script and a listed GUID. The three NPCs share
  // one GUID and cover script without listing, both together, and listing without the script.
  ASSERT_EQ(unlisted.Create(&info), Kt::S_OK);
  EXPECT_FALSE(unlisted.HasMenu(5));
  ListNpc();
  QdNpc listed;
  ASSERT_EQ(listed.Create(&info), Kt::S_OK);
  EXPECT_TRUE(listed.IsListed());
  EXPECT_TRUE(listed.HasMenu(5));
  info.kScript = L"NPC_CLICK";
  QdNpc listedWithoutExpedition;
  ASSERT_EQ(listedWithoutExpedition.Create(&info), Kt::S_OK);
  EXPECT_FALSE(listedWithoutExpedition.HasMenu(5));
}

TEST_F(NpcUnit, RecordReadsAndWritesByteForByte) {
  const vtest::Bytes fixture = vtest::Fixture("rules/units/tests/data/npc_record.hex");
  QdNpc written;
  info.byNpcType = 2;
  ASSERT_EQ(written.Create(&info), Kt::S_OK);
  // Set after Create, because Create gives ability 101 the value 1 and the record is to carry 50.
  written.SetAbil(1, 10, false, false);
  written.SetAbil(3, 5, false, false);
  written.SetAbil(4, 7, false, false);
  written.SetAbil(7003, 100, false, false);
  written.SetAbil(101, 50, false, false);
  written.SetAbil(7023, 30, false, false);
  written.SetAbil(105, 20, false, false);
  written.SetRandomSeed(0);
  Kt::Stream out;
  written.WriteToPacket(out, 0);
  EXPECT_EQ(WrittenBytes(out), fixture);

  QdTotalObjectMgr& factory = Kt::TSingleton<QdTotalObjectMgr>::Instance();
  auto* read = dynamic_cast<QdNpc*>(factory.CreateUnit(UT_NPC, Kt::GUID()));
  ASSERT_NE(read, nullptr);
  Kt::Stream stream = StreamOf(fixture);
  EXPECT_EQ(read->ReadFromPacket(stream), 0);
  EXPECT_EQ(stream.RemainSize(), 0u);
  EXPECT_EQ(read->GetName(), L"Mira");
  EXPECT_EQ(read->GetID(), CountingUnitGuid(0x20));
  EXPECT_EQ(read->GetPos().y, 2.0f);
  // The record carries the menu's text and not the name npc_click, which is why the text is there
  // while the menu entries are empty.
  EXPECT_EQ(read->GetScript(), L"QUEST/TALK");
  EXPECT_EQ(read->GetNpcType(), 2);
  EXPECT_EQ(read->GetAbil(1), 10);
  EXPECT_EQ(read->GetAbil(4), 7);
  EXPECT_EQ(read->GetAbil(101), 50);
  EXPECT_EQ(read->GetAbil(105), 20);
  EXPECT_TRUE(read->GetMenu().empty());  // menus are not looked up again
  // Writing the unit that was read must give the same bytes again, so nothing the record holds is
  // lost or altered by reading.
  Kt::Stream again;
  read->WriteToPacket(again, 0);
  EXPECT_EQ(WrittenBytes(again), fixture);
  factory.ReleaseUnit(read);
  factory.ReleaseFlush();
}

TEST_F(NpcUnit, RecordCutInsideTheBasicBlockKeepsItsValues) {
  vtest::Bytes cut = vtest::Fixture("rules/units/tests/data/npc_record.hex");
  // Takes off the 16 bytes behind the block and 6 of its own 12, so half of the block is still
  // there.
  cut.resize(cut.size() - 16 - 6);  // ends inside the 12-byte block
  QdNpc npc;
  // The full record holds 10 for this ability. That 44 survives shows that a block cut short is
  // not used at all, not even its first values, while the NPC type before it is still read.
  npc.SetAbil(1, 44, false, false);
  Kt::Stream stream = StreamOf(cut);
  npc.ReadFromPacket(stream);
  EXPECT_EQ(npc.GetNpcType(), 2);
  EXPECT_EQ(npc.GetAbil(1), 44);
  EXPECT_EQ(npc.GetAbil(101), 0);
}

TEST_F(NpcUnit, ClearForgetsTheGuidAndTheMenu) {
  QdNpc npc;
  // Type 2, because 1 is what Clear goes back to; starting from 1 the last check would prove
  // nothing.
  info.byNpcType = 2;
  ASSERT_EQ(npc.Create(&info), Kt::S_OK);
  npc.Clear();
  EXPECT_TRUE(npc.GetID().IsNull());
  EXPECT_TRUE(npc.GetMenu().empty());
  EXPECT_TRUE(npc.GetScript().empty());
  EXPECT_EQ(npc.GetNpcType(), 1);
}

TEST_F(NpcUnit, AListOfNpcBoxAndMonsterReadsBackInOrder) {
  QdNpc npc;
  ASSERT_EQ(npc.Create(&info), Kt::S_OK);
  QdGroundItemBox box;
  box.Init();
  // Money of 20 lies between 10 and 49, so the box that is read back should show image 400005.
  box.AddMoney(20);
  QdMonster monster;
  // This monster was never created and has no definition behind it, but its record must still be
  // read to its exact end.
  Kt::Stream stream;
  UNIT_PTR_ARRAY read;
  // Each unit's type has to travel with its record, since the reading side gets one stream and
  // must make the right class for each.
  WriteAndReadUnitList({&npc, &box, &monster}, stream, read);
  ASSERT_EQ(read.size(), 3u);
  auto at = read.begin();
  const auto* readNpc = dynamic_cast<const QdNpc*>(at->m_pkUnit);
  ASSERT_NE(readNpc, nullptr);
  EXPECT_EQ(readNpc->GetScript(), L"QUEST/TALK");
  ++at;
  const auto* readBox = dynamic_cast<const QdGroundItemBox*>(at->m_pkUnit);
  ASSERT_NE(readBox, nullptr);
  EXPECT_EQ(readBox->GetMoney(), 20);
  EXPECT_EQ(readBox->GetAbil(2), 400005);
  ++at;
  EXPECT_EQ(at->m_pkUnit->UnitType(), UT_MONSTER);
  EXPECT_EQ(stream.RemainSize(), 0u);
  // The list still holds the units that were read, so it lets go of them before the factory is
  // flushed.
  read.Clear();
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
}

}  // namespace
