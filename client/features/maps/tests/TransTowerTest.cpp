/*
 * Checks the transport tower's destination list, the fares it shows and the request packets its
 * clicks send. A fixture loads a small window layout, one tower's destinations and a few item
 * definitions, then each test calls CallTransTowerList to fill the list with rows. The click
 * handlers take a control from such a row, so the list has to be filled first. Sent requests land
 * as raw bytes in services.sent and are compared with hex text. Definitions, texts and services
 * are reached through singletons and global pointers, so what a test installs there must be taken
 * out again before the next one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "base/text/Stream.h"
#include "client/features/maps/QdTransPortListUI.h"
#include "client/features/maps/TransTower.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/premium/QdPremiumService.h"
#include "rules/premium/tests/PremiumTestRows.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/EffectDefRows.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List2.h"

namespace {

using lwTransTower::QdTransPortListUI;
using TowerBytes = std::vector<uint8_t>;

// The control IDs and widget kinds matter: the tests cast BTN_TRANSPORT to a button and the
// ICON_ITEM controls to icons. ELEMENT_ID ties the list to the row form, so each destination gets
// its own copy of ROW_TRANSTOWER.
constexpr const char* kTowerLayout = R"(<XUI>
<FORM ID="ROW_TRANSTOWER" W="200" H="20">
  <FORM ID="SFRM_TARGET" W="80" H="20"/><FORM ID="SFRM_PRICE" W="80" H="20"/>
  <BUTTON ID="BTN_TRANSPORT" W="20" H="20"/>
  <IMG ID="IMG_CHECKBT" W="10" H="10"/><IMG ID="IMG_COVER" W="10" H="10"/><IMG ID="IMG_HERE" W="10" H="10"/>
</FORM>
<FORM ID="SFRM_TRANSTOWER" W="220" H="300">
  <LIST2 ID="LST_TOWER" W="200" H="200" ELEMENT_ID="ROW_TRANSTOWER"/>
  <FORM ID="FRM_CALLER_IS_PET" W="10" H="10"/>
</FORM>
<FORM ID="SFRM_TRANSTOWER_SELECT_FREEITEM" W="120" H="40">
  <ICON ID="ICON_ITEM_1" W="32" H="32"/><ICON ID="ICON_ITEM_2" W="32" H="32"/><ICON ID="ICON_ITEM_3" W="32" H="32"/>
</FORM>
</XUI>)";

// This ground is never put into services.opened, yet its row must come out as opened.
constexpr int32_t kTowerOpenGround = 9018200;

// Gives sixteen consecutive bytes, so a GUID is easy to spot in a packet: 0x01 yields 01 to 10 in
// hex, 0xE0 yields e0 to ef. The cast wraps past 0xFF.
Kt::GUID TowerGuid(uint8_t first) {
  uint8_t abyBytes[16];
  for (int i = 0; i < 16; ++i) abyBytes[i] = static_cast<uint8_t>(first + i);
  Kt::GUID kGuid;
  std::memcpy(&kGuid, abyBytes, sizeof kGuid);
  return kGuid;
}

// Reads two hex digits at a time and skips spaces between pairs, so "42 20" gives the bytes 0x42
// and 0x20. Expected packets split over two literals need a space or a pair boundary at the join.
TowerBytes TowerHex(const std::string& kText) {
  TowerBytes kOut;
  // The bound keeps a full pair available for substr; a single digit left at the end is dropped.
  for (size_t i = 0; i + 1 < kText.size();) {
    if (kText[i] == ' ') {
      ++i;
      continue;
    }
    kOut.push_back(static_cast<uint8_t>(std::stoi(kText.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return kOut;
}

class TowerPlayer : public FakeUnit {
 public:
  // Hands the code under test the player's own premium service, which a test fills through the
  // public member.
  const QdPremiumService* GetPremiumService() const override { return &premium; }
  QdPremiumService premium;
};

// Stands in for the game behind the UI scripts. Tests steer it through its public fields and read
// back what was sent; the unit pointers are borrowed, so the units must outlive their use here.
class TowerServices : public QdUIScriptServices {
 public:
  CUnit* PlayerUnit() override { return player; }
  CUnit* PetUnit() override { return pet; }
  bool IsOpenGround(int32_t iGround) override { return opened.count(iGround) != 0; }
  int32_t WorldMapNo() override { return here; }
  bool SendPacket(const Kt::Stream& kPacket) override {
    // Copies the bytes, so the record stays valid after the caller's stream is gone.
    sent.emplace_back(kPacket.Data().begin(), kPacket.Data().end());
    return true;
  }

  CUnit* player = nullptr;
  CUnit* pet = nullptr;
  std::set<int32_t> opened;
  int32_t here = 0;
  std::vector<TowerBytes> sent;
};

// Names are texts 880501 and up, clear of the other tests' texts.
// Group 3: grounds 101 and 102 (a green name), 104 and the always-open
// ground; 103 lies in group 5 and ground 105 has no definition.
void FillTowerTables(const Kt::GUID& kTower) {
  DefTables kTables;
  auto& kMaps = tabletest::At<16>(kTables);
  // Columns are map number, group and attribute bits; the bit 0x10 on 102 is what turns its name
  // green.
  const int32_t aiGrounds[][3] = {{101, 3, 0}, {102, 3, 0x10}, {103, 5, 0}, {104, 3, 0}, {kTowerOpenGround, 3, 0}};
  for (const auto& aiGround : aiGrounds) {
    tagTblDefMap kRow;
    kRow.mapNo = aiGround[0];
    kRow.f8[0] = static_cast<int16_t>(aiGround[1]);
    kRow.f2[1] = aiGround[2];
    kMaps.emplace(tagTBL_KEY<int>(aiGround[0]), kRow);
  }
  // Only this tower gets destinations, so any other GUID serves as an unknown tower.
  auto& kDestinations = tabletest::At<96>(kTables)[kTower];
  // Columns are ground, destination number, price, name text and display order. The rows are
  // deliberately out of display order: 104 stands fifth but has order 1 and must be listed first
  // in group 3.
  const int64_t aiEntries[][5] = {{101, 1, 10000, 880501, 2}, {102, 2, 20000, 880502, 2}, {103, 1, 1, 880503, 0},
                                  {105, 1, 1, 880505, 0}, {104, 1, 30000, 880504, 1}, {kTowerOpenGround, 7, 500, 880506, 3}};
  for (const auto& aiEntry : aiEntries) {
    tagTblDefTable096 kEntry;
    kEntry.groundNo = static_cast<uint32_t>(aiEntry[0]);
    kEntry.destinationNo = static_cast<uint16_t>(aiEntry[1]);
    kEntry.price = aiEntry[2];
    kEntry.nameNo = static_cast<uint32_t>(aiEntry[3]);
    kEntry.displayOrder = static_cast<int16_t>(aiEntry[4]);
    kDestinations.insert(kEntry);
  }
  // A failed assertion here leaves only this helper; SetUp goes on with its next statement.
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  TiXmlDocument kStrings;
  kStrings.Parse(R"(<T><TEXT ID="880501" Text="Beach"/><TEXT ID="880502" Text="Anchor"/><TEXT ID="880504" Text="Cliff"/>)"
                 R"(<TEXT ID="880506" Text="Dock"/></T>)");
  // The parser is given the first TEXT node, not the T element around it.
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kStrings.FirstChild()->FirstChild()));
}

// Coupons 900 and 901 cut 25 %, 902 150 %; map-opening items 910 open
// group 3, 911 any group, 912 group 5.
void DefineTowerItems() {
  CItemDefMgr::CONT_ROW kItems;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  // Columns are item number, the value of ability 5019 and that of 5020. 5019 tells coupons (89)
  // from map-opening items (90); 5020 is then a cut in ten-thousandths, 2500 being 25 %, or a
  // group, with 0 for any.
  const int32_t aiDefs[][3] = {{900, 89, 2500}, {901, 89, 2500}, {902, 89, 15000},
                               {910, 90, 3},    {911, 90, 0},    {912, 90, 5}};
  for (const auto& aiDef : aiDefs) {
    tagTblDefItem kRow;
    kRow.m0[0] = aiDef[0];
    // The item number doubles as the number of its ability row, so both tables can be filled from
    // one entry.
    kRow.abilRows[0] = aiDef[0];
    kItems[tagTBL_KEY<int>(aiDef[0])] = kRow;
    kAbils[tagTBL_KEY<int>(aiDef[0])] = AbilRowOf<tagTblDefItemAbil>(aiDef[0], {{5019, aiDef[1]}, {5020, aiDef[2]}});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
}

class TransTowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    XUI::CXUI_Manager::Instance().ClearTemplates();
    // The layout has to be parsed before Activate below can build the window from it.
    ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(kTowerLayout));
    texts.SetText(2703, L"Go");
    texts.SetText(2709, L"Here");
    g_pkTT = &texts;
    FillTowerTables(tower);
    DefineTowerItems();
    services.player = &player;
    services.opened = {101, 102};
    services.here = 102;
    SetUIScriptServices(&services);
    window = XUI::CXUI_Manager::Instance().Activate(L"SFRM_TRANSTOWER", false, L"");
    ASSERT_NE(window, nullptr);
    // A visible FRM_CALLER_IS_PET turns requests into pet requests, so it starts hidden and tests
    // begin with the player as caller.
    window->GetControl(L"FRM_CALLER_IS_PET")->VVisible(false);
    list = dynamic_cast<XUI::CXUI_List2*>(window->GetControl(L"LST_TOWER"));
    ASSERT_NE(list, nullptr);
    // The manager hands out the window an earlier test left.
    list->ClearCustomData();
    list->ClearItems();
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    // The services and texts are members of the fixture and die with it; the global pointers must
    // not keep pointing at them.
    SetUIScriptServices(nullptr);
    g_pkTT = nullptr;
    // The definition managers are singletons that outlive the fixture, so empty tables replace
    // this test's items.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
  }

  void Give(int32_t iItemNo, uint8_t bySlot) {
    QdBase_Item kItem{QdBase_Item::Cleared()};
    // Spaces the GUIDs sixteen apart by slot, which keeps them distinct for slots 0 to 15; slot 5
    // starts at 0x50.
    kItem.Guid(TowerGuid(static_cast<uint8_t>(bySlot * 16)));
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    // The slot in container 4 is what requests later name: an item given to slot 3 shows up as the
    // bytes 04 03.
    ASSERT_EQ(player.GetInven()->AddItemDirect(kItem, SItemPos(4, bySlot)), 0);
  }
  // Null when the ground and destination are not listed, which tests use to prove that a row was
  // left out. Text and Control go through the row directly and need one that is listed.
  QdTransPortListUI* Row(uint32_t uiGround, uint16_t usDestination) {
    return dynamic_cast<QdTransPortListUI*>(list->FindItem(QdTransPortListUI::MakeKey(uiGround, usDestination)));
  }
  static std::wstring Text(const QdTransPortListUI* pkRow, const wchar_t* pcControl) {
    return pkRow->Window()->GetControl(pcControl)->Text();
  }
  // The rows' grounds in the list's order; the list is emptied.
  std::vector<uint32_t> RowOrder() {
    XUI::CXUI_List2::Contents kContents;
    // Detaching takes the rows out of the list, so Row finds nothing afterwards; call this last in
    // a test.
    list->DetachItems(kContents);
    std::vector<uint32_t> kGrounds;
    for (const XUI::CXUI_List2_Item* pkItem : kContents.items)
      kGrounds.push_back(static_cast<const QdTransPortListUI*>(pkItem)->Entry().groundNo);
    return kGrounds;
  }
  XUI::CXUI_Wnd* Control(uint32_t uiGround, uint16_t usDestination, const wchar_t* pcControl) {
    return Row(uiGround, usDestination)->Window()->GetControl(pcControl);
  }

  QdTextLookup texts;
  Kt::GUID tower = TowerGuid(0x01);
  TowerPlayer player;
  FakeUnit pet;
  TowerServices services;
  XUI::CXUI_Wnd* window = nullptr;
  XUI::CXUI_List2* list = nullptr;
};

// Of the six entries four remain: 103 belongs to group 5 and 105 has no map row.
TEST_F(TransTowerTest, TheGroupsDestinationsSortByOrderThenNameWithTheirFlags) {
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
  EXPECT_EQ(list->OwnerGuid(), tower);
  ASSERT_EQ(list->ItemCount(), 4u);
  EXPECT_EQ(Row(103, 1), nullptr);
  EXPECT_EQ(Text(Row(102, 2), L"SFRM_TARGET"), L"{C=0xFF14C814/}Anchor");
  // The player stands in 102: opened, but its button is off and says so.
  auto* pkHere = dynamic_cast<XUI::CXUI_Button*>(Control(102, 2, L"BTN_TRANSPORT"));
  EXPECT_FALSE(pkHere->IsEnable());
  EXPECT_EQ(pkHere->Text(), L"Here");
  EXPECT_TRUE(Control(102, 2, L"IMG_HERE")->VIsVisible());
  EXPECT_FALSE(Control(102, 2, L"IMG_COVER")->VIsVisible());
  // The check image tells the states apart: index 3 for the ground the player stands in, index 1
  // for one not opened.
  EXPECT_EQ(Control(102, 2, L"IMG_CHECKBT")->UVInfo().Index, 3);
  auto* pkOpen = dynamic_cast<XUI::CXUI_Button*>(Control(101, 1, L"BTN_TRANSPORT"));
  EXPECT_TRUE(pkOpen->IsEnable());
  EXPECT_EQ(pkOpen->Text(), L"Go");
  EXPECT_FALSE(Control(101, 1, L"IMG_HERE")->VIsVisible());
  // 104 is not opened; the always-open ground is.
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_Button*>(Control(104, 1, L"BTN_TRANSPORT"))->IsEnable());
  EXPECT_TRUE(Control(104, 1, L"IMG_COVER")->VIsVisible());
  EXPECT_EQ(Control(104, 1, L"IMG_CHECKBT")->UVInfo().Index, 1);
  // Opened although services.opened holds just 101 and 102.
  EXPECT_TRUE(Row(kTowerOpenGround, 7)->IsOpened());
  // Order 1, then order 2 by name: the colour tag sorts after "Beach".
  EXPECT_EQ(RowOrder(), (std::vector<uint32_t>{104, 101, 102, kTowerOpenGround}));
}

// The effect 650001, or 650001 plus the group, opens every destination.
TEST_F(TransTowerTest, TheOpenAllEffectOfEveryGroupOrOfThisGroupOpensEveryDestination) {
  Kt::ManualClock kClock;
  UnitEffectDefRows kEffects;
  for (int32_t iEffect : {650001, 650002, 650004}) kEffects.Add(iEffect, 1, {});
  QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  ASSERT_TRUE(kDefs.GetEffectDefMgr().Build(kEffects.rows, kEffects.abilRows));
  // For group 3 the matching effect is 650001 + 3 = 650004; 650002 belongs to group 1 and must
  // open nothing here.
  const std::pair<int32_t, bool> akCases[] = {{650001, true}, {650004, true}, {650002, false}};
  for (const auto& [iEffect, bOpened] : akCases) {
    SCOPED_TRACE(iEffect);
    // A new player for each case, so an effect from the case before cannot open the ground.
    TowerPlayer kPlayer;
    services.player = &kPlayer;
    ASSERT_NE(kPlayer.AddEffect(iEffect, 0, nullptr, nullptr, 0), nullptr);
    ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
    EXPECT_EQ(Row(104, 1)->IsOpened(), bOpened);
    EXPECT_EQ(dynamic_cast<XUI::CXUI_Button*>(Control(104, 1, L"BTN_TRANSPORT"))->IsEnable(), bOpened);
  }
  // The last case's player is gone once the loop ends, so the pointer goes back to the fixture's
  // player.
  services.player = &player;
  // TearDown does not reset the effect definitions, so the test does it itself.
  kDefs.GetEffectDefMgr().Clear();
}

TEST_F(TransTowerTest, GroupZeroKeepsTheStoredGroupAndAnUnknownTowerListsNothing) {
  // Never stored: only group 0 destinations, and there are none.
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 0));
  EXPECT_EQ(list->ItemCount(), 0u);
  // Stores group 5 in the list; the next call passes 0 and must get the same single destination
  // again.
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 5));
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 0));
  ASSERT_EQ(list->ItemCount(), 1u);
  EXPECT_NE(Row(103, 1), nullptr);
  // An unknown tower is no failure: the call succeeds and removes the rows of the previous one.
  EXPECT_TRUE(lwTransTower::CallTransTowerList(TowerGuid(0x40), list, 3));
  EXPECT_EQ(list->ItemCount(), 0u);
  services.player = nullptr;
  EXPECT_FALSE(lwTransTower::CallTransTowerList(tower, list, 3));
  services.player = &player;
  // The window is not a list widget, so the call must refuse it.
  EXPECT_FALSE(lwTransTower::CallTransTowerList(tower, window, 3));
}

TEST_F(TransTowerTest, FaresTakeTheBestCouponAndThePetsCut) {
  struct Case {
    std::vector<int32_t> coupons;
    // In ten-thousandths, so 500 is 5 %.
    int32_t petCut;
    int64_t fare;  // of ground 101's 10000
  };
  // Coupons do not add up, but the pet's cut is added to the best one. With 900 and 901 that is 25
  // % + 5 % = 30 %, leaving 7000; adding both coupons would leave 4500.
  const Case akCases[] = {
      {{}, 0, 10000},
      {{900}, 0, 7500},
      {{900, 901}, 500, 7000},
      // The coupon held to 100 %, with the pet's 5 % a rate of 10500: the
      // shown fare drops below 0.
      {{902}, 500, -500},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.fare);
    TowerPlayer kPlayer;
    services.player = &kPlayer;
    uint8_t bySlot = 0;
    for (int32_t iCoupon : kCase.coupons) {
      QdBase_Item kItem{QdBase_Item::Cleared()};
      kItem.Guid(TowerGuid(static_cast<uint8_t>(0x80 + bySlot)));
      kItem.SetItemNo(iCoupon);
      kItem.SetCount(1);
      ASSERT_EQ(kPlayer.GetInven()->AddItemDirect(kItem, SItemPos(4, bySlot++)), 0);
    }
    // The pet is shared by all cases, so its cut is written each time, also when it is 0.
    pet.SetAbil(816, kCase.petCut, false, false);
    services.pet = &pet;
    ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
    EXPECT_EQ(int64_t{Row(101, 1)->Entry().price}, kCase.fare);
  }
}

// The fare kept in the row and the text on screen differ on purpose: the premium service lowers
// only the text.
TEST_F(TransTowerTest, ThePremiumCutChangesTheShownFareOnly) {
  CONT_DEF_PREMIUM_SERVICE kServices;
  CONT_DEF_PREMIUM_TYPE kTypes;
  kServices[1] = PremiumServiceRowOf(3, 2, {11});
  // The 2000 is the premium cut in ten-thousandths, 20 %.
  kTypes[11] = PremiumTypeRowOf(11, 4, {{1, 2000}});
  auto& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetPremiumServiceMgr();
  ASSERT_TRUE(kDefs.Build(kServices, kTypes));
  Kt::Stream kNone;
  ASSERT_EQ(player.premium.Set(3, kNone), 0);
  Give(900, 3);
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
  // 10000 less the coupon's 25 % is 7500; shown less 20 %: 6000 copper,
  // every part written, each with its coin's emoticon.
  EXPECT_EQ(int64_t{Row(101, 1)->Entry().price}, 7500);
  EXPECT_EQ(Text(Row(101, 1), L"SFRM_PRICE"), L"0   60   0 ");
  ASSERT_TRUE(lwTransTower::OnClickTransPort(Control(101, 1, L"BTN_TRANSPORT")));
  // TearDown leaves the premium definitions alone. Clearing them before the next assertion means
  // its failure cannot carry them into later tests.
  kDefs.Clear();
  // The request names the coupon, not a fare.
  ASSERT_EQ(services.sent.size(), 1u);
  // After the two leading bytes come the tower's GUID, a 4-byte 1, the ground (0x65 is 101) and
  // the 2-byte destination, low byte first. The last three bytes are 01 for a coupon in use and
  // its position, container 4 slot 3.
  EXPECT_EQ(services.sent[0], TowerHex("42 20 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 01 00 00 00 65 00 00 00 "
                                  "01 00 01 04 03"));
}

// A pet request starts with 43 instead of 42 and puts the pet's GUID before the tower's; the rest
// keeps the same layout. Without a coupon the packet ends in a single 00 and no position.
TEST_F(TransTowerTest, TransportRequestsForThePlayerAndForThePet) {
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
  ASSERT_TRUE(lwTransTower::OnClickTransPort(Control(101, 1, L"BTN_TRANSPORT")));
  XUI::CXUI_Wnd* pkCaller = window->GetControl(L"FRM_CALLER_IS_PET");
  pkCaller->VVisible(true);
  const Kt::GUID kPet = TowerGuid(0xE0);
  pkCaller->SetCustomData(&kPet, sizeof kPet);
  // Ground 104 is not opened and its button is off, yet the handler still sends: it does not check
  // the open state itself.
  ASSERT_TRUE(lwTransTower::OnClickTransPort(Control(104, 1, L"BTN_TRANSPORT")));
  // A caller whose data is no GUID sends the null pet.
  pkCaller->SetCustomData(&kPet, 4);
  ASSERT_TRUE(lwTransTower::OnClickTransPort(Control(104, 1, L"BTN_TRANSPORT")));
  EXPECT_FALSE(lwTransTower::OnClickTransPort(window));
  EXPECT_FALSE(lwTransTower::OnClickTransPort(nullptr));
  // Three requests for five clicks: neither the window, which is no part of a row, nor null may
  // send anything.
  ASSERT_EQ(services.sent.size(), 3u);
  EXPECT_EQ(services.sent[0], TowerHex("42 20 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 01 00 00 00 65 00 00 00 "
                                  "01 00 00"));
  EXPECT_EQ(services.sent[1], TowerHex("43 20 e0 e1 e2 e3 e4 e5 e6 e7 e8 e9 ea eb ec ed ee ef "
                                  "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 01 00 00 00 68 00 00 00 01 00 00"));
  EXPECT_EQ(services.sent[2], TowerHex("43 20 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                  "01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 01 00 00 00 68 00 00 00 01 00 00"));
}

// Ground 104 is in group 3, so 910 (group 3) and 911 (any group) are offered and 912 (group 5) is
// not.
TEST_F(TransTowerTest, AnUnopenedGroundOffersTheItemsOfItsGroupEachKeepingItsOpenRequest) {
  Give(910, 5);
  Give(911, 6);
  Give(912, 7);
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
  // An opened ground is not offered.
  EXPECT_FALSE(lwTransTower::OnClickOpenMap(Control(101, 1, L"BTN_TRANSPORT")));
  // Opened ahead of the click so that old data can be planted on the third icon; the click then
  // fills this same window.
  XUI::CXUI_Wnd* pkChoice = XUI::CXUI_Manager::Instance().Activate(L"SFRM_TRANSTOWER_SELECT_FREEITEM", false, L"");
  ASSERT_NE(pkChoice, nullptr);
  auto* pkThird = dynamic_cast<XUI::CXUI_Icon*>(pkChoice->GetControl(L"ICON_ITEM_3"));
  const uint8_t abyStale[24] = {1};
  pkThird->SetCustomData(abyStale, sizeof abyStale);
  ASSERT_TRUE(lwTransTower::OnClickOpenMap(Control(104, 1, L"BTN_TRANSPORT")));
  auto* pkFirst = dynamic_cast<XUI::CXUI_Icon*>(pkChoice->GetControl(L"ICON_ITEM_1"));
  auto* pkSecond = dynamic_cast<XUI::CXUI_Icon*>(pkChoice->GetControl(L"ICON_ITEM_2"));
  EXPECT_EQ(int32_t{pkFirst->IconInfo().icon}, 910);
  EXPECT_EQ(int32_t{pkSecond->IconInfo().icon}, 911);
  // The icon past the items keeps no request, not even an earlier one.
  EXPECT_EQ(int32_t{pkThird->IconInfo().icon}, 0);
  EXPECT_FALSE(lwTransTower::OnClickSelectOpenMapItem(pkThird));
  EXPECT_TRUE(services.sent.empty());
  ASSERT_TRUE(lwTransTower::OnClickSelectOpenMapItem(pkSecond));
  ASSERT_EQ(services.sent.size(), 1u);
  // Here the 4-byte value after the tower is 2, not 1, and the item's position follows the
  // destination with no flag byte before it. The 04 06 is the slot of 911, the item of the icon
  // clicked.
  EXPECT_EQ(services.sent[0], TowerHex("42 20 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 02 00 00 00 68 00 00 00 "
                                  "01 00 04 06"));
}

// With only a group 5 item in the bag the click must fail and leave the selection window closed,
// not show it empty.
TEST_F(TransTowerTest, NoMapItemOfTheGroupOffersNothing) {
  Give(912, 7);
  ASSERT_TRUE(lwTransTower::CallTransTowerList(tower, list, 3));
  EXPECT_FALSE(lwTransTower::OnClickOpenMap(Control(104, 1, L"BTN_TRANSPORT")));
  XUI::CXUI_Wnd* pkChoice = nullptr;
  EXPECT_FALSE(XUI::CXUI_Manager::Instance().IsActivate(L"SFRM_TRANSTOWER_SELECT_FREEITEM", pkChoice));
}

}  // namespace
