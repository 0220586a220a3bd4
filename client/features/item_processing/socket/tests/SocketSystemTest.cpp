// The socket system: socket items from hand-made bags and socket rows, the
// menus' checks, the requests' bytes after the spin on a hand-set clock,
// the hand-made results through the dispatcher, and the monster-card
// window's list, rate, request and result.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/socket/MonsterCardWnd.h"
#include "client/features/item_processing/socket/QdItemSocketSystemMgr.h"
#include "client/features/item_processing/socket/SocketInstall.h"
#include "client/features/item_processing/socket/lwUIItemSocketSystem.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/IUISocketPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdInventoryUtil.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "tinyxml.h"

namespace {

// Holds the windows and controls that the tests look up by ID. CARD_ROW is the template that the
// list's ELEMENT_ID names for its entries, and OK_CANCEL_BOX turns up in the tests under the name
// OK_CANCEL_BOX_33.
constexpr const char* kSocketLayout = R"(<XUI><FORM ID="SFRM_SOCKET_SYSTEM" W="400" H="300">
  <IMG ID="IMG_ITEM" W="40" H="40"/><ICON ID="ICN_SRC" W="40" H="40"/><ICON ID="ICN_MATERIAL_SOUL" W="40" H="40"/>
  <ICON ID="ICN_MATERIAL1" W="40" H="40"/><ICON ID="ICN_MATERIAL2" W="40" H="40"/>
  <BUTTON ID="BTN_REG1" W="10" H="10"/><BUTTON ID="BTN_DEREG1" W="10" H="10"/>
  <BUTTON ID="BTN_REG2" W="10" H="10"/><BUTTON ID="BTN_DEREG2" W="10" H="10"/>
  <CHECK_BUTTON ID="BTN_1" W="10" H="10"/><CHECK_BUTTON ID="BTN_2" W="10" H="10"/>
  <CHECK_BUTTON ID="BTN_3" W="10" H="10"/><FORM ID="SFRM_EXPLANE1" W="300" H="20"/><FORM ID="SFRM_MATERIAL_ITEM_COUNT" W="300" H="20"/>
  <FORM ID="SFRM_SHADOW" W="300" H="60"><FORM ID="SFRM_COLOR_ITEM_NEED" W="100" H="20"/></FORM></FORM>
  <FORM ID="SFRM_MONSTER_CARD" W="400" H="300"><ICON ID="ICN_CARDITEM" W="40" H="40"/>
  <LIST ID="LST_MONSTERCARD_LIST" W="300" H="200" ITEM_X="0" ITEM_Y="0" ELEMENT_ID="CARD_ROW"/>
  <FORM ID="SFRM_INSURANCE" W="300" H="40"><ICON ID="INC_INSURANCE" W="40" H="40"/>
    <FORM ID="FRM_NUM_BG" W="40" H="20"/><BUTTON ID="BTN_PLUS" W="10" H="10"/><BUTTON ID="BTN_MINUS" W="10" H="10"/>
  </FORM><FORM ID="SFRM_AUBOX" W="300" H="20"/></FORM>
  <FORM ID="CARD_ROW" W="300" H="40"><ICON ID="IMG_ICON" W="40" H="40"/>
    <FORM ID="SFRM_ITEM_NAME" W="200" H="20"/></FORM>
  <FORM ID="SFRM_MSG_SOCKETSYSTEM_REFINE" W="200" H="100"><FORM ID="SFRM_COLOR" W="200" H="100">
    <FORM ID="SFR_SDW" W="200" H="100"/></FORM></FORM>
  <MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108">
    <FORM ID="FRM_MESSAGE" W="200" H="80"/><BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/>
  </MSG_BOX></XUI>)";

// A weapon of category 1 at level 30, one at level 19, armour of another
// category, an item without sockets (ability 5009 bit 0x200); the soul, the
// probability and insurance items, the extraction material and result; the
// cards of the socket rows (first kind) and for fitting (second kind).
constexpr int32_t kWeapon = 1001;
// Level 19 is one below the level 20 of the fitting cards, so the card list can show that level
// alone keeps this weapon out.
constexpr int32_t kLowWeapon = 1002;
constexpr int32_t kArmour = 1003;
constexpr int32_t kNoSocket = 1004;
constexpr int32_t kSoul = 79000030;
constexpr int32_t kProbability = 5001;
constexpr int32_t kInsurance = 5003;
constexpr int32_t kExtractMaterial = 7001;
constexpr int32_t kExtracted = 7002;
// What card number 5 in a socket stands for: DefineRows maps 5 to this item for sockets 1 to 3,
// and the item's own abilities hold the extraction's material, need, result and value.
constexpr int32_t kCard = 6001;
constexpr int32_t kFitCard = 6002;
constexpr int32_t kFreeCard = 6003;

using Bytes = vtest::Bytes;

// Fixture around the one process-wide socket manager. SetUp installs the feature on hand-made
// items, rows, names and texts and starts scripting with stub functions. TearDown resets the
// manager, which outlives a test and would otherwise hand its item, menu and selection to the next
// one. The tests put items in the bag, drive the manager, the script wrapper or the packet
// receivers, and read back warnings, sent packets, actor calls and Lua globals.
class SocketSystemTest : public mixtest::MixTest {
 protected:
  // Puts back the ports, slots and script registrations the installation
  // changes, even after a failed assertion.
  ProgramInstallScope installScope;

  void SetUp() override {
    MixTest::SetUp();
    // The static lets the layout be parsed once per process, by whichever test of the fixture runs
    // first; later tests check the remembered result.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kSocketLayout);
    ASSERT_TRUE(bLoaded);
    DefineItems(3, 90, 2500);
    DefineRows();
    DefineNames();
    // Each text is its own number with a T in front, so an expected log entry such as "warn
    // T790149" names the text that was shown.
    for (const int32_t iText : {790110, 790145, 790156, 790165, 790111, 790112, 790113, 790114, 790133, 790134, 790136, 790149, 790150,
                                790173, 790396, 790397, 790400, 790410, 790402, 790413, 790422, 1406, 1299, 1497}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    // These texts carry placeholders, so the tests also see what was filled in: "T790143 #NUM#"
    // with socket 2 is logged as "T790143 2". The entry for 790145 replaces the plain one set by
    // the loop.
    texts.SetText(790143, L"T790143 #NUM#");
    texts.SetText(790159, L"T790159 #NUM#");
    texts.SetText(790145, L"T790145 #NUM#");
    texts.SetText(790406, L"T790406 #ITEM#");
    texts.SetText(759997, L"rate #NUM#");
    texts.SetText(460032, L"got %s");
    pilot.actor = &actor;
    // Ability 513 is the player's money. 1000 is exactly the default cost in DefineRows, so the
    // tests start at the limit where the cost can just be paid.
    player.SetAbil64(513, 1000, false, false);
    // The installation comes before scripting is restarted, so the new script state is made with
    // the socket system's script registrations in place.
    InstallSocketSystem();
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    // Stubs for the functions the window's scripts would define. They store the last number they
    // were given in a global, which ScriptNumber reads back.
    QdScripting::DoString("function SocketSystemUIUpdate(w, n) SOCKET_UPDATE = n end "
                          "function SetSocketIndexSelect(w, n) SOCKET_SELECT = n end",
                          EScriptSource::Literal);
    // The manager is a singleton, so whatever an earlier test left in it is dropped before the
    // test body runs.
    Mgr().SetAttachElement(0);
    Mgr().Clear(true);
  }
  // Takes the feature apart from the inside out: manager state first, then receivers and port,
  // then the windows still open, and the base fixture last.
  void TearDown() override {
    Mgr().SetAttachElement(0);
    Mgr().SetMenuType(0);
    Mgr().SetSelectOrder(0);
    Mgr().SetResultEffect(-1);
    Mgr().Clear(true);
    for (const EPacketReceiver eReceiver : {EPacketReceiver::SocketCreate, EPacketReceiver::SocketMonsterCard,
                                            EPacketReceiver::SocketRemove, EPacketReceiver::SocketReset,
                                            EPacketReceiver::SocketExtract}) {
      Ports().Install(eReceiver, nullptr);
    }
    FeaturePorts().socket = nullptr;
    // A test that stopped at a failed assertion may leave a window open, and the next test would
    // then find that one by its ID. Windows already closed are skipped.
    for (const wchar_t* pwcId : {L"SFRM_SOCKET_SYSTEM", L"SFRM_MONSTER_CARD", L"OK_CANCEL_BOX_33",
                                L"SFRM_MSG_SOCKETSYSTEM_REFINE"}) {
      if (XUI::CXUI_Wnd* pkWnd = XUI::CXUI_Manager::Instance().FindActive(pwcId)) pkWnd->VClose();
    }
    // The actor is a member of this fixture and goes away with it, so the pointer handed out in
    // SetUp must not outlast the test.
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  // The same manager that the window's script wrapper and the packet receivers work on, so a test
  // can set its state directly and then watch them react.
  static QdItemSocketSystemMgr& Mgr() { return Kt::TSingleton<QdItemSocketSystemMgr>::Instance(); }

  // The card's extraction: need (629) and value (631); the fitting card's
  // base rate (598).
  static void DefineItems(int32_t iNeed, int32_t iValue, int32_t iRate) {
    const std::vector<std::pair<int32_t, int32_t>> kStack = {{5015, 1}, {5014, 100000000}, {5010, 1000}};
    // The names 11, 12 and 13 near the end of some rows refer to DefineNames. kNoSocket shares the
    // equip bits and level of kWeapon and differs by 0x200 in its last field, so a refusal of it
    // comes from that bit. In kCard, a need of 3 and a value of 90 make 30 per registered
    // material.
    DefineItemDefs({{kWeapon, 2, {{5002, 0x40}}, 30, 0, 11},
                    {kLowWeapon, 2, {{5002, 0x40}}, 19},
                    {kArmour, 2, {{5002, 0x8}}, 30},
                    {kNoSocket, 2, {{5002, 0x40}}, 30, 0, 0, 0, 0x200},
                    {kSoul, 1, kStack, 1, 0, 12},
                    {kProbability, 1, {{5019, 41}, {5015, 1}, {5014, 100000000}, {5010, 1000}}, 1},
                    {kInsurance, 1, kStack, 1, 0, 13},
                    {kExtractMaterial, 1, kStack, 1},
                    {kExtracted, 1, kStack, 1},
                    {kCard, 1, {{628, kExtractMaterial}, {629, iNeed}, {630, kExtracted}, {631, iValue}}, 1},
                    {kFitCard, 1, {{599, 2}, {5002, 0x40}, {563, 40}, {598, iRate}, {596, kInsurance}}, 20},
                    {kFreeCard, 1, {{599, 2}, {5002, 0x40}, {563, 40}, {596, kInsurance}, {597, 1}}, 20}});
  }
  // Category 1, level 30: 2 souls and the money for each socket; card 5 in
  // any socket is the card item.
  static void DefineRows(int64_t i64Money = 1000) {
    DefTables kTables;
    for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) {
      // Maps card number 5 to the card item once per socket, because the lookup key is built from
      // both the socket and the card number.
      tabletest::At<118>(kTables)[QdInventoryUtil::SocketCardKey(iSocket, 5)] = kCard;
    }
    auto& kSockets = tabletest::At<192>(kTables);
    for (int32_t iSocket = 1; iSocket <= 3; ++iSocket) {
      // The key is category, level and socket. Only category 1 at level 30 gets rows, which is
      // what kWeapon matches.
      tagTblDefTable192Key kKey;
      kKey.value[0] = 1;
      kKey.value[1] = 30;
      kKey.value[2] = iSocket;
      // Field 1 is the soul count, and fields 2 and 3 are the low and high half of the 64-bit
      // money: a cost of 2^32 + 5 is stored as 5 and 1. The probability item and the insurance
      // items follow.
      const int32_t aiRow[7] = {0, 2, static_cast<int32_t>(i64Money), static_cast<int32_t>(i64Money >> 32), kProbability,
                                kInsurance, kInsurance};
      std::copy(aiRow, aiRow + 7, kSockets[kKey].value);
    }
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables);
  }

  // The names 11 "Blade", 12 "Soul" and 13 "Ward".
  static void DefineNames() {
    TiXmlDocument kDocument;
    kDocument.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="11" Text="Blade"/><TEXT ID="12" Text="Soul"/>)"
                    R"(<TEXT ID="13" Text="Ward"/></STRING_TABLE_LOCAL>)");
    // A failed ASSERT leaves just this helper, not the test that called it; the failure is
    // recorded and the caller runs on.
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
  }
  // The item at a slot of the first bag with its sockets' states and cards.
  QdBase_Item& PutSocketed(uint8_t bySlot, int32_t iItemNo,
                           std::initializer_list<std::pair<uint32_t, uint32_t>> kSockets) {
    QdBase_Item& kItem = PutItem(1, bySlot, iItemNo);
    Kt::GUID kGuid;
    // The slot number becomes the first byte of the item's id, so items put at different slots
    // never share an id.
    reinterpret_cast<uint8_t*>(&kGuid)[0] = bySlot;
    kItem.Guid(kGuid);
    // Sockets count from 1. The increment sits in the second call so that state and card reach the
    // same socket: {{1, 0}, {1, 5}} gives socket 2 state 1 and card 5. Sockets missing from the
    // list are not touched.
    int iSocket = 1;
    for (const auto& [uState, uCard] : kSockets) {
      kItem.EnchantInfo().SetSocketState(iSocket, uState);
      kItem.EnchantInfo().SetSocketCard(iSocket++, uCard);
    }
    return kItem;
  }
  static XUI::CXUI_Wnd* OpenSocketWindow(int32_t iMenu) {
    Kt::GUID kNpc;
    // Sixteen different bytes, 10 to 1f, so that the expected request bytes show the NPC's id
    // whole and in order.
    for (uint8_t i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&kNpc)[i] = static_cast<uint8_t>(0x10 + i);
    return lwUIItemSocketSystem::CallSocketSystemUI(lwGUID(kNpc), iMenu).GetWnd();
  }
  static int32_t ScriptNumber(const char* pcName) {
    // The lock is held until the value is off the Lua stack again. A global that was never set is
    // nil, which lua_tonumber turns into 0, so a test can read 0 as "the script did not run".
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_getglobal(kGuard.GetState(), pcName);
    const int32_t iValue = static_cast<int32_t>(lua_tonumber(kGuard.GetState(), -1));
    lua_pop(kGuard.GetState(), 1);
    return iValue;
  }

  // Stands in for the player's actor and records its calls, among them the AttachSound entries the
  // result tests compare.
  FakeActionActor actor;
};

// What the window takes as its socket item, and what each menu then keeps.
TEST_F(SocketSystemTest, SocketItemsAreTakenAndCheckedByMenu) {
  // State 1 is an open socket and 0 one not yet opened. Creating stops at a socket in state 2 and
  // names it, while state 3 does not stand in the way; with three open sockets nothing is left to
  // create. Menu 2 needs a card in some socket, menu 3 a socket in state 2.
  const struct {
    int32_t iMenu;
    int32_t iItemNo;
    std::initializer_list<std::pair<uint32_t, uint32_t>> kSockets;
    bool bStays;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      {1, kWeapon, {{1, 0}, {2, 0}, {0, 0}}, false, {"warn T790143 2"}},
      {1, kWeapon, {{1, 0}, {1, 0}, {1, 0}}, false, {"warn T790149"}},
      {1, kWeapon, {{1, 0}, {3, 0}, {0, 0}}, true, {}},
      {1, kWeapon, {{0, 0}, {0, 0}, {0, 0}}, true, {}},
      {2, kWeapon, {{1, 0}, {1, 5}, {0, 0}}, true, {}},
      {2, kWeapon, {{1, 0}, {1, 0}, {0, 0}}, false, {"warn T790133"}},
      {3, kWeapon, {{1, 0}, {2, 0}, {0, 0}}, true, {}},
      {3, kWeapon, {{1, 0}, {1, 0}, {0, 0}}, false, {"warn T790134"}},
      {1, kSoul, {}, false, {"warn T790114"}},
      {1, kNoSocket, {}, false, {"warn T790114"}},
  };
  ASSERT_NE(OpenSocketWindow(1), nullptr);
  for (const auto& kCase : kCases) {
    Mgr().SetMenuType(kCase.iMenu);
    Mgr().SetSelectOrder(0);
    // Slot 3 is overwritten for each case, and the log is cleared afterwards so that it holds just
    // the warnings of taking and checking this item.
    PutSocketed(3, kCase.iItemNo, kCase.kSockets);
    report.log.clear();
    // The menu's check runs only on an item that was taken in, so a refused item shows the
    // refusal's warning and no second one.
    if (Mgr().SetSocketItem(SItemPos(1, 3))) Mgr().CheckMenuSocketItem();
    EXPECT_EQ(!Mgr().Item().IsEmpty(), kCase.bStays) << kCase.iMenu << "/" << kCase.iItemNo;
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.iMenu << "/" << kCase.iItemNo;
  }
  // (1, 2, 0): nothing to create, socket 2 to reset.
  PutSocketed(3, kWeapon, {{1, 0}, {2, 0}, {0, 0}});
  Mgr().SetMenuType(3);
  ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
  // 0 stands for no socket, as sockets count from 1. Socket 3 is unopened here, yet it is not
  // offered because socket 2 before it is in state 2.
  EXPECT_EQ(Mgr().GetCreateOrder(), 0);
  EXPECT_EQ(Mgr().GetResetOrder(), 2);
  // A bound item, a bag of kind 2, and kind 7 (which clears nothing).
  PutSocketed(3, kWeapon, {}).EnchantInfo().SetBound(true);
  report.log.clear();
  EXPECT_FALSE(Mgr().SetSocketItem(SItemPos(1, 3)));
  EXPECT_FALSE(Mgr().SetSocketItem(SItemPos(2, 3)));
  EXPECT_FALSE(Mgr().SetSocketItem(SItemPos(7, 3)));
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn T790114", "warn T790114", "warn T1406"}));
}

// A bag item handed over by the icon drop: refused without sockets, else
// taken in and checked by the window's scripts; a used probability item
// registers line 1.
TEST_F(SocketSystemTest, TheIconDropAndTheItemUseFillTheWindow) {
  ASSERT_NE(OpenSocketWindow(1), nullptr);
  // Defined in this test alone; the global stays unset until the port has accepted an item and
  // runs the window's script.
  QdScripting::DoString("function CheckMenuSocketItem(w) SOCKET_CHECKED = 1 end", EScriptSource::Literal);
  IUISocketPort* pkPort = FeaturePorts().socket;
  ASSERT_NE(pkPort, nullptr);
  PutSocketed(3, kNoSocket, {});
  report.log.clear();
  EXPECT_FALSE(pkPort->GiveSocketItem(SItemPos(1, 3)));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790114"});
  // The refusal comes before any script runs: SOCKET_CHECKED is still nil and reads as 0.
  EXPECT_EQ(ScriptNumber("SOCKET_CHECKED"), 0);
  EXPECT_FALSE(pkPort->GiveSocketItem(SItemPos(1, 9))) << "nothing lies there";
  PutSocketed(3, kWeapon, {});
  EXPECT_TRUE(pkPort->GiveSocketItem(SItemPos(1, 3)));
  EXPECT_EQ(Mgr().ItemPos(), SItemPos(1, 3));
  EXPECT_EQ(ScriptNumber("SOCKET_CHECKED"), 1);
  EXPECT_EQ(ScriptNumber("SOCKET_UPDATE"), 1);
  PutItem(1, 7, kProbability);
  pkPort->SetMaterialFromUse(1, SItemPos(1, 7));
  EXPECT_EQ(Mgr().ProbabilityPos(), SItemPos(1, 7));
  XUI::CXUI_Wnd* pkDereg = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SOCKET_SYSTEM")->GetControl(L"BTN_DEREG1");
  EXPECT_TRUE(pkDereg->VIsVisible());
}

// The cost is the socket row's money: exactly enough passes; short souls
// block with their text, a short probability item does not.
TEST_F(SocketSystemTest, TheCheckWeighsMoneyAndSouls) {
  ASSERT_NE(OpenSocketWindow(1), nullptr);
  PutSocketed(3, kWeapon, {});
  // Two souls at slot 4 are exactly what the row asks for. The probability item is not held at
  // all, which must not stop CheckOK.
  Hold(kSoul, 2, 4);
  ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
  EXPECT_EQ(Mgr().Material(0)->m_iNeedCount, 2);
  EXPECT_EQ(Mgr().Material(1)->m_iItemNo, kProbability);
  EXPECT_EQ(Mgr().GetCreateCost(), 1000);
  // CheckOK returns 0 when the request may go out, otherwise the number of the text that tells why
  // not: 790112 with 999 of the 1000 money.
  EXPECT_EQ(Mgr().CheckOK(), 0);
  player.SetAbil64(513, 999, false, false);
  EXPECT_EQ(Mgr().CheckOK(), 790112);
  player.SetAbil64(513, 1000, false, false);
  // Puts one soul in place of the two at slot 4. The socket item is then set again so that the
  // check rests on the bag as it now stands.
  PutItem(1, 4, kSoul, 1);
  ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
  report.log.clear();
  EXPECT_EQ(Mgr().CheckOK(), 790111);
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790406 Soul"});
  // The menus used by these tests are 1 to 4, so 9 shows the answer for a menu that has no
  // request.
  Mgr().SetMenuType(9);
  EXPECT_EQ(Mgr().CheckOK(), 790113);
}

// The script class reaches the manager; of a cost above 2^32 the script
// gets the low 32 bits.
TEST_F(SocketSystemTest, ScriptsSeeTheCostsLow32Bits) {
  // The shift is done on int64_t because a 32-bit int cannot be shifted by 32. The names are
  // loaded again after the rows, in the order SetUp uses.
  DefineRows((int64_t{1} << 32) + 5);
  DefineNames();
  ASSERT_NE(OpenSocketWindow(1), nullptr);
  PutSocketed(3, kWeapon, {});
  ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
  // The script wraps the open window in the registered class and calls its methods, so this also
  // shows that the class can be built from a window that GetUIWnd returns.
  QdScripting::DoString("local w = ItemSocketSystemWnd(GetUIWnd('SFRM_SOCKET_SYSTEM')) "
                        "SOCKET_MENU = w:GetMenuType() SOCKET_COST = w:GetUpgradeCreateNeedMoney() "
                        "SOCKET_SOULS = w:GetSoulCreateCount()",
                        EScriptSource::Literal);
  EXPECT_EQ(ScriptNumber("SOCKET_MENU"), 1);
  EXPECT_EQ(ScriptNumber("SOCKET_SOULS"), 2);
  // Read here as a double, not through ScriptNumber, whose cast to int32_t has no defined result
  // for 4294967301, the number a full 64-bit cost would give.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_getglobal(kGuard.GetState(), "SOCKET_COST");
  EXPECT_EQ(lua_tonumber(kGuard.GetState(), -1), 5.0) << "the low 32 bits of 4294967301";
  lua_pop(kGuard.GetState(), 1);
}

// The spin turns 0.667 s and the request leaves once; remove and reset send
// the insurance before the item, extraction the socket and the count.
TEST_F(SocketSystemTest, TheSpinSendsEachMenusRequestOnce) {
  const char* const pcNpc = "10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f";
  // The first two bytes are the packet type, low byte first. After the NPC's id come two positions
  // of kind and slot, then the socket as four bytes. Menu 1 puts the item (01 03) before the
  // probability item (01 06); menus 2 and 3 put the insurance first. The last case registers
  // nothing, so its insurance position is 00 00 although the item lies in the bag.
  const struct {
    int32_t iMenu;
    std::initializer_list<std::pair<uint32_t, uint32_t>> kSockets;
    int32_t iRegisterLine;
    std::string kBytes;
  } kCases[] = {
      {1, {{1, 0}, {0, 0}, {0, 0}}, 1, std::string("d2 42 ") + pcNpc + " 01 03 01 06 02 00 00 00"},
      {2, {{1, 0}, {1, 5}, {0, 0}}, 2, std::string("d8 42 ") + pcNpc + " 01 06 01 03 02 00 00 00"},
      {3, {{1, 0}, {2, 0}, {0, 0}}, 3, std::string("d6 42 ") + pcNpc + " 01 06 01 03 02 00 00 00"},
      {2, {{1, 0}, {1, 5}, {0, 0}}, 0, std::string("d8 42 ") + pcNpc + " 00 00 01 03 02 00 00 00"},
  };
  for (const auto& kCase : kCases) {
    ASSERT_NE(OpenSocketWindow(kCase.iMenu), nullptr);
    PutSocketed(3, kWeapon, kCase.kSockets);
    PutItem(1, 6, kCase.iRegisterLine == 1 ? kProbability : kInsurance);
    ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
    if (kCase.iRegisterLine != 0) {
      Mgr().SetMaterialItem(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_SOCKET_SYSTEM"), kCase.iRegisterLine,
                            false, false);
    }
    mixtest::SentPackets().clear();
    // A wrapper around a null window is enough here, as the item, the spin and the request are
    // kept by the manager.
    lwUIItemSocketSystem kWnd{lwUIWnd(nullptr)};
    // The spin starts at 10.0. At 10.5 it has run 0.5 s, short of 0.667, and nothing is sent; at
    // 10.7 the request leaves. The tick at 10.8 shows that it does not leave again.
    SetNow(10.0f);
    EXPECT_TRUE(kWnd.SendReqSocketSystem(true));
    report.log.clear();
    EXPECT_FALSE(Mgr().SetSocketItem(SItemPos(1, 3)));
    EXPECT_EQ(report.log, std::vector<std::string>{"warn T790110"}) << "no change while it turns";
    SetNow(10.5f);
    kWnd.OnTick(lwUIWnd(nullptr));
    EXPECT_TRUE(mixtest::SentPackets().empty());
    SetNow(10.7f);
    kWnd.OnTick(lwUIWnd(nullptr));
    SetNow(10.8f);
    kWnd.OnTick(lwUIWnd(nullptr));
    EXPECT_EQ(mixtest::SentPackets(), std::vector<Bytes>{vtest::HexBytes(kCase.kBytes)}) << kCase.iMenu;
    // Without this the next case would still find the material registered, and the last one, which
    // expects none, would not get its 00 00.
    RemoveItem(1, 6);
    Mgr().Clear(false);
  }
}

// Extraction: the registered material lowers the value from 631 to 0 in
// steps of 631 / 629; a card without a need gives 0; the request carries
// the socket and the count (28 bytes).
TEST_F(SocketSystemTest, ExtractionValueFollowsTheRegisteredMaterial) {
  ASSERT_NE(OpenSocketWindow(4), nullptr);
  // Socket 1 is selected before the item is set; it holds card 5, so need and value come from
  // kCard.
  Mgr().SetSelectOrder(1);
  PutSocketed(3, kWeapon, {{1, 5}, {0, 0}, {0, 0}});
  // Five are held but the card needs 3, so the upper limit seen below comes from the need and not
  // from the stock.
  Hold(kExtractMaterial, 5, 4);
  ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
  lwUIItemSocketSystem kWnd{lwUIWnd(nullptr)};
  kWnd.SetMateriaItemExtractionBtn(0, 0);
  // With need 3 and value 90 a step is 30: one registered gives 60, taking off 5 stops at none and
  // 90, adding 3 gives 0, adding 5 more stays at 3, and taking one off leaves 2 and 30.
  const std::pair<int32_t, int32_t> kSteps[] = {{0, 90}, {1, 60}, {-5, 90}, {3, 0}, {5, 0}, {-1, 30}};
  int32_t iRegistered = 0;
  for (const auto& [iDelta, iValue] : kSteps) {
    kWnd.SetMateriaItemExtractionBtn(iDelta, 0);
    iRegistered = std::clamp(iRegistered + iDelta, 0, 3);
    EXPECT_EQ(Mgr().ExtractRegistered(), iRegistered) << iDelta;
    EXPECT_EQ(kWnd.GetExtractionCount(), iValue) << iDelta;
  }
  EXPECT_EQ(ScriptNumber("SOCKET_UPDATE"), 1) << "the selected socket";
  mixtest::SentPackets().clear();
  // Two materials are still registered from the last step. The body is the NPC's id, the item at
  // 01 03, socket 1 and count 2: 2 + 16 + 2 + 4 + 4 = 28 bytes.
  ASSERT_TRUE(Mgr().SendRequest());
  EXPECT_EQ(mixtest::SentPackets(),
            std::vector<Bytes>{vtest::HexBytes("da 42 10 11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f "
                                               "01 03 01 00 00 00 02 00 00 00")});
  // The same card is defined anew with a need of 0, while the item stays in the window. The value
  // must come out as 0 without dividing by that need.
  DefineItems(0, 90, 2500);
  kWnd.SetMateriaItemExtractionBtn(1, 0);
  EXPECT_EQ(kWnd.GetExtractionCount(), 0) << "no need, no division";
}

// The results through the dispatcher, by their packet types: text, level,
// sound, the window's update and the result state.
TEST_F(SocketSystemTest, ResultsShowTheirTexts) {
  // A body opens with a four-byte code, 0 for an answer and anything else for a refusal. Creation
  // adds a byte that tells success (01) from failure (00), so a failed try still has code 0 and
  // sets no result state. Extraction adds a number, 0b 00 00 00, shown in the chat under the name
  // 11, "Blade". A refusal needs the code alone.
  const struct {
    EPacketReceiver eReceiver;
    uint16_t usType;
    const char* pcBody;
    std::vector<std::string> kWarnings;
    int32_t iLevel;
    const char* pcSound;
    int32_t iUpdate;
    int32_t iState;
  } kCases[] = {
      {EPacketReceiver::SocketCreate, 17107, "00 00 00 00 01", {"warn T790400"}, 0, "EnchantSuccess", 2, -1},
      {EPacketReceiver::SocketCreate, 17107, "00 00 00 00 00", {"warn T790150"}, 1, "EnchantFail", 2, -1},
      {EPacketReceiver::SocketCreate, 17107, "5a 44 00 80", {"warn T790410"}, 1, "EnchantFail", 1, 8},
      {EPacketReceiver::SocketRemove, 17111, "00 00 00 00", {"warn T790136"}, 0, "EnchantSuccess", 1, -1},
      {EPacketReceiver::SocketRemove, 17111, "52 44 00 80", {"warn T790402"}, 1, "EnchantFail", 2, 2},
      {EPacketReceiver::SocketReset, 17113, "00 00 00 00", {"warn T790159 2"}, 0, "EnchantSuccess", 1, -1},
      {EPacketReceiver::SocketReset, 17113, "05 00 00 00", {"warn T790413"}, 1, "EnchantFail", 2, 2},
      {EPacketReceiver::SocketExtract, 17115, "00 00 00 00 0b 00 00 00", {"chat got Blade/16", "warn T790173"}, 0,
       "ExtractionSuccess", 1, -1},
      {EPacketReceiver::SocketExtract, 17115, "5d 44 00 80", {"warn T790413"}, 1, "ExtractionFail", 2, 2},
  };
  ASSERT_NE(OpenSocketWindow(2), nullptr);
  for (const auto& kCase : kCases) {
    // Puts back what the previous case changed. The selected socket 2 is the number that the reset
    // text shows as "T790159 2", and zeroing SOCKET_UPDATE keeps an old update from passing for a
    // new one.
    Mgr().SetSelectOrder(2);
    Mgr().SetResultEffect(-1);
    report.log.clear();
    report.warnLevels.clear();
    actor.calls.clear();
    QdScripting::DoString("SOCKET_UPDATE = 0", EScriptSource::Literal);
    ReceiveBody(kCase.eReceiver, kCase.usType, kCase.pcBody);
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.usType << " " << kCase.pcBody;
    // One level per case means exactly one warning; the extraction's chat line is in the log but
    // has no level.
    EXPECT_EQ(report.warnLevels, std::vector<int32_t>{kCase.iLevel}) << kCase.pcBody;
    EXPECT_EQ(actor.calls, std::vector<std::string>{std::string("AttachSound ") + kCase.pcSound}) << kCase.pcBody;
    EXPECT_EQ(ScriptNumber("SOCKET_UPDATE"), kCase.iUpdate) << kCase.pcBody;
    EXPECT_EQ(Mgr().ResultCode(), kCase.iState) << kCase.pcBody;
  }
  // A refusal stays on show 0.53 s.
  SetNow(30.0f);
  ReceiveBody(EPacketReceiver::SocketCreate, 17107, "5a 44 00 80");
  // 0.5 s after the refusal it is still shown and UpdateResult returns true. At 0.6 s the time is
  // over, it returns false and the result code goes back to -1.
  SetNow(30.5f);
  EXPECT_TRUE(Mgr().UpdateResult());
  SetNow(30.6f);
  EXPECT_FALSE(Mgr().UpdateResult());
  EXPECT_EQ(Mgr().ResultCode(), -1);
  // Short packets change nothing.
  for (const auto& [eReceiver, pcBody] : {std::pair{EPacketReceiver::SocketCreate, "00 00"},
                                          std::pair{EPacketReceiver::SocketCreate, "00 00 00 00"},
                                          std::pair{EPacketReceiver::SocketExtract, "00 00 00 00 0b 00"},
                                          std::pair{EPacketReceiver::SocketMonsterCard, "00 00 00 00 01 71 17"}}) {
    report.log.clear();
    actor.calls.clear();
    ReceiveBody(eReceiver, eReceiver == EPacketReceiver::SocketCreate     ? 17107
                           : eReceiver == EPacketReceiver::SocketExtract ? 17115
                                                                          : 17109,
                pcBody);
    EXPECT_TRUE(report.log.empty()) << pcBody;
    EXPECT_TRUE(actor.calls.empty()) << pcBody;
  }
}

// The check buttons offer the socket the menu acts on: in the remove menu
// the first socket with a card is set on, in extraction the last; the
// confirmation names the selected socket or takes an item out whose
// selected socket holds no card.
TEST_F(SocketSystemTest, MenuButtonsAndConfirmationFollowTheSockets) {
  // With cards in sockets 2 and 3, menu 2 checks the first and menu 4 the last. Menu 1 offers just
  // the next unopened socket and menu 3 the one in state 2. In the last case state 2 in socket 2
  // blocks creation, so no button shows and 0 matches none of them.
  const struct {
    int32_t iMenu;
    std::initializer_list<std::pair<uint32_t, uint32_t>> kSockets;
    std::vector<bool> kShown;
    int32_t iChecked;
  } kCases[] = {
      {2, {{1, 0}, {1, 5}, {1, 5}}, {false, true, true}, 2},
      {4, {{1, 0}, {1, 5}, {1, 5}}, {false, true, true}, 3},
      {1, {{1, 0}, {0, 0}, {0, 0}}, {false, true, false}, 2},
      {3, {{1, 0}, {1, 0}, {2, 0}}, {false, false, true}, 3},
      {1, {{1, 0}, {2, 0}, {0, 0}}, {false, false, false}, 0},
  };
  for (const auto& kCase : kCases) {
    XUI::CXUI_Wnd* pkWindow = OpenSocketWindow(kCase.iMenu);
    ASSERT_NE(pkWindow, nullptr);
    PutSocketed(3, kWeapon, kCase.kSockets);
    // The material that extraction works with; it is put in the bag before the item is set.
    Hold(kExtractMaterial, 1, 4);
    ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3))) << kCase.iMenu;
    for (int i = 1; i <= 3; ++i) {
      // Cleared by hand so that a button found checked below was checked by the update for this
      // case, not by an earlier one.
      dynamic_cast<XUI::CXUI_CheckButton*>(pkWindow->GetControl(L"BTN_" + std::to_wstring(i)))->SetCheckState(false);
    }
    lwUIItemSocketSystem(lwUIWnd(nullptr)).SetSocketItemMenuUIUpdate();
    for (int i = 1; i <= 3; ++i) {
      auto* pkButton = dynamic_cast<XUI::CXUI_CheckButton*>(pkWindow->GetControl(L"BTN_" + std::to_wstring(i)));
      EXPECT_EQ(pkButton->VIsVisible(), kCase.kShown[i - 1]) << kCase.iMenu << " button " << i;
      EXPECT_EQ(pkButton->GetCheckState(), i == kCase.iChecked) << kCase.iMenu << " button " << i;
    }
    RemoveItem(1, 4);
    Mgr().Clear(false);
  }
  // Remove with socket 3 selected, then with socket 1 (no card) selected.
  ASSERT_NE(OpenSocketWindow(2), nullptr);
  PutSocketed(3, kWeapon, {{1, 0}, {1, 5}, {1, 5}});
  ASSERT_TRUE(Mgr().SetSocketItem(SItemPos(1, 3)));
  // Set after the item, as taking an item in chooses a socket of its own.
  Mgr().SetSelectOrder(3);
  Mgr().CallComfirmMessageBox(false);
  XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MSG_SOCKETSYSTEM_REFINE");
  ASSERT_NE(pkBox, nullptr);
  // The text sits two controls deep in the box. The number in it is the selected socket, 3, and
  // not socket 2, the first with a card.
  EXPECT_EQ(pkBox->GetControl(L"SFRM_COLOR")->GetControl(L"SFR_SDW")->Text(), L"T790145 3");
  pkBox->VClose();
  // Socket 1 is open but holds no card, so the call warns and drops the item from the window.
  Mgr().SetSelectOrder(1);
  report.log.clear();
  Mgr().CallComfirmMessageBox(false);
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790422"});
  EXPECT_TRUE(Mgr().Item().IsEmpty());
}

// The card's rate: 598 (0 is 70 %), the first insurance item adds nothing,
// each further one 30 points, at most 100; the plus button goes at 100 and
// four items are no longer lowered.
TEST_F(SocketSystemTest, CardRateRisesWithInsurance) {
  // Nine items are more than a case can add, so it is the rate that stops the adding and not the
  // stock.
  Hold(kInsurance, 9, 5);
  const struct {
    int32_t iRate;
    // A rate of 2500 is 25 %. One insurance item keeps 25, two give 55, three 85, and four would
    // give 115, which is held at 100. From 70, two items already reach 100 and a third is not
    // taken.
    std::vector<int32_t> kRates;
  } kCases[] = {{0, {70, 70, 100, 100, 100}}, {2500, {25, 25, 55, 85, 100}}};
  for (const auto& kCase : kCases) {
    DefineItems(3, 90, kCase.iRate);
    PutSocketed(3, kWeapon, {{1, 0}, {1, 0}, {0, 0}});
    // The card's position comes packed, kind in the low byte and slot in the high one: 0x0701 is
    // slot 7 of bag 1. No card lies there in this test, and the rate does not need one.
    MonsterCardWnd::MonsterCardListUpdate(kFitCard, 0x0701, 0);
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MONSTER_CARD");
    ASSERT_NE(pkWindow, nullptr);
    XUI::CXUI_Wnd* pkPlus = pkWindow->GetControl(L"SFRM_INSURANCE")->GetControl(L"BTN_PLUS");
    for (size_t n = 0; n < kCase.kRates.size(); ++n) {
      // Read before the add, so entry n is the rate with n items asked for.
      EXPECT_EQ(MonsterCardWnd::GetCardSuccessRate(pkWindow), kCase.kRates[n]) << kCase.iRate << " n " << n;
      EXPECT_EQ(pkPlus->VIsVisible(), kCase.kRates[n] < 100) << kCase.iRate << " n " << n;
      MonsterCardWnd::AddSocketInsurance();
    }
    // Starts at -1, which no count can be, so that a failed copy would not pass for a real value.
    // The count itself is kept as custom data on the number's control.
    int32_t iCount = -1;
    pkWindow->GetControl(L"SFRM_INSURANCE")->GetControl(L"FRM_NUM_BG")->CopyCustomDataTo(&iCount, sizeof iCount);
    // Five adds were tried in both cases, but the count stopped where 100 was reached: 2 from 70,
    // 4 from 25. Lowering then works from 2 but not from 4.
    EXPECT_EQ(iCount, kCase.iRate == 0 ? 2 : 4);
    MonsterCardWnd::DelSocketInsurance();
    int32_t iAfter = -1;
    pkWindow->GetControl(L"SFRM_INSURANCE")->GetControl(L"FRM_NUM_BG")->CopyCustomDataTo(&iAfter, sizeof iAfter);
    EXPECT_EQ(iAfter, kCase.iRate == 0 ? 1 : 4);
  }
}

// The list holds the equipment whose card socket is open and empty, of
// the card's equip bits and levels; the request (14 bytes) waits in the
// yes/no box; an empty list closes the window with its message.
TEST_F(SocketSystemTest, CardFittingListsRequestsAndAnswers) {
  // Each item after the first fails for one reason: at slot 4 socket 2 already holds a card, at
  // slot 5 the weapon's level is 19 where the card needs 20, and at slot 8 the armour's equip bit
  // 0x8 does not meet the card's 0x40.
  PutSocketed(3, kWeapon, {{1, 0}, {1, 0}, {0, 0}});
  PutSocketed(4, kWeapon, {{1, 0}, {1, 5}, {0, 0}});
  PutSocketed(5, kLowWeapon, {{1, 0}, {1, 0}, {0, 0}});
  PutSocketed(8, kArmour, {{1, 0}, {1, 0}, {0, 0}});
  PutItem(1, 9, kFitCard);
  Hold(kInsurance, 2, 10);
  MonsterCardWnd::MonsterCardListUpdate(kFitCard, 0x0901, 0);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MONSTER_CARD");
  ASSERT_NE(pkWindow, nullptr);
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkWindow->GetControl(L"LST_MONSTERCARD_LIST"));
  ASSERT_NE(pkList, nullptr);
  ASSERT_NE(pkList->FirstItem(), nullptr);
  EXPECT_EQ(pkList->NextItem(pkList->FirstItem()), nullptr) << "only the weapon at slot 3";
  // A list entry carries the bag position of its item as custom data, which the request later
  // reads to know what to fit the card into.
  XUI::CXUI_Wnd* pkEntry = pkList->FirstItem()->pWnd;
  SItemPos kListed;
  ASSERT_TRUE(pkEntry->CopyCustomDataTo(&kListed, sizeof kListed));
  EXPECT_EQ(kListed, SItemPos(1, 3));

  MonsterCardWnd::AddSocketInsurance();
  // Sends nothing yet: the finished packet is stored in the yes/no box.
  MonsterCardWnd::ItemSocketSystemProcessRequest(lwUIWnd(pkEntry));
  XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_33");
  ASSERT_NE(pkBox, nullptr);
  Kt::Stream kHeld;
  pkBox->GetCustomDataAsPacket(kHeld);
  const Bytes kBytes(kHeld.Data().begin(), kHeld.Data().end());
  // Type d4 42, the card at 01 09, the weapon at 01 03, the insurance item 8b 13 00 00 (5003) and
  // its count of 1: 2 + 2 + 2 + 4 + 4 = 14 bytes.
  EXPECT_EQ(kBytes, vtest::HexBytes("d4 42 01 09 01 03 8b 13 00 00 01 00 00 00"));

  // Code 0 with byte 0 for a card of the second kind.
  report.log.clear();
  report.warnLevels.clear();
  texts.SetText(790397, L"T790397");
  // The last four bytes are the card's number, 0x1772 or 6002, which is kFitCard. It decides the
  // text, and the answer also closes the window.
  ReceiveBody(EPacketReceiver::SocketMonsterCard, 17109, "00 00 00 00 00 72 17 00 00");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T790397"});
  EXPECT_EQ(report.warnLevels, std::vector<int32_t>{1});
  // The calls were not cleared earlier in this test, so this also shows that listing and asking
  // attach no sound.
  EXPECT_EQ(actor.calls, std::vector<std::string>{"AttachSound EnchantFail"});
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_MONSTER_CARD"), nullptr);

  // Nothing fits: the window closes with its message.
  RemoveItem(1, 3);
  // With the weapon at slot 3 gone, the items at slots 4, 5 and 8 remain, and none of them fits.
  MonsterCardWnd::MonsterCardListUpdate(kFitCard, 0x0901, 0);
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_MONSTER_CARD"), nullptr);
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"790423/1"});
}

}  // namespace
