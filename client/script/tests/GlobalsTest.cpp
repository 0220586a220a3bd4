/*
 * Runs Lua snippets in a started script runtime and checks the globals published to scripts: which
 * names exist, what some of them return and what they change on the C++ side. Results come back as
 * the truth of an expression through Is, or as wide text that a script passes to KeepText, which
 * leaves it in g_text. SetUp resets the shared switches, item set and text and registers the
 * helper functions in the state. A second group, on the plain fixture without these helpers,
 * compares the remaining global names with a fixed list.
 */
#include <lua.hpp>
#include <tinyxml.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/LuaClass.h"
#include "client/script/QdBaseItemSet.h"
#include "client/script/QdTextLookup.h"
#include "client/script/ScriptSwitches.h"
#include "client/script/lwBaseItemSet.h"
#include "client/script/lwStyleString.h"
#include "client/script/lwWString.h"
#include "client/script/tests/ScriptFixture.h"
#include "engine/system/NiLogger.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DecoratedTexts.h"
#include "rules/tables/TableDataSeams.h"
#include "testing/TempDir.h"
#include "xui/tests/FontFixture.h"

namespace {

// The 126 globals in registration order.
const char* const BASE_GLOBALS =
    "ClearMemStatus ActivateMemStatusMan ReloadFxBank ActivateSnow GetItemPickUpLimitDistance CreateChatDlg DoFile "
    "MessageBox MessageBoxW ODS InfoLog WriteToConsole SetBreak CheckNil Sleep GetPilotMan GetChatMgrClient "
    "GetFriendMgr GetPetitionUI GetParticleMan GetMovieMgr SetClassDefaultCamera SetCameraSetting SetCameraSpeed "
    "SetCameraSpeedW SetUseCameraWall GetCameraTrn GetCameraRot UseCameraHeightAdjust UseCameraSmoothMove "
    "QuakeCamera ClearQuake CreateObject AND atoi GetAccumTime GetCurrentTimeInSec GetFrameTime GetWorldAccumTime "
    "GetWorldFrameTime ToggleFullScreen RecreateRenderer SetOcclusionCulling SetRendererToStandard "
    "SetRendererToLegacy SetFilteringMode GetRandomItemNo GetTextW GetMyPilot GetActorPath GetPetResNoFromLevel "
    "GetPetResNoFromGrade GetFrustumLeft GetFrustumRight GetFrustumTop GetFrustumBottom SetFrustum GetFrustumFar "
    "SetFrustumFar GetItemName DoString SetShaderConstant GetShaderConstant dof TogglePE StartScreenUpdate "
    "EndScreenUpdate SetAddUnitThread SetShowActor SetVariableActorUpdate GetVariableActorUpdate SetSkillOption "
    "GetSkillOption bl_gauss_dev bl_gauss_mul bl_si bl_bi bl_hi FPSMethod UPS AddNewBreak PlayAction Bezier4 "
    "PlayBgSound StopBgSound LoadBgSound PlayBgSoundByPath RegistESCScript ClearESCScript timeGetTime SetTeleMove "
    "ClearAllWorks CharacterRevisionNo set_builder add_item allserver_notice EventCamera CS_CheckDamage "
    "CS_GetDmgResult CS_GetSkillResultDefault CS_GetSkillPower CS_GetSkillResult103201201 "
    "CS_GetSkillResult106000101 CS_GetSkillResult105300501 SetEreaseBackGroundMessage "
    "OnWorldEvent_PhysXTriggerAction OnWorldEvent_PhysXTriggerEnter CallMapMove CallTimerToolTip CallPlayTime "
    "IsGroundItemBox_Pickup SetShowTriangle ShowSkillAbil ShowEffectAbil ShowSkillEffectAbil IsSingleMode "
    "SetSingleMode Random Bias GetTotalElementalResistRate SetDebugLevel GetCurrentDebugLevel UseDebugConsole "
    "SetVisibleClassNo SetTextDebug NewCalcValueToRate";

// Keeps the text of the latest KeepText call. Run reports no failure, so after a script that broke
// off before KeepText this still holds the earlier text.
std::wstring g_text;
void KeepText(lwWString text) { g_text = text.GetWString(); }

// Script wrappers hold the address of this object, so SetUp refills it by assignment. Each
// TheSet() call wraps the same set, and items added through one wrapper are there for the next.
QdBaseItemSet g_set(1, 0, 0);
lwBaseItemSet TheSet() { return lwBaseItemSet(&g_set); }
lwBaseItemSet NoSet() { return lwBaseItemSet(); }
lwStyleString Styled() {
  XUI::CXUI_Style_String text;
  XUI::tagStyleChar ch;
  for (wchar_t c : std::wstring(L"hi")) {
    ch.wChar = c;
    text.AppendChar(ch);
  }
  return lwStyleString(text);
}

class GlobalsTest : public ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    // Assigned after the runtime has started, so whatever start-up put into the switches is
    // overwritten too.
    Switches() = ScriptSwitches();
    g_set = QdBaseItemSet(1, 0, 0);  // each test fills its own set
    g_text.clear();
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::def(guard.GetState(), "KeepText", KeepText);
    lua_tinker::def(guard.GetState(), "TheSet", TheSet);
    lua_tinker::def(guard.GetState(), "NoSet", NoSet);
    lua_tinker::def(guard.GetState(), "Styled", Styled);
  }
  void TearDown() override {
    Switches() = ScriptSwitches();
    ScriptFixture::TearDown();
  }
};

TEST_F(GlobalsTest, EveryBaseGlobalIsAFunction) {
  std::string names = BASE_GLOBALS;
  size_t count = 0;
  for (size_t start = 0; start < names.size();) {
    size_t end = names.find(' ', start);
    // The last name has no space after it. Left at npos, end + 1 would wrap to 0 and the loop
    // would start over without end.
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    EXPECT_TRUE(Is("type(" + name + ") == 'function'")) << name;
    ++count;
    start = end + 1;
  }
  // Guards the list itself: a space lost between two joined literals would merge two names and
  // give 125.
  EXPECT_EQ(count, 126u);
  // Lua compares functions by identity, so both names of a pair must hold one and the same
  // function value, not just behave alike.
  EXPECT_TRUE(Is("SetTeleMove == set_builder and add_item == allserver_notice"));
}

TEST_F(GlobalsTest, NumbersAndTexts) {
  // Random takes an inclusive upper bound, as Random(1) may give 1, and stays within 0 to 32767
  // even for a larger bound; 50 draws check the range, not exact values. DoString answers true
  // even for text that does not compile, so the last case reads the variable ran to see that the
  // chunk was executed.
  const char* cases[] = {
      "AND(6, 3) == 2",
      "atoi('12abc') == 12 and atoi('abc') == 0 and atoi(nil) == 0",
      "(function() for i = 1, 50 do local r = Random(1) if r ~= 0 and r ~= 1 then return false end end return true end)()",
      "(function() for i = 1, 50 do local r = Random(40000) if r < 0 or r > 32767 then return false end end return true end)()",
      "math.abs(Bias(0.25, 0.5) - 0.25) < 1e-4 and Bias(1, 0.3) == 1",
      "GetWorldAccumTime() == 0",
      "DoString('x = (') == true and DoString(nil) == false",
      "DoString('ran = 1') and ran == 1",
  };
  for (const char* c : cases) EXPECT_TRUE(Is(c)) << c;
  QdTextLookup table;
  table.SetText(5, L"five");
  // g_pkTT is a plain pointer to a local table, so it is cleared again before the table goes out
  // of scope.
  g_pkTT = &table;
  Run("KeepText(GetTextW(5))");
  g_pkTT = nullptr;
  EXPECT_EQ(g_text, L"five");
  Run("RegistESCScript('OnEscape')");
  EXPECT_STREQ(Switches().escapeFunction, "OnEscape");
  Run("ClearESCScript()");
  EXPECT_STREQ(Switches().escapeFunction, "");
  // A negative wait is no wait: the script goes on to its next line.
  EXPECT_TRUE(Is("(function() Sleep(-5) return true end)()"));
}

// An item's name is its definition's name string; an item without one has
// an empty name.
TEST_F(GlobalsTest, ItemNamesComeFromTheDefinitionStrings) {
  TiXmlDocument document;
  document.Parse(u8"<TEXT ID=\"990701\" Text=\"Oak staff\"/>");
  Kt::TSingleton<CTableDataManager>::Instance().ParseDefStringNode(document.FirstChild());
  TableDataSeams& seams = Kt::TSingleton<TableDataSeams>::Instance();
  // The seam writes a valid name number for any item but returns true for 20101 alone. The empty
  // name of 20102 therefore shows that the return value decides, not the number written.
  seams.itemNameNo = [](int itemNo, int& nameNo) {
    nameNo = 990701;
    return itemNo == 20101;
  };
  Run("KeepText(GetItemName(20101))");
  EXPECT_EQ(g_text, L"Oak staff");
  Run("KeepText(GetItemName(20102))");
  EXPECT_EQ(g_text, L"");
  seams = TableDataSeams();
}

TEST_F(GlobalsTest, DeveloperSwitches) {
  Run("SetShowTriangle(true) SetVisibleClassNo(true)");
  EXPECT_TRUE(Switches().showTriangle);
  EXPECT_TRUE(TextNumberDisplay().VisibleClassNo());
  // SetUp and TearDown reset Switches but not TextNumberDisplay, so this also leaves the class
  // numbers off for later tests.
  Run("SetVisibleClassNo(false)");
  EXPECT_FALSE(TextNumberDisplay().VisibleClassNo());
  EXPECT_TRUE(Is("CheckNil(false) == false and CheckNil(true) == true"));
}

TEST_F(GlobalsTest, SetBreakWritesItsReportWithoutADebugger) {
  vtest::TempDir dir;
  std::string path = dir / "assert.log";
  int file = NiLogger::OpenLogFile(path.c_str(), NiLogger::OPEN_OVERWRITE, true, false);
  ASSERT_GE(file, 0);
  // The earlier target of output 16 is remembered and put back before the file is closed, so the
  // logger is not left writing to a closed file. The file is read after the close, when the report
  // no longer depends on flushing.
  int before = NiLogger::GetOutputToLogFile(16);
  NiLogger::SetOutputToLogFile(16, file);
  Run("SetBreak()");
  NiLogger::SetOutputToLogFile(16, before);
  NiLogger::CloseLogFile(file);
  EXPECT_NE(vtest::ReadFile(path).find("[ASSERT](lwSetBreak-"), std::string::npos);
}

// A style string built from markup: its colour block gives no characters.
TEST_F(GlobalsTest, StyleStringsGiveOnlyTheirShownCharacters) {
  XUI::CXUI_FontManager& fonts = XUI::CXUI_FontManager::Instance();
  fonts.Clear();
  ASSERT_TRUE(fonts.Init(nullptr, nullptr));
  XUI::CXUI_Font* font = fonts.CreateFont(L"Base", xuitest::kDejaVuSans, 12);
  ASSERT_NE(font, nullptr);
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    // The wrapper becomes the global "marked", and lua_setglobal pops it, which leaves the stack
    // as it was. The block then releases the lock before Run uses the state.
    lua_tinker::push(guard.GetState(),
                     lwStyleString(XUI::CXUI_Style_String({0, 0xFF000000, font}, L"{C=0xFFFF0000/}red")));
    lua_setglobal(guard.GetState(), "marked");
  }
  Run("KeepText(marked:GetNormalText())");
  EXPECT_EQ(g_text, L"red");
  fonts.Clear();
}

TEST_F(GlobalsTest, SoundStyleAndItemSets) {
  // Two calls give objects that compare unequal, so a script cannot use == to recognise the sound
  // manager.
  EXPECT_TRUE(Is("GetSoundMan() ~= GetSoundMan() and SoundMan() ~= nil"));
  Run("local s = GetSoundMan() s:SetEnvSoundDebugRenderingOn() s:SetEnvSoundDebugRenderingOff()");
  Run("KeepText(StyleString():GetNormalText())");
  EXPECT_EQ(g_text, L"");
  Run("KeepText(Styled():GetNormalText())");
  EXPECT_EQ(g_text, L"hi");
  EXPECT_TRUE(Is("StyleString():IsNil() == false"));

  EXPECT_TRUE(Is("TheSet():AddItem(0, 'a.dds') == 0 and TheSet():AddItem(0, 'b.dds') == 1"));
  // The set holds items 0 and 1 by now: 77 lands on the second item, while 88 names an index that
  // has no item.
  Run("local s = TheSet() s:AddItemInfo(1, 77) s:AddItemInfo(2, 88) s:SetExposedSlot(5)");
  EXPECT_EQ(g_set.GetItem(1)->GetInfo(0), 77);
  EXPECT_EQ(g_set.GetItem(0)->name, L"a.dds");
  EXPECT_EQ(g_set.GetExposedItem(2), g_set.GetItem(0));
  EXPECT_EQ(g_set.GetExposedItem(5), nullptr);
  EXPECT_TRUE(Is("NoSet():IsNil() and NoSet():AddItem(0, 'x') == -1"));
  // The class is visible to scripts but calling it is an error, so a script gets its sets from
  // native functions.
  EXPECT_TRUE(Is("BaseItemSet ~= nil and not pcall(function() return BaseItemSet() end)"));
}

}  // namespace

namespace {

using GlobalsSnapshotTest = ScriptFixture;

// Every global name the runtime publishes besides the 126 base functions.
TEST_F(GlobalsSnapshotTest, OnlyTheseNamesArePublished) {
  // The order is that of table.sort, with capitals before "_" and "_" before small letters, so a
  // new name has to go in at its sorted place. "_ALERT" and "alerts" come from the fixture's
  // SetUp. Names such as io, os and require are not in the list, so publishing one fails the test.
  const std::string expected =
      "BaseItemSet,DATETIME,DeletePacket,GUID,GetAppendTextW,GetSoundMan,INT64,Net_Send,NewPacket,Packet,Point2,"
      "Point2F,Point3,Quaternion,Quaternion4,SoundMan,StyleString,WideString,_ALERT,_G,_VERSION,__s64,"
      "__u64,alerts,assert,bit,collectgarbage,coroutine,error,gcinfo,getfenv,getmetatable,ipairs,load,"
      "loadstring,math,next,pairs,pcall,print,rawequal,rawget,rawset,select,setfenv,setmetatable,string,table,"
      "tonumber,tostring,type,unpack,xpcall";
  // The working tables are locals and snapshot is assigned after the walk over _G, so the chunk
  // adds no name of its own to the result.
  Run("local base = {} for name in string.gmatch([[" + std::string(BASE_GLOBALS) +
      "]], '%S+') do base[name] = true end "
      "local names = {} for k in pairs(_G) do if not base[k] then "
      "names[#names + 1] = k end end table.sort(names) snapshot = table.concat(names, ',')");
  EXPECT_TRUE(Is("snapshot == [[" + expected + "]]"));
}

}  // namespace
