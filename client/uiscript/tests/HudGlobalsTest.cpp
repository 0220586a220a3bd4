#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "base/util/ClockService.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using uiscripttest::UIScriptTest;

class HudGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_BAR_BOSS" W="200" H="20"><ANI_BAR ID="BAR_BOSS_HP" W="100" H="10"/><IMG ID="BG" W="10" H="10"/></FORM>
      <FORM ID="FRM_PetText" W="100" H="20"/>
      <FORM ID="SFRM_WARNNING_LOW_HEALTH" W="100" H="20"/>
      <FORM ID="CharInfo" W="100" H="100"><CHECK_BUTTON ID="CharMenu" W="10" H="10"/>
        <CHECK_BUTTON ID="PetMenu" W="10" H="10"/></FORM>
      <FORM ID="FRM_SKILL_AWAKE_BAR" W="300" H="20"><ANI_BAR ID="ANIBAR_SKILLPOINT" X="10" W="200" H="10"/>
        <FORM ID="FRM_BURN_IMG" W="20" H="20"/><FORM ID="FRM_BAR_MAX_BD" W="10" H="10"/>
        <FORM ID="FRM_BAR_MAX" W="10" H="10"/></FORM>
      <FORM ID="FRM_REPAIR_ALARM" W="200" H="200"><FORM ID="FRM_FIGHTER" W="50" H="50">
          <IMG ID="IMG_WEAPON" W="10" H="10"/><IMG ID="IMG_BACK" W="10" H="10"/></FORM>
        <FORM ID="FRM_MAN" W="50" H="50"><IMG ID="IMG_HEAD" W="10" H="10"/><IMG ID="IMG_BELT" W="10" H="10"/></FORM>
      </FORM>
      <FORM ID="IMG_CLASS" W="10" H="10"/>
    </XUI>)");
    // The boss must be listed as a pilot under its own GUID, since the bar looks it up again on
    // each display and closes once it is gone.
    script_.pilots[boss_.GetID()] = &boss_;
    script_.pilotNames[boss_.GetID()] = L"Ogre";
    // These Lua functions take the place of the ones the tested code calls by name. Numbers are
    // logged with two decimals so they can be compared as text. GetAwakeChargeState returns the
    // global charging, which is nil, and so false, until a test sets it.
    RunScript(
        "calls = {} function SetLowHPWarnAlpha(a, b, c) table.insert(calls, string.format('%d %.2f %.2f', a, b, c)) "
        "end "
        "function SetRestXpMode(on) table.insert(calls, tostring(on)) end "
        "function CommonMsgBoxByTextTable(n, k) table.insert(calls, 'box ' .. n) end "
        "function GetAwakeChargeState() return charging end");
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // A closed window can stay listed until the next frame, so IsClosed is checked as well.
  XUI::CXUI_Wnd* Active(const wchar_t* id) {
    XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(id);
    return window != nullptr && !window->IsClosed() ? window : nullptr;
  }
  // Null when the form is closed or the control is not an animated bar, so tests assert on it
  // before reading values.
  XUI::CXUI_AniBar* BossBar() {
    XUI::CXUI_Wnd* form = Active(L"FRM_BAR_BOSS");
    return form != nullptr ? dynamic_cast<XUI::CXUI_AniBar*>(form->GetControl(L"BAR_BOSS_HP")) : nullptr;
  }
  // Windows closed meanwhile leave the screen, as after a frame.
  void Frame() { XUI::CXUI_Manager::Instance().VDisplay(); }
  // The script functions' calls since the last look, "|" between.
  bool CallsWere(const std::string& expected) {
    // Joins the log with bars, so an empty expected text means that no call was made.
    const bool same = Is("table.concat(calls, '|') == '" + expected + "'");
    // Clears the log even after a mismatch, so one failed step does not spoil the following ones.
    RunScript("calls = {}");
    return same;
  }
  std::string BossId() const { return MB(boss_.GetID().str()); }

  // Bar start times and the end of pet speech follow the tick set here, so no test has to wait.
  Kt::ManualClock clock_;
  FakeUnit boss_{UT_MONSTER, L"Ogre"};
};

// The bar's animation runs for 10000 ticks from the moment it is set, here from 5000 to 15000.
// Setting the boss again must reuse the open window, which the unchanged bar pointer shows.
TEST_F(HudGlobalsTest, BossBarFillsAndShowsTheShareOfHP) {
  script_.hasWorld = true;
  clock_.SetTick(5000);
  boss_.SetAbil(101, 50, false, false);
  boss_.SetAbil(7003, 200, false, false);
  RunScript("boss = GUID('" + BossId() + "') SetBossGUIDForHPBar(boss)");
  XUI::CXUI_AniBar* bar = BossBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->StartTime(), 5000u);
  EXPECT_EQ(bar->EndTime(), 15000u);
  EXPECT_EQ(bar->Now(), 50);
  EXPECT_EQ(bar->Max(), 200);
  RunScript("SetBossGUIDForHPBar(boss)");
  ASSERT_EQ(BossBar(), bar) << "a second boss keeps the bar open";

  // The share is shown with one decimal, so 1 of 3 gives 33.3%. A maximum of 0 shows a question
  // mark in place of a division.
  const struct {
    int32_t hp, max;
    const wchar_t* text;
  } cases[] = {{50, 200, L"Ogre 25.0% (50/200)"}, {7, 0, L"Ogre  ? % (7/0)"}, {1, 3, L"Ogre 33.3% (1/3)"}};
  for (const auto& c : cases) {
    boss_.SetAbil(101, c.hp, false, false);
    boss_.SetAbil(7003, c.max, false, false);
    RunScript("DisplayBossHPBar()");
    EXPECT_EQ(bar->Text(), c.text);
    EXPECT_EQ(bar->Now(), c.hp);
  }
  script_.pilots.clear();
  RunScript("DisplayBossHPBar()");
  EXPECT_EQ(Active(L"FRM_BAR_BOSS"), nullptr) << "a gone boss closes the bar";
}

// Each pass takes away one condition: the player, then the world, then a GUID that belongs to a
// pilot. The others are put back, so only the one named by step can keep the bar closed. The nil
// call after the loop runs with player and world in place.
TEST_F(HudGlobalsTest, BossBarNeedsAPlayerInAWorldAndAKnownPilot) {
  for (int step = 0; step < 3; ++step) {
    script_.player = step == 0 ? nullptr : &player_;
    script_.hasWorld = step != 1;
    RunScript("SetBossGUIDForHPBar(GUID('" + (step == 2 ? std::string("123") : BossId()) + "'))");
    EXPECT_EQ(Active(L"FRM_BAR_BOSS"), nullptr) << step;
  }
  RunScript("SetBossGUIDForHPBar(nil) DisplayBossHPBar()");
  EXPECT_EQ(Active(L"FRM_BAR_BOSS"), nullptr);
}

TEST_F(HudGlobalsTest, TestBossBarStartsOnceAndLogsAMissingWindow) {
  clock_.SetTick(100);
  RunScript("BossHPBar()");
  XUI::CXUI_AniBar* bar = BossBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Now(), 9900);
  EXPECT_EQ(bar->Max(), 10000);
  // The text contains the bar's own current value, so the expected string is built from the bar.
  EXPECT_EQ(bar->Text(), L"1 Current()" + std::to_wstring(bar->Current()));
  clock_.SetTick(900);
  // A second call at a later tick must not restart the animation, so the start stays at 100.
  RunScript("BossHPBar()");
  EXPECT_EQ(bar->StartTime(), 100u);
  // Releasing the windows makes the lookup fail, and the log is emptied so that the message can
  // only come from the next call.
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  TakeLog();
  RunScript("BossHPBar()");
  EXPECT_NE(TakeLog().find("[lwBossHPBar] Can't find FRM_BAR_BOSS\n"), std::string::npos);
}

TEST_F(HudGlobalsTest, PetSpeechLastsItsDuration) {
  clock_.SetTick(1000);
  RunScript("DisplayPetText(WideString('Woof'), 500)");
  ASSERT_NE(Active(L"FRM_PetText"), nullptr);
  EXPECT_EQ(Active(L"FRM_PetText")->Text(), L"Woof");
  RunScript("DisplayPetText(WideString('Arf'), 500)");
  ASSERT_NE(Active(L"FRM_PetText"), nullptr) << "a second line keeps the window";
  EXPECT_EQ(Active(L"FRM_PetText")->Text(), L"Arf");
  // Speech started at 1000 for 500 ends at 1500, and that tick still counts as shown. The window
  // closes at 1501.
  clock_.SetTick(1500);
  RunScript("IdlePetText()");
  EXPECT_NE(Active(L"FRM_PetText"), nullptr);
  clock_.SetTick(1501);
  RunScript("IdlePetText()");
  EXPECT_EQ(Active(L"FRM_PetText"), nullptr);
  // A duration of 0 and nil arguments only have to run without a script error here; no window
  // state is checked afterwards.
  RunScript("DisplayPetText(WideString('Stay'), 0) IdlePetText() DisplayPetText(nil, nil)");
}

TEST_F(HudGlobalsTest, PetPageOfTheCharacterWindow) {
  XUI::CXUI_Wnd* form = Open(L"CharInfo");
  auto* charMenu = dynamic_cast<XUI::CXUI_CheckButton*>(form->GetControl(L"CharMenu"));
  auto* petMenu = dynamic_cast<XUI::CXUI_CheckButton*>(form->GetControl(L"PetMenu"));
  ASSERT_TRUE(charMenu != nullptr && petMenu != nullptr);
  // The character button starts checked and locked, so the test can see CallPetUI move both states
  // over to the pet button.
  charMenu->SetCheckState(true);
  charMenu->SetClickLock(true);
  RunScript("CallPetUI()");
  EXPECT_FALSE(charMenu->GetCheckState());
  EXPECT_FALSE(charMenu->IsClickLock());
  EXPECT_TRUE(petMenu->GetCheckState());
  EXPECT_TRUE(petMenu->IsClickLock());
}

// The share is the rest experience still ahead, as a percentage of the span between this level and
// the next. Class 3 needs 1000 at level 10 and 3000 at level 11, a span of 2000. From 1500 to 2000
// is 500, so 25.00, and from 0 to 1 gives 0.05. An end at or below the current experience gives a
// plain 0 and no bar.
TEST_F(HudGlobalsTest, RestExperienceShareOfTheLevel) {
  player_.SetAbil(1, 10, false, false);
  player_.SetAbil(2, 3, false, false);
  script_.classExperience[{3, 10}] = 1000;
  script_.classExperience[{3, 11}] = 3000;
  const struct {
    int64_t experience, restEnd;
    const char* share;
    bool bar;
  } cases[] = {{1500, 1500, "0", false}, {1500, 2000, "25.00", true}, {1500, 1000, "0", false}, {0, 1, "0.05", true}};
  for (const auto& c : cases) {
    player_.SetAbil64(512, c.experience);
    player_.SetAbil64(262, c.restEnd);
    EXPECT_TRUE(Is(std::string("TextOf(GetRestExpToString()) == '") + c.share + "'")) << c.restEnd;
    EXPECT_TRUE(Is(std::string("ShowRestExpBar() == ") + (c.bar ? "true" : "false")));
    EXPECT_TRUE(CallsWere(c.bar ? "true" : "false"));
  }
  // The last case still leaves 1 point of rest experience, so this reaches the calculation with no
  // span to divide by. The result is 0.00, unlike the plain 0 given without rest experience or
  // without a player.
  script_.classExperience.clear();
  EXPECT_TRUE(Is("TextOf(GetRestExpToString()) == '0.00'")) << "no class table: no share";
  script_.player = nullptr;
  EXPECT_TRUE(Is("TextOf(GetRestExpToString()) == '0' and ShowRestExpBar() == false"));
}

// Map 9 has both abilities and counts; map 8 has only 53 and does not. For icons, class 51 uses
// picture 29, while 50 and 1 use their own number.
TEST_F(HudGlobalsTest, MapsThatFillRestExperienceAndTheClassIcon) {
  script_.mapAbils[{9, 53}] = 1;
  script_.mapAbils[{9, 54}] = 1;
  script_.mapAbils[{8, 53}] = 1;
  EXPECT_TRUE(
      Is("IsMapFillRestExp(9) and not IsMapFillRestExp(8) and not IsMapFillRestExp(0) and "
         "not IsMapFillRestExp(nil)"));
  XUI::CXUI_Wnd* icon = Open(L"IMG_CLASS");
  Give("icon", icon);
  const struct {
    int32_t classNo;
    int32_t uv;
  } cases[] = {{51, 29}, {50, 50}, {1, 1}};
  for (const auto& c : cases) {
    EXPECT_TRUE(Is("SetMiniClassIconIndex(icon, " + std::to_string(c.classNo) + ")"));
    EXPECT_EQ(icon->UVInfo().Index, c.uv);
  }
  // A class of 0 and a missing window are refused without a script error, and the icon keeps index
  // 1 from the last good call.
  EXPECT_EQ(ErrorOf("assert(not SetMiniClassIconIndex(icon, 0) and not SetMiniClassIconIndex(GetUIWnd('NONE'), 5))"),
            "");
  EXPECT_EQ(icon->UVInfo().Index, 1);
  RunScript("ShowActorUnitType(6, false, true)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"ShowActorUnitType 6 hide set"}));
}

// The steps follow one player through two warning levels with a maximum of 100. HP 15 and 12 share
// the milder level, so moving between them makes no new call, while 5 starts the stronger one.
// Recovering to 50 or dropping to 0 closes the window, and rising from 0 to 5 warns again. The
// steps depend on each other and must keep their order.
TEST_F(HudGlobalsTest, LowHealthWarningFollowsTheLevels) {
  player_.SetAbil(7003, 100, false, false);
  const struct {
    int32_t from, to;
    bool shown;
    const char* calls;
  } steps[] = {
      {100, 15, true, "-1 0.40 0.20"},
      {15, 12, true, ""},
      {12, 5, true, "-1 0.33 0.13"},
      {5, 50, false, ""},
      {50, 0, false, ""},
      {0, 5, true, "-1 0.33 0.13"},
      {5, 0, false, ""},
  };
  for (const auto& step : steps) {
    UIHudGlobals::OnPlayerHPChanged(step.from, step.to);
    // A window closed by one step has to leave the manager before the next step may open it again.
    Frame();
    EXPECT_EQ(Active(L"SFRM_WARNNING_LOW_HEALTH") != nullptr, step.shown) << step.from << " -> " << step.to;
    EXPECT_TRUE(CallsWere(step.calls)) << step.from << " -> " << step.to;
  }
  // The same move from 0 to 5 opened the warning above; with a maximum of 0 it must not.
  player_.SetAbil(7003, 0, false, false);
  UIHudGlobals::OnPlayerHPChanged(0, 5);
  EXPECT_EQ(Active(L"SFRM_WARNNING_LOW_HEALTH"), nullptr) << "no maximum: levels from HP alone";
}

TEST_F(HudGlobalsTest, AwakeGaugeFillsOnceAndBurns) {
  player_.SetAbil(3500, 1, false, false);
  player_.SetAbil(3502, 5000, false, false);
  RunScript("UpdateCheckDrawLimitBreakBar()");
  XUI::CXUI_Wnd* form = Active(L"FRM_SKILL_AWAKE_BAR");
  ASSERT_NE(form, nullptr);
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(form->GetControl(L"ANIBAR_SKILLPOINT"));
  // The test never sets 3501 before this, so the 1 is written by the update itself when it finds
  // the gauge full. That stored state also keeps the second update from playing the effect again.
  EXPECT_EQ(player_.GetAbil(3501), 1);
  EXPECT_EQ(bar->UVInfo().Index, 2);
  EXPECT_EQ(bar->Now(), 5000);
  EXPECT_EQ(bar->Max(), 5000);
  EXPECT_TRUE(form->GetControl(L"FRM_BAR_MAX")->VIsVisible());
  EXPECT_TRUE(form->GetControl(L"FRM_BAR_MAX_BD")->VIsVisible());
  RunScript("UpdateCheckDrawLimitBreakBar()");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"PlayAwakeFullEffect"})) << "the effect plays once";

  // State 2 burns the gauge down, and the flame sits centred on the bar's end. 2500 of 5000 fills
  // 100 of the bar's 200 pixels. Adding the bar's x of 10 and taking off half the flame's width of
  // 20 gives 100.
  player_.SetAbil(3501, 2, false, false);
  bar->SetCurrent(2500);
  RunScript("UpdateCheckDrawLimitBreakBar()");
  XUI::CXUI_Wnd* burn = form->GetControl(L"FRM_BURN_IMG");
  EXPECT_TRUE(burn->VIsVisible());
  EXPECT_EQ(burn->Location().x, 10 + 100 - 10);
  EXPECT_FALSE(form->GetControl(L"FRM_BAR_MAX")->VIsVisible());

  // State 7 ends the burn: a message box is asked for through script and the gauge closes. The
  // frame that follows clears the closed window, so the next update opens a new one and both
  // pointers must be fetched again.
  player_.SetAbil(3501, 7, false, false);
  RunScript("UpdateCheckDrawLimitBreakBar()");
  EXPECT_TRUE(CallsWere("box 790413"));
  EXPECT_EQ(Active(L"FRM_SKILL_AWAKE_BAR"), nullptr);
  Frame();

  player_.SetAbil(3501, 0, false, false);
  player_.SetAbil(3502, 10, false, false);
  RunScript("charging = true UpdateCheckDrawLimitBreakBar()");
  form = Active(L"FRM_SKILL_AWAKE_BAR");
  ASSERT_NE(form, nullptr);
  bar = dynamic_cast<XUI::CXUI_AniBar*>(form->GetControl(L"ANIBAR_SKILLPOINT"));
  // Only the change between two updates is checked, so the test does not depend on which picture
  // comes first.
  const int32_t first = bar->UVInfo().Index;
  RunScript("UpdateCheckDrawLimitBreakBar()");
  EXPECT_NE(bar->UVInfo().Index, first) << "charging alternates the picture";
  script_.resultShowing = true;
  RunScript("UpdateCheckDrawLimitBreakBar()");
  EXPECT_EQ(Active(L"FRM_SKILL_AWAKE_BAR"), nullptr);
}

// The alarm needs an inventory and a ground attribute that does not block it, here 0x20 does. The
// two sub-forms mark parts differently: in FRM_FIGHTER a worn part changes picture and twinkles,
// while in FRM_MAN its image is shown and the others are hidden.
TEST_F(HudGlobalsTest, RepairAlarmMarksTheWornOutParts) {
  script_.hasInventory = true;
  script_.baseClass = 1;
  script_.groundAttr = 0x20;
  script_.repairPositions = {6, 20};
  EXPECT_TRUE(Is("RefreshRepairAlarmUI() == false"));
  EXPECT_EQ(Active(L"FRM_REPAIR_ALARM"), nullptr);
  script_.groundAttr = 0;
  EXPECT_TRUE(Is("RefreshRepairAlarmUI() == true"));
  XUI::CXUI_Wnd* form = Active(L"FRM_REPAIR_ALARM");
  ASSERT_NE(form, nullptr);
  XUI::CXUI_Wnd* fighter = form->GetControl(L"FRM_FIGHTER");
  XUI::CXUI_Wnd* man = form->GetControl(L"FRM_MAN");
  EXPECT_EQ(fighter->GetControl(L"IMG_WEAPON")->UVInfo().Index, 2);
  EXPECT_TRUE(fighter->GetControl(L"IMG_WEAPON")->Twinkle());
  EXPECT_EQ(fighter->GetControl(L"IMG_BACK")->UVInfo().Index, 1);
  EXPECT_FALSE(fighter->GetControl(L"IMG_BACK")->Twinkle());
  EXPECT_TRUE(man->GetControl(L"IMG_HEAD")->VIsVisible());
  EXPECT_FALSE(man->GetControl(L"IMG_BELT")->VIsVisible());
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"Help Repair 0"}));
  // The result tells that the check could run, not that a window is open. With no part to mark it
  // is still true, and the alarm closes.
  script_.repairPositions = {5, 40};  // worn, but not where the alarm looks
  EXPECT_TRUE(Is("RefreshRepairAlarmUI() == true"));
  EXPECT_EQ(Active(L"FRM_REPAIR_ALARM"), nullptr);
  script_.repairPositions.clear();
  EXPECT_TRUE(Is("RefreshRepairAlarmUI() == true"));
  EXPECT_EQ(Active(L"FRM_REPAIR_ALARM"), nullptr);
  script_.hasInventory = false;
  EXPECT_TRUE(Is("RefreshRepairAlarmUI() == false"));
}

}  // namespace
