/*
 * Builds the world the job-skill tests run in: windows parsed from markup, definition tables, a
 * player reachable through the pilot registry, and a script state. The windows are loaded once per
 * process, while definitions, globals and the script state are set up anew for each test by
 * JobSkillTest::SetUp and taken down by TearDown. Tests add their own rows with
 * FillJobSkillTables, act through Run, and read back through Global and Window. Much of this lives
 * in singletons and global pointers into the fixture, so whatever SetUp hooks in must be unhooked
 * in TearDown.
 */
#include "client/features/jobskill/tests/JobSkillTestSupport.h"

#include <lua.hpp>

#include <cstring>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/jobskill/JobSkillCreateCycle.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillHistory.h"
#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/features/jobskill/JobSkillItemScripts.h"
#include "client/features/jobskill/JobSkillLearnScripts.h"
#include "client/features/jobskill/JobSkillViewScripts.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/ui/QdMoveAnimateWnd.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableDataSeams.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "tinyxml.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"

namespace jobskilltest {

namespace {

// Slots of an icon and a title and info line, six for the gathering list
// (one column) and six for the crafting list (two by three).
std::string JobSkillListWindow(const char* pcId, const char* pcBuilder, int iX, int iY) {
  // The two list windows differ in their ID, their builder's ID and its counts; the control names
  // inside are the same, so they must be reached through their own window.
  return std::string("<FORM ID=\"") + pcId +
         "\" W=\"600\" H=\"500\"><FORM ID=\"SFRM_ITEM_SHADOW\" W=\"600\" H=\"300\">"
         "<FORM ID=\"FRM_ITEM\" W=\"300\" H=\"40\"><FORM ID=\"SFRM_ICON\" W=\"40\" H=\"40\">"
         "<ICON ID=\"JS_Icon\" W=\"40\" H=\"40\" ICON_GRP=\"7\"/></FORM><FORM ID=\"SFRM_TEXT\" W=\"250\" H=\"40\">"
         "<FORM ID=\"FRM_TEXT_TITLE\" W=\"250\" H=\"20\" FONT=\"TenPixels\"/>"
         "<FORM ID=\"FRM_TEXT_INFO\" W=\"250\" H=\"20\" FONT=\"TenPixels\"/></FORM></FORM>"
         "<BUILD ID=\"" + pcBuilder + "\" TARGET_ID=\"FRM_ITEM\" X_COUNT=\"" + std::to_string(iX) +
         "\" Y_COUNT=\"" + std::to_string(iY) + "\" X_GAB=\"300\" Y_GAB=\"40\"/></FORM>"
         "<FORM ID=\"FRM_PAGE_BG\" W=\"50\" H=\"20\"/><FORM ID=\"SFRM_JOB_SELECT_SHADOW\" W=\"100\" H=\"20\"/>"
         "<CHECK_BUTTON ID=\"CBTN_FILTER_ONLY_LEARN\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"SFRM_SELECT_ITEMTYPE_LIST\" W=\"100\" H=\"200\">"
         "<LIST ID=\"LST_SELECT_TYPE\" W=\"100\" H=\"200\" ELEMENT_ID=\"JS_TYPE_ROW\"/></FORM></FORM>";
}

// Four need frames of three source slots each, five history slots.
constexpr const char* kCreateWindow = R"(<FORM ID="SFRM_JL3_ITEM_CREATE" W="600" H="500">
  <ICON ID="ICN_SELECT" W="40" H="40"/>
  <FORM ID="FRM_NEED_SLOT" W="300" H="60">
    <ICON ID="ICN_NEED" W="40" H="40"/>
    <FORM ID="FRM_SRC_SLOT" X="50" W="40" H="60"><ICON ID="ICON_SRC_SLOT" W="40" H="40"/>
      <BUTTON ID="BTN_REG" W="10" H="10"/><BUTTON ID="BTN_DEREG" W="10" H="10"/></FORM>
    <BUILD ID="BLD_SRC_SLOT" X="50" TARGET_ID="FRM_SRC_SLOT" X_COUNT="3" Y_COUNT="1" X_GAB="45"/>
  </FORM>
  <BUILD ID="BLD_NEED_SLOT" TARGET_ID="FRM_NEED_SLOT" X_COUNT="1" Y_COUNT="4" Y_GAB="60"/>
  <IMG ID="IMG_ARROW_INIT" W="10" H="10"/><IMG ID="IMG_ARROW_USE" W="10" H="10"/><IMG ID="IMG_ARROW_PLAY" W="10" H="10"/>
  <BUTTON ID="BTN_OK" W="40" H="20"/><FORM ID="IMG_BOTTOM_BG" W="200" H="20"/>
  <ICON ID="ICN_HISTORY" Y="400" W="30" H="30"><FORM ID="DMY_SAVEIDX" W="1" H="1"/></ICON>
  <BUILD ID="BLD_HISTORY_SLOT" Y="400" TARGET_ID="ICN_HISTORY" X_COUNT="5" Y_COUNT="1" X_GAB="32"/>
  <BUTTON ID="BTN_PAGE_L" W="10" H="10"/><BUTTON ID="BTN_PAGE_R" W="10" H="10"/>
  <FORM ID="DMY_TRG_ITEM" Y="300" W="300" H="50"/>
</FORM>
<FORM_MOVE_ANIMATE_WND ID="FMA_JS3_TRG_SLOT" X="10" W="40" H="40"><ICON ID="ICON_TRG_SLOT" W="40" H="40"/>
  <IMG ID="IMG_CLOSED" W="40" H="40"/><IMG ID="IMG_REMAIN" W="40" H="40"/><IMG ID="IMG_SLOT_ANI" W="40" H="40"/>
  <FORM ID="IMG_COUNT" W="40" H="10"/></FORM_MOVE_ANIMATE_WND>)";

// The view: the major skill's icon, eight job-skill frames and the gauge.
constexpr const char* kViewWindow = R"(<FORM ID="SFRM_JOB_SKILL_VIEW" W="500" H="500">
  <FORM ID="SFRM_VIEW_SHADOW" W="500" H="400">
    <FORM ID="FRM_MAJORSKILL_ICON" W="40" H="40"><FORM ID="SFRM_ICON" W="40" H="40"><ICON ID="JS_Icon" W="40" H="40"/></FORM></FORM>
    <FORM ID="FRM_VIEW_" Y="40" W="400" H="40"><FORM ID="SFRM_ICON" W="40" H="40"><ICON ID="JS_Icon" W="40" H="40"/></FORM>
      <FORM ID="SFRM_TEXT" X="40" W="300" H="40"><FORM ID="FRM_TEXT_TITLE" W="300" H="20"/><FORM ID="FRM_TEXT_INFO" W="300" H="20"/></FORM>
      <IMG ID="IMG_ENALBE_SUBTOOL" X="350" W="20" H="20"/></FORM>
    <BUILD ID="BLD_VIEW" Y="40" TARGET_ID="FRM_VIEW_" X_COUNT="1" Y_COUNT="8" Y_GAB="40"/>
  </FORM>
  <FORM ID="FRM_NOT_HAVE_SKILL" W="500" H="400"/>
  <FORM ID="FRM_TIRED" Y="450" W="200" H="20"><ANI_BAR ID="FRM_GAUGE" W="200" H="20"/></FORM>
</FORM>)";

// The learn window's eight slots and the new-entry notice.
std::string LearnAndNoticeWindows() {
  // Each slot is a frame SFRM_ICON0 to SFRM_ICON7 around an icon always called JS_Icon, so an icon
  // is found by way of its frame. Slot n stands at 40 * n: the last one starts at 280 and ends at
  // 320, inside the 400 wide form.
  std::string kSlots;
  for (int n = 0; n < 8; ++n) {
    kSlots += "<FORM ID=\"SFRM_ICON" + std::to_string(n) + "\" X=\"" + std::to_string(40 * n) +
              "\" W=\"40\" H=\"40\"><ICON ID=\"JS_Icon\" W=\"40\" H=\"40\"/></FORM>";
  }
  return "<FORM ID=\"SFRM_JOB_SKILL_LEARN\" W=\"400\" H=\"100\"><FORM ID=\"SFRM_LEARN_SHADOW\" W=\"400\" H=\"50\">" +
         kSlots + "</FORM></FORM><FORM ID=\"FRM_NFY_SAVEIDX\" W=\"200\" H=\"60\"><FORM ID=\"SFRM_ICON\" W=\"40\" H=\"40\">"
         "<ICON ID=\"JS_Icon\" W=\"40\" H=\"40\"/></FORM><FORM ID=\"FRM_TEXT\" X=\"40\" W=\"160\" H=\"40\"/></FORM>";
}

void InitJobSkillWindows() {
  // A failed ASSERT leaves just this function; SetUp, which calls it, goes on but the test is
  // marked as failed.
  ASSERT_TRUE(xuitest::InitProgramManager());
  // Static, so that the prototype lives as long as the type registered with it.
  static QdMoveAnimateWnd s_kMovingPrototype;
  // A function static is initialised once, so later tests reuse the result, a failed load
  // included. The && chain also fixes the order: the custom type and the font are registered
  // before the markup that names them is parsed, and a failed step skips those after it.
  static const bool bLoaded =
      XUI::CXUI_Manager::Instance().RegistCustomType(L"FORM_MOVE_ANIMATE_WND", s_kMovingPrototype) &&
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels")) != nullptr &&
      XUI::CXUI_Manager::Instance().Reader().ParseText(
          "<XUI><FORM ID=\"JS_TYPE_ROW\" W=\"100\" H=\"20\"/>" +
          JobSkillListWindow("SFRM_JOB_SKILL_ITEM", "BLD_GATHER_LIST", 1, 6) +
          JobSkillListWindow("SFRM_JL3_ITEM_SELECT", "BLD_ITEM_LIST", 2, 3) + kCreateWindow + kViewWindow +
          LearnAndNoticeWindows() + "</XUI>");
  ASSERT_TRUE(bLoaded);
}

// Items: books 5001-5099 (resource number 600 + the last two digits) and
// materials 7001-7009, each named "B" or "M" and its last two digits; the
// job skills but 500 are named too.
void DefineItemsAndNames() {
  CItemDefMgr::CONT_ROW kItems;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  std::string kStrings = "<STRING_TABLE_LOCAL>";
  // One call adds an item's row, its ability row and its text, all under the same number, so the
  // name number of an item is the item number itself.
  auto kDefine = [&](int32_t iItemNo, const char* pcPrefix) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kRow.m0[1] = iItemNo;
    // 5043 gives 643. Materials share numbers with books, as 5001 and 7001 both give 601, so a
    // check that must tell them apart needs the item number too.
    kRow.m0[2] = 600 + iItemNo % 100;
    kRow.abilRows[0] = iItemNo;
    kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
    kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{5015, 1}, {5014, 100000000}});
    kStrings += "<TEXT ID=\"" + std::to_string(iItemNo) + "\" Text=\"" + pcPrefix + std::to_string(iItemNo % 100) + "\"/>";
  };
  // Books end at 5099. FillJobSkillTables gives an entry the book 5000 + its save index, so a
  // test's save indexes must stay within 1 to 99 for the book to have a definition.
  for (int32_t iItemNo = 5001; iItemNo < 5100; ++iItemNo) kDefine(iItemNo, "B");
  for (int32_t iItemNo = 7001; iItemNo < 7010; ++iItemNo) kDefine(iItemNo, "M");
  for (int32_t iSkillNo : {100, 200, 300, 400}) {
    kStrings += "<TEXT ID=\"" + std::to_string(iSkillNo) + "\" Text=\"S" + std::to_string(iSkillNo) + "\"/>";
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
  TiXmlDocument kDocument;
  // The texts were gathered as one XML string; the table reader gets the document's first child,
  // the STRING_TABLE_LOCAL element.
  kDocument.Parse((kStrings + "</STRING_TABLE_LOCAL>").c_str());
  ASSERT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(kDocument.FirstChild()));
}

}  // namespace

void FillJobSkillTables(const std::vector<SEntry>& kEntries,
                        const std::vector<std::pair<int32_t, std::vector<RecipeMaterial>>>& kRecipes,
                        const std::vector<SMaterial>& kMaterials,
                        const std::vector<std::pair<int32_t, int32_t>>& kRateTotals,
                        const std::vector<std::pair<int32_t, std::vector<tagTblDefTable184Elem>>>& kResults) {
  // The rows are collected here and handed over in one Fill at the end. The five job skills are
  // written on every call, so even a call with no entries leaves them in the table.
  DefTables kTables;
  // Each triple holds the skill number, its type and its kind. Those that gather have kind 1 or
  // 11, those that craft 21.
  const int32_t aaiSkills[][3] = {{100, 1, 1}, {200, 2, 21}, {300, 10, 1}, {400, 4, 21}, {500, 5, 11}};
  for (const auto& aiSkill : aaiSkills) {
    tagTblDefTable188 kRow;
    kRow.m0 = aiSkill[1];
    kRow.kind = aiSkill[2];
    tabletest::At<188>(kTables)[tagTBL_KEY<int>(aiSkill[0])] = kRow;
  }
  for (const SEntry& kEntry : kEntries) {
    tagTblDefJobSkillSaveIdx kRow;
    // The index is copied as four raw bytes to the start of m0. The table key below must be the
    // same number.
    std::memcpy(kRow.m0, &kEntry.iSaveIdx, 4);
    kRow.recipeNo = kEntry.iRecipeNo;
    // Just the first need is filled; the others keep the row's defaults.
    kRow.need[0] = {kEntry.iSkillNo, kEntry.iExpertness};
    // Entry 43 gets book 5043, which DefineItemsAndNames calls "B43".
    kRow.bookItemNo = 5000 + kEntry.iSaveIdx;
    kRow.usable = kEntry.iListed;
    tabletest::At<186>(kTables)[kEntry.iSaveIdx] = kRow;
  }
  for (const auto& [iRecipeNo, kNeeds] : kRecipes) {
    tagTblDefTable193 kRow;
    kRow.m0[0] = iRecipeNo;
    // The row takes four materials at most; a fifth and later ones in a test's list are dropped
    // without a failure.
    for (size_t i = 0; i < kNeeds.size() && i < 4; ++i) kRow.material[i] = kNeeds[i];
    // The result group is the recipe's own number, so kRateTotals and kResults are keyed by recipe
    // number as well.
    kRow.resultGroup = iRecipeNo;
    tabletest::At<193>(kTables)[iRecipeNo] = kRow;
  }
  for (const SMaterial& kMaterial : kMaterials) {
    tagTblDefTable185 kRow;
    kRow.listValue = kMaterial.iItemNo;
    kRow.grade = kMaterial.iGrade;
    kRow.materialKind = kMaterial.iGroup;
    kRow.unlisted = kMaterial.iUnlisted;
    tabletest::At<185>(kTables)[kMaterial.iItemNo] = kRow;
  }
  for (const auto& [iGroup, iTotal] : kRateTotals) {
    tagTblDefTable184 kRow;
    kRow.totalWeight = iTotal;
    tabletest::At<184>(kTables)[iGroup] = kRow;
  }
  // This has to follow the totals: the loop above assigns whole rows of the same table and would
  // wipe results stored earlier.
  for (const auto& [iGroup, kRows] : kResults) tabletest::At<184>(kTables)[iGroup].results = kRows;
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

void DefineGatherSkill() {
  CSkillDefMgr::CONT_ROW kRows;
  CSkillDefMgr::CONT_ABIL_ROW kAbils;
  tagTblDefSkill kRow;
  kRow.m0 = 100;
  kRow.m4 = 1;
  // The name number 100 leads to the text "S100" from DefineItemsAndNames.
  kRow.m5[0] = 100;
  kRows[tagTBL_KEY<int>(100)] = kRow;
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Build(kRows, kAbils));
}

void JobSkillTest::SetUp() {
  // The windows come first, as the markup needs nothing from the tables.
  InitJobSkillWindows();
  DefineItemsAndNames();
  // Item names by the name numbers of the item definitions, as the
  // definition hub answers them.
  Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = [](int iItemNo, int& iNameNo) {
    const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
    if (pkDef != nullptr) iNameNo = pkDef->GetNameNo();
    return pkDef != nullptr;
  };
  // The program reaches the player by registry, pilot and unit. All three are members of the
  // fixture, so the registry pointer is good for the length of one test.
  pilot.unit = &player;
  registry.pilot = &pilot;
  IPilotRegistry::SetCurrent(&registry);
  player.SetClass(5);
  g_pkTT = &texts;
  QdScripting::Configure(QdScriptSettings());
  // The library and the four registrations are in place before Init, so that the state comes up
  // with the functions the tests call, such as JSNfySaveIdx_UpdateUI.
  InstallUIScriptLibrary();
  AddScriptRegistration(&RegisterJobSkillItemScript);
  AddScriptRegistration(&RegisterJobSkillViewScript);
  AddScriptRegistration(&RegisterJobSkillLearnScript);
  AddScriptRegistration(&RegisterJobSkillNfyScript);
  ASSERT_TRUE(QdScripting::Init());
  // These are globals of the windows' code. Without the reset a test would start on the page,
  // filter, recipe or history that the one before it left.
  g_iJobSkillPage = 1;
  g_iJobSkillGatherType = 0;
  g_bJS3OnlyLearn = false;
  g_bJS3Busy = false;
  g_kJS3Recipe = tagTblDefTable193();
  g_kJS3History.clear();
  g_iJS3HistoryOffset = 0;
  g_iJS3PendingRecipe = 0;
  g_bJS3Collapsed = false;
}

void JobSkillTest::TearDown() {
  // Scripts end first, so none can run while the player, the texts and the tables they read are
  // taken away below.
  QdScripting::Terminate();
  IPilotRegistry::SetCurrent(nullptr);
  g_pkTT = nullptr;
  // The windows are closed and displayed once more while the tables are still filled; those are
  // emptied afterwards.
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
  // Drops the test's entries, recipes and materials; the five job-skill rows stay, as each call
  // writes them.
  FillJobSkillTables({});
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
  Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().Clear();
  // The name lookup is a hook in a singleton and would outlast the test.
  Kt::TSingleton<TableDataSeams>::Instance().itemNameNo = nullptr;
  // What the program's installation hands the window services.
  QdClientUIScriptServices::InstallJobSkillUnlocks(nullptr, nullptr);
  SetUIScriptServices(nullptr);
}

// Nothing comes back from here: a script leaves its result in a global, which the test then reads
// with Global.
void JobSkillTest::Run(const std::string& kText) { QdScripting::DoString(kText.c_str(), EScriptSource::Literal); }

std::string JobSkillTest::Global(const char* pcName) {
  // The lock is held to the end, since the value stays on the state's stack until the pop.
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, pcName);
  // Booleans are handled apart because lua_tostring answers null for them. Numbers become text, so
  // 1 reads as "1" and true as "true"; nil, tables and functions all read as "nil". The text is
  // copied before the pop, as the pointer belongs to Lua and may not outlive the value on the
  // stack.
  std::string kText = lua_isboolean(L, -1) ? (lua_toboolean(L, -1) ? "true" : "false")
                                           : (lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "nil");
  lua_pop(L, 1);
  return kText;
}

XUI::CXUI_Wnd* JobSkillTest::Window(const wchar_t* pwcId) { return XUI::CXUI_Manager::Instance().FindActive(pwcId); }

void JobSkillTest::Hold(int32_t iItemNo, uint16_t usCount, uint8_t bySlot) {
  QdBase_Item kItem;
  kItem.SetItemNo(iItemNo);
  kItem.SetCount(usCount);
  QdBaseItemContainer* pkBag = nullptr;
  // Both container calls answer 0 on success. The ASSERT leaves the function on a failure, before
  // pkBag could be used while still null.
  ASSERT_EQ(player.GetInven()->GetContainer(1, pkBag), 0);
  ASSERT_EQ(pkBag->AddItemDirect(kItem, SItemPos(1, bySlot)), 0);
}

}  // namespace jobskilltest
