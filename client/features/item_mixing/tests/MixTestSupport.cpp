/*
 * Gives the item mixers a small world to run in: windows parsed from a string, a script state,
 * data tables built from rows in code and a player whose bags a test can fill. SetUp points
 * process-wide hooks at the fixture's members and at the recorders here, and TearDown withdraws
 * them, so a test works between those two calls. A test defines its items and makings, fills the
 * bags, then feeds in packet bodies or runs script. What comes out is read back from the packet
 * list and the message box record.
 */
#include "client/features/item_mixing/tests/MixTestSupport.h"

#include <lua.hpp>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/item_mixing/ItemMixScript.h"
#include "client/features/item_mixing/QdCommonTypeMixer.h"
#include "client/features/item_mixing/QdMixerTable.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/RuntimeGlobals.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "tinyxml.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"

namespace mixtest {

namespace {

// Seconds, as TestClock gives them. The value lives outside the fixture because the clock is
// installed as a plain function pointer, which carries no object with it. It stands still until
// SetNow changes it, so a test can step to an exact moment, and SetUp puts it back to 0 so that
// the previous test's time is not carried over.
float g_fNow = 0.0f;
float TestClock() { return g_fNow; }

// Stands in for the network's sender. The bytes are copied because the stream is only lent for the
// call, while the tests look at them later. The answer is true whatever the packet holds, and the
// session key is ignored.
bool CapturePacket(const Tesk::SESSION_KEY&, const Kt::Stream& kPacket) {
  SentPackets().emplace_back(kPacket.Data().begin(), kPacket.Data().end());
  return true;
}

// The header, the recipe, a builder of two by two material slots (each
// with its icons, name and sub-bar), the main bar, the result and names.
constexpr const char* kMixerWindow = R"(<XUI><FORM ID="SFRM_COMMONTYPE_MIXER" W="400" H="400">
  <FORM ID="SFRM_TITLE" W="400" H="20"><FORM ID="SFRM_COLOR" W="400" H="20"><IMG ID="IMG_TAB" W="100" H="20"/></FORM></FORM>
  <FORM ID="SFRM_COLOR" Y="20" W="400" H="40"><FORM ID="SFRM_SHADOW" W="400" H="40">
    <FORM ID="FRM_ARROW1" W="100" H="20"/><FORM ID="FRM_ARROW2" Y="20" W="100" H="20"/></FORM></FORM>
  <BUTTON ID="BTN_TRY_REFINE" Y="60" W="80" H="20"/>
  <ICON ID="ICN_RECIPE" Y="80" W="40" H="40"/>
  <FORM ID="FRM_MATERIAL_SLOT" Y="120" W="150" H="50">
    <ICON ID="ICN_MATERIAL" W="40" H="40"/><ICON ID="ICN_MATERIAL_GRAY" W="40" H="40"/>
    <FORM ID="SFRM_MATERIAL_NAME" X="40" W="100" H="20" FONT="TenPixels"/>
    <IMG ID="IMG_SUBPROG" Y="40" W="150" H="10"/></FORM>
  <BUILD ID="BLD_MATERIAL_SLOT" Y="120" TARGET_ID="FRM_MATERIAL_SLOT" X_COUNT="2" Y_COUNT="2" X_GAB="150" Y_GAB="50"/>
  <IMG ID="IMG_MAIN_PROGBAR" Y="220" W="20" H="100"/>
  <ICON ID="ICN_DEST" Y="330" W="40" H="40"/>
  <FORM ID="SFRM_DEST_NAME" Y="370" W="200" H="20" FONT="TenPixels"/>
  <FORM ID="SFRM_RECIPE_NAME" Y="380" W="70" H="20" FONT="TenPixels"/>
</FORM>
<FORM ID="SFRM_MONSTERCARD_MIXER" W="400" H="400">
  <FORM ID="SFRM_BG" W="400" H="50"><IMG ID="IMG_GEAR_L" W="20" H="20" U="2" V="2"/>
    <IMG ID="IMG_GEAR_R" X="30" W="20" H="20" U="2" V="2"/></FORM>
  <FORM ID="FRM_MATERIAL_SLOT_0" Y="50" W="200" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40" ICON_GRP="253"/>
    <ICON ID="ICN_MATERIAL_BAG" W="40" H="40"/><FORM ID="SFRM_MATERIAL_BG" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/></FORM>
  <FORM ID="FRM_MATERIAL_SLOT_1" Y="100" W="200" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40" ICON_GRP="254"/>
    <ICON ID="ICN_MATERIAL_BAG" W="40" H="40"/><FORM ID="SFRM_MATERIAL_BG" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/></FORM>
  <FORM ID="FRM_INSURANCE_SCROLL" Y="150" W="200" H="50"><ICON ID="ICN_RATEUP_BAG" W="40" H="40"/>
    <ICON ID="ICN_RATEUP" W="40" H="40"/><BUTTON ID="BTN_REG" W="10" H="10"/><BUTTON ID="BTN_DEREG" W="10" H="10"/></FORM>
  <FORM ID="FRM_RESULT_ITEM" Y="200" W="200" H="50"><ICON ID="ICN_SRC" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/></FORM>
  <IMG ID="IMG_MAIN_PROGBAR" Y="250" W="20" H="100"/>
  <BUTTON ID="BTN_MIX" Y="360" W="40" H="20"/>
</FORM>
<FORM ID="FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS" W="200" H="100"><ICON ID="ICN_ITEM" W="40" H="40"/></FORM>
<FORM ID="FRM_MONSTER_CARD_MIX_TYPE2_FAILED" W="200" H="100"/>
<FORM ID="SFRM_ITEM_MIX_CREATOR" W="500" H="500">
  <FORM ID="SFRM_BG" W="400" H="50"><IMG ID="IMG_GEAR_L" W="20" H="20" U="2" V="2"/>
    <IMG ID="IMG_GEAR_R" X="30" W="20" H="20" U="2" V="2"/></FORM>
  <ICON ID="ICN_RECIPE" Y="50" W="40" H="40"/>
  <FORM ID="FRM_RESULT_ITEM" Y="90" W="40" H="40"><ICON ID="ICN_SRC" W="40" H="40"/></FORM>
  <FORM ID="FRM_RESULT_ITEM_NAME" Y="130" W="200" H="20" FONT="TenPixels"/>
  <IMG ID="IMG_INSURANCE_RECIPE" Y="150" W="20" H="20"/>
  <FORM ID="FRM_INSURANCE_SCROLL" Y="170" W="200" H="50"><ICON ID="ICN_RATEUP_BAG" W="40" H="40"/>
    <ICON ID="ICN_RATEUP" W="40" H="40"/><BUTTON ID="BTN_REG" W="10" H="10"/><BUTTON ID="BTN_DEREG" W="10" H="10"/></FORM>
  <FORM ID="FRM_RATE_UP_SCROLL" Y="220" W="200" H="50"><ICON ID="ICN_RATEUP_BAG" W="40" H="40"/>
    <ICON ID="ICN_RATEUP" W="40" H="40"/><BUTTON ID="BTN_REG" W="10" H="10"/><BUTTON ID="BTN_DEREG" W="10" H="10"/></FORM>
  <FORM ID="FRM_MATERIAL_SLOT" Y="270" W="100" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
    <ICON ID="ICN_MATERIAL_BAG" W="40" H="40"/><FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/>
    <FORM ID="FRM_CNT_NEED" W="20" H="10"/><FORM ID="FRM_CNT_HAVE" W="20" H="10"/>
    <IMG ID="IMG_SUBPROG" Y="40" W="100" H="10"/></FORM>
  <BUILD ID="BLD_MATERIAL_SLOT1" Y="270" TARGET_ID="FRM_MATERIAL_SLOT" X_COUNT="3" Y_COUNT="1" X_GAB="100"/>
  <FORM ID="FRM_MATERIAL_SLOT_LOW" Y="320" W="100" H="50"><ICON ID="ICN_MATERIAL" W="40" H="40"/>
    <ICON ID="ICN_MATERIAL_BAG" W="40" H="40"/><FORM ID="FRM_ITEM_NAME" X="40" W="200" H="20" FONT="TenPixels"/>
    <FORM ID="FRM_CNT_NEED" W="20" H="10"/><FORM ID="FRM_CNT_HAVE" W="20" H="10"/>
    <IMG ID="IMG_SUBPROG" Y="40" W="100" H="10"/></FORM>
  <BUILD ID="BLD_MATERIAL_SLOT2" Y="320" TARGET_ID="FRM_MATERIAL_SLOT_LOW" TRG_CUSTOME_ID="FRM_MATERIAL_SLOT" X_COUNT="3" Y_COUNT="1"
         X_GAB="100" START_INDEX="3"/>
  <IMG ID="IMG_MAIN_PROGBAR" Y="370" W="20" H="100"/>
  <IMG ID="IMG_MIX" Y="470" W="20" H="20" U="2" V="1"/>
  <BUTTON ID="BTN_MIX" Y="480" W="40" H="20"/>
  <FORM ID="SFRM_NOTICE" Y="490" W="300" H="10"/>
</FORM>
<FORM ID="FRM_MIX_CREATOR_SUCCESS" W="200" H="100"><ICON ID="ICN_ITEM" W="40" H="40"/></FORM>
<FORM ID="FRM_MIX_CREATOR_FAILED" W="200" H="100"/>
<FORM ID="FRM_ITEM_MAKING_RESULT_SINGLE" W="200" H="100"><FORM ID="SFRM_BG" W="200" H="100">
  <IMG ID="IMG_GET" W="40" H="40" U="4" V="4"/></FORM></FORM>
</XUI>)";

// Called for each test, but only the first call loads the font and the windows; the later ones
// repeat just the manager's own initialisation.
void InitMixerWindow() {
  ASSERT_TRUE(xuitest::InitProgramManager());
  // A function static runs its initialiser once per process. The && keeps the order: the font must
  // be known before the text is parsed, since the forms name "TenPixels". If the first load fails,
  // the false value stays and every later test stops at the same check.
  static const bool bLoaded =
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels")) != nullptr &&
      XUI::CXUI_Manager::Instance().Reader().ParseText(kMixerWindow);
  ASSERT_TRUE(bLoaded);
}

// Writes a making as the table row holds it. The nine leading numbers have the making number at
// index 0, the cost at 3, the material elements row at 4 and the count row at 5. The twenty slots
// after them are two halves of ten, elements rows first and count rows second, paired by index:
// results {30, 40} and {31, 41} give slots 0 and 1 the values 30 and 31, and slots 10 and 11 the
// values 40 and 41.
tagTblDefTable071 MakingRow(const SMaking& kMaking) {
  tagTblDefTable071 kRow;
  const int32_t aiFields[9] = {kMaking.iMakingNo, 0, 0, kMaking.iCost, kMaking.iMaterialElementsNo,
                               kMaking.iMaterialCountNo, 0, 0, 0};
  std::memcpy(kRow.m0, aiFields, sizeof aiFields);
  int32_t aiSlots[20] = {};
  // Ten groups is the limit, because slot 10 already belongs to the count half; further groups are
  // dropped.
  for (size_t g = 0; g < kMaking.kResults.size() && g < 10; ++g) {
    aiSlots[g] = kMaking.kResults[g].first;
    aiSlots[10 + g] = kMaking.kResults[g].second;
  }
  std::memcpy(kRow.m36, aiSlots, sizeof aiSlots);
  return kRow;
}

// Four leading bytes are followed by amounts of two bytes each, low byte first, in the order of
// the elements row. Row 20 holds "05 00 02 00 03 00" there, so a making that pairs it with
// elements row 10 asks 5 of 7002, 2 of 9001 and 3 of 7001. A string of the wrong length is
// reported with EXPECT, as ASSERT cannot be used in a function that returns a value, and the
// shorter length bounds the copy.
tagTblDefTable045 CountRowOf(const char* pcBytes) {
  const vtest::Bytes kBytes = vtest::HexBytes(pcBytes);
  tagTblDefTable045 kRow;
  EXPECT_EQ(kBytes.size(), sizeof kRow);
  std::memcpy(&kRow, kBytes.data(), std::min(kBytes.size(), sizeof kRow));
  return kRow;
}

// Takes the place of the script's message box and adds "text/flag;" to the global MIX_BOXES. A
// call with 12 and 1, then one with 13 alone, leaves "12/1;13/?;". An unset global reads as null
// and counts as empty text. The fetched value may stay on the stack, because Lua drops what a C
// function leaves there when it returns 0 results.
int RecordMessageBox(lua_State* L) {
  lua_getglobal(L, "MIX_BOXES");
  const char* pcSoFar = lua_tostring(L, -1);
  std::string kText = pcSoFar != nullptr ? pcSoFar : "";
  // A flag that is missing, or that is a boolean, is not a number to Lua and is written as "?".
  kText += std::to_string(lua_tointeger(L, 1)) + "/" + (lua_isnumber(L, 2) ? std::to_string(lua_tointeger(L, 2)) : "?") + ";";
  lua_pushstring(L, kText.c_str());
  lua_setglobal(L, "MIX_BOXES");
  return 0;
}

// lua_register sets a global, so the recorder replaces a function that already has this name in
// the state.
void RegisterMessageBoxRecorder(lua_State* L) { lua_register(L, "CommonMsgBoxByTextTable", &RecordMessageBox); }

}  // namespace

// One list for the whole process, made at first use. It is returned by reference so that the
// sender can append to it and SetUp can empty it.
std::vector<vtest::Bytes>& SentPackets() {
  static std::vector<vtest::Bytes> s_kSent;
  return s_kSent;
}

// Lends the addresses of fixture members to globals, which is why TearDown has to run before the
// fixture goes. The clock, the player and the recorders are in place before the script system
// starts.
void MixTest::SetUp() {
  InitMixerWindow();
  pilot.unit = &player;
  registry.pilot = &pilot;
  IPilotRegistry::SetCurrent(&registry);
  g_pkTT = &texts;
  Ports().report = &report;
  SentPackets().clear();
  QdClientNetwork::SetSender(&CapturePacket);
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  SetNow(0.0f);
  RuntimeGlobals::SetApplicationClock(&TestClock);
  QdScripting::Configure(QdScriptSettings());
  InstallUIScriptLibrary();
  // Both registrations are functions that want a lua_State, so they are given before Init. The
  // recorder is added after the mixer's own functions.
  AddScriptRegistration(&RegisterItemMixScript);
  AddScriptRegistration(&RegisterMessageBoxRecorder);
  ASSERT_TRUE(QdScripting::Init());
  // The mixer is a singleton and outlives the fixture, so it is emptied here as well as in
  // TearDown; a test then starts clean even if other code used the mixer before it.
  Kt::TSingleton<QdCommonTypeMixer>::Instance().Clear();
}

// The scripts end first, while the player, the clock and the texts they can reach are still
// installed. After that the borrowed pointers are set to null, since the members behind them are
// about to be destroyed, and the shared tables are emptied for the next test.
void MixTest::TearDown() {
  QdScripting::Terminate();
  Kt::TSingleton<QdCommonTypeMixer>::Instance().Clear();
  Kt::TSingleton<QdMixerTable>::Instance().ClearAll();
  RuntimeGlobals::SetApplicationClock(nullptr);
  QdClientNetwork::SetSender(nullptr);
  g_kNetwork.SetFlags(0);
  Ports().report = nullptr;
  g_pkTT = nullptr;
  IPilotRegistry::SetCurrent(nullptr);
  // The windows are parsed once per process, so they are closed here and not unloaded. One display
  // pass follows while the data tables are still filled.
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Clear();
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
}

// Turns the short records into table rows and fills the item definitions, the data tables with
// their strings, and the drop tables, in that order. A name is placed in the XML as it is, so it
// must not hold characters that need escaping there, such as a quote or an ampersand.
void MixTest::Define(const std::vector<SItem>& kItems, const std::vector<SMaking>& kMakings, const SRows& kRows,
                     const std::vector<std::pair<int32_t, std::string>>& kNames) {
  std::string kStrings = "<STRING_TABLE_LOCAL>";
  for (const auto& [iNo, kText] : kNames) kStrings += "<TEXT ID=\"" + std::to_string(iNo) + "\" Text=\"" + kText + "\"/>";
  TiXmlDocument kDocument;
  kDocument.Parse((kStrings + "</STRING_TABLE_LOCAL>").c_str());

  CItemDefMgr::CONT_ROW kItemRows;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  for (const SItem& kItem : kItems) {
    tagTblDefItem kRow;
    kRow.m0[0] = kItem.iItemNo;
    kRow.m0[1] = kItem.iNameNo;
    // The item's ability row carries the item's own number; this is the link between the two maps.
    kRow.abilRows[0] = kItem.iItemNo;
    kItemRows[tagTBL_KEY<int>(kItem.iItemNo)] = kRow;
    // Abilities are pairs of type and value. Item 9001 gets {5017, 500} and {5018, 0x180}; an item
    // without a making, such as 7001, still has 5017, with the value 0.
    kAbils[tagTBL_KEY<int>(kItem.iItemNo)] = AbilRowOf<tagTblDefItemAbil>(
        kItem.iItemNo, {{5015, 1}, {5014, 100000000}, {5010, 1000}, {5017, kItem.iMakingNo}, {5018, kItem.iKindBits},
                        {5019, kItem.iCustomType}, {5023, kItem.iGrade}});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItemRows, kAbils);

  DefTables kTables;
  tagTblDefRes kResource;
  kResource.f2 = L"../Data/6_UI/items.dds";
  kResource.f4[2] = 3;
  tabletest::At<28>(kTables)[tagTBL_KEY<int>(0)] = kResource;
  for (const SMaking& kMaking : kMakings) tabletest::At<71>(kTables)[tagTBL_KEY<int>(kMaking.iMakingNo)] = MakingRow(kMaking);
  // The hook runs after the rows above are set, so an override can replace them as well as add its
  // own; rows added after Fill would not be read.
  AddTables(kTables);
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  // The text has no XML declaration, so the first child is the STRING_TABLE_LOCAL element itself.
  // Without names it is simply an empty element.
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));

  CItemBagMgr::CONT_BAG_ELEMENTS kElements;
  for (const auto& [iNo, kItemNos] : kRows.kElements) {
    tagTblDefTable046 kRow;
    // The copy is bounded only by the list, so a row may name at most ten items; a shorter list
    // leaves the remaining places as the row was made.
    std::copy(kItemNos.begin(), kItemNos.end(), kRow.m0);
    kElements[tagTBL_KEY<int>(iNo)] = kRow;
  }
  CItemBagMgr::CONT_COUNT_CONTROL kCounts;
  for (const auto& [iNo, pcBytes] : kRows.kCountBytes) kCounts[tagTBL_KEY<int>(iNo)] = CountRowOf(pcBytes);
  // The unused result slots name the rows numbered 0.
  kElements.emplace(tagTBL_KEY<int>(0), tagTblDefTable046{});
  // emplace leaves a row 0 alone if the caller gave one, where an assignment would blank it.
  kCounts.emplace(tagTBL_KEY<int>(0), tagTblDefTable045{});
  CONT_DEF_SUCCESS_RATE_CONTROL kRates;
  kRates[tagTBL_KEY<int>(1)] = BagRatesOf(1, {1});
  CItemBagMgr::CONT_CONTAINER kContainers;
  kContainers[tagTBL_KEY<int>(1)] = BagSlotsOf<tagTblDefTable049>(1, 1, {});
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemBagMgr().Build({}, {}, kElements, kRates, kCounts, {},
                                                                                   kContainers));
}

// The rows are joined by number and then by position. Making 505 names elements row 14 and count
// row 24: 7001 to 7005 and 9011 stand against the amounts 2, 1, 1, 1, 1, 2. Its second result
// group names row 33, where 6003 is in the second place behind a 0. Strings go by name number, so
// 8001 names item 9001, but "Gem stone", "Ore" and "Bark" are filed under the item numbers
// themselves. Changing a number in one list means following it through the others.
void MixTest::DefineStandard() {
  Define({{9001, 500, 0x180, 8001}, {9002, 501, 0x100, 8002}, {9003, 502, 0x80, 8003}, {9004, 0, 0x80, 8004},
          {9005, 503, 0x40, 8005}, {9006, 504, 0x200, 8006, 118}, {9007, 0, 0, 8007, 119},
          {9008, 504, 0x200, 8008, 118, 5}, {9009, 504, 0x200, 8009, 7}, {9010, 500, 0x80, 8010, 118}, {9011, 505, 0x41, 8011}, {9012, 0, 0, 8012, 113},
          {9013, 0, 0, 8013, 113}, {9014, 0, 0, 8014, 62}, {7004, 0, 0, 8104}, {7005, 0, 0, 8105}, {7001, 0, 0, 8101}, {7002, 0, 0, 8102},
          {7003, 0, 0, 8103}, {6001, 0, 0, 8601}, {6002, 0, 0, 8602}, {6003, 0, 0, 8603}},
         {{500, 1000, 10, 20, {{30, 40}, {31, 41}}}, {501, 0, 11, 21, {}}, {502, 0, 12, 22, {}},
          {503, 0, 11, 21, {}}, {504, 0, 13, 23, {{32, 40}}}, {505, 300, 14, 24, {{30, 40}, {33, 41}}}},
         {{{10, {7002, 9001, 7001}}, {11, {7001}}, {12, {7001, 7001}}, {13, {9006, 9006}}, {30, {6002}},
           {31, {6001, 6003}}, {32, {6003}}, {14, {7001, 7002, 7003, 7004, 7005, 9011}}, {33, {0, 6003}}},
          {{20, "ff ff ff ff 05 00 02 00 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
           {21, "00 00 00 00 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
           {22, "00 00 00 00 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
           {23, "00 00 00 00 01 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
           {24, "00 00 00 00 02 00 01 00 01 00 01 00 01 00 02 00 00 00 00 00 00 00 00 00"},
           {40, "00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
           {41, "00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}}},
         {{8001, "Recipe"}, {8601, "Result"}, {8603, "Gem"}, {8006, "Card"}, {6003, "Gem stone"}, {7001, "Ore"}, {7002, "Bark"}});
}

// Does not empty the slot first, as PutItem does, so it is meant for a free one. Hold(7002, 5, 0)
// puts five pieces at position 0 of bag kind 1. The container calls answer 0 for success.
void MixTest::Hold(int32_t iItemNo, uint16_t usCount, uint8_t bySlot) {
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(usCount);
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(1, pkBag), 0);
  ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(1, bySlot)), 0);
}

// Fills the item definitions alone and leaves the data and drop tables as they are. Define builds
// the same definitions, so of the two the later call decides which items exist.
void MixTest::DefineItemDefs(const std::vector<SItemDefRow>& kDefs) {
  CItemDefMgr::CONT_ROW kRows;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  for (const SItemDefRow& kDef : kDefs) {
    tagTblDefItem kRow;
    kRow.m0[0] = kDef.iItemNo;
    kRow.m0[1] = kDef.iNameNo;
    kRow.m12 = kDef.sTypeMask;
    kRow.m14[0] = kDef.iPrice;
    kRow.m14[2] = kDef.iAbil5009;
    kRow.m42 = kDef.byKindBits;
    kRow.m43 = kDef.sLevel;
    kRow.abilRows[0] = kDef.iItemNo;
    kRows[tagTBL_KEY<int>(kDef.iItemNo)] = kRow;
    tagTblDefItemAbil kAbil;
    kAbil.rowNo = kDef.iItemNo;
    // An ability row has ten places; pairs beyond the tenth are ignored.
    for (size_t i = 0; i < kDef.kAbils.size() && i < 10; ++i) {
      kAbil.abilType[i] = kDef.kAbils[i].first;
      kAbil.abilValue[i] = kDef.kAbils[i].second;
    }
    kAbils[tagTBL_KEY<int>(kDef.iItemNo)] = kAbil;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
}

// The slot is erased before the add, so the new item does not meet an old one there. The local
// item is only the source of the add, so the entry is looked up again and the reference returned
// is to the one in the bag. It must not be used after that slot is erased by RemoveItem or by
// another PutItem.
QdBase_Item& MixTest::PutItem(uint8_t byKind, uint8_t bySlot, int32_t iItemNo, uint16_t usCount) {
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(usCount);
  QdBaseItemContainer* pkBag = nullptr;
  EXPECT_EQ(player.GetInven()->GetContainer(byKind, pkBag), 0);
  pkBag->erase(SItemPos(byKind, bySlot));
  EXPECT_EQ(pkBag->AddItemDirect(kItem, SItemPos(byKind, bySlot)), 0);
  return pkBag->find(SItemPos(byKind, bySlot))->second;
}

void MixTest::RemoveItem(uint8_t byKind, uint8_t bySlot) {
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(byKind, pkBag), 0);
  pkBag->erase(SItemPos(byKind, bySlot));
}

// The packet type travels as an argument and not in the bytes, so the hex starts with the first
// field of the body.
void MixTest::ReceiveBody(EPacketReceiver eReceiver, uint16_t usType, const std::string& kHex) {
  const vtest::Bytes kBytes = vtest::HexBytes(kHex);
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  ForwardPacket(eReceiver, usType, kPacket);
}

void MixTest::SetNow(float fSeconds) { g_fNow = fSeconds; }

// Splits the global that RecordMessageBox writes: "12/1;13/?;" becomes "12/1" and "13/?". With no
// box shown the global is unset and the list is empty. The script state must still be there, so
// this is called before TearDown.
std::vector<std::string> MixTest::MessageBoxes() {
  // The state is used only while the guard is held, which here is until the function returns.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, "MIX_BOXES");
  const char* pcText = lua_tostring(L, -1);
  std::string kText = pcText != nullptr ? pcText : "";
  // The text was copied first, because Lua may free a string once it is off the stack. The pop is
  // needed here, as this is not a function called by Lua and nothing else would clear the stack.
  lua_pop(L, 1);
  std::vector<std::string> kBoxes;
  for (size_t uAt = 0; uAt < kText.size();) {
    // Each record ends with ';', so one is found on every pass, and the position after the last
    // one equals the size and ends the loop.
    const size_t uEnd = kText.find(';', uAt);
    kBoxes.push_back(kText.substr(uAt, uEnd - uAt));
    uAt = uEnd + 1;
  }
  return kBoxes;
}

}  // namespace mixtest
