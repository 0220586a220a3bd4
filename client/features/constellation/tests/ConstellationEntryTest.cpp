// The road into a dungeon: the entry request and answer, the entrance and
// bonus cash items, the public party list and the dungeon window's lines.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/constellation/ConstellationInstall.h"
#include "client/features/constellation/ConstellationScriptGlobals.h"
#include "client/features/constellation/ProgramConstellationWorld.h"
#include "client/features/gamewindows/lwNet.h"
#include "client/features/constellation/tests/ConstellationTestSupport.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/WorldRecords.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using constellationtest::ConstellationTest;
using friendtest::Sent;
using Mgr = QdConstellationEnterUIMgr;

// The two dungeon rows differ on purpose. Position 1 at difficulty 1 has a level range of 10 to 20
// and the days MON and WED, while position 3 at difficulty 2 names TUE and no level. ITEM_COUNT is
// read by reward turn: on map 9000 the turns 1, 2 and 3 need 1, 2 and 5 pieces. The row of map
// 9001 stops after two counts.
constexpr const char* kEntryTable = R"(
  <WORLD MAPNO="9000">
    <DUNGEON POSITION="1" DIFFICULTY="1" NAME="50" ENABLE="1">
      <CONDITION LEVEL="10/20" DAYOFWEEK="MON/WED"/>
    </DUNGEON>
    <DUNGEON POSITION="3" DIFFICULTY="2" ENABLE="1"><CONDITION DAYOFWEEK="TUE"/></DUNGEON>
  </WORLD>
  <CHECK_ENTRANCE_CASH_ITEM MAPNO="9000" ITEM_NO="600/601"/>
  <CHECK_BONUS_CASH_ITEM MAPNO="9000" ITEM_NO="600/601" ITEM_COUNT="1/2/5"/>
  <CHECK_BONUS_CASH_ITEM MAPNO="9001" ITEM_NO="600" ITEM_COUNT="1/2"/>)";

// The dungeon key of a run on the map of the number (as four hex bytes).
std::string KeyOnMap(const char* mapHex) {
  // The map number goes in with its low byte first, so "28 23 00 00" is 0x2328, which is 9000, and
  // "29 23 00 00" is 9001. The sixteen zero bytes behind it are the key's four remaining numbers.
  return friendtest::Guid("00") + mapHex + " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
}

// A run without missions.
std::string RunOnMap(const char* mapHex) { return "00 00 00 00 00 00 00 00 00 " + KeyOnMap(mapHex); }

// Holds the dungeon window with kEntryTable read into the manager under test. The tests drive that
// manager directly and judge it by the controls, the recorded packets and the recorded warnings.
class ConstellationEntryTest : public ConstellationTest {
 protected:
  void SetUp() override {
    ConstellationTest::SetUp();
    Read(kEntryTable);
    // Text 50 is the NAME of the first dungeon row and 3315 the word shown for difficulty 1.
    // 798821 and 3308 make up the "Need:1" of the result window. A number without a text shows up
    // in the expectations as T and the number, such as T798900.
    texts.SetText(50, L"N50");
    texts.SetText(3315, L"E1");
    texts.SetText(798821, L"Need");
    texts.SetText(3308, L":");
    dungeon = manager->Activate(L"FRM_CONSTELLATION_DUNGEON", false, L"");
    info = dungeon->GetControl(L"SFRM_DUNGEON_INFO");
    // The packet record is shared by the tests, so it is emptied last; the tests can then count
    // their own packets from zero.
    Sent().clear();
  }
  bool Shown(const wchar_t* id) const { return info->GetControl(id)->VIsVisible(); }
  // The icon's custom data starts with the item number, and the four bytes are copied straight
  // into the integer. It starts at 0, so an icon that copies nothing reads as item 0.
  int32_t IconItem(XUI::CXUI_Wnd* icon) const {
    int32_t item = 0;
    icon->CopyCustomDataTo(&item, sizeof item);
    return item;
  }
  XUI::CXUI_Wnd* CashIcon() const { return info->GetControl(L"SFRM_CASH_KEY_ITEM")->GetControl(L"ICN_ITEM"); }
  // Gives the manager a record without missions, so that the run's map decides which
  // CHECK_BONUS_CASH_ITEM row applies. The nine zero bytes RunOnMap puts before the key are the
  // boss byte and two empty list counts.
  void StartRun(const char* mapHex) {
    Kt::Stream run = friendtest::Packet(RunOnMap(mapHex));
    ASSERT_TRUE(mgr.ProcessPacket(16604, run));
  }

  // Both pointers are set in SetUp and never deleted here; info is a control inside the dungeon
  // window.
  XUI::CXUI_Wnd* dungeon = nullptr;
  XUI::CXUI_Wnd* info = nullptr;
};

TEST_F(ConstellationEntryTest, TheEntryRequestCarriesTheRegisteredItemFlag) {
  // Day 12 is a Tuesday, which makes 11 a Monday and 10 a Sunday in these tests. Level 15 lies
  // within 10 to 20, so the day is the one condition that fails here.
  SetDay(12);
  SetLevel(15);
  mgr.ReqEnter(1, 1);
  EXPECT_TRUE(Sent().empty()) << "closed on Tuesday; no message for the day alone";
  EXPECT_TRUE(Said().empty());
  // Now the day fits and the level does not: 5 is below the row's 10. This refusal is told to the
  // player, unlike the one for the day.
  SetLevel(5);
  SetDay(11);
  mgr.ReqEnter(1, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Said(), (std::vector<std::wstring>{L"warn T798900 1"}));
  Give(601, 0);
  mgr.SetCashKeyItemPanel(info, true);
  ASSERT_TRUE(mgr.UseEntranceCashItem(info, true));
  // The day is still 11 and this dungeon lists TUE alone, yet the request is expected to go out;
  // this time an entrance item is registered.
  mgr.ReqEnter(3, 2);
  ASSERT_EQ(Sent().size(), 1u);
  // D9 40 is packet 16601 with its low byte first. Position 3 and difficulty 2 follow as four
  // bytes each, and the last byte is the flag of the registered item.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("D9 40 03 00 00 00 02 00 00 00 01"));
}

TEST_F(ConstellationEntryTest, TheEntrancePanelShowsTheFirstItemAndRegistersIt) {
  mgr.SetCashKeyItemPanel(info, true);
  EXPECT_FALSE(Shown(L"BTN_REG")) << "no entrance item held";
  EXPECT_FALSE(Shown(L"FRM_TEXT_CASH_ITEM"));
  // With nothing held the icon still shows 600, so the player can see which item is asked for, but
  // registering is refused.
  EXPECT_EQ(IconItem(CashIcon()), 600);
  EXPECT_FALSE(mgr.UseEntranceCashItem(info, true));

  // Item 601 is the second number of the row. The panel is set again because the buttons and the
  // greying are worked out from the bag at that call.
  Give(601, 0);
  mgr.SetCashKeyItemPanel(info, true);
  EXPECT_TRUE(Shown(L"BTN_REG"));
  EXPECT_TRUE(Shown(L"FRM_TEXT_CASH_ITEM"));
  EXPECT_FALSE(Shown(L"BTN_DEREG"));
  EXPECT_TRUE(CashIcon()->GrayScale());
  EXPECT_EQ(IconItem(CashIcon()), 600) << "the list's first item, though 601 is held";
  ASSERT_TRUE(mgr.UseEntranceCashItem(info, true));
  // What gets registered is the shown first number, 600, and not the 601 that is in the bag. Code
  // that needs the held item must ask FindEntranceCashItem instead.
  EXPECT_EQ(mgr.GetRegisteredEntranceItem(), 600);
  EXPECT_TRUE(Shown(L"BTN_DEREG"));
  EXPECT_FALSE(CashIcon()->GrayScale());
  // The same call with false takes the registration back; it also reports success by returning
  // true.
  ASSERT_TRUE(mgr.UseEntranceCashItem(info, false));
  EXPECT_FALSE(mgr.IsEntranceCashItemRegistered());

  // Item 601 is still in the bag, so the panel and its button vanish because of the false argument
  // and not for want of an item.
  mgr.SetCashKeyItemPanel(info, false);
  EXPECT_FALSE(info->GetControl(L"SFRM_CASH_KEY_ITEM")->VIsVisible());
  EXPECT_FALSE(Shown(L"BTN_REG"));
}

TEST_F(ConstellationEntryTest, OnlyThePartyMasterFindsAnEntranceItemAndABigPartyNeedsTwo) {
  Give(601, 0);
  int32_t first = 0;
  JoinParty("22");
  // The return value is the usable held item, or 0. The out argument is the row's first number and
  // is filled even when the search fails, which gives the caller an item to name.
  EXPECT_EQ(mgr.FindEntranceCashItem(first), 0);
  EXPECT_EQ(first, 600);
  // The party manager is one shared instance. The first party has to go before the second is
  // joined, and the clearing at the end keeps a party from reaching the next test.
  QdClientPartyMgr::Instance().Clear(false);
  JoinParty("11", true);
  EXPECT_EQ(mgr.FindEntranceCashItem(first), 0);
  // The second piece of 601 lies in its own slot; one piece gave 0 for the big party, two give
  // 601.
  Give(601, 1);
  EXPECT_EQ(mgr.FindEntranceCashItem(first), 601);
  QdClientPartyMgr::Instance().Clear(false);
}

TEST_F(ConstellationEntryTest, EachRouletteTurnNeedsItsCount) {
  // Five pieces of 601, one to a slot, match the largest count of the row. No 600 is held, so the
  // search has to pass over the first number and settle on the second.
  for (uint8_t slot = 0; slot < 5; ++slot) Give(601, slot);
  StartRun("28 23 00 00");
  struct Case {
    int32_t turn;
    bool possible;
    int32_t item;
    int32_t need;
  };
  // Turn n takes the nth count: turn 3 needs 5 pieces, and the five held are just enough. Turn 4
  // has no count in the row, so the answer is false and the item and need of that case are not
  // compared.
  for (const Case& c : {Case{1, true, 601, 1}, Case{2, true, 601, 2}, Case{3, true, 601, 5}, Case{4, false, 0, 0}}) {
    mgr.SetRewardTurn(c.turn);
    int32_t item = 0, need = 0, have = 0;
    EXPECT_EQ(mgr.CalcBonusCashItem(item, need, have), c.possible) << "turn " << c.turn;
    if (!c.possible) continue;
    EXPECT_EQ(item, c.item) << "turn " << c.turn;
    EXPECT_EQ(need, c.need) << "turn " << c.turn;
  }
  StartRun("29 23 00 00");
  mgr.SetRewardTurn(3);
  int32_t item = 0, need = 0, have = 0;
  EXPECT_FALSE(mgr.CalcBonusCashItem(item, need, have)) << "two counts for three turns";
}

TEST_F(ConstellationEntryTest, AFurtherTurnIsAskedForOnlyBeforeTheNinth) {
  Give(600, 0);
  StartRun("28 23 00 00");
  XUI::CXUI_Wnd* result = manager->Activate(L"FRM_CONSTELLATION_RESULT", false, L"");
  // The result state and the shown bonus item are set by hand here, which spares the test the
  // whole reveal and roulette.
  mgr.SetResultState(Mgr::kResultReady);
  mgr.SetBonusItemShown(600);
  mgr.SetRewardTurn(1);
  mgr.RefreshBonus();
  EXPECT_TRUE(result->GetControl(L"FRM_ARROW")->VIsVisible());
  // The line is text 798821, text 3308 and the count for turn 1, which is 1; the single 600 in the
  // bag covers it.
  EXPECT_EQ(result->GetControl(L"FRM_NEED")->Text(), L"Need:1");
  ASSERT_TRUE(mgr.RequestAddReward());
  // E4 40 is packet 16612. It has no body, so the request itself does not name the item or the
  // turn.
  EXPECT_EQ(Sent().back(), vtest::HexBytes("E4 40"));
  // The bag now holds five pieces, as many as the row's largest count, so the refusal at turn 9 is
  // not caused by too few items.
  for (uint8_t slot = 1; slot < 5; ++slot) Give(600, slot);
  mgr.SetRewardTurn(9);
  mgr.RefreshBonus();
  EXPECT_FALSE(result->GetControl(L"FRM_ARROW")->VIsVisible());
  EXPECT_FALSE(mgr.RequestAddReward());
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ConstellationEntryTest, ThePartyListPutsLowerChannelsFirstAndKeepsUnlistedParties) {
  g_kNetwork.SetConnectedChannel(1);
  XUI::CXUI_Wnd* partyWnd = dungeon->GetControl(L"FRM_CONSTELLATION_PARTY");
  // The request marks the window with a GUID, and OnPartyList compares an answer with it. An
  // answer to another request is thereby told apart and dropped.
  mgr.ReqPartyList(partyWnd);
  ASSERT_EQ(Sent().size(), 1u);
  // 16608, the request's GUID, kind 2.
  const vtest::Bytes& request = Sent()[0];
  // Two bytes of packet number, sixteen of GUID and four of kind make 22.
  ASSERT_EQ(request.size(), 22u);
  EXPECT_EQ(vtest::Bytes(request.begin(), request.begin() + 2), vtest::HexBytes("E0 40"));
  EXPECT_EQ(vtest::Bytes(request.end() - 4, request.end()), vtest::HexBytes("02 00 00 00"));
  Kt::Stream sent;
  sent.Push(request.data() + 2, 16);
  Kt::GUID requestGuid;
  ASSERT_TRUE(sent.Pop(requestGuid));
  EXPECT_EQ(requestGuid, partyWnd->OwnerGuid());
  EXPECT_TRUE(requestGuid.IsNotNull());
  // One digit yields both GUIDs of a record: the entry gets the digit and the party the next one,
  // so digit 3 gives party 4. The cast is needed because adding 1 turns the letter into an int.
  auto party = [](wchar_t digit, uint8_t members, uint8_t hidden, int32_t position, int32_t difficulty) {
    SDungeonPartyInfo record;
    record.entryGuid = friendtest::GuidOf(digit);
    record.partyGuid = friendtest::GuidOf(static_cast<wchar_t>(digit + 1));
    record.title = std::wstring(L"Party") + digit;
    record.members = members;
    record.maxMembers = 6;
    record.closed = hidden;
    record.value5 = position;
    record.value6 = difficulty;
    return record;
  };
  Mgr::CONT_PARTY lists;
  // Channel 3 is filled before channel 1, so the row order checked below comes from the channel
  // numbers and not from the order of filling. Of the three parties in channel 1 one is open, one
  // is full with 6 of 6 and one is hidden; only the first of them gets a row.
  lists[3] = {party(L'3', 2, 0, 5, 4)};
  lists[1] = {party(L'5', 1, 0, 1, 1), party(L'7', 6, 0, 1, 1), party(L'9', 1, 1, 1, 1)};
  mgr.OnPartyList(friendtest::GuidOf(L'A'), lists);
  auto* list = dynamic_cast<XUI::CXUI_List*>(partyWnd->GetControl(L"LST_PARTY"));
  EXPECT_EQ(list->VGetItemCount(), 0) << "an answer to another request";
  mgr.OnPartyList(partyWnd->OwnerGuid(), lists);
  ASSERT_EQ(list->VGetItemCount(), 2);
  XUI::tagListItem* first = list->FirstItem();
  XUI::tagListItem* second = list->NextItem(first);
  EXPECT_EQ(first->pWnd->GetControl(L"SFRM_PARTY_PEOPLE")->Text(), L"1/6");
  // A row carries the party's GUID, not the entry's: the record made from digit 5 has party 6.
  EXPECT_EQ(first->pWnd->OwnerGuid(), friendtest::GuidOf(L'6'));
  std::vector<uint8_t> data;
  ASSERT_TRUE(second->pWnd->GetCustomDataVector(data));
  ASSERT_GE(data.size(), 2u);
  // The channel takes the first two bytes of the row's data, low byte first. Joining needs it
  // there, since the record behind it has no channel of its own.
  EXPECT_EQ(data[0] | data[1] << 8, 3) << "the item keeps its channel before the record";
  EXPECT_EQ(second->pWnd->GetControl(L"SFRM_PARTY_PEOPLE")->Text(), L"2/6");
  EXPECT_FALSE(partyWnd->GetControl(L"FRM_LOADING")->VIsVisible());
  std::wstring tip;
  EXPECT_TRUE(mgr.GetPartyToolTip(friendtest::GuidOf(L'8'), tip)) << "the full party still has its tool-tip";
  EXPECT_NE(tip.find(L"Party7"), std::wstring::npos);
  // The text still holds the tool-tip of Party7 from the call before, so an empty result shows
  // that a failed lookup clears it.
  EXPECT_FALSE(mgr.GetPartyToolTip(friendtest::GuidOf(L'B'), tip));
  EXPECT_TRUE(tip.empty());

  mgr.OnPartyList(partyWnd->OwnerGuid(), lists);
  EXPECT_EQ(list->VGetItemCount(), 4) << "a second answer appends";
  // The kept lists grow as well: three records of channel 1 came twice. The full and the hidden
  // party count here although they have no row.
  EXPECT_EQ(mgr.GetPartyLists().at(1).size(), 6u);
  // Refilling rebuilds the rows from the kept lists, so four stay four instead of becoming eight.
  // The rows then stand by channel, two of channel 1 before two of channel 3, and the choice of
  // the third row below relies on that.
  mgr.RefillPartyList(partyWnd);
  EXPECT_EQ(list->VGetItemCount(), 4);

  // Joining: nothing without a chosen party; the chosen one's channel and
  // master go out.
  Sent().clear();
  // A party counts as chosen when its SFRM_SELECT mark is visible. The marks are hidden first so
  // that no row is chosen by chance.
  for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
    item->pWnd->GetControl(L"SFRM_SELECT")->VVisible(false);
  }
  Mgr::EnterSelectedParty(partyWnd);
  EXPECT_TRUE(Sent().empty());
  // The third: party 3 of channel 3, master 4.
  list->NextItem(list->NextItem(list->FirstItem()))->pWnd->GetControl(L"SFRM_SELECT")->VVisible(true);
  Mgr::EnterSelectedParty(partyWnd);
  ASSERT_EQ(Sent().size(), 1u);
  // 07 53 is packet 21255, then come the channel in two bytes and the party GUID made from digit
  // 4.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("07 53 03 00 " + friendtest::Guid("44")));
  // The network object is global, so the channel is set back to 0 for the tests that follow.
  g_kNetwork.SetConnectedChannel(0);
}

TEST_F(ConstellationEntryTest, TheDayLineNamesTheDaysAndMarksAClosedDay) {
  XUI::CXUI_Wnd* line = info->GetControl(L"SFRM_DAY")->GetControl(L"FRM_TEXT");
  struct Case {
    uint16_t day;
    std::vector<std::wstring> days;
    std::wstring shown;
  };
  // The number after D is the weekday counted from Sunday as 0: MON gives D1, WED D3, SAT D6 and
  // SUN D0. A name that is no weekday, such as XYZ, adds nothing after its slash.
  const Case cases[] = {
      {11, {L"MON", L"WED"}, L"T89999D1/D3"},
      {10, {L"SAT", L"SUN"}, L"D6/D0"},
      {11, {L"MON"}, L"D1"},
      {11, {L"MON", L"XYZ"}, L"T89999D1/"},
  };
  for (const Case& c : cases) {
    SetDay(c.day);
    mgr.SetDayText(line, c.days, 1, 1);
    EXPECT_EQ(line->Text(), c.shown) << c.shown;
  }
  // The line still holds the text of the last case, so the empty result shows that without a
  // loaded world it is wiped and not just left alone.
  world.loaded = false;
  mgr.SetDayText(line, {L"MON"}, 1, 1);
  EXPECT_EQ(line->Text(), L"");
}

TEST_F(ConstellationEntryTest, ADungeonNotOpenShowsOnlyItsNotice) {
  mgr.SetDungeonInfo(dungeon, 1, 1);
  EXPECT_EQ(info->Text(), L"T401251");
  EXPECT_TRUE(Shown(L"SFRM_DAY"));
  EXPECT_FALSE(Shown(L"FRM_TEXT_NOT_OPEN"));
  // N50 is the text of the row's NAME, 50, and E1 is the text for difficulty 1.
  EXPECT_EQ(dungeon->GetControl(L"FRM_DUNGEON_NAME")->Text(), L"N50(E1)");
  // The disabled row carries a reward and its map an entrance item. The parts checked below
  // therefore have data to show and are hidden because the dungeon is not open.
  Read(R"(<WORLD MAPNO="9000"><DUNGEON POSITION="1" DIFFICULTY="1" ENABLE="0"><REWARD ITEM="700/1"/></DUNGEON></WORLD>
          <CHECK_ENTRANCE_CASH_ITEM MAPNO="9000" ITEM_NO="600"/>)");
  mgr.SetDungeonInfo(dungeon, 1, 1);
  EXPECT_EQ(info->Text(), L"");
  EXPECT_TRUE(Shown(L"FRM_TEXT_NOT_OPEN"));
  for (const wchar_t* id : {L"SFRM_DAY", L"SFRM_KEY_ITEM", L"FRM_REWARD", L"SFRM_CASH_KEY_ITEM", L"BTN_REG"}) {
    EXPECT_FALSE(Shown(id)) << id;
  }
}

class ConstellationScriptTest : public ConstellationEntryTest {
 protected:
  void SetUp() override {
    ConstellationEntryTest::SetUp();
    // The library and the constellation functions are registered before Init, and Run needs the
    // script state Init creates. The Lua functions defined here replace the window scripts and
    // append their arguments to one string, so a test can check both the order and the values of
    // the calls.
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegisterConstellationScript);
    ASSERT_TRUE(QdScripting::Init());
    ASSERT_EQ(Run("calls = '' "
                  "function SetSelectedConstellationDungeon(p, d) calls = calls .. 'select' .. p .. d .. ' ' end "
                  "function SetConstellationInfo(a, b) calls = calls .. 'info' .. a .. '~' .. b .. ' ' end "
                  "function CallConstellationUI() calls = calls .. 'call' end"),
              "");
  }
  void TearDown() override {
    // The script state is shut down before the base class takes down what its functions work on.
    QdScripting::Terminate();
    ConstellationEntryTest::TearDown();
  }

  // As a member this is built before SetUp runs and destroyed after TearDown, so it encloses
  // everything the two of them install.
  ProgramInstallScope installed;
};

TEST_F(ConstellationScriptTest, TheEntryAnswerSelectsTheDungeonAndTellsTheServersBits) {
  // Bits 0x40, map 9000, position 1, difficulty 1.
  Kt::Stream answer = friendtest::Packet("40 00 00 00 28 23 00 00 01 00 00 00 01 00 00 00");
  ASSERT_TRUE(mgr.ProcessPacket(16602, answer));
  // Level 10/20 of the table arrives as the two numbers 10 and 20, after the dungeon was selected
  // and before the window is called.
  EXPECT_EQ(Run("assert(calls == 'select11 info10~20 call', calls)"), "");
  EXPECT_EQ(Said(), (std::vector<std::wstring>{L"warn T798901 1"}));
  // Position 7 has no row in the table. The answer is still taken and the window still called,
  // with a level range of 0 to 0. The string keeps growing, so the second expectation repeats the
  // first.
  Kt::Stream unknown = friendtest::Packet("00 00 00 00 28 23 00 00 07 00 00 00 01 00 00 00");
  ASSERT_TRUE(mgr.ProcessPacket(16602, unknown));
  EXPECT_EQ(Run("assert(calls == 'select11 info10~20 callselect71 info0~0 call', calls)"), "");
}

TEST_F(ConstellationScriptTest, TheScriptNamesReachTheProgramsManager) {
  EXPECT_EQ(Run("assert(GetMinConstellationDungeon() == 1) assert(GetMaxConstellationDungeon() == 12)"), "");
  EXPECT_EQ(Run("assert(not UseConstellationCashItem(GetUIWnd('NO_SUCH_WINDOW'), true)) assert(not CheckCondition_CashItem())"), "");
  // The script functions work on the program's own manager and not on the fixture's. It gets the
  // fixture's world, but the table read in SetUp stays unknown to it, so no day is open.
  QdConstellationEnterUIMgr::SetWorld(&world);
  EXPECT_EQ(Run("assert(not IsInDay_Constellation(1))"), "") << "the program's table is empty";
}

}  // namespace

namespace {

// The program's installation, put back after each test.
class ConstellationInstallTest : public ConstellationEntryTest {
 protected:
  void SetUp() override {
    ConstellationEntryTest::SetUp();
    InstallConstellation();
    // Set after the installation, so that the fixture's world stays in force whatever the
    // installation put there.
    QdConstellationEnterUIMgr::SetWorld(&world);
  }
  void TearDown() override {
    // The fallback chain and the party item hook belong to the whole process. They are put back
    // before the base class takes its windows down, so later tests do not reach this installation.
    QdPacketDispatcher::Instance().Fallbacks() = fallbacks;
    QdClientUIScriptServices::InstallConstellationPartyItem(nullptr);
    ConstellationEntryTest::TearDown();
  }

  ProgramInstallScope installed;
  // Copied while the fixture is being constructed, which is before SetUp calls
  // InstallConstellation, so it holds the chain without the constellation handlers.
  const PacketFallbackChain fallbacks = QdPacketDispatcher::Instance().Fallbacks();
};

TEST_F(ConstellationInstallTest, TheDispatcherHandsTheNoticesToTheProgramsManager) {
  EXPECT_TRUE(QdStartUpRegistry::Instance().IsFilled(QdStartUpRegistry::STEP7_TABLES));
  // No boss list, one dungeon mission, no normal mission, the key.
  Kt::Stream record = friendtest::Packet(
      "00 01 00 00 00 00 00 00 00 01 00 00 00 B9 0B 00 00 02 00 00 00 00 00 00 00 00 00 00 00 " +
      KeyOnMap("28 23 00 00"));
  // The packet goes through the dispatcher this time, and the checks look at the program's
  // manager. The map number 9000 comes from the key, which can be found only if both list counts
  // before it were read rightly.
  ASSERT_TRUE(QdPacketDispatcher::Instance().Handle(16604, record));
  EXPECT_EQ(QdConstellationEnterUIMgr::Instance().GetMissionRecord().kDungeon.size(), 1u);
  EXPECT_EQ(QdConstellationEnterUIMgr::Instance().GetMissionRecord().kHead.iValue1, 9000);
  Kt::Stream failed = friendtest::Packet("");
  ASSERT_TRUE(QdPacketDispatcher::Instance().Handle(16606, failed));
  EXPECT_TRUE(IsActive(L"FRM_CONSTELLATION_FAILED"));
}

TEST_F(ConstellationInstallTest, TheSortRefillsThePartyListThroughTheManager) {
  auto* list =
      dynamic_cast<XUI::CXUI_List*>(dungeon->GetControl(L"FRM_CONSTELLATION_PARTY")->GetControl(L"LST_PARTY"));
  SDungeonPartyInfo record;
  record.members = 1;
  record.maxMembers = 4;
  QdClientUIScriptServices services;
  // The services object is a fresh one: the way to the manager is the hook InstallConstellation
  // set for the class, not anything held by the object.
  services.AddConstellationPartyItem(list, 2, record);
  ASSERT_EQ(list->VGetItemCount(), 1);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"SFRM_PARTY_PEOPLE")->Text(), L"1/4");
}

// The join of a party whose map asks for an entry item (600 or 601): the
// warning names the first item when none is held, the yes/no box offers the
// held one; a map that asks for none, or has no row, is joined at once.
TEST_F(ConstellationEntryTest, AJoinOnAMapWithEntryItemsAsksAboutTheItem) {
  DefTables tables;
  // Fills one map row whose two item lists lie in columns 2 and 3 of f20. Map 9100 asks for 600 or
  // 601 and 9200 has a row with empty lists; 9300, used at the end, gets no row.
  const auto row = [&tables](int32_t mapNo, std::vector<int32_t> first, std::vector<int32_t> second) {
    tagTblDefMap map;
    map.mapNo = mapNo;
    map.f20[0] = {1};
    map.f20[2] = std::move(first);
    map.f20[3] = std::move(second);
    tabletest::At<16>(tables).emplace(tagTBL_KEY<int>(mapNo), map);
  };
  row(9100, {600}, {601});
  row(9200, {}, {});
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  auto& seams = Kt::TSingleton<TableDataSeams>::Instance();
  const auto previousNames = seams.itemNameNo;
  // Item names normally come from the item tables. Here the name number is ten times the item
  // number, so 600 leads to string 6000, "Star key", and 601 to 6010, "Moon key".
  seams.itemNameNo = [](int itemNo, int& nameNo) {
    nameNo = itemNo * 10;
    return true;
  };
  TiXmlDocument strings;
  strings.Parse("<TEXTS><TEXT ID='6000' Text='Star key'/><TEXT ID='6010' Text='Moon key'/></TEXTS>");
  // The first FirstChild is TEXTS and the second its first TEXT; the parser is handed that entry
  // and not the element around it.
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(strings.FirstChild()->FirstChild()));
  texts.SetText(700415, L"Use #ITEM#?");
  texts.SetText(700416, L"Need #ITEM#");

  XUI::CXUI_Wnd* partyWnd = dungeon->GetControl(L"FRM_CONSTELLATION_PARTY");
  mgr.ReqPartyList(partyWnd);
  auto* list = dynamic_cast<XUI::CXUI_List*>(partyWnd->GetControl(L"LST_PARTY"));
  const auto join = [&](int32_t mapNo) {
    SDungeonPartyInfo record;
    record.entryGuid = friendtest::GuidOf(L'3');
    record.partyGuid = friendtest::GuidOf(L'4');
    record.mapNo = mapNo;
    record.members = 1;
    record.maxMembers = 6;
    Mgr::CONT_PARTY lists;
    lists[1] = {record};
    // An answer appends its rows, so a new request is made for each join. The check for exactly
    // one row relies on that request emptying the list.
    mgr.ReqPartyList(partyWnd);
    mgr.OnPartyList(partyWnd->OwnerGuid(), lists);
    ASSERT_EQ(list->VGetItemCount(), 1);
    list->FirstItem()->pWnd->GetControl(L"SFRM_SELECT")->VVisible(true);
    // Emptied after the list request, so that what is left in the record comes from
    // EnterSelectedParty alone.
    Sent().clear();
    report.lines.clear();
    Mgr::EnterSelectedParty(partyWnd);
  };
  join(9100);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Said(), std::vector<std::wstring>{L"warn Need Star key 1 flag"});
  Give(601, 0);
  join(9100);
  EXPECT_TRUE(Sent().empty()) << "the box's answer joins";
  EXPECT_TRUE(Said().empty());
  const auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Record().kind, 98);
  // The box keeps the chosen party's GUID as its owner. No join packet has gone out at this point,
  // so the party has to be remembered until the player answers.
  EXPECT_EQ(box->Record().owner, friendtest::GuidOf(L'4'));
  for (const int32_t mapNo : {9200, 9300}) {
    join(mapNo);
    ASSERT_EQ(Sent().size(), 1u) << mapNo;
    EXPECT_EQ(Sent()[0], vtest::HexBytes("07 53 01 00 " + friendtest::Guid("44"))) << mapNo;
  }
  // The seam and the tables live in shared singletons. The old name function is put back and the
  // tables are filled with empty ones, so no map row stays behind.
  seams.itemNameNo = previousNames;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()));
}

// The program's current ground is the server's ground key, kept apart from
// the map a world loaded (none is loaded here).
TEST(ConstellationProgramWorld, TheCurrentGroundIsTheGroundKeysNumber) {
  // The ground key is a global, saved here and put back at the end.
  const SIndexGuid kSaved = g_kNowGroundKey;
  const ProgramConstellationWorld kWorld;
  // Zero and a negative number are tried as well, which shows that the key's number is passed on
  // unchanged. The map number stays 0 throughout.
  for (const int32_t iGround : {0, 9000, -3}) {
    g_kNowGroundKey.Set(iGround, Kt::GUID());
    EXPECT_EQ(kWorld.GetNowGroundNo(), iGround);
    EXPECT_EQ(kWorld.GetMapNo(), 0);
  }
  g_kNowGroundKey = kSaved;
}

}  // namespace
