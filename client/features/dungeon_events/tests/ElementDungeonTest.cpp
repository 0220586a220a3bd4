// The element dungeon's entry as the program installs its script names:
// the levels of the player, the master and every member, and the entry
// ticket in the bags, each refusal told once.
#include "client/features/dungeon_events/ElementDungeon.h"

#include <gtest/gtest.h>

#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/dungeon_events/DungeonEventsInstall.h"
#include "client/features/dungeon_events/tests/DungeonTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "testing/Fixture.h"

namespace {

using friendtest::Sent;

constexpr const char* kEntryLayout = R"(<XUI><FORM ID="FRM_ENTER_ELEMENT_DUNGEON" W="100" H="100"/></XUI>)";

// Every test starts at level 40, the lowest that may enter, with the script names installed and
// nothing in Sent().
class ElementDungeonTest : public partytest::PartyTest {
 protected:
  // The installation below changes the program's ports and registrations.
  ProgramInstallScope installed;
  void SetUp() override {
    PartyTest::SetUp();
    ASSERT_TRUE(Load(kEntryLayout));
    // Each text is its own number behind a T, so LastText() tells which refusal was shown.
    for (int32_t number : {560051, 799937, 799938, 799940}) texts.SetText(number, L"T" + std::to_wstring(number));
    // Tickets: 900 of no value, 901 of value 3; 902 is no ticket.
    dungeontest::ItemDefs defs;
    // The pair 5019, 217 makes an item a ticket and 5020 carries its value; 902 has a value but 75
    // in place of 217.
    defs.Add(900, {{5019, 217}});
    defs.Add(901, {{5019, 217}, {5020, 3}});
    defs.Add(902, {{5019, 75}, {5020, 3}});
    defs.Build();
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
  void Give(int32_t itemNo, uint8_t slot) { dungeontest::GiveItem(me->unit, itemNo, 2, slot); }
  // The party's members are listed at level 7, so it fails the level check. Only the master
  // varies: "11" is the player, "22" is Bryn.
  void JoinParty(const char* master) {
    dungeontest::JoinProgramParty(master);
    ASSERT_TRUE(me->unit.GetPartyGuid().IsNotNull());
  }
  bool EntryOpen() { return manager->FindActive(L"FRM_ENTER_ELEMENT_DUNGEON") != nullptr; }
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
  // The party manager is one instance for the program, so the first party is cleared before the
  // player joins again as master.
  QdClientPartyMgr::Instance().Clear(false);
  JoinParty("11");
  // With a good ticket in the bag, only the members' level can refuse the entry.
  Give(901, 0);
  const size_t lines = Texts().size();
  ASSERT_EQ(Run("assert(not CheckElementDungeon()) EnterElementDungeon(7)"), "");
  EXPECT_TRUE(Sent().empty()) << "members of level 7";
  const auto shown = Texts();
  // One line comes from each of the two script calls; more would mean that every low member is
  // reported.
  ASSERT_EQ(shown.size(), lines + 2);
  EXPECT_EQ(shown[lines], L"T799938") << "once per check, at the first low member";
  EXPECT_EQ(shown[lines + 1], L"T799938");
  QdClientPartyMgr::Instance().Clear(false);
}

TEST_F(ElementDungeonTest, TheEntryTakesATicketOfValue) {
  ASSERT_EQ(Run("EnterElementDungeon(7)"), "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(LastText(), L"T799940") << "no ticket";
  // 902 is passed over as no ticket, so 900 is the one found, and its missing value refuses the
  // entry without a text.
  Give(902, 0);
  Give(900, 1);
  const size_t lines = Texts().size();
  ASSERT_EQ(Run("EnterElementDungeon(7)"), "");
  EXPECT_TRUE(Sent().empty()) << "a ticket of no value";
  EXPECT_EQ(Texts().size(), lines) << "and nothing said";
  Give(901, 2);
  ASSERT_EQ(Run("EnterElementDungeon(7)"), "");
  ASSERT_EQ(Sent().size(), 1u);
  // The packet type comes first, low byte first, then the 7 given to EnterElementDungeon.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("F9 52 07 00 00 00 00 00 00 00"));
}

}  // namespace
