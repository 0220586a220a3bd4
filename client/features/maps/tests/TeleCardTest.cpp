/*
 * Tests the teleport window from its Lua entry points down to the packet it sends. The fixture
 * starts the script engine with a TeleCardMapDef that supplies (shard, area, ground) triples; a
 * test opens the window with CallTeleCardUI, passing a card's item number or 0 for none, and may
 * then pick a shard or send a move from a row. Opened grounds, the card held and the packets sent
 * live in a fake service object, message boxes in a Lua table. Script engine, tables and windows
 * are shared by the whole program, so TearDown puts them away.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/maps/QdTeleCard.h"
#include "client/features/maps/TeleCardScripts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

// Listed although no test puts it into TeleCardServices::opened. In the packets below it appears
// as 58 9b 89 00, low byte first.
constexpr int32_t kAlwaysOpenGround = 9018200;

// Exactly three shard slots, SFRM_SHARD0 to SFRM_SHARD2; the test with four shards relies on the
// fourth being absent. LST_AREA makes its rows from TEL_ROW.
std::string TeleportLayout() {
  std::string kSlots;
  for (int i = 0; i < 3; ++i) {
    kSlots += "<FORM ID=\"SFRM_SHARD" + std::to_string(i) +
              "\" W=\"50\" H=\"20\"><CHECK_BUTTON ID=\"SFRM_OVERIMG\" W=\"50\" H=\"20\"/></FORM>";
  }
  return "<XUI><FORM ID=\"TEL_ROW\" W=\"200\" H=\"20\"><FORM ID=\"SFRM_TEL_AREA_ITEM\" W=\"100\" H=\"20\"/>"
         "<BUTTON ID=\"BTN_SEND_TEL\" W=\"20\" H=\"20\"/></FORM>"
         "<FORM ID=\"SFRM_TELEPORT\" W=\"300\" H=\"300\">" +
         kSlots +
         "<LIST ID=\"LST_AREA\" W=\"200\" H=\"200\" ELEMENT_ID=\"TEL_ROW\"/>"
         "<FORM ID=\"FRM_BG\" W=\"300\" H=\"20\"><FORM ID=\"SFRM_TITLE\" W=\"300\" H=\"20\"/></FORM></FORM></XUI>";
}

class HomeUnit : public FakeUnit {
 public:
  SHomeAddr GetHomeAddress() const override { return home; }
  SHomeAddr home;
};

class TeleCardServices : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  bool IsOpenGround(int32_t iGround) override { return opened.count(iGround) != 0; }
  bool HasInventory() override { return true; }
  bool FindInventoryItem(int32_t iItemNo, SItemPos& kPosition) override {
    // The default cardItem of 0 stands for a missing card, as the tests look for item 55;
    // kPosition is then left alone.
    if (iItemNo != cardItem) return false;
    kPosition = cardPosition;
    return true;
  }
  bool SendPacket(const Kt::Stream& kPacket) override {
    // The bytes are copied, so a test can compare whole packets after the call.
    sent.emplace_back(kPacket.Data().begin(), kPacket.Data().end());
    return true;
  }

  CUnit* player = nullptr;
  std::set<int32_t> opened;
  int32_t cardItem = 0;
  SItemPos cardPosition;
  std::vector<std::vector<uint8_t>> sent;
};

void InitTeleportWindows() {
  ASSERT_TRUE(xuitest::InitProgramManager());
  // Other tests of the program empty the templates.
  XUI::CXUI_Manager::Instance().ClearTemplates();
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(TeleportLayout()));
}

// Grounds 1 to 3 are named by texts 113 to 115.
void FillTeleportTables(int64_t iPriceAtLevel) {
  DefTables kTables;
  auto& kMaps = tabletest::At<16>(kTables);
  // The second number is the ground's attribute: 0x80 keeps ground 2 out of the list even when it
  // is opened, and 0x10 belongs to the ground that needs no opening.
  const std::pair<int32_t, int32_t> akGrounds[] = {{1, 0}, {2, 0x80}, {3, 0}, {kAlwaysOpenGround, 0x10}};
  for (const auto& [iGround, iAttr] : akGrounds) {
    tagTblDefMap kRow;
    kRow.mapNo = iGround;
    kRow.f2[1] = iAttr;
    kMaps.emplace(tagTBL_KEY<int>(iGround), kRow);
  }
  // Row 20 matches the level the fixture gives the player, so this price is the one in the title
  // and the one a paid move needs.
  tabletest::At<153>(kTables)[20] = static_cast<int32_t>(iPriceAtLevel);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

class TeleCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitTeleportWindows();
    // Each text is its own number after a T, so an expected string such as T113 names the text
    // that was looked up.
    for (int32_t iNumber : {10, 20, 30, 113, 114, 115, 2911, 201114, 50106, 401111, 401112, 401113})
      texts.SetText(iNumber, L"T" + std::to_wstring(iNumber));
    g_pkTT = &texts;
    player.SetAbil(1, 20, false, false);
    services.player = &player;
    services.opened = {1, 2};
    SetUIScriptServices(&services);
    FillTeleportTables(12345);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    AddScriptRegistration(&RegisterTeleCardScripts);
    // The script run after Init defines CommonMsgBoxByTextTable to log its arguments in calls, and
    // TeleCardMapDef to add the triples; its last triple repeats area 1 of shard 10 with another
    // ground.
    ASSERT_TRUE(QdScripting::Init());
    // Shard 20's only ground is not opened; shard 30 holds the always-open ground.
    Run("calls = {} function CommonMsgBoxByTextTable(n, b) calls[#calls + 1] = tostring(n) .. ',' .. tostring(b) end "
        "function TeleCardMapDef() AddTeleCarMapInfo(10, 1, 1) AddTeleCarMapInfo(10, 2, 2) AddTeleCarMapInfo(10, 3, 3) "
        "AddTeleCarMapInfo(20, 1, 3) AddTeleCarMapInfo(30, 5, 9018200) AddTeleCarMapInfo(30, 4, 1) "
        "AddTeleCarMapInfo(10, 1, 3) end");
  }
  void TearDown() override {
    // Scripts stop first, then the global pointers to services and texts are cleared, because both
    // objects go with the fixture.
    QdScripting::Terminate();
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  static void Run(const std::string& kText) { QdScripting::DoString(kText.c_str(), EScriptSource::Literal); }
  // Joins the logged message boxes and empties the log, so each call gives only what came since
  // the last one.
  static std::string Calls() {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    luaL_dostring(L, "local t = table.concat(calls, '|') calls = {} return t");
    // Copied before the pop, after which Lua may free the string.
    std::string kText = lua_tostring(L, -1);
    lua_pop(L, 1);
    return kText;
  }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_TELEPORT"); }
  static XUI::CXUI_Wnd* Slot(int i) { return Window()->GetControl(L"SFRM_SHARD" + std::to_wstring(i)); }
  static XUI::CXUI_CheckButton* Check(int i) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Slot(i)->GetControl(L"SFRM_OVERIMG"));
  }
  static XUI::CXUI_List* Areas() { return dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_AREA")); }
  static std::vector<std::wstring> AreaNames() {
    std::vector<std::wstring> kNames;
    for (XUI::tagListItem* pkItem = Areas()->FirstItem(); pkItem; pkItem = Areas()->NextItem(pkItem))
      kNames.push_back(pkItem->pWnd->GetControl(L"SFRM_TEL_AREA_ITEM")->Text());
    return kNames;
  }
  static XUI::CXUI_Wnd* SendButton(int iRow) { return Areas()->VGetItemAt(iRow)->pWnd->GetControl(L"BTN_SEND_TEL"); }

  QdTextLookup texts;
  HomeUnit player;
  TeleCardServices services;
};

// Shard 20 has no opened ground: its slot and every slot after it stay
// hidden, so shard 30 reaches no slot.
TEST_F(TeleCardTest, AClosedShardHidesItsSlotAndTheRestAndTheFirstShardsOpenGroundsAreListed) {
  Run("CallTeleCardUI(0)");
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Slot(0)->VIsVisible());
  EXPECT_EQ(Slot(0)->Text(), L"T10");
  EXPECT_TRUE(Check(0)->GetCheckState());
  // The shard on show is checked and its button locked against clicks.
  EXPECT_TRUE(Check(0)->IsClickLock());
  EXPECT_FALSE(Slot(1)->VIsVisible());
  EXPECT_FALSE(Slot(2)->VIsVisible());
  // Ground 2 carries an unlisted attribute, ground 3 is not opened; area 1
  // keeps its first ground.
  EXPECT_EQ(AreaNames(), (std::vector<std::wstring>{L"T113"}));
  EXPECT_EQ(Kt::TSingleton<QdTeleCard>::Instance().GetShards().at(10).kAreas.at(1), 1);
}

// The first shard is listed whether it is open or not: with shard 10 closed
// no slot shows and the list stays empty.
TEST_F(TeleCardTest, AClosedFirstShardHidesEverySlotAndStillFillsTheList) {
  services.opened = {};
  Run("CallTeleCardUI(0)");
  ASSERT_NE(Window(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i)->VIsVisible()) << i;
  EXPECT_TRUE(AreaNames().empty());
}

TEST_F(TeleCardTest, SelectingAShardMovesTheCheckAndListsItsGrounds) {
  // Ground 3 gives shard 20 an open ground, so the walk over the slots gets as far as shard 30 in
  // slot 2.
  services.opened = {1, 2, 3};
  Run("CallTeleCardUI(0)");
  ASSERT_TRUE(Slot(2)->VIsVisible());
  EXPECT_EQ(Slot(2)->Text(), L"T30");
  Run("SelectShard(GetUIWnd('SFRM_TELEPORT'):GetControl('SFRM_SHARD2'))");
  EXPECT_FALSE(Check(0)->GetCheckState());
  EXPECT_FALSE(Check(0)->IsClickLock());
  EXPECT_TRUE(Check(2)->GetCheckState());
  EXPECT_TRUE(Check(2)->IsClickLock());
  // Shard 30 lists area 4 before area 5, although the script adds 5 first: T113 is ground 1 of
  // area 4.
  ASSERT_EQ(AreaNames().size(), 2u);
  EXPECT_EQ(AreaNames()[0], L"T113");
}

// Four shards, three slots: the walk switches off the slots it finds and
// stops at the missing fourth, so nothing is switched on and the list keeps
// the first shard's grounds.
TEST_F(TeleCardTest, MoreShardsThanSlotsStopTheSelection) {
  services.opened = {1, 2, 3};
  Run("CallTeleCardUI(0)");
  // A separate card with four shards, while the window still holds what the shared card put there.
  QdTeleCard kCard;
  for (int32_t iShard : {10, 20, 30, 40}) kCard.AddMapInfo(iShard, 1, 1);
  kCard.SelectShard(Slot(2));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Check(i)->GetCheckState()) << i;
  // Areas 1 and 3 of shard 10; ground 2 drops out by its attribute.
  EXPECT_EQ(AreaNames(), (std::vector<std::wstring>{L"T113", L"T115"}));
}

TEST_F(TeleCardTest, TitleNamesTheCardOrThePriceOrTheHome) {
  // The price 12345 is split as 1 * 10000 + 23 * 100 + 45.
  Run("CallTeleCardUI(0)");
  XUI::CXUI_Wnd* pkTitle = Window()->GetControl(L"FRM_BG")->GetControl(L"SFRM_TITLE");
  EXPECT_EQ(pkTitle->Text(), L"T201114" L"1T401111  23T401112  45T401113");
  // A home takes the place of the price; further down, a card number wins even over the home.
  player.home.House = 7;
  Run("CallTeleCardUI(0)");
  EXPECT_EQ(pkTitle->Text(), L"T201114T50106");
  Run("CallTeleCardUI(55)");
  EXPECT_EQ(pkTitle->Text(), L"T2911");
}

// The price in the title as the item windows write money: zero parts left
// out, two blanks before silver and copper even when nothing came first,
// copper written when nothing else is.
TEST_F(TeleCardTest, ThePriceInTheTitleLeavesOutItsZeroParts) {
  const std::pair<int64_t, const wchar_t*> kCases[] = {
      {12345, L"1T401111  23T401112  45T401113"}, {545, L"  5T401112  45T401113"},
      {10045, L"1T401111  45T401113"},            {10500, L"1T401111  5T401112"},
      {40000, L"4T401111"},                       {7, L"  7T401113"},
      {0, L"  0T401113"},
  };
  for (const auto& [i64Price, pcText] : kCases) {
    // A later fill takes over from the fixture's, so each price shows up in the title.
    FillTeleportTables(i64Price);
    Run("CallTeleCardUI(0)");
    XUI::CXUI_Wnd* pkTitle = Window()->GetControl(L"FRM_BG")->GetControl(L"SFRM_TITLE");
    EXPECT_EQ(pkTitle->Text(), std::wstring(L"T201114") + pcText) << i64Price;
  }
}

TEST_F(TeleCardTest, CardMoveSendsTheGroundAndTheCardsPosition) {
  services.cardItem = 55;
  // These two numbers become the last two bytes of the packet.
  services.cardPosition = SItemPos(4, 7);
  services.opened = {1, 2, 3};
  Run("CallTeleCardUI(55) SelectShard(GetUIWnd('SFRM_TELEPORT'):GetControl('SFRM_SHARD2'))");
  // Area 4 (ground 1) comes before area 5 (the always-open ground).
  Kt::TSingleton<QdTeleCard>::Instance().SendMapMove(SendButton(1));
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], (std::vector<uint8_t>{0xb7, 0x3f, 0x58, 0x9b, 0x89, 0x00, 0x04, 0x07}));
  // With the card gone nothing more is sent, and the only message logged is 2914.
  services.cardItem = 0;
  Kt::TSingleton<QdTeleCard>::Instance().SendMapMove(SendButton(1));
  EXPECT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(Calls(), "2914,true");
}

TEST_F(TeleCardTest, PaidMoveNeedsThePriceInMoney) {
  services.opened = {1, 2, 3};
  Run("CallTeleCardUI(0) SelectShard(GetUIWnd('SFRM_TELEPORT'):GetControl('SFRM_SHARD2'))");
  // Exactly the price is enough; one less sends nothing and logs message 1500.
  player.GetInven()->SetMoney(12345);
  Kt::TSingleton<QdTeleCard>::Instance().SendMapMove(SendButton(1));
  ASSERT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(services.sent[0], (std::vector<uint8_t>{0x7f, 0x43, 0x58, 0x9b, 0x89, 0x00}));
  player.GetInven()->SetMoney(12344);
  Kt::TSingleton<QdTeleCard>::Instance().SendMapMove(SendButton(1));
  EXPECT_EQ(services.sent.size(), 1u);
  EXPECT_EQ(Calls(), "1500,true");
}

}  // namespace
