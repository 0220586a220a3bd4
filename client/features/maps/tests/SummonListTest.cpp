// The summon list window: its rows and their bars and texts, the supply in
// its header, rows of summons gone removed by the tick, the selection
// frames, the minimise toggle and the summon's tooltip.
#include "client/features/maps/SummonList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/features/tooltips/ToolTipForms.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/units/QdSummoned.h"
#include "rules/units/tests/StreamOf.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// SUMMON_ROW is the template the list builds its rows from, named by its ELEMENT_ID. The window's
// image height of 20 is what the size checks below add to the rows' total.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="SUMMON_ROW" W="120" H="30">
    <ICON ID="ICN_SUMMON" W="20" H="20"/><ANI_BAR ID="BAR_HP" W="80" H="8"/>
    <ANI_BAR ID="BAR_TIME" W="80" H="8"/><FORM ID="FRM_SELECT" W="120" H="30"/>
  </FORM>
  <FORM ID="FRM_SUMMON_LIST" W="120" H="20" IMG_W="120" IMG_H="20">
    <BUTTON ID="BTN_MINIMIZE" W="10" H="10"/>
    <LIST ID="LST_SUMMON_INFO" W="120" H="100" ELEMENT_ID="SUMMON_ROW"/>
  </FORM>
  <FORM ID="ToolTip_Skill" W="200" H="100"/>
</XUI>)";

// A summon of the player: its pilot in the fake registry.
struct Summon {
  // The pointer is taken from the member, not from spUnit, which is empty after the move.
  explicit Summon(std::unique_ptr<QdSummoned> spUnit) : unit(std::move(spUnit)) { pilot.unit = unit.get(); }
  std::unique_ptr<QdSummoned> unit;
  FakeActionPilot pilot;
};

XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }

// Puts a player and its summons into a fake registry beside real windows, so that a test can
// change a unit and watch the list. Summons come in through AddSummon or AddSummonOfRecord;
// ShowSummonList then opens the window and Tick brings it up to date.
class SummonListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(Windows().Reader().ParseText(kLayout));
    // g_pkTT is global and texts dies with the fixture, so the old pointer is kept here and put
    // back in TearDown.
    savedTexts = g_pkTT;
    g_pkTT = &texts;
    for (const auto& [iNo, kText] : std::vector<std::pair<int32_t, std::wstring>>{
             {792100, L"Supply #CUR#/#MAX#"}, {792101, L"#SEC# s"}, {792103, L"#NAME# Lv#LEVEL#"},
             {792104, L"Supply #SUPPLY#"}, {792105, L"Attack #MIN#-#MAX#"}, {792106, L"Magic #MIN#-#MAX#"},
             {792107, L"Hit #NUM#"}, {792108, L"Dodge #NUM#"}, {40102, L"<"}, {40011, L"|"}, {40012, L"*"}}) {
      texts.SetText(iNo, kText);
    }
    player.pilot.unit = &player.unit;
    registry.Add(player);
    registry.player = &player.pilot;
    // This 12 appears as the maximum in the header's "Supply 7/12".
    player.unit.SetAbil(7723, 12, false, false);
  }
  void TearDown() override {
    g_pkTT = savedTexts;
    Windows().ReleaseAllControl();
  }
  // Each summon gets a fresh GUID, since that keys it in the registry and in the player's list.
  Summon& AddSummon(int32_t iHP, uint32_t uiLifeMs) {
    auto spUnit = std::make_unique<QdSummoned>();
    spUnit->SetID(Kt::GUID::Create());
    return Keep(std::move(spUnit), iHP, uiLifeMs);
  }
  // The summon of the record file: supply 7.
  Summon& AddSummonOfRecord() {
    auto spUnit = std::make_unique<QdSummoned>();
    Kt::Stream kRecord = StreamOf(vtest::Fixture("rules/units/tests/data/summoned_record.hex"));
    spUnit->ReadFromPacket(kRecord);
    EXPECT_EQ(spUnit->GetSupply(), 7);
    return Keep(std::move(spUnit), 200, 10000);
  }
  // The unit must have its ID before it comes here. 101 holds the current hit points; 7001 and
  // 7003 are set equal, so the maximum shows without a colour of its own until a test moves one of
  // them. The reference returned stays valid when more summons are added.
  Summon& Keep(std::unique_ptr<QdSummoned> spUnit, int32_t iHP, uint32_t uiLifeMs) {
    spUnit->SetAbil(101, iHP, false, false);
    spUnit->SetAbil(7001, 500, false, false);
    spUnit->SetAbil(7003, 500, false, false);
    spUnit->SetAbil(520, 120000, false, false);
    spUnit->SetLifeTime(uiLifeMs);
    summons.push_back(std::make_unique<Summon>(std::move(spUnit)));
    Summon& kSummon = *summons.back();
    registry.pilots[kSummon.unit->GetID()] = &kSummon.pilot;
    EXPECT_TRUE(player.unit.AddSummonUnit(kSummon.unit->GetID(), 0, 0, 8));
    return kSummon;
  }
  XUI::CXUI_Wnd* Window() const { return Windows().FindOpen(L"FRM_SUMMON_LIST"); }
  XUI::CXUI_List* List() const {
    return Window() != nullptr ? dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_SUMMON_INFO")) : nullptr;
  }
  // Call only with the window open, since List() is null otherwise.
  std::vector<XUI::CXUI_Wnd*> Rows() const {
    std::vector<XUI::CXUI_Wnd*> kRows;
    for (XUI::tagListItem* pkItem = List()->FirstItem(); pkItem != nullptr; pkItem = List()->NextItem(pkItem)) {
      kRows.push_back(pkItem->pWnd);
    }
    return kRows;
  }
  static XUI::CXUI_AniBar& Bar(XUI::CXUI_Wnd* pkRow, const wchar_t* pcId) {
    return *dynamic_cast<XUI::CXUI_AniBar*>(pkRow->GetControl(pcId));
  }
  std::vector<bool> Frames() const {
    std::vector<bool> kFrames;
    for (XUI::CXUI_Wnd* pkRow : Rows()) kFrames.push_back(pkRow->GetControl(L"FRM_SELECT")->VIsVisible());
    return kFrames;
  }

  FakePilotRegistry registry;
  ActionTestCharacter player;
  // Held through pointers so that the vector can grow without moving a Summon: the registry keeps
  // the address of its pilot, and tests keep references to it.
  std::vector<std::unique_ptr<Summon>> summons;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
};

TEST_F(SummonListTest, RowsForLivingSummonsAndTheSupplyOfEveryListedSummon) {
  AddSummon(300, 90000);
  Summon& kHidden = AddSummonOfRecord();
  // 2151 set to 1 hides a summon from the list, though its supply of 7 still counts.
  kHidden.unit->SetAbil(2151, 1, false, false);
  Summon& kDead = AddSummon(0, 90000);
  summonlist::ShowSummonList();
  ASSERT_NE(List(), nullptr);
  // The hidden summon has no row; the dead one a row without its GUID.
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_NE(Rows()[1]->GetCustomDataSize(), sizeof(Kt::GUID));
  // The window fits its rows under its image.
  EXPECT_EQ(Window()->VGetSize().y, 20 + List()->VGetTotalItemHeight());

  // The list opens with the dead summon's row in it, and the first tick takes that row out.
  summonlist::Tick();
  ASSERT_EQ(Rows().size(), 1u) << "the dead summon's row goes";
  EXPECT_EQ(Window()->Text(), L"Supply 7/12") << "the hidden summon counts, the dead one not";
  XUI::CXUI_Wnd* pkRow = Rows()[0];
  EXPECT_EQ(Bar(pkRow, L"BAR_HP").Text(), L"300 / 500{C=0xFFffffff/}");
  EXPECT_EQ(Bar(pkRow, L"BAR_TIME").Text(), L"90 s");
  EXPECT_FALSE(Bar(pkRow, L"BAR_TIME").Twinkle());
  static_cast<void>(kDead);
}

TEST_F(SummonListTest, TheBarsBlinkOnAHitAndInTheLastMinute) {
  Summon& kSummon = AddSummon(300, 90000);
  summonlist::ShowSummonList();
  // The first tick only gives a value to compare with: 300 out of 500 is no drop yet.
  summonlist::Tick();
  XUI::CXUI_Wnd* pkRow = Rows()[0];
  EXPECT_FALSE(Bar(pkRow, L"BAR_HP").Twinkle());
  // A drop of hit points blinks for a second; a maximum off its base is green.
  kSummon.unit->SetAbil(101, 250, false, false);
  // 600 against the 500 in 7001 turns the maximum green.
  kSummon.unit->SetAbil(7003, 600, false, false);
  // 59999 ms shows as 59 s, the fraction cut off, and already lies in the last minute, unlike the
  // 90000 ms before.
  kSummon.unit->SetLifeTime(59999);
  summonlist::Tick();
  EXPECT_TRUE(Bar(pkRow, L"BAR_HP").Twinkle());
  EXPECT_EQ(Bar(pkRow, L"BAR_HP").TwinkleTime(), 1000u);
  EXPECT_EQ(Bar(pkRow, L"BAR_HP").Text(), L"250 / {C=0xFF00ff06/}600{C=0xFFffffff/}");
  EXPECT_EQ(Bar(pkRow, L"BAR_TIME").Text(), L"59 s");
  EXPECT_TRUE(Bar(pkRow, L"BAR_TIME").Twinkle());
  EXPECT_EQ(Bar(pkRow, L"BAR_TIME").TwinkleTime(), 0xFFFFFFFFu);
  // No new drop: the hit blink stops.
  summonlist::Tick();
  EXPECT_FALSE(Bar(pkRow, L"BAR_HP").Twinkle());
}

TEST_F(SummonListTest, NoRowBuiltClosesTheWindowAndNoSummonLeftClosesItOnTheTick) {
  // The only summon is hidden, so no row is built and the window does not stay open.
  AddSummon(300, 90000).unit->SetAbil(2151, 1, false, false);
  summonlist::ShowSummonList();
  EXPECT_EQ(Window(), nullptr);

  AddSummon(300, 90000);
  summonlist::ShowSummonList();
  ASSERT_NE(Window(), nullptr);
  // The list is not shown again after this: the tick itself has to notice that the player has no
  // summons left.
  player.unit.ClearSummonUnit();
  summonlist::Tick();
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(SummonListTest, TheSelectionFramesFollowTheMenu) {
  AddSummon(300, 90000);
  Summon& kSecond = AddSummon(300, 90000);
  summonlist::ShowSummonList();
  summonlist::SetAllSummonSelected(true);
  EXPECT_EQ(Frames(), (std::vector<bool>{true, true}));
  // Selecting one summon also clears the frames of the others.
  summonlist::SelectSummonItem(kSecond.unit->GetID());
  EXPECT_EQ(Frames(), (std::vector<bool>{false, true}));
  summonlist::SetAllSummonSelected(false);
  EXPECT_EQ(Frames(), (std::vector<bool>{false, false}));
}

TEST_F(SummonListTest, MinimisingTwiceBringsTheListBack) {
  AddSummon(300, 90000);
  summonlist::ShowSummonList();
  XUI::CXUI_Wnd* pkButton = Window()->GetControl(L"BTN_MINIMIZE");
  summonlist::Minimize(pkButton);
  // The qualified call asks CXUI_Wnd's own VIsVisible and passes over any override in the list
  // class.
  EXPECT_FALSE(List()->XUI::CXUI_Wnd::VIsVisible());
  summonlist::Minimize(pkButton);
  EXPECT_TRUE(List()->XUI::CXUI_Wnd::VIsVisible());
  EXPECT_EQ(Window()->VGetSize().y, 20 + List()->VGetTotalItemHeight());
  // Without a button the call just has to return.
  summonlist::Minimize(nullptr);
}

TEST_F(SummonListTest, TheTooltipCountsTheAttackRates) {
  Summon& kSummon = AddSummon(300, 90000);
  QdSummoned& kUnit = *kSummon.unit;
  // 1 is the level in the title line. 7233 and 7223 give the lower and upper attack, 7343 and 7333
  // the lower and upper magic before its rate is applied.
  kUnit.SetAbil(1, 7, false, false);
  kUnit.SetAbil(7233, 100, false, false);
  kUnit.SetAbil(7223, 200, false, false);
  // The second rate: 10000 with 500 more in ten-thousandths, factor 1.05.
  kUnit.SetAbil(2081, 10000, false, false);
  kUnit.SetAbil(2481, 500, false, false);
  // With the factor 1.05, 40 becomes 42 and 60 becomes 63.
  kUnit.SetAbil(7343, 40, false, false);
  kUnit.SetAbil(7333, 60, false, false);
  // Hit has two equal values and shows plain; dodge has 3 and 4, shows the second and gets the
  // mark of text 40012 in front.
  kUnit.SetAbil(7091, 5, false, false);
  kUnit.SetAbil(7093, 5, false, false);
  kUnit.SetAbil(7101, 3, false, false);
  kUnit.SetAbil(7103, 4, false, false);
  summonlist::CallSummonToolTip(kUnit.GetID(), POINT2(10, 20));
  XUI::CXUI_Wnd* pkTip = Windows().FindOpen(L"ToolTip_Skill");
  ASSERT_NE(pkTip, nullptr);
  EXPECT_EQ(pkTip->Text(),
            L"<#NAME# Lv7\n|Supply 0\nAttack 100-200|\n*Magic 42-63|\nHit 5|\n*Dodge 4|\n");
  summonlist::CallSummonToolTip(Kt::GUID(), POINT2(0, 0));
}

}  // namespace
