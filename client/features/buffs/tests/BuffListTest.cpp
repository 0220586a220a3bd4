// The buff list over a three-slot FRM_BUFF: entries added in order, icons
// closing up after a removal, the count-down and its texts, the end-time
// notice, and the program's joins (status effects, the character's entry,
// the scripts).
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientHooks.h"
#include "client/app/QdClientStatusEffectWorld.h"
#include "client/features/buffs/BuffInstall.h"
#include "client/features/buffs/BuffList.h"
#include "client/features/buffs/BuffTimeText.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/ui/tests/TenPixelFont.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffect.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/tests/EffectDefRows.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

// Three built icons and texts; BuffIcon3 stands outside the builder's
// slots, so a fourth effect must not reach it.
constexpr const char* kLayout = R"(<XUI><FORM ID="FRM_BUFF" W="200" H="80">
  <ICON ID="BuffIcon" W="30" H="30"/><BUILD ID="BLD_BUF" TARGET_ID="BuffIcon" X_COUNT="3" Y_COUNT="1" X_GAB="32"/>
  <FORM ID="FRM_BUFF_TEXT" Y="30" W="30" H="30" FONT="TenPixels"/>
  <BUILD ID="BLD_BUF_TEXT" TARGET_ID="FRM_BUFF_TEXT" X_COUNT="4" Y_COUNT="1" X_GAB="32"/>
  <ICON ID="BuffIcon3" X="96" W="30" H="30"/></FORM></XUI>)";

// Kind 1 for 60 s: 1001-1004; kind 2 endless: 1007; kind 3: 1005; not
// shown: 1006. The player's effects are each of their own family (the
// hundreds): 2001 not shown, 2101 and 2201 of kind 1, 2301 of kind 3.
struct SDef {
  int32_t iNo;
  int16_t sKind;
  int32_t iDuration;
  int32_t iShown;
};
constexpr SDef kDefs[] = {{1001, 1, 60000, 1}, {1002, 1, 60000, 1}, {1003, 1, 60000, 1}, {1004, 1, 60000, 1},
                          {1005, 3, 60000, 1}, {1006, 1, 60000, 0}, {1007, 2, 0, 1},
                          {2001, 1, 60000, 0}, {2101, 1, 60000, 1}, {2201, 1, 60000, 1}, {2301, 3, 60000, 1}};

void DefineEffects() {
  UnitEffectDefRows kRows;
  for (const SDef& kDef : kDefs) {
    kRows.Add(kDef.iNo, kDef.sKind, {{50001, kDef.iShown}});
    kRows.rows[tagTBL_KEY<int>(kDef.iNo)].f6 = kDef.iDuration;
  }
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Build(kRows.rows, kRows.abilRows));
}

class BuffPlayer : public QdControlUnit {
 public:
  EUnitType UnitType() const override { return UT_PLAYER; }
  bool ChangeClassLevel(const tagTypeValue&) override { return false; }
  bool SetLevelLimit(int16_t) override { return false; }
};

win32::SYSTEMTIME DateAt(uint16_t wMinute) {
  win32::SYSTEMTIME kDate{};
  kDate.wYear = 2026;
  kDate.wMonth = 3;
  kDate.wDay = 7;
  kDate.wHour = 9;
  kDate.wMinute = wMinute;
  return kDate;
}

class BuffListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    static const bool bLoaded =
        XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels")) !=
            nullptr &&
        XUI::CXUI_Manager::Instance().Reader().ParseText(kLayout);
    ASSERT_TRUE(bLoaded);
    DefineEffects();
    texts_.SetText(174, L"d");
    texts_.SetText(90004, L"h");
    texts_.SetText(90003, L"m");
    texts_.SetText(90002, L"s");
    g_pkTT = &texts_;
    BuffClock kClock;
    kClock.elapsedMs = [this] { return now_; };
    kClock.date = [] { return Kt::TimeStamp(); };
    Buffs().SetClock(kClock);
    Buffs().ClearBuffList();
    XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(L"FRM_BUFF", false, L"");
    ASSERT_NE(pkWindow, nullptr);
    // The layout's window comes back as it was left: every test starts
    // from empty icons and texts.
    for (int32_t i = 0; i < 4; ++i) {
      Icon(i)->SetIconInfo(XUI::CXUI_Icon::IconRecord());
      Icon(i)->ClearCustomData();
      XUI::CXUI_Wnd* pkText = pkWindow->GetControl(L"FRM_BUFF_TEXT" + std::to_wstring(i));
      pkText->VSetText(std::wstring());
      pkText->SetTextPos(POINT2());
    }
  }
  void TearDown() override {
    // The installation's hooks go with the test that installed them.
    ClientHooks().addBuff = nullptr;
    ClientHooks().removeBuff = nullptr;
    QdLoginRoad::Instance().Hooks().clearBuffList = nullptr;
    Buffs().ClearBuffList();
    Buffs().SetClock(BuffClock::GameClock());
    g_pkTT = nullptr;
    Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().Clear();
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
  }
  static BuffList& Buffs() { return BuffList::Instance(); }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"FRM_BUFF"); }
  static XUI::CXUI_Icon* Icon(int32_t i) {
    return dynamic_cast<XUI::CXUI_Icon*>(Window()->GetControl(L"BuffIcon" + std::to_wstring(i)));
  }
  static std::wstring Text(int32_t i) { return Window()->GetControl(L"FRM_BUFF_TEXT" + std::to_wstring(i))->Text(); }
  // "group/key/custom data" of the icon.
  static std::string Shown(int32_t i) {
    XUI::CXUI_Icon* pkIcon = Icon(i);
    int32_t iData = -100;
    pkIcon->CopyCustomDataTo(&iData, sizeof iData);
    return std::to_string(pkIcon->IconInfo().group) + "/" + std::to_string(static_cast<int32_t>(pkIcon->IconInfo().key)) +
           "/" + std::to_string(iData);
  }
  // The list's effect numbers in order.
  static std::string Listed() {
    std::string kOut;
    for (int32_t p = 0; Buffs().GetBuffEffectNo(p) != 0; ++p) kOut += std::to_string(Buffs().GetBuffEffectNo(p)) + " ";
    return kOut;
  }
  void AddTimed(int32_t iNo, int64_t iStart = 1000) { Buffs().BuffAdd(iNo, iNo, 0, false, iStart, iStart + 60000); }

  QdTextLookup texts_;
  uint32_t now_ = 1000;
};

TEST(BuffTimeTextTest, TheFirstTwoUnitsShowLargestFirstAndSecondsAloneInRed) {
  QdTextLookup kTexts;
  kTexts.SetText(174, L"d");
  kTexts.SetText(90004, L"h");
  kTexts.SetText(90003, L"m");
  kTexts.SetText(90002, L"s");
  g_pkTT = &kTexts;
  const struct {
    uint32_t uiTenths;
    const wchar_t* pcText;
    int32_t iLines;
  } kCases[] = {
      {864000 + 3 * 36000 + 5 * 600, L"1d\n3h", 2},
      {3 * 600 + 200, L"3m\n20s", 2},
      {450, L"{C=0xFFFF0000/}45s", 1},
      {36000 + 50, L"1h\n5s", 2},
      {2 * 864000, L"2d", 1},
      {5, L"{C=0xFFFF0000/}0s", 1},
      {0, L"", 0},
  };
  for (const auto& kCase : kCases) {
    const SBuffTimeText kText = BuffTimeText(kCase.uiTenths);
    EXPECT_EQ(kText.kText, kCase.pcText) << kCase.uiTenths;
    EXPECT_EQ(kText.iLines, kCase.iLines) << kCase.uiTenths;
  }
  g_pkTT = nullptr;
}

TEST_F(BuffListTest, EffectsFillTheIconsInOrderUpToTheSlotCount) {
  for (int32_t iNo : {1001, 1002, 1003, 1004}) AddTimed(iNo);
  EXPECT_EQ(Listed(), "1001 1002 1003 ");
  EXPECT_EQ(Shown(0), "104/1001/1001");
  EXPECT_EQ(Shown(2), "104/1003/1003");
  // The icon past the slots stays untouched.
  EXPECT_EQ(Shown(3), "0/0/-100");
  EXPECT_EQ(Buffs().GetBuffEffectNo(-1), 0);
  EXPECT_EQ(Buffs().GetBuffEffectNo(3), 0);
}

// An unshown or undefined effect leaves the icon as it was; one of an
// unlisted kind gets no entry but shows in the free icon until the next add
// overwrites it.
TEST_F(BuffListTest, UnshownOrUnlistedKindsGetNoEntryAndAnUnlistedKindTakesTheIcon) {
  AddTimed(1006);
  AddTimed(9999);
  EXPECT_EQ(Shown(0), "0/0/-100");
  AddTimed(1005);
  EXPECT_EQ(Listed(), "");
  EXPECT_EQ(Shown(0), "104/1005/-100");
  AddTimed(1001);
  EXPECT_EQ(Shown(0), "104/1001/1001");
}

TEST_F(BuffListTest, AListedNumberOnlyTakesNewTimes) {
  AddTimed(1001);
  AddTimed(1002);
  // Restarted at 31000: 15 s later 45 s are left; not restarted, the
  // start stays.
  Buffs().BuffAdd(1001, 1001, 0, true, 31000, 91000);
  Buffs().BuffAdd(1002, 1002, 0, false, 31000, 91000);
  EXPECT_EQ(Listed(), "1001 1002 ");
  now_ = 46000;
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Text(0), L"{C=0xFFFF0000/}45s");
  EXPECT_EQ(Text(1), L"{C=0xFFFF0000/}15s");
}

TEST_F(BuffListTest, RemovingTheMiddleOfThreeClosesUpTheIcons) {
  for (int32_t iNo : {1001, 1002, 1003}) AddTimed(iNo);
  Buffs().DeleteBuff(1002);
  EXPECT_EQ(Listed(), "1001 1003 ");
  EXPECT_EQ(Shown(0), "104/1001/1001");
  EXPECT_EQ(Shown(1), "104/1003/1003");
  EXPECT_EQ(Shown(2), "104/0/-1");
  Buffs().DeleteBuff(4242);
  EXPECT_EQ(Listed(), "1001 1003 ");
}

// An icon placed by hand in the layout keeps the default build index 0:
// the slot it stands for still loses its time text when it empties.
TEST_F(BuffListTest, AnEmptiedSlotLosesItsOwnTextWhateverItsBuildIndex) {
  for (int32_t iNo : {1001, 1002, 1003}) AddTimed(iNo);
  now_ = 16000;
  Buffs().UpdateBuffWnd();
  ASSERT_EQ(Text(2), L"{C=0xFFFF0000/}45s");
  Icon(2)->SetBuildIndex(0);
  Buffs().DeleteBuff(1002);
  EXPECT_EQ(Shown(2), "104/0/-1");
  EXPECT_EQ(Text(2), L"");
  Icon(2)->SetBuildIndex(2);
}

TEST_F(BuffListTest, TheCountDownWritesTimesAndDropsEndedEffects) {
  AddTimed(1001, 1000);
  Buffs().BuffAdd(1002, 1002, 0, false, 1000, 81000);
  AddTimed(1007, 1000);
  now_ = 16000;
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Text(0), L"{C=0xFFFF0000/}45s");
  EXPECT_EQ(Text(1), L"1m\n5s");
  EXPECT_EQ(Text(2), L"");
  // Two lines move the text up by one line of the twelve-pixel font.
  EXPECT_EQ(Window()->GetControl(L"FRM_BUFF_TEXT1")->TextPos().y, 30 - 12);
  EXPECT_EQ(Window()->GetControl(L"FRM_BUFF_TEXT0")->TextPos().y, 30);
  // 1001 ended between two frames: no wrapped remaining time keeps it.
  now_ = 61500;
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Listed(), "1002 1007 ");
  EXPECT_EQ(Shown(0), "104/1002/1002");
  EXPECT_EQ(Shown(2), "104/0/-1");
  // The endless effect never ends.
  now_ = 4000000;
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Listed(), "1007 ");
}

TEST_F(BuffListTest, TheCountDownGoesOnAcrossTheClocksWrap) {
  const uint32_t uiStart = 0xFFFFF000u;
  AddTimed(1001, uiStart);
  now_ = uiStart + 20000u;  // past the wrap
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Text(0), L"{C=0xFFFF0000/}40s");
  now_ = uiStart + 60001u;
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Listed(), "");
}

TEST_F(BuffListTest, ANewEndTimeRecountsTheEntry) {
  AddTimed(1001, 1000);
  Buffs().BuffUpdateEndTime(1001, 201000);
  now_ = 1000;
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Text(0), L"3m\n20s");
  Buffs().BuffUpdateEndTime(4242, 5000);
  EXPECT_EQ(Listed(), "1001 ");
}

// The player carries 2001 (not shown), 2101, 2201 (ending two minutes
// after the game date) and 2301 (a kind the list does not show): the icons
// take 2101 and 2201, the third is emptied.
TEST_F(BuffListTest, SetBuffWndRebuildsTheListFromThePlayersEffects) {
  BuffPlayer kPlayer;
  actiontest::PlayerPilot kPilot;
  kPilot.unit = &kPlayer;
  actiontest::PlayerRegistry kRegistry;
  kRegistry.pilot = &kPilot;
  IPilotRegistry::SetCurrent(&kRegistry);
  for (int32_t iNo : {2301, 2001, 2201, 2101}) {
    SEffectCreateInfo kInfo;
    kInfo.iType = 4;
    kInfo.iEffectNo = iNo;
    uint8_t byResult = 0;
    CEffect* pkEffect = kPlayer.GetEffectMgr().AddEffect(kInfo, byResult);
    ASSERT_NE(pkEffect, nullptr) << iNo;
    pkEffect->SetStartTime(1000);
    pkEffect->SetEndTime(61000);
    if (iNo == 2201) pkEffect->SetExpireTime(Kt::TimeStamp(DateAt(7)));
  }
  BuffClock kClock;
  kClock.elapsedMs = [this] { return now_; };
  kClock.date = [] { return Kt::TimeStamp(DateAt(5)); };
  Buffs().SetClock(kClock);
  AddTimed(1003);
  Icon(2)->SetIconInfo(XUI::CXUI_Icon::IconRecord{7, 104, 1});
  Buffs().SetBuffWnd(nullptr);
  EXPECT_EQ(Listed(), "2101 2201 ");
  EXPECT_EQ(Shown(0), "104/2101/2101");
  EXPECT_EQ(Shown(1), "104/2201/2201");
  EXPECT_EQ(Shown(2), "104/-1/-1");
  // The first frame sets the emptied icon's key to 0 and relays the icons,
  // which empties their texts; the next one writes them.
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Shown(2), "104/0/-1");
  Buffs().UpdateBuffWnd();
  EXPECT_EQ(Text(0), L"1m");
  EXPECT_EQ(Text(1), L"2m");
  IPilotRegistry::SetCurrent(nullptr);
}

TEST_F(BuffListTest, TheProgramsJoinsReachTheList) {
  InstallBuffs();
  IStatusEffectWorld& kWorld = QdClientStatusEffectWorld::Instance();
  kWorld.AddBuff(1001, 1001, 0, true, 0, 1000, 61000);
  kWorld.AddBuff(1002, 1002, 0, true, 0, 1000, 61000);
  EXPECT_EQ(Listed(), "1001 1002 ");
  kWorld.RemoveBuff(1001);
  EXPECT_EQ(Listed(), "1002 ");
  QdLoginRoad::Instance().Hooks().clearBuffList();
  EXPECT_EQ(Listed(), "");
}

TEST_F(BuffListTest, TheScriptFunctionsAreTheLists) {
  InstallBuffs();
  QdScripting::Configure(QdScriptSettings());
  ASSERT_TRUE(QdScripting::Init());
  AddTimed(1001);
  AddTimed(1002);
  {
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lua_State* L = kGuard.GetState();
    ASSERT_EQ(luaL_dostring(L, "DeleteBuff(1001) UpdateBuffWnd() first = GetBuffEffectNo(0) past = GetBuffEffectNo(1)"),
              0);
    lua_getglobal(L, "first");
    lua_getglobal(L, "past");
    EXPECT_EQ(lua_tointeger(L, -2), 1002);
    EXPECT_EQ(lua_tointeger(L, -1), 0);
    lua_pop(L, 2);
  }
  QdScripting::Terminate();
}

}  // namespace
