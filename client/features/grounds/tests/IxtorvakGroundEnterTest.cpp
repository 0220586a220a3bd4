// The Ixtorvak document, its entry window and the check before a mode.
#include "client/features/grounds/QdIxtorvakGroundEnterUIMgr.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "client/actor/QdPilotMan.h"
#include "client/features/pvp/tests/ReportRecorder.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Ground 5 twice (the first stays): normal from level 10 up, items for
// class 3 given twice (the later list wins); rare 20 to 30 with a default
// list; hero from 40 with an unknown element.
constexpr const char* kIxtorvakDocument = R"(<IXTORVAK_GROUND_ENTER_SETTING>
  <IXTORVAK_GROUND TITLE_NO="11" CONTENT_NO="12" GROUND_KEY="5">
    <MODE_1 TITLE_NO="21" MIN_LEVEL="10" BTN_IMG="btn_normal">
      <CLASS_ITEM CLASS_NO="3" ITEM_1="100"/>
      <CLASS_ITEM CLASS_NO="3" ITEM_1="400" ITEM_3="500"/><CLASS_ITEM CLASS_NO="4" ITEM_1="600"/></MODE_1>
    <MODE_2 TITLE_NO="22" MIN_LEVEL="20" MAX_LEVEL="30"><DEFAULT_CLASS_ITEM ITEM_2="900"/></MODE_2>
    <MODE_3 TITLE_NO="23" MIN_LEVEL="40"><LOOT/></MODE_3>
  </IXTORVAK_GROUND>
  <IXTORVAK_GROUND TITLE_NO="99" GROUND_KEY="5"/>
</IXTORVAK_GROUND_ENTER_SETTING>)";

// The controls are uneven: only BTN_NORMAL has a title form, only FRM_ITEM_NORMAL0 has an icon,
// the rare mode has two item forms and the hero mode none. Opening the window therefore also has
// to cope with controls that are not there.
constexpr const char* kIxtorvakLayout = R"(<XUI><FORM ID="FRM_ENTER_IXTORVAK_GROUND" W="300" H="200">
  <FORM ID="FRM_TITLE" W="10" H="10"/><FORM ID="FRM_IXTORVAKUI_CONTENT" W="10" H="10"/>
  <BUTTON ID="BTN_NORMAL" W="10" H="10"><FORM ID="FRM_TITLE" W="10" H="10"/><FORM ID="FRM_LV" W="10" H="10"/></BUTTON>
  <BUTTON ID="BTN_RARE" W="10" H="10"><FORM ID="FRM_LV" W="10" H="10"/></BUTTON>
  <BUTTON ID="BTN_HERO" W="10" H="10"><FORM ID="FRM_LV" W="10" H="10"/></BUTTON>
  <FORM ID="FRM_ITEM_NORMAL0" W="20" H="20"><FORM ID="IMG_ICON" W="20" H="20"/></FORM>
  <FORM ID="FRM_ITEM_NORMAL1" W="20" H="20"/><FORM ID="FRM_ITEM_NORMAL2" W="20" H="20"/>
  <FORM ID="FRM_ITEM_RARE0" W="20" H="20"/><FORM ID="FRM_ITEM_RARE1" W="20" H="20"/>
</FORM></XUI>)";

// A level-30 class-3 player alone.
class IxtorvakGroundEnterTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    // Saved before anything can fail, so TearDown puts the right table back even when the layout
    // does not load and SetUp ends early.
    savedTexts = g_pkTT;
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kIxtorvakLayout));
    // The "Lv" in front of each range comes from text 224, the window's title from text 11, which
    // is the first ground's TITLE_NO, and the word in the level warning from text 200106.
    texts.SetText(224, L"Lv");
    texts.SetText(11, L"Ixtorvak");
    texts.SetText(200106, L"level");
    g_pkTT = &texts;
    // Ability 1 carries the level and ability 2 the class. Level 30 is the upper edge of the rare
    // mode and below the hero mode's 40; class 3 picks the normal mode's repeated item list.
    player.SetAbil(1, 30, false, false);
    player.SetAbil(2, 3, false, false);
    pilot.unit = &player;
    registry.pilot = &pilot;
    // Called ahead of the next lines, so that a registry its first use might install would be
    // saved and then replaced, and could not displace the test's own.
    QdPilotMan::Get();
    savedRegistry = IPilotRegistry::GetCurrent();
    IPilotRegistry::SetCurrent(&registry);
    Ports().report = &report;
    TiXmlDocument kDocument;
    kDocument.Parse(kIxtorvakText);
    // The result is kept and not asserted, because the LOOT element makes it false although the
    // ground is still read and usable.
    parsed = QdIxtorvakGroundEnterUIMgr::Instance().ParseXml(kDocument.RootElement());
  }
  void TearDown() override {
    // The manager is a singleton that remembers its grounds and the chosen one. Left filled, it
    // would break the "no ground chosen yet" check of a later test.
    QdIxtorvakGroundEnterUIMgr::Instance().Clear();
    Ports().report = nullptr;
    IPilotRegistry::SetCurrent(savedRegistry);
    g_pkTT = savedTexts;
    XuiTest::TearDown();
  }
  // Call this only once CallUI has opened the window: FindOpen gives null before that, and its
  // result is used directly.
  XUI::CXUI_Wnd* Child(const wchar_t* pcId) { return manager->FindOpen(L"FRM_ENTER_IXTORVAK_GROUND")->GetControl(pcId); }

  const char* kIxtorvakText = kIxtorvakDocument;
  bool parsed = false;
  QdTextLookup texts;
  QdTextLookup* savedTexts = nullptr;
  FakeUnit player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  IPilotRegistry* savedRegistry = nullptr;
  ReportRecorder report;
};

TEST_F(IxtorvakGroundEnterTest, TheWindowShowsEachModesRangeAndTheClassItems) {
  EXPECT_FALSE(parsed) << "an unknown element in a mode";
  QdIxtorvakGroundEnterUIMgr& kGrounds = QdIxtorvakGroundEnterUIMgr::Instance();
  kGrounds.CallUI(6, "gate");
  EXPECT_EQ(manager->FindOpen(L"FRM_ENTER_IXTORVAK_GROUND"), nullptr) << "an unknown ground";
  kGrounds.CallUI(5, "gate");
  ASSERT_NE(manager->FindOpen(L"FRM_ENTER_IXTORVAK_GROUND"), nullptr);
  EXPECT_EQ(Child(L"FRM_TITLE")->Text(), L"Ixtorvak") << "the first of a repeated key";
  struct Case {
    const wchar_t* pcButton;
    const wchar_t* pcRange;
    bool bEnabled;
    // The cell of the level form's image: 2 where the mode is open to the player, 1 where it is
    // closed.
    int32_t iCell;
  } const kCases[] = {{L"BTN_NORMAL", L"Lv.10 ~ ", true, 2}, {L"BTN_RARE", L"Lv.20 ~ Lv.30", true, 2},
                      {L"BTN_HERO", L"Lv.40 ~ ", false, 1}};
  // At level 30 the normal mode (from 10) and the rare mode (20 to 30) are enabled and the hero
  // mode (from 40) is not. A mode without MAX_LEVEL leaves the right side of its range blank, as
  // in "Lv.10 ~ ".
  for (const Case& kCase : kCases) {
    XUI::CXUI_Wnd* pkButton = Child(kCase.pcButton);
    XUI::CXUI_Wnd* pkLevel = pkButton->GetControl(L"FRM_LV");
    EXPECT_EQ(pkLevel->Text(), kCase.pcRange) << kCase.pcButton;
    EXPECT_EQ(pkButton->IsEnable(), kCase.bEnabled) << kCase.pcButton;
    EXPECT_EQ(pkLevel->UVInfo().Index, kCase.iCell) << kCase.pcButton;
  }
  int32_t iItemNo = 0;
  // The icon carries its item number as custom data of four bytes, so the test reads the item from
  // there and not from the image.
  ASSERT_TRUE(Child(L"FRM_ITEM_NORMAL0")->GetControl(L"IMG_ICON")->CopyCustomDataTo(&iItemNo, sizeof iItemNo));
  EXPECT_EQ(iItemNo, 400) << "the later list of the class";
  // The winning list has ITEM_1 400 and ITEM_3 500 but no ITEM_2. The gap keeps its place: slot 1
  // is hidden and slot 2 is shown, and the items do not close up.
  EXPECT_FALSE(Child(L"FRM_ITEM_NORMAL1")->VIsVisible());
  EXPECT_TRUE(Child(L"FRM_ITEM_NORMAL2")->VIsVisible());
  EXPECT_FALSE(Child(L"FRM_ITEM_RARE0")->VIsVisible()) << "the default list's first item is 0";
  // The rare mode has no list for class 3, so the default list applies, and its single item 900
  // stands in ITEM_2, the second slot.
  EXPECT_TRUE(Child(L"FRM_ITEM_RARE1")->VIsVisible());
}

TEST_F(IxtorvakGroundEnterTest, ALevelOutsideTheModeIsRefusedWithAWarning) {
  QdIxtorvakGroundEnterUIMgr& kGrounds = QdIxtorvakGroundEnterUIMgr::Instance();
  // Level 30 would fit mode 0, so only the missing choice of a ground can refuse it here.
  EXPECT_FALSE(kGrounds.IsLevelInMode(30, 0)) << "no ground chosen yet";
  kGrounds.CallUI(5, "gate");
  // A failed call leaves the earlier choice alone, so the cases below are still judged against
  // ground 5.
  kGrounds.CallUI(6, "other");
  EXPECT_EQ(kGrounds.GetText(), L"gate") << "an unknown key keeps the text";
  struct Case {
    int32_t iLevel;
    int32_t iMode;
    bool bIn;
  } const kCases[] = {{10, 0, true}, {9, 0, false}, {999, 0, true}, {20, 1, true}, {30, 1, true},
                      {31, 1, false}, {30, 3, false}, {30, -1, false}};
  // Both limits are inclusive, as 10, 20 and 30 show. Level 999 passes mode 0 because a missing
  // MAX_LEVEL sets no upper limit, and mode numbers 3 and -1, outside the three modes, are
  // refused.
  for (const Case& kCase : kCases) {
    EXPECT_EQ(kGrounds.IsLevelInMode(kCase.iLevel, kCase.iMode), kCase.bIn) << kCase.iLevel << "/" << kCase.iMode;
  }
  // The hero mode asks for level 40 and the player has 30, so this refusal adds one line to the
  // report.
  EXPECT_FALSE(CanEnterIxtorvakMode(2));
  EXPECT_EQ(report.lines, (std::vector<std::wstring>{L"warn level"}));
  // With no registry there is no player to judge. The refusal is then silent, which is why the
  // count of lines stays at one.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_FALSE(CanEnterIxtorvakMode(0)) << "no player";
  EXPECT_EQ(report.lines.size(), 1u);
}

}  // namespace
