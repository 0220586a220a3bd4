// The element dungeon's entry as the program installs its script names:
// the levels of the player, the master and every member, and the entry
// ticket in the bags, each refusal told once.
#include "client/features/dungeon_events/ElementDungeon.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdInventory.h"
#include "testing/Fixture.h"

namespace {

using friendtest::Sent;
using partytest::DefaultOptionHex;
using partytest::GuidHex;
using partytest::MemberHex;

constexpr const char* kEntryLayout = R"(<XUI><FORM ID="FRM_ENTER_ELEMENT_DUNGEON" W="100" H="100"/></XUI>)";

class ElementDungeonTest : public partytest::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kEntryLayout));
    for (int32_t number : {560051, 799937, 799938, 799940}) texts.SetText(number, L"T" + std::to_wstring(number));
    // Tickets: 900 of no value, 901 of value 3; 902 is no ticket.
    AddItemDef(900, {{5019, 217}});
    AddItemDef(901, {{5019, 217}, {5020, 3}});
    AddItemDef(902, {{5019, 75}, {5020, 3}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallDungeonEvents();
    ASSERT_TRUE(QdScripting::Init());
    me->unit.SetClassOrLevelRaw(1, 40);
    Sent().clear();
  }
  void TearDown() override {
    QdScripting::Terminate();
    PartyTest::TearDown();
  }
  void AddItemDef(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items[tagTBL_KEY<int>(itemNo)] = row;
    abils[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, pairs);
  }
  void Give(int32_t itemNo, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    Kt::GUID guid;
    guid.Data1 = static_cast<uint32_t>(itemNo);
    item.Guid(guid);
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(me->unit.GetInven()->GetContainer(2, container), 0);
    ASSERT_EQ(container->AddItemDirect(item, SItemPos(2, slot)), 0);
  }
  // Me and Bryn (level 7) in party 77..., mastered by the GUID byte.
  void JoinParty(const char* master) {
    Kt::Stream packet = friendtest::Packet(GuidHex("77") + "01 00 00 00 02 " + MemberHex("11", "Me") +
                                           MemberHex("22", "Bryn") + "01 00 00 00 50 00 " + GuidHex(master) +
                                           DefaultOptionHex());
    ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, packet));
    ASSERT_TRUE(me->unit.GetPartyGuid().IsNotNull());
  }
  bool EntryOpen() { return manager->FindActive(L"FRM_ENTER_ELEMENT_DUNGEON") != nullptr; }

  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
};

TEST_F(ElementDungeonTest, TheEntryLevelIsForty) {
  EXPECT_EQ(Run("assert(not GetEnterLevel(39)) assert(GetEnterLevel(40))"), "");
  me->unit.SetClassOrLevelRaw(1, 39);
  ASSERT_EQ(Run("CallElementDungeonUI() assert(not CheckElementDungeon())"), "");
  EXPECT_FALSE(EntryOpen());
  EXPECT_EQ(LastText(), L"T799937");
  me->unit.SetClassOrLevelRaw(1, 40);
  ASSERT_EQ(Run("CallElementDungeonUI() assert(CheckElementDungeon())"), "");
  EXPECT_TRUE(EntryOpen());
}

TEST_F(ElementDungeonTest, InAPartyOnlyTheMasterOfAPartyAtLevelEntersAndSays) {
  JoinParty("22");
  ASSERT_EQ(Run("CallElementDungeonUI()"), "");
  EXPECT_FALSE(EntryOpen());
  EXPECT_EQ(LastText(), L"T560051") << "not the master";
  QdClientPartyMgr::Instance().Clear(false);
  JoinParty("11");
  Give(901, 0);
  const size_t lines = Texts().size();
  ASSERT_EQ(Run("assert(not CheckElementDungeon()) EnterElementDungeon(7)"), "");
  EXPECT_TRUE(Sent().empty()) << "members of level 7";
  const auto shown = Texts();
  ASSERT_EQ(shown.size(), lines + 2);
  EXPECT_EQ(shown[lines], L"T799938") << "once per check, at the first low member";
  EXPECT_EQ(shown[lines + 1], L"T799938");
  QdClientPartyMgr::Instance().Clear(false);
}

TEST_F(ElementDungeonTest, TheEntryTakesATicketOfValue) {
  ASSERT_EQ(Run("EnterElementDungeon(7)"), "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T799940") << "no ticket";
  Give(902, 0);
  Give(900, 1);
  const size_t lines = Texts().size();
  ASSERT_EQ(Run("EnterElementDungeon(7)"), "");
  EXPECT_TRUE(Sent().empty()) << "a ticket of no value";
  EXPECT_EQ(Texts().size(), lines) << "and nothing said";
  Give(901, 2);
  ASSERT_EQ(Run("EnterElementDungeon(7)"), "");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("F9 52 07 00 00 00 00 00 00 00"));
}

}  // namespace
