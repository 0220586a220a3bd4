// The plus upgrade: sources and materials taken from hand-made bags and
// table rows, the request's bytes, the hand-made results through the
// dispatcher, the taking in again after the item changed, and the window's
// lines, rates and confirmation.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstring>

#include "tinyxml.h"

#include "base/memory/TSingleton.h"
#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/plus_upgrade/PlusUpgradeInstall.h"
#include "client/features/item_processing/plus_upgrade/QdItemPlusUpgradeMgr.h"
#include "client/features/item_processing/plus_upgrade/lwUIItemPlusUpgrade.h"
#include "client/features/item_processing/plus_upgrade/tests/BenefitOf.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/IUIPlusUpgradePort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemEnchantDefMgr.h"
#include "rules/items/ItemCost.h"
#include "rules/items/ItemRarity.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The BUILD nodes stamp out numbered copies that the tests reach by path. BLD_MATERIAL starts at 1
// and makes FRM_MATERIAL1 and FRM_MATERIAL2; BLD_NEED makes FRM_NEED0 to FRM_NEED3. The sizes in
// SFRM_MSG_REFINE (heights 60, 40 and 16, T_Y 2, buttons at Y 40) are the base of the sums in
// TheConfirmationFitsItsText, so changing them changes its expected numbers.
constexpr const char* kPlusWindow = R"(<XUI><FORM ID="SFRM_ITEM_PLUS_UPGRADE" W="500" H="500">
  <IMG ID="IMG_ITEM" W="40" H="40"/>
  <FORM ID="SFRM_COLOR" W="500" H="300"><FORM ID="SFRM_SHADOW" W="500" H="300">
    <FORM ID="FRM_MATERIAL" W="100" H="40"><BUTTON ID="BTN_REG" W="10" H="10"/><BUTTON ID="BTN_DEREG" W="10" H="10"/></FORM>
    <BUILD ID="BLD_MATERIAL" TARGET_ID="FRM_MATERIAL" X_COUNT="2" Y_COUNT="1" X_GAB="100" START_INDEX="1"/>
    <FORM ID="FRM_DOWN_ARROW_BG" Y="50" W="20" H="100"><IMG ID="IMG_ARROW" W="20" H="100"/></FORM>
    <FORM ID="SFRM_SUC_RATE" Y="160" W="200" H="20"><FORM ID="FRM_NOW" W="100" H="20"/>
      <FORM ID="FRM_MAX" X="100" W="100" H="20"/></FORM></FORM></FORM>
  <FORM ID="FRM_SRC" Y="300" W="300" H="40"><FORM ID="SFRM_ICON_BG" W="40" H="40"><ICON ID="ICN_SRC" W="40" H="40"/></FORM>
    <FORM ID="SFRM_SRC_NAME" X="40" W="200" H="20" FONT="TenPixels"/></FORM>
  <FORM ID="FRM_DEST" Y="340" W="300" H="40"><FORM ID="SFRM_ICON_BG" W="40" H="40"><ICON ID="ICN_DEST" W="40" H="40">
    <IMG ID="IMG_Q" W="10" H="10"/></ICON></FORM><FORM ID="SFRM_DEST_NAME" X="40" W="200" H="20" FONT="TenPixels"/></FORM>
  <FORM ID="FRM_NEED" Y="380" W="400" H="20" FONT="TenPixels"><FORM ID="SFRM_ICON_BG" W="20" H="20">
    <ICON ID="ICN_NEED" W="20" H="20"/></FORM><FORM ID="SFRM_MATERIAL_NAME" X="200" W="210" H="20" FONT="TenPixels"/></FORM>
  <BUILD ID="BLD_NEED" TARGET_ID="FRM_NEED" X_COUNT="1" Y_COUNT="4" Y_GAB="20"/>
</FORM>
<FORM ID="SFRM_MSG_REFINE" W="200" H="60"><FORM ID="SFRM_COLOR" W="200" H="40">
  <FORM ID="SFR_SDW" W="200" H="16" FONT="TenPixels" T_Y="2"/></FORM>
  <BUTTON ID="BTN_TRY_REFINE" Y="40" W="50" H="20"/><BUTTON ID="BTN_CANCLE" X="60" Y="40" W="50" H="20"/></FORM>
</XUI>)";

// 1001 a weapon of worn slot 3 (level 30), 1002 one of the kind flag; 2001
// the stone, 2002 a success-rate item, 2003 and 2004 protection items for
// +0 to +20 and +10 to +20.
constexpr int32_t kWeapon = 1001;
constexpr int32_t kFlagWeapon = 1002;
constexpr int32_t kStone = 2001;
constexpr int32_t kRateUp = 2002;
constexpr int32_t kInsure = 2003;
constexpr int32_t kLateInsure = 2004;

using Bytes = vtest::Bytes;

// Evaluated through ScriptNumber, so the cost passes through the script class and its int32_t
// return instead of being read from the manager in 64 bits.
constexpr const char* kMoneyScript = "ItemPlusUpgradeWnd(GetUIWnd('SFRM_ITEM_PLUS_UPGRADE')):GetUpgradeNeedMoney()";

// Sets up the program-wide singletons the plus upgrade reads (item rows, table 36, rarity grades,
// texts, player abilities) and takes back what would outlive a test. The manager is itself a
// singleton, so it is cleared at both ends; otherwise a source or material from one test would
// still be registered in the next.
class PlusUpgradeTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // Parsed once per process because the window manager keeps its layouts and windows between
    // tests. The stored result is still asserted in each SetUp, so a failed parse fails every test
    // and not just the first.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kPlusWindow);
    ASSERT_TRUE(bLoaded);
    DefineItems();
    DefineRows();
    // Two rarity bands are enough here: items are put with rarity 0 or 300. The band matters for
    // the plus limit: a weapon of rarity 0 is refused at +7, while one of rarity 300 is still
    // taken at +15 and +16.
    m_kGrades[0] = tagItemRarityGrade{0, 0, 99, 0};
    m_kGrades[3] = tagItemRarityGrade{3, 300, 399, 0};
    SItemOptionTables kTables;
    // The tables carry the address of a fixture member, which is why TearDown must install empty
    // ones before the fixture is destroyed.
    kTables.pkRarityGrade = &m_kGrades;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(kTables);
    // Each text is its own number behind a T, so a logged warning such as "warn T1247" shows
    // exactly which text was chosen.
    for (int32_t iText = 1199; iText <= 1250; ++iText) texts.SetText(iText, L"T" + std::to_wstring(iText));
    for (const int32_t iText : {60001, 60002, 1300, 1301, 1302, 1303, 1350, 1351, 1352, 1353, 1354, 1355}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    pilot.actor = &actor;
    // Ability 513 is the money CheckOK compares with the cost; 100000 covers the 38000 of a +5
    // weapon, so money is no obstacle unless a test lowers it.
    player.SetAbil64(513, 100000, false, false);
    InstallPlusUpgrade();
    // Scripting is restarted for each test, after the feature is installed, so that globals set by
    // one test's scripts do not reach the next.
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
    Mgr().Clear(true);
  }
  void TearDown() override {
    Mgr().Clear(true);
    FeaturePorts().plusUpgrade = nullptr;
    Ports().Install(EPacketReceiver::PlusUpgrade, nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr().SetTables(SItemOptionTables());
    // CostAndChecks installs cost tables that point at a map local to that test. Empty tables here
    // keep that pointer from being used by a later test.
    SetItemCostTables(SItemCostTables());
    // The actor is a fixture member too, so the shared pilot must let go of it before it is
    // destroyed.
    pilot.actor = nullptr;
    MixTest::TearDown();
  }

  static QdItemPlusUpgradeMgr& Mgr() { return Kt::TSingleton<QdItemPlusUpgradeMgr>::Instance(); }

  static void DefineItems() {
    // These pairs are common to the stone and the material items; Stack appends them to an item's
    // own pairs. The weapons do not use it and carry just {5015, 1} of the three.
    const std::vector<std::pair<int32_t, int32_t>> kStack = {{5015, 1}, {5014, 100000000}, {5010, 1000}};
    const auto Stack = [&kStack](std::vector<std::pair<int32_t, int32_t>> kAbils) {
      kAbils.insert(kAbils.end(), kStack.begin(), kStack.end());
      return kAbils;
    };
    // The rate item and the protection items differ in ability 5019, 50 against 49. Abilities 5020
    // and 5023 bound the plus levels an item fits: 0 and 20 for kInsure, 10 and 20 for
    // kLateInsure. The two weapons differ in the fifth field, 0 or 4, which selects between the
    // table keys with m0 at 0 and at 1.
    DefineItemDefs({{kWeapon, 2, {{5002, 8}, {5015, 1}}, 30, 0, kWeapon},
                    {kFlagWeapon, 2, {{5002, 8}, {5015, 1}}, 30, 4, kFlagWeapon},
                    {kStone, 1, Stack({}), 30, 0, kStone},
                    {kRateUp, 1, Stack({{5019, 50}, {5020, 0}, {5023, 20}}), 30, 0, kRateUp},
                    {kInsure, 1, Stack({{5019, 49}, {5020, 0}, {5023, 20}}), 30, 0, kInsure},
                    {kLateInsure, 1, Stack({{5019, 49}, {5020, 10}, {5023, 20}}), 30, 0, kLateInsure}});
    // The names are found by item number. "Sword" and "Stone" are what the icon and material line
    // tests look for in the window's text.
    TiXmlDocument kDocument;
    kDocument.Parse(R"(<STRING_TABLE_LOCAL><TEXT ID="1001" Text="Sword"/><TEXT ID="2001" Text="Stone"/>
      <TEXT ID="2002" Text="Luck"/><TEXT ID="2003" Text="Ward"/></STRING_TABLE_LOCAL>)");
    ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
  }

  // Rows for the weapon's +1 to +17 and the kind-flag weapon's +1, written
  // out as their 38 bytes: stone 2001, success-rate item 2002, protection
  // 2003, two unused numbers, then the counts 3, 3 and 2.
  static void DefineRows() {
    // The numbers are little-endian: d1 07 00 00 is 0x07D1, or 2001. Five 32-bit numbers fill 20
    // bytes, the three 16-bit counts bring it to 26, and 12 zero bytes complete the 38.
    const Bytes kRowBytes = vtest::HexBytes(
        "d1 07 00 00 d2 07 00 00 d3 07 00 00 00 00 00 00 00 00 00 00 03 00 03 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00");
    tagTblDefTable036 kRow;
    // The copy below overwrites the row byte for byte, so the test stops here if the struct's size
    // or packing no longer matches the 38 bytes.
    ASSERT_EQ(kRowBytes.size(), sizeof kRow);
    std::memcpy(&kRow, kRowBytes.data(), sizeof kRow);
    DefTables kTables;
    // The key's level is the one being reached, not the one the item has: a +0 source uses row 1
    // and a +16 source row 17. The m4 value of 8 matches the weapons' ability 5002.
    for (int32_t iLevel = 1; iLevel <= 17; ++iLevel) {
      tagTblDefTable036Key kKey;
      kKey.m4 = 8;
      kKey.m8 = iLevel;
      tabletest::At<36>(kTables)[kKey] = kRow;
    }
    // The flagged weapon gets a row for +1 and nothing above it. That is why
    // SourcesAreTakenOrRefused sees it taken at +0 and refused at +1.
    tagTblDefTable036Key kFlagKey;
    kFlagKey.m0 = 1;
    kFlagKey.m4 = 8;
    kFlagKey.m8 = 1;
    tabletest::At<36>(kTables)[kFlagKey] = kRow;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  }

  // An item of its own GUID (the kind and slot) in a slot of the player's bags.
  QdBase_Item& Put(uint8_t byKind, uint8_t bySlot, int32_t iItemNo, uint16_t usCount = 1, uint32_t uPlus = 0,
                   uint32_t uRarity = 0) {
    QdBase_Item& kItem = PutItem(byKind, bySlot, iItemNo, usCount);
    Kt::GUID kGuid;
    // Kind 1 and slot 3 give the leading bytes 01 03. Putting a weapon into the same slot again
    // therefore yields the same GUID, which lets a test replace a +2 weapon by a +3 one and have
    // it pass as the same item after an upgrade.
    reinterpret_cast<uint8_t*>(&kGuid)[0] = byKind;
    reinterpret_cast<uint8_t*>(&kGuid)[1] = bySlot;
    kItem.Guid(kGuid);
    kItem.EnchantInfo().SetPlusLevel(uPlus);
    kItem.EnchantInfo().SetRarity(uRarity);
    return kItem;
  }
  // Opens the window the way a script does, through the global CallItemPlusUI. The result is null
  // if no such window became active, so callers assert it before using controls.
  static XUI::CXUI_Wnd* OpenWindow() {
    RunScript("CallItemPlusUI(GUID(\"00000000-0000-0000-0000-000000000000\"))");
    return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ITEM_PLUS_UPGRADE");
  }
  static void RunScript(const std::string& kCode) {
    // The lock is held for as long as L is used. On an error luaL_dostring leaves its message on
    // the stack; it is reported and then popped so that the shared state's stack stays balanced.
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    if (luaL_dostring(L, kCode.c_str()) != 0) {
      ADD_FAILURE() << lua_tostring(L, -1);
      lua_pop(L, 1);
    }
  }
  // Evaluates one expression as a number. A script error is recorded as a failure and gives -1.
  static double ScriptNumber(const std::string& kExpression) {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    if (luaL_dostring(L, ("return " + kExpression).c_str()) != 0) {
      ADD_FAILURE() << lua_tostring(L, -1);
      lua_pop(L, 1);
      return -1;
    }
    // lua_tonumber gives 0 for a boolean, so true is turned into 1 by hand. The lua_isboolean test
    // is needed because lua_toboolean is also true for numbers. Nil reads as 0, which the tests
    // use to see that a script variable was never set.
    const double dValue = lua_toboolean(L, -1) && lua_isboolean(L, -1) ? 1 : lua_tonumber(L, -1);
    lua_pop(L, 1);
    return dValue;
  }
  static void Receive(const std::string& kBody) { ReceiveBody(EPacketReceiver::PlusUpgrade, 13002, kBody); }
  // Walks from the window down a path of control names split at '/'. For "FRM_SRC/SFRM_SRC_NAME"
  // the first step takes characters 0 to 6 and continues at 8; the second find returns npos, which
  // std::min turns into the length 21, so the rest is the last name and uAt becomes 22, ending the
  // loop. A name that is not found stops the walk and gives null.
  static XUI::CXUI_Wnd* Control(const wchar_t* pwcPath) {
    XUI::CXUI_Wnd* pkWnd = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ITEM_PLUS_UPGRADE");
    std::wstring kPath = pwcPath;
    for (size_t uAt = 0; pkWnd != nullptr && uAt <= kPath.size();) {
      const size_t uEnd = std::min(kPath.find(L'/', uAt), kPath.size());
      pkWnd = pkWnd->GetControl(kPath.substr(uAt, uEnd - uAt));
      uAt = uEnd + 1;
    }
    return pkWnd;
  }
  // A control that cannot be found counts as not visible, so a false result does not by itself
  // show that the path exists.
  static bool Visible(const wchar_t* pwcPath) {
    XUI::CXUI_Wnd* pkWnd = Control(pwcPath);
    return pkWnd != nullptr && pkWnd->VIsVisible();
  }

  // Must live as long as the item option tables point at it, from SetUp to TearDown.
  CONT_DEF_ITEM_RARITY_GRADE m_kGrades;
  FakeActionActor actor;
};

// What the window takes as its source, what it refuses and why.
TEST_F(PlusUpgradeTest, SourcesAreTakenOrRefused) {
  // Kinds 1 and 4 are accepted as places for a source; kind 7 is refused with a text and kind 2
  // silently. The +6 and +7 rows sit on both sides of the limit for rarity 0. The flagged weapon
  // is refused for its rarity of 300, and at +1 because no row leads to +2.
  const struct {
    uint8_t byKind;
    int32_t iItemNo;
    uint32_t uPlus;
    uint32_t uRarity;
    bool bSealed;
    bool bTaken;
    std::vector<std::string> kWarnings;
  } kCases[] = {
      {1, kWeapon, 0, 0, false, true, {}},
      {4, kWeapon, 6, 0, false, true, {}},
      {1, kWeapon, 7, 0, false, false, {"warn T1247"}},
      {1, kWeapon, 0, 0, true, false, {"warn T60002"}},
      {7, kWeapon, 0, 0, false, false, {"warn T1206"}},
      {2, kWeapon, 0, 0, false, false, {}},
      {1, kFlagWeapon, 0, 300, false, false, {"warn T1248"}},
      {1, kFlagWeapon, 0, 0, false, true, {}},
      {1, kFlagWeapon, 1, 0, false, false, {"warn T60002"}},
      {1, kStone, 0, 0, false, false, {}},
  };
  for (const auto& kCase : kCases) {
    report.log.clear();
    Put(kCase.byKind, 3, kCase.iItemNo, 1, kCase.uPlus, kCase.uRarity).EnchantInfo().SetSealMarkA(kCase.bSealed);
    EXPECT_EQ(Mgr().SetSrcItem(SItemPos(kCase.byKind, 3)), kCase.bTaken) << kCase.iItemNo << " +" << kCase.uPlus;
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.iItemNo << " +" << kCase.uPlus;
    // The manager is not cleared between cases, so this also shows that a refused item drops the
    // source taken before it: the +7 weapon follows a +6 one that was accepted, and the position
    // must be empty afterwards.
    EXPECT_EQ(Mgr().GetSrcPos(), kCase.bTaken ? SItemPos(kCase.byKind, 3) : SItemPos());
    // 1222 is the answer when there is no source. A taken source may still fail another check, so
    // the test asks just for something other than 1222.
    EXPECT_EQ(Mgr().CheckOK() == 1222, !kCase.bTaken) << "a refused source cannot be sent";
  }
}

// A window closed in this frame stays in the active list until the next
// display; the manager no longer fills it.
TEST_F(PlusUpgradeTest, AWindowClosedThisFrameIsNotFilled) {
  ASSERT_NE(OpenWindow(), nullptr);
  // The window is kept between tests: its picture as a new one's.
  ASSERT_NE(Control(L"IMG_ITEM"), nullptr);
  // Filling the window hides this picture once an item lies in the slot. It is shown first so that
  // a fill of the closed window would be noticed below.
  Control(L"IMG_ITEM")->VVisible(true);
  Put(1, 3, kWeapon);
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Close(L"SFRM_ITEM_PLUS_UPGRADE"));
  ASSERT_NE(XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ITEM_PLUS_UPGRADE"), nullptr);
  // The drop must still be recorded in the manager's data; what has to be skipped is the drawing.
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  EXPECT_EQ(Mgr().GetSrcPos(), SItemPos(1, 3));
  EXPECT_TRUE(Visible(L"IMG_ITEM")) << "the closed window's empty-slot picture was touched";
}

// The expected result is the next level; +15 to +16 moves into the high bit.
TEST_F(PlusUpgradeTest, TheResultIsTheNextLevel) {
  Put(1, 3, kWeapon, 1, 0);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  EXPECT_EQ(Mgr().GetResultItem().EnchantInfo().GetPlusLevel(), 1u);
  EXPECT_EQ(Mgr().GetResultItem().EnchantInfo().GetEnchantType(), 2u) << "worn slot 3 is no shield";
  // Rarity 300 is needed here, since at rarity 0 a weapon is already refused at +7.
  Put(1, 3, kWeapon, 1, 15, 300);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  const SEnchantInfo& kResult = Mgr().GetResultItem().EnchantInfo();
  // The level's low four bits start at bit 17 of the first word and its fifth bit is bit 63 of the
  // second. 15 is 1111 in binary and 16 is 10000, so the four bits fall to 0 and the high bit
  // becomes 1. Reading one word alone would show +16 as +0.
  EXPECT_EQ((kResult.Word1() >> 17) & 0xF, 0u);
  EXPECT_EQ(kResult.Word2() >> 63, 1u);
  EXPECT_EQ(Mgr().GetSrcItem().EnchantInfo().GetPlusLevel(), 15u) << "the source itself stays";
}

// The cost is exact in 64 bits and reaches the script whole; the checks
// come in their order.
TEST_F(PlusUpgradeTest, CostAndChecks) {
  ASSERT_NE(OpenWindow(), nullptr);
  EXPECT_EQ(Mgr().CheckOK(), 1222) << "no source, money short or not";
  Put(1, 3, kWeapon, 1, 5);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  EXPECT_EQ(Mgr().GetUpgradeNeedMoney(), 38000);
  EXPECT_EQ(ScriptNumber(kMoneyScript), 38000.0);
  // One below the cost is refused with 1207, while exactly the cost is enough.
  player.SetAbil64(513, 37999, false, false);
  EXPECT_EQ(Mgr().CheckOK(), 1207);
  player.SetAbil64(513, 38000, false, false);
  Mgr().NeedSlot(0)->iItemNo = kStone;
  Mgr().NeedSlot(0)->iNeed = 3;
  EXPECT_EQ(Mgr().CheckOK(), 1202) << "the stone line is short";
  EXPECT_EQ(Mgr().GetFirstLackItemNo(), kStone);
  Mgr().NeedSlot(0)->iHeld = 3;
  EXPECT_EQ(Mgr().CheckOK(), 0);

  // An equip slot priced so high that the cost leaves 32 bits.
  const std::map<int32_t, int32_t> kRates = {{3, 100000000}};
  SItemCostTables kCostTables;
  kCostTables.pkEquipPosRate = &kRates;
  SetItemCostTables(kCostTables);
  // The cost passes 4294967296, the range of 32 bits. 5000033000 less 4294967296 is 705065704,
  // which is what the script's int32_t keeps.
  EXPECT_EQ(Mgr().GetUpgradeNeedMoney(), 5000033000);
  EXPECT_EQ(ScriptNumber(kMoneyScript), 705065704.0) << "the script gets the low 32 bits";
}

// A house servant's benefit on plus upgrades (service 2, level 1) takes its
// percentage off in single precision, truncated (64.4 %: exactly 13528,
// which double precision makes 13527); a benefit beyond 0 to 100 is held
// there.
TEST_F(PlusUpgradeTest, AServantsBenefitLowersTheCost) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon, 1, 5);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  // On the base cost of 38000, 20 % leaves 30400 and 0.5 % leaves 37810. 150 counts as 100 and
  // gives 0, and -10 counts as 0 and leaves the full cost.
  const struct {
    double fRate;
    int64_t iCost;
  } kCases[] = {{20.0, 30400}, {0.0, 38000}, {0.5, 37810}, {64.4, 13528}, {100.0, 0}, {150.0, 0}, {-10.0, 38000}};
  for (const auto& kCase : kCases) {
    // The benefit ends with each pass of the loop, before the next is set. Two at once would not
    // work: a new one replaces the rate function, and the first to be destroyed removes it for
    // both.
    BenefitOf kBenefit(2, 1, kCase.fRate);
    EXPECT_EQ(Mgr().GetUpgradeNeedMoney(), kCase.iCost) << kCase.fRate;
  }
  BenefitOf kOtherService(4, 1, 20.0);
  EXPECT_EQ(Mgr().GetUpgradeNeedMoney(), 38000) << "a benefit on another service";
}

// 13001: the NPC, the source, the protection and success-rate positions,
// then the success-rate count in 16 bits.
TEST_F(PlusUpgradeTest, TheRequestCarriesTheSlots) {
  ASSERT_NE(OpenWindow(), nullptr);
  Kt::GUID kNpc;
  for (uint8_t i = 0; i < 16; ++i) reinterpret_cast<uint8_t*>(&kNpc)[i] = static_cast<uint8_t>(0xA0 + i);
  Mgr().SetNpcGuid(kNpc);
  // Checked before anything is dropped into the window: without a source the call fails even when
  // asked to send.
  EXPECT_FALSE(Mgr().SendRequest(true)) << "no source";
  Put(1, 3, kWeapon, 1, 2);
  Put(1, 5, kInsure, 1);
  Put(1, 6, kRateUp, 5);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  Mgr().RegisterMaterial(1, SItemPos(1, 5), true);
  // The same position is registered twice on purpose. The second call raises the count to 2
  // instead of replacing the entry, and that is the 02 00 at the end of the packet.
  Mgr().RegisterMaterial(2, SItemPos(1, 6), true);
  Mgr().RegisterMaterial(2, SItemPos(1, 6), true);
  // With false the request is checked but not sent: the answer is true and no packet appears.
  EXPECT_TRUE(Mgr().SendRequest(false));
  EXPECT_TRUE(mixtest::SentPackets().empty());
  EXPECT_TRUE(Mgr().SendRequest(true));
  // c9 32 is 13001 in little-endian order, followed by the 16 GUID bytes a0 to af. Then come three
  // pairs of kind and slot: the source 01 03, the protection 01 05 and the success-rate item 01
  // 06.
  EXPECT_EQ(mixtest::SentPackets(),
            std::vector<Bytes>{vtest::HexBytes("c9 32 a0 a1 a2 a3 a4 a5 a6 a7 a8 a9 aa ab ac ad ae af "
                                               "01 03 01 05 01 06 02 00")});
  QdClientNetwork::SetSender([](const Tesk::SESSION_KEY&, const Kt::Stream&) { return false; });
  EXPECT_TRUE(Mgr().SendRequest(true)) << "true whatever the send reports";
}

// The results through the dispatcher: texts by code and flag byte, the
// sounds at the player; codes outside 1 to 10 say nothing.
TEST_F(PlusUpgradeTest, ResultsShowTheirTexts) {
  // The body is a 32-bit code and an optional flag byte. Code 4 gives 1209 with flag 1 and 1204
  // with flag 0; a missing flag counts as 0. Code 10 (0a) also depends on the flag, 1209 or 1228.
  // Code 11 and code 0 lie outside the range, and "01 00" is too short to hold a code, so these
  // show no text and play no sound.
  const struct {
    const char* pcBody;
    std::vector<std::string> kWarnings;
    std::vector<std::string> kSounds;
  } kCases[] = {
      {"01 00 00 00 00", {"warn T1201"}, {"AttachSound EnchantSuccess"}},
      {"04 00 00 00 01", {"warn T1209"}, {"AttachSound EnchantFail"}},
      {"04 00 00 00 00", {"warn T1204"}, {"AttachSound EnchantFail"}},
      {"04 00 00 00", {"warn T1204"}, {"AttachSound EnchantFail"}},
      {"05 00 00 00 01", {"warn T1199"}, {"AttachSound EnchantFail"}},
      {"03 00 00 00", {"warn T1203"}, {"AttachSound EnchantFail"}},
      {"08 00 00 00", {"warn T1247"}, {"AttachSound EnchantFail"}},
      {"0a 00 00 00 01", {"warn T1209"}, {"AttachSound EnchantFail"}},
      {"0a 00 00 00 00", {"warn T1228"}, {"AttachSound EnchantFail"}},
      {"0b 00 00 00 01", {}, {}},
      {"00 00 00 00", {}, {}},
      {"01 00", {}, {}},
  };
  for (const auto& kCase : kCases) {
    report.log.clear();
    actor.calls.clear();
    Receive(kCase.pcBody);
    EXPECT_EQ(report.log, kCase.kWarnings) << kCase.pcBody;
    EXPECT_EQ(actor.calls, kCase.kSounds) << kCase.pcBody;
  }
}

// Materials: the protection slot toggles, the success-rate slot counts up
// to the row's limit and down again, and the rates follow.
TEST_F(PlusUpgradeTest, MaterialSlotsToggleAndCount) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon, 1, 2);
  Put(1, 5, kInsure, 2);
  Put(1, 6, kRateUp, 2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  EXPECT_TRUE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1/BTN_REG"));
  EXPECT_FALSE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1/BTN_DEREG"));
  EXPECT_FALSE(Visible(L"IMG_ITEM")) << "an item lies in the slot";
  EXPECT_EQ(Control(L"SFRM_COLOR/SFRM_SHADOW/SFRM_SUC_RATE/FRM_NOW")->Text(), L"0.0%");
  EXPECT_EQ(Control(L"SFRM_COLOR/SFRM_SHADOW/SFRM_SUC_RATE/FRM_MAX")->Text(), L"11%") << "the bonus of two";

  XUI::CXUI_Wnd* pkSlot1 = Control(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1");
  XUI::CXUI_Wnd* pkSlot2 = Control(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL2");
  // No position is passed: the manager searches the bags for a fitting item itself. The second
  // call on the same slot takes the item out again.
  Mgr().SetMaterialItem(pkSlot1);
  EXPECT_EQ(Mgr().GetInsurePos(), SItemPos(1, 5)) << "the one fitting protection item";
  EXPECT_FALSE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1/BTN_REG"));
  Mgr().SetMaterialItem(pkSlot1);
  EXPECT_EQ(Mgr().GetInsurePos(), SItemPos());
  EXPECT_TRUE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1/BTN_REG"));

  lwUIItemPlusUpgrade kSlot2{lwUIWnd(pkSlot2)};
  // The bonus does not grow evenly: one item gives 5 % and two give 11 %. The third step tries to
  // go past the limit and must leave count, rate and buttons as they were. BTN_REG disappears when
  // the limit is reached, while BTN_DEREG stays as long as something is registered.
  const struct {
    int16_t sCount;
    const wchar_t* pwcNow;
    bool bReg;
  } kSteps[] = {{1, L"5%", true}, {2, L"11%", false}, {2, L"11%", false}};
  for (const auto& kStep : kSteps) {
    kSlot2.SetMaterialItem(true);
    EXPECT_EQ(Mgr().GetRateUpCount(), kStep.sCount) << "two held, the row's need is two";
    EXPECT_EQ(Control(L"SFRM_COLOR/SFRM_SHADOW/SFRM_SUC_RATE/FRM_NOW")->Text(), kStep.pwcNow);
    EXPECT_EQ(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL2/BTN_REG"), kStep.bReg) << kStep.sCount;
    EXPECT_TRUE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL2/BTN_DEREG"));
  }
  Mgr().SetProbabilityMinus();
  EXPECT_EQ(Mgr().GetRateUpCount(), 1);
  // Taking away the last item clears the position as well, so a count of 0 never keeps a
  // registered slot, and the buttons return to their first state.
  Mgr().SetProbabilityMinus();
  EXPECT_EQ(Mgr().GetRateUpPos(), SItemPos());
  EXPECT_TRUE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL2/BTN_REG"));
  EXPECT_FALSE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL2/BTN_DEREG"));
}

// A missing protection item: the player is told, or in the cash-shop
// region the shop offers the material of the source's plus level.
TEST_F(PlusUpgradeTest, AMissingProtectionIsToldOrOffered) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon, 1, 2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  // These stand in for the script functions the manager calls and record their arguments. The
  // offer packs two into one number, kind * 100 + level, so kind 0 at level 2 reads as 2.
  RunScript("told = nil; offered = nil\n"
            "function CommonMsgBoxByTextTable(text) told = text end\n"
            "function OnCallStaticCashItemBuy(kind, level) offered = kind * 100 + level end");
  XUI::CXUI_Wnd* pkSlot1 = Control(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1");
  // The region is shared by the whole program, so the old value is kept and put back before the
  // last checks. No ASSERT may come between the change and the restore, as it would leave the test
  // with region 63 still set.
  const int iRegion = Kt::TextServiceRegion();
  Kt::SetTextServiceRegion(1);
  Mgr().SetMaterialItem(pkSlot1);
  EXPECT_EQ(ScriptNumber("told"), 790401);
  EXPECT_EQ(ScriptNumber("offered"), 0) << "nothing offered";
  Kt::SetTextServiceRegion(63);
  RunScript("told = nil");
  Mgr().SetMaterialItem(pkSlot1);
  Kt::SetTextServiceRegion(iRegion);
  EXPECT_EQ(ScriptNumber("offered"), 2) << "kind 0, plus level 2";
  EXPECT_EQ(ScriptNumber("told"), 0);
  EXPECT_TRUE(Visible(L"SFRM_COLOR/SFRM_SHADOW/FRM_MATERIAL1/BTN_REG"));
}

// A material line: its item, greyed while unused, and the count line.
TEST_F(PlusUpgradeTest, MaterialLinesShowWhatIsNeededAndHeld) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon, 1, 2);
  Put(1, 4, kStone, 2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  // Displaying an icon is what counts the held items and fills that line in the manager. The lines
  // must be displayed before GetFirstLackItemNo and GetNowNeedItemCount can report on them.
  for (int32_t iLine = 0; iLine < 4; ++iLine) {
    XUI::CXUI_Wnd* pkIcon = Control((L"FRM_NEED" + std::to_wstring(iLine) + L"/SFRM_ICON_BG/ICN_NEED").c_str());
    ASSERT_NE(pkIcon, nullptr) << iLine;
    lwUIItemPlusUpgrade(lwUIWnd(pkIcon)).DisplayNeedItemIcon();
  }
  XUI::CXUI_Wnd* pkStone = Control(L"FRM_NEED0");
  // The text is put together from table texts: a leading T1302 marks a short line and T1301 one
  // that is covered, followed by the held and needed counts.
  EXPECT_EQ(pkStone->Text(), L"T1302T1230 2T1300 / 3") << "two of three held: short";
  EXPECT_EQ(pkStone->GetControl(L"SFRM_MATERIAL_NAME")->Text(), L"T1302Stone");
  XUI::CXUI_Wnd* pkRate = Control(L"FRM_NEED2");
  EXPECT_EQ(pkRate->Text(), L"T1232 0T1300 / 2") << "no success-rate item: none counted";
  int32_t iShown = 0;
  // The icon carries the item number as its custom data. It is the row's success-rate item,
  // although none has been registered.
  ASSERT_TRUE(pkRate->GetControl(L"SFRM_ICON_BG")->GetControl(L"ICN_NEED")->CopyCustomDataTo(&iShown, sizeof iShown));
  EXPECT_EQ(iShown, kRateUp);
  EXPECT_EQ(Mgr().GetFirstLackItemNo(), kStone);
  lwUIItemPlusUpgrade kScript{lwUIWnd(pkStone)};
  EXPECT_EQ(kScript.GetNowNeedItemCount(0), 2);
  // Lines outside 0 to 3 give 0 instead of reading beyond the four entries.
  EXPECT_EQ(kScript.GetNowNeedItemCount(4), 0);
  EXPECT_EQ(kScript.GetNowNeedItemCount(-1), 0);
  Put(1, 4, kStone, 5);
  lwUIItemPlusUpgrade(lwUIWnd(Control(L"FRM_NEED0/SFRM_ICON_BG/ICN_NEED"))).DisplayNeedItemIcon();
  // Five stones are held but 3 is shown, so the count stops at what is needed.
  EXPECT_EQ(pkStone->Text(), L"T1301T1230 3T1300 / 3");
  // 0 means nothing is lacking. The success-rate line still stands at 0 of 2, so an unused
  // optional material does not count as lacking.
  EXPECT_EQ(Mgr().GetFirstLackItemNo(), 0);
}

// The source and result icons name their items; a source not taken is
// dropped.
TEST_F(PlusUpgradeTest, TheIconsNameSourceAndResult) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon, 1, 2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  lwUIItemPlusUpgrade kSrc{lwUIWnd(Control(L"FRM_SRC/SFRM_ICON_BG/ICN_SRC"))};
  lwUIItemPlusUpgrade kDest{lwUIWnd(Control(L"FRM_DEST/SFRM_ICON_BG/ICN_DEST"))};
  kSrc.DisplaySrcIcon();
  kDest.DisplayResultItemIcon();
  EXPECT_NE(Control(L"FRM_SRC/SFRM_SRC_NAME")->Text().find(L"Sword"), std::wstring::npos);
  const std::wstring kResultName = Control(L"FRM_DEST/SFRM_DEST_NAME")->Text();
  EXPECT_NE(kResultName.find(L"+3"), std::wstring::npos) << std::string(kResultName.begin(), kResultName.end());
  // A refused item leaves its copy without a taken GUID.
  Put(1, 4, kWeapon, 1, 7);
  // A weapon of rarity 0 is refused at +7, so after this drop the source icon has no item to name
  // and shows text 60001.
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 4));
  kSrc.DisplaySrcIcon();
  EXPECT_EQ(Control(L"FRM_SRC/SFRM_SRC_NAME")->Text(), L"T60001");
  EXPECT_EQ(Mgr().GetSrcPos(), SItemPos());
}

// After a success the changed item is taken in again at its new level, its
// protection registered again; without protection left the window clears.
TEST_F(PlusUpgradeTest, TheChangedItemIsTakenInAgain) {
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 3, kWeapon, 1, 2);
  Put(1, 5, kInsure, 2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  Mgr().RegisterMaterial(1, SItemPos(1, 5), true);
  // The order follows an upgrade: first the result arrives, then the bags change, and then the
  // refresh takes the item in again from its slot.
  Receive("01 00 00 00 00");
  Put(1, 3, kWeapon, 1, 3);
  // One of the two protection items has been used. The one left is enough for the refresh to
  // register the same position again.
  Put(1, 5, kInsure, 1);
  RefreshPlusUpgradeAfterChange();
  EXPECT_EQ(Mgr().GetSrcItem().EnchantInfo().GetPlusLevel(), 3u);
  EXPECT_EQ(Mgr().GetResultItem().EnchantInfo().GetPlusLevel(), 4u);
  EXPECT_EQ(Mgr().GetInsurePos(), SItemPos(1, 5));

  // The last upgrade to the limit drops the source.
  Receive("01 00 00 00 00");
  // +6 is the last level still taken as a source at rarity 0. The next round brings the weapon to
  // +7, which is refused, so the source ends up empty.
  Put(1, 3, kWeapon, 1, 6);
  report.log.clear();
  RefreshPlusUpgradeAfterChange();
  EXPECT_EQ(Mgr().GetSrcItem().EnchantInfo().GetPlusLevel(), 6u);
  Receive("01 00 00 00 00");
  Put(1, 3, kWeapon, 1, 7);
  report.log.clear();
  RefreshPlusUpgradeAfterChange();
  EXPECT_TRUE(Mgr().GetSrcItem().IsEmpty());

  // The protection used up: cleared with 1229.
  Put(1, 3, kWeapon, 1, 2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  Mgr().RegisterMaterial(1, SItemPos(1, 5), true);
  RemoveItem(1, 5);
  report.log.clear();
  RefreshPlusUpgradeAfterChange();
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1229"});
  EXPECT_EQ(Mgr().GetSrcPos(), SItemPos());
}

// A success lists what the new plus level adds over the one before it:
// the two defence lines for this weapon of no attack slot; none for an
// item whose block names no plus kind.
TEST_F(PlusUpgradeTest, ASuccessTellsWhatTheNewLevelAdds) {
  CItemEnchantDefMgr::CONT_ROW kRows;
  CItemEnchantDefMgr::CONT_ABIL_ROW kAbils;
  // Adds one enchant row of type 2 for a level and links it, through its first ability row, to the
  // given pairs.
  const auto Level = [&](uint8_t byLevel, int32_t iRow, std::initializer_list<std::pair<int32_t, int32_t>> kPairs) {
    tagItemEnchantKey kKey;
    kKey.type = 2;
    kKey.level = byLevel;
    tagTblDefItemEnchant& kRow = kRows[kKey];
    kRow.m0 = 2;
    kRow.m4 = byLevel;
    kRow.abilRows[0] = iRow;
    kAbils[tagTBL_KEY<int>(iRow)] = AbilRowOf<tagTblDefItemAbil>(iRow, kPairs);
  };
  // The window reports differences: 7091 goes from 20 to 30 and 7101 from 5 to 9, which gives the
  // +10 and +4 expected below.
  Level(2, 91, {{7091, 20}, {7101, 5}});
  Level(3, 92, {{7091, 30}, {7101, 9}});
  CItemEnchantDefMgr& kEnchants = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemEnchantDefMgr();
  kEnchants.Build(kRows, kAbils);
  for (const int32_t iText : {1234, 5041, 5042}) texts.SetText(iText, L"T" + std::to_wstring(iText));
  ASSERT_NE(OpenWindow(), nullptr);
  // The type must match the key type of the rows above, or there is nothing to compare. The weapon
  // put in later without it produces no lines.
  Put(1, 3, kWeapon, 1, 2).EnchantInfo().SetEnchantType(2);
  Mgr().OnDropItem(QdItemPlusUpgradeMgr::kSourceKind, SItemPos(1, 3));
  Receive("01 00 00 00 00");
  Put(1, 3, kWeapon, 1, 3).EnchantInfo().SetEnchantType(2);
  report.log.clear();
  RefreshPlusUpgradeAfterChange();
  EXPECT_EQ(report.log, (std::vector<std::string>{"warn T5041 [ +10] T1234", "warn T5042 [ +4] T1234"}));

  Receive("01 00 00 00 00");
  Put(1, 3, kWeapon, 1, 4);
  report.log.clear();
  RefreshPlusUpgradeAfterChange();
  EXPECT_TRUE(report.log.empty()) << "no plus kind in the block";
  // The enchant definitions belong to a singleton that TearDown does not reset, so the test
  // empties them itself.
  kEnchants.Clear();
}

// The confirmation text by level and protection; a text taller than the
// box grows it and moves its buttons down.
TEST_F(PlusUpgradeTest, TheConfirmationFitsItsText) {
  // Levels 0 and 3 share one text, with or without protection. At 16 the two cases part: 1353
  // without protection and 1354 with it, while a protected 15 has 1355.
  const struct {
    uint32_t uPlus;
    bool bProtected;
    int32_t iText;
  } kCases[] = {{0, false, 1350}, {3, true, 1350}, {4, false, 1351}, {8, true, 1352},
                {9, false, 1353}, {15, true, 1355}, {16, false, 1353}, {16, true, 1354}};
  ASSERT_NE(OpenWindow(), nullptr);
  Put(1, 5, kInsure, 1);
  for (const auto& kCase : kCases) {
    Put(1, 3, kWeapon, 1, kCase.uPlus, 300);
    // Taking a source also drops the protection of the case before. Otherwise the unprotected 16,
    // which follows a protected 15, would give 1354.
    ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3))) << kCase.uPlus;
    if (kCase.bProtected) Mgr().SetMaterialPos(QdItemPlusUpgradeMgr::kInsureKind, SItemPos(1, 5));
    EXPECT_EQ(Mgr().ConfirmTextNo(), kCase.iText) << kCase.uPlus << " " << kCase.bProtected;
  }
  texts.SetText(1350, L"Line one\nLine two");
  Put(1, 3, kWeapon, 1, 0);
  ASSERT_TRUE(Mgr().SetSrcItem(SItemPos(1, 3)));
  // The call works without a wrapped window: the box is a window of its own, and its text follows
  // from the source held by the manager.
  lwUIItemPlusUpgrade(lwUIWnd(nullptr)).CallComfirmMessageBox(true);
  XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MSG_REFINE");
  ASSERT_NE(pkBox, nullptr);
  // Two lines of 12 and twice the text's offset of 2 in a box of 16: 12 over.
  EXPECT_EQ(pkBox->Height(), 72);
  // The same 12 is added throughout: the box grows from 60 to 72, this form from 40 to 52, and
  // both buttons move from 40 to 52, so they stay directly below the text.
  EXPECT_EQ(pkBox->GetControl(L"SFRM_COLOR")->Height(), 52);
  EXPECT_EQ(pkBox->GetControl(L"BTN_TRY_REFINE")->Location().y, 52);
  EXPECT_EQ(pkBox->GetControl(L"BTN_CANCLE")->Location().y, 52);
}

}  // namespace
