/*
 * Feeds abilities, experience tables and pets into the fake script host, then has a progress bar
 * and a caption fill themselves by kind number and reads back their values, text and blinking. The
 * HUD tests share one window; filling HP also fills HP_TICK beside it, and blinking depends on the
 * values of the previous fill, so the order of calls inside a test matters. The last two tests
 * drive the delay bar, which moves on through SkillOnTick and opens and closes its own window.
 */
#include "client/uiscript/QdSkillGauge.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdClassPetDef.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

using uiscripttest::UIScriptTest;

class PilotBarsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_HUD" W="300" H="100">
        <ANI_BAR ID="HP" W="100" H="10"/>
        <ANI_BAR ID="HP_TICK" W="100" H="10"/>
        <FORM ID="CAPTION" W="100" H="10"/>
      </FORM>
      <FORM ID="DelayBar" W="100" H="20"><ANI_BAR ID="Guage" W="100" H="10"/></FORM>
    </XUI>)");
    hud = Open(L"FRM_HUD");
    ASSERT_NE(hud, nullptr);
    bar = static_cast<XUI::CXUI_AniBar*>(hud->GetControl(L"HP"));
    tick = static_cast<XUI::CXUI_AniBar*>(hud->GetControl(L"HP_TICK"));
    Give("hud", hud);
    RunScript("hp = hud:GetControl('HP') caption = hud:GetControl('CAPTION')");
    // Abilities 2 and 1 together select the experience entry: 7 and 10 match the key {7, 10} in
    // the experience test.
    SetAbility(2, 7);
    SetAbility(1, 10);
  }
  // The qualified call runs CAbilObject's own SetAbil even if the player's class overrides it.
  void SetAbility(uint16_t type, int32_t value) { player_.CAbilObject::SetAbil(type, value); }
  std::wstring Caption(int32_t kind) {
    lwUIWnd(hud->GetControl(L"CAPTION")).SetPilotBarInfo(kind);
    return hud->GetControl(L"CAPTION")->Text();
  }
  XUI::CXUI_Wnd* hud = nullptr;
  XUI::CXUI_AniBar* bar = nullptr;
  XUI::CXUI_AniBar* tick = nullptr;
};

TEST_F(PilotBarsTest, LargeValuesAreScaledOnTheBarButNotInTheCaption) {
  SetAbility(101, 150000000);
  SetAbility(7003, 300000000);
  SetAbility(3131, 5);
  // Is also performs the fill, which answers false here. The bar gets both values divided by 1000,
  // 150000 of 300000, while the tick bar gets 150000000 + 5 unscaled.
  EXPECT_TRUE(Is("not hp:SetPilotBar(1)"));
  EXPECT_EQ(bar->Now(), 150000);
  EXPECT_EQ(bar->Max(), 300000);
  EXPECT_EQ(Caption(1), L"150000000/300000000 50.00%");
  EXPECT_EQ(tick->Max(), 300000000) << "the tick bar keeps the full values";
  EXPECT_EQ(tick->Now(), 150000005);
}

TEST_F(PilotBarsTest, TheTickBarStopsAtTheMaximumAndOnlyADropBlinks) {
  SetAbility(101, 198);
  SetAbility(7003, 200);
  SetAbility(3131, 5);
  RunScript("hp:SetPilotBar(1)");
  // 198 + 5 would be 203, so the tick is held at the maximum of 200.
  EXPECT_EQ(tick->Now(), 200);
  EXPECT_FALSE(bar->Twinkle()) << "the first fill is no drop";
  SetAbility(101, 199);
  RunScript("hp:SetPilotBar(1)");
  EXPECT_FALSE(bar->Twinkle()) << "health rose";
  SetAbility(101, 150);
  SetAbility(7003, 250);
  RunScript("hp:SetPilotBar(1)");
  EXPECT_FALSE(bar->Twinkle()) << "the maximum changed";
  // The first fill here that meets both conditions for blinking: 120 is below the previous 150,
  // and the maximum is still 250.
  SetAbility(101, 120);
  RunScript("hp:SetPilotBar(1)");
  EXPECT_TRUE(bar->Twinkle());
  EXPECT_EQ(bar->TwinkleTime(), 1000u);
  EXPECT_EQ(bar->TwinkleInterval(), 100u);
}

TEST_F(PilotBarsTest, ExperienceCountsWithinTheLevel) {
  script_.classExperience = {{{7, 10}, 1000}, {{7, 11}, 3000}, {{7, 12}, 6000}};
  // 1500 lies between the entries for level 10 (1000) and level 11 (3000), so the bar shows 500 of
  // 2000, which is 25%.
  player_.SetAbil64(512, 1500, false, false);
  RunScript("hp:SetPilotBar(4)");
  EXPECT_EQ(bar->Now(), 500);
  EXPECT_EQ(bar->Max(), 2000);
  EXPECT_EQ(Caption(4), L"25.00%");
  // Kind 9 reads from the next level on; at the level cap both ends are the same.
  player_.CAbilObject::SetAbil64(567, 4500);
  // At level 10 with room below the cap, kind 9 takes the entry of level 12 as its maximum: 4500 /
  // 6000 is 75%, counted from zero and not from the level's start. A cap of 11 holds it at that
  // level's 3000.
  script_.levelCap = 20;
  RunScript("hp:SetPilotBar(9)");
  EXPECT_EQ(bar->Max(), 6000);
  EXPECT_EQ(Caption(9), L"75.00%");
  script_.levelCap = 11;
  RunScript("hp:SetPilotBar(9)");
  EXPECT_EQ(bar->Max(), 3000);
}

TEST_F(PilotBarsTest, PetsAndKindsWithoutCaption) {
  EXPECT_TRUE(Is("not hp:SetPilotBar(10) and not caption:SetPilotBarInfo(10)")) << "no pet";
  FakeUnit pet(UT_PET);
  pet.CAbilObject::SetAbil(105, 30);
  pet.CAbilObject::SetAbil(7023, 60);
  script_.pet = &pet;
  RunScript("hp:SetPilotBar(10)");
  EXPECT_EQ(bar->Max(), 0) << "without its mana flag a pet's mana is not shown";
  EXPECT_EQ(Caption(10), L"");
  script_.petHasMana = true;
  RunScript("hp:SetPilotBar(10)");
  EXPECT_EQ(bar->Max(), 60);
  EXPECT_EQ(Caption(10), L"30/60 50.00%");
  // Kind 3 has no caption text: the caption call still answers true, and it clears the "30/60
  // 50.00%" left by kind 10.
  RunScript("hp:SetPilotBar(3)");
  EXPECT_TRUE(Is("caption:SetPilotBarInfo(3)"));
  EXPECT_EQ(hud->GetControl(L"CAPTION")->Text(), L"");
  QdClassPetDef typeless;
  FakeUnit petPilot(UT_PET);
  petPilot.CAbilObject::SetAbil(1, 3);
  script_.petPilot = &petPilot;
  script_.petMaxLevel = 10;
  script_.petClassDefs[{0, 3}] = &typeless;
  RunScript("hp:SetPilotBar(11)");
  EXPECT_EQ(Caption(11), L"") << "a pet definition without type hides the caption";
}

TEST_F(PilotBarsTest, TheLevelCaptionAndMissingWindows) {
  RunScript("caption:SetPilotLv()");
  EXPECT_EQ(hud->GetControl(L"CAPTION")->Text(), L"T224.10");
  Give("none", nullptr);
  // The caption is a plain form and no ANI_BAR, so SetPilotBar reports it the same way as a null
  // window is reported.
  RunScript("caption:SetPilotBar(1) none:SetPilotLv()");
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[SetPilotBar] Can't find self\n"), std::string::npos);
  EXPECT_NE(log.find("[SetPilotLv] Can't find self\n"), std::string::npos);
}

TEST_F(PilotBarsTest, TheDelayBarFillsHoldsEmptiesAndCloses) {
  script_.worldTime = 100.0f;
  QdSkillGauge::Instance().SetCoolTime(2.0f, "Casting");
  // Half-second steps of a two-second run add 250 each. After the full 1000 there is one tick at 0
  // with the window still open; the sixth tick closes it.
  const int32_t expected[] = {250, 500, 750, 1000, 0};
  for (int32_t progress : expected) {
    script_.worldTime += 0.5f;
    QdSkillGauge::Instance().SkillOnTick(0.5f);
    XUI::CXUI_Wnd* delay = XUI::CXUI_Manager::Instance().FindActive(L"DelayBar");
    ASSERT_NE(delay, nullptr) << progress;
    auto* gauge = static_cast<XUI::CXUI_AniBar*>(delay->GetControl(L"Guage"));
    EXPECT_EQ(gauge->Now(), progress);
    EXPECT_EQ(gauge->Max(), 1000);
    EXPECT_EQ(gauge->Text(), L"Casting");
  }
  script_.worldTime += 0.5f;
  QdSkillGauge::Instance().SkillOnTick(0.5f);
  EXPECT_TRUE(XUI::CXUI_Manager::Instance().FindActive(L"DelayBar")->IsClosed());
  // The next run opens it again.
  QdSkillGauge::Instance().SetCoolTime(1.0f, "Again");
  QdSkillGauge::Instance().SkillOnTick(0.5f);
  EXPECT_FALSE(XUI::CXUI_Manager::Instance().FindActive(L"DelayBar")->IsClosed());
}

TEST_F(PilotBarsTest, WithoutAWorldTheDelayBarCloses) {
  script_.worldTime = 10.0f;
  QdSkillGauge::Instance().SetCoolTime(2.0f, "Casting");
  QdSkillGauge::Instance().SkillOnTick(0.5f);
  ASSERT_NE(XUI::CXUI_Manager::Instance().FindActive(L"DelayBar"), nullptr);
  // The run still has 1.5 seconds to go, so it is the lost world that closes the bar on the next
  // tick.
  script_.hasWorld = false;
  QdSkillGauge::Instance().SkillOnTick(0.5f);
  EXPECT_TRUE(XUI::CXUI_Manager::Instance().FindActive(L"DelayBar")->IsClosed());
}

}  // namespace
