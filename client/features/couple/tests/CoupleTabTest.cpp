// The couple tab of the community window: what a player without a partner
// sees, the partner's record, state and map, the house buttons, the ask for
// a missing record and the penalty still running.
#include <gtest/gtest.h>

#include <string>

#include "client/features/couple/CoupleWindow.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/tests/CoupleTestWorld.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using friendtest::GuidOf;
using friendtest::Sent;

// The nesting matters: GetControl is called on the tab for most controls, but on
// SFRM_COUPLE_MYHOME for the house buttons and on SFRM_COUPLE_ONLINE for the status image.
constexpr const char* kTabLayout = R"(<XUI>
  <FORM ID="SFRM_COMMUNITY" W="300" H="300">
    <FORM ID="FRM_COUPLE" W="300" H="300">
      <FORM ID="SFRM_COUPLE_MYHOME" W="100" H="20">
        <BUTTON ID="BTN_MYHOME_GO_NONE" W="10" H="10"/><BUTTON ID="BTN_MYHOME_INVITE" W="10" H="10"/>
      </FORM>
      <FORM ID="SFRM_COUPLE_NAME" W="100" H="12"/><FORM ID="SFRM_COUPLE_TIME1" W="100" H="12"/>
      <FORM ID="SFRM_COUPLE_TIME2" W="100" H="12"/>
      <FORM ID="SFRM_COUPLE_ONLINE" W="100" H="12"><FORM ID="IMG_STATUS" W="10" H="10"/></FORM>
      <FORM ID="SFRM_COUPLE_LOCATION" W="100" H="12"/>
      <ICON ID="SkillIcon" W="10" H="10"/>
      <FORM ID="SFRM_COUPLE_HELP" W="100" H="12"/><FORM ID="BTN_SWEETHEART_IF" W="10" H="10"/>
      <FORM ID="FRM_PANALTY" W="100" H="12"/>
    </FORM>
  </FORM>
</XUI>)";

// 2027-01-01 05:01 packed.
constexpr const char* kPenaltyEnd = "5B 84 12 00";

// Opens the community window and gives each text a short mark of its own, so an expected string
// shows which texts were joined. No player is added here; tests call Couple() or add one without a
// partner.
class CoupleTabTest : public coupletest::CoupleTest {
 protected:
  void SetUp() override {
    CoupleTest::SetUp();
    ASSERT_TRUE(Load(kTabLayout));
    manager->Activate(L"SFRM_COMMUNITY", false, L"");
    world.me = GuidOf(L'1');
    const std::pair<int32_t, const wchar_t*> units[] = {
        {50106, L"none"}, {550012, L"*"}, {172, L"y"}, {173, L"m"}, {174, L"d"}, {175, L"h"}, {8, L"min"},
        {450102, L"P:"}};
    for (const auto& [number, text] : units) texts.SetText(number, text);
    // A state's text number is 20 plus its code, so state 7 takes text 27 and reads "on7".
    for (int32_t code = 0; code <= 7; ++code) texts.SetText(20 + code, L"on" + std::to_wstring(code));
  }
  // Looks the window up at each call and uses the result unchecked, so it and the helpers built on
  // it need the community window to be open.
  XUI::CXUI_Wnd* Tab() { return manager->FindActive(L"SFRM_COMMUNITY")->GetControl(L"FRM_COUPLE"); }
  XUI::CXUI_Wnd* Control(const wchar_t* id) { return Tab()->GetControl(id); }
  XUI::CXUI_Wnd* Home(const wchar_t* id) { return Control(L"SFRM_COUPLE_MYHOME")->GetControl(id); }
  bool Shown(const wchar_t* id) { return Control(id)->VIsVisible(); }
  // The comma runs SetCoupleGuid first and then returns the player's entry in the map.
  QdPlayer& Couple() { return world.Add(world.me, true).SetCoupleGuid(GuidOf(L'2')), world.players[world.me]; }
  // Gives 2027-01-01 05:xx, the year counted from 2000. The penalty ends at 05:01, so minute 0
  // lies before its end and minute 2 after it.
  static Kt::PackedTime Time(uint32_t minute) {
    Kt::PackedTime time;
    time.SetYear(27);
    time.SetMonth(1);
    time.SetDay(1);
    time.SetHour(5);
    time.SetMinute(minute);
    return time;
  }
};

TEST_F(CoupleTabTest, APlayerWithoutAPartnerSeesTheHelpAndGrayedSkills) {
  world.Add(world.me, true);
  CoupleWindow::UpdateCoupleUI(nullptr);
  // The text is set although the control is hidden, so text and visibility are checked apart.
  EXPECT_EQ(Control(L"SFRM_COUPLE_NAME")->Text(), L"none");
  EXPECT_FALSE(Shown(L"SFRM_COUPLE_NAME"));
  EXPECT_FALSE(Shown(L"SFRM_COUPLE_TIME1"));
  EXPECT_FALSE(Shown(L"SFRM_COUPLE_TIME2"));
  EXPECT_EQ(Control(L"SFRM_COUPLE_ONLINE")->Text(), L"");
  EXPECT_FALSE(Control(L"SFRM_COUPLE_ONLINE")->GetControl(L"IMG_STATUS")->VIsVisible());
  EXPECT_EQ(Control(L"SFRM_COUPLE_LOCATION")->Text(), L"");
  EXPECT_TRUE(Shown(L"SFRM_COUPLE_HELP"));
  EXPECT_TRUE(Control(L"SkillIcon")->GrayScale());
  EXPECT_FALSE(Home(L"BTN_MYHOME_GO_NONE")->IsEnable());
  EXPECT_FALSE(Home(L"BTN_MYHOME_INVITE")->IsEnable());
  EXPECT_FALSE(Shown(L"BTN_SWEETHEART_IF"));
  EXPECT_FALSE(Shown(L"FRM_PANALTY"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoupleTabTest, ThePartnersRecordFillsTheTab) {
  // The own house: town 3, house -3, which add up to none.
  Couple().SetHomeAddress(SHomeAddr{3, 0xFFFFFFFD});
  ASSERT_TRUE(Answer(coupletest::kInfoAnswer));
  // Offline (7) on map 2: no place shown.
  ASSERT_TRUE(Answer("0E 01 07 02 00 00 00"));
  EXPECT_EQ(Control(L"SFRM_COUPLE_NAME")->Text(), L"BC");
  EXPECT_TRUE(Shown(L"SFRM_COUPLE_NAME"));
  // The date in the record is zero and shows as dashes. The 10 days below are the 0A 00 00 00 that
  // follows it.
  EXPECT_EQ(Control(L"SFRM_COUPLE_TIME1")->Text(), L"-y -m -d -h");
  EXPECT_EQ(Control(L"SFRM_COUPLE_TIME2")->Text(), L"10d");
  EXPECT_EQ(Control(L"SFRM_COUPLE_ONLINE")->Text(), L"on7");
  XUI::CXUI_Wnd* status = Control(L"SFRM_COUPLE_ONLINE")->GetControl(L"IMG_STATUS");
  EXPECT_TRUE(status->VIsVisible());
  EXPECT_EQ(status->UVInfo().Index, 7);
  EXPECT_EQ(Control(L"SFRM_COUPLE_LOCATION")->Text(), L"");
  EXPECT_FALSE(Shown(L"SFRM_COUPLE_HELP"));
  EXPECT_FALSE(Control(L"SkillIcon")->GrayScale());
  // The partner's house 0x0201 / 0x06050403.
  EXPECT_TRUE(Home(L"BTN_MYHOME_GO_NONE")->IsEnable());
  EXPECT_FALSE(Home(L"BTN_MYHOME_INVITE")->IsEnable());
  // Online (1) on map 2.
  ASSERT_TRUE(Answer("0E 01 01 02 00 00 00"));
  EXPECT_EQ(Control(L"SFRM_COUPLE_LOCATION")->Text(), L"T114");
  EXPECT_EQ(Control(L"SFRM_COUPLE_ONLINE")->Text(), L"on1");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CoupleTabTest, ACoupleWithoutItsRecordAsksForItAtEveryUpdate) {
  Couple();
  CoupleWindow::UpdateCoupleUI(nullptr);
  CoupleWindow::UpdateCoupleUI(Tab());
  // One packet for each update: nothing remembers that the record was already asked for. Null and
  // the tab itself both work as the argument.
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], vtest::HexBytes("19 C4 07"));
}

TEST_F(CoupleTabTest, ARecordWithoutItsPartnerIsNotAskedForAgainByItsOwnAnswer) {
  Couple();
  std::string record = coupletest::kInfoAnswer;
  // Position 6 is just behind "07 01 ", where the partner's GUID starts. The zero GUID has the
  // same length, so the fields after it keep their places.
  record.replace(6, friendtest::Guid("22").size(), friendtest::Guid("00"));
  ASSERT_TRUE(Answer(record));
  // If the redraw after this answer asked again, an answer without a partner would bring the next
  // request, and so on without end.
  EXPECT_TRUE(Sent().empty());
  // Any other answer's redraw asks.
  ASSERT_TRUE(Answer("0E 01 07 00 00 00 00"));
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CoupleTabTest, APenaltyShowsUntilItsEnd) {
  Couple();
  world.localTime = Time(0);
  ASSERT_TRUE(Answer(std::string("1D 01 ") + kPenaltyEnd));
  EXPECT_TRUE(Shown(L"FRM_PANALTY"));
  EXPECT_EQ(Control(L"FRM_PANALTY")->Text(), L"P:2027y 1m 1d 5h 1min");
  // Nothing redraws the tab when the clock moves on; the penalty goes at the next update.
  world.localTime = Time(2);
  CoupleWindow::UpdateCoupleUI(nullptr);
  EXPECT_FALSE(Shown(L"FRM_PANALTY"));
  // Sets the clock back before the end, so the penalty would still be running and it is the record
  // that hides it.
  world.localTime = Time(0);
  // Sweethearts (kind 5 in the record) have no penalty shown.
  ASSERT_TRUE(Answer(coupletest::kInfoAnswer));
  EXPECT_FALSE(Shown(L"FRM_PANALTY"));
}

TEST_F(CoupleTabTest, ADateShowsItsUnits) {
  // Minute 1 is left out here, while the penalty text adds it behind the same date.
  EXPECT_EQ(CoupleWindow::MakeCoupleDateText(Time(1)), L"2027y 1m 1d 5h");
  EXPECT_EQ(CoupleWindow::MakeCoupleDateText(Kt::PackedTime()), L"-y -m -d -h");
}

TEST_F(CoupleTabTest, WithoutTheCommunityWindowNothingChanges) {
  Couple();
  manager->Close(L"SFRM_COMMUNITY");
  manager->VDisplay();
  // The same player with the tab open would send the ask for the missing record, so the empty list
  // shows that the update stops before it.
  CoupleWindow::UpdateCoupleUI(nullptr);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
