// The party state window drawn from the installed party, its break-in slot
// and the leave or kick question of a member frame, through the script
// functions the community installs.
#include "client/features/community/PartyStateWindow.h"

#include <gtest/gtest.h>

#include <string>

#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/community/tests/PartyWindowTestSupport.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

// The slot number becomes part of the id, which is how Slot() finds the frame again. UV_INDEX
// starts at 2, the same cell an empty slot shows, so the change to 1 for the player's own frame is
// visible.
std::string MemberFrame(int slot) {
  return "<FORM ID=\"PARTY_MEMBER_STATE" + std::to_string(slot) +
         "\" W=\"100\" H=\"40\" UV_INDEX=\"2\">"
         "<FORM ID=\"FRM_MASTER\" W=\"5\" H=\"5\"/><FORM ID=\"FRM_LEVEL\" W=\"30\" H=\"10\"/>"
         "<ANI_BAR ID=\"BAR_MEMBER_HP\" W=\"50\" H=\"5\"/><ANI_BAR ID=\"BAR_MEMBER_MP\" W=\"50\" H=\"5\"/>"
         "<IMG ID=\"IMG_CLASS\" W=\"10\" H=\"10\"/><IMG ID=\"IMG_WALK\" W=\"10\" H=\"10\"/>"
         "<BUTTON ID=\"BTN_CLOSE\" W=\"10\" H=\"10\"/></FORM>";
}

std::string StateLayout() {
  std::string layout = "<XUI><FORM ID=\"FRM_PARTY_STATE\" W=\"120\" H=\"200\"><BUTTON ID=\"BTN_SWITCH\" W=\"10\" H=\"10\"/>"
                       "<FORM ID=\"FRM_BREAK_IN\" W=\"100\" H=\"20\"><CHECK_BUTTON ID=\"CHK_BREAK_IN\" W=\"10\" "
                       "H=\"10\"/></FORM>";
  // The number of frames follows kSlots, so the layout keeps up if that constant changes. The
  // tests themselves still name slots 0 to 3 directly.
  for (int slot = 0; slot < PartyStateWindow::kSlots; ++slot) layout += MemberFrame(slot);
  return layout + "</FORM></XUI>";
}

// Map 8 opens break-in, map 9 does not.
DefTables BreakInMaps() {
  // The rows are keyed by map number. Just row 8 sets f19; row 9 exists with its default, and map
  // 10 has no row at all, which gives the tests three different cases.
  DefTables tables;
  tabletest::At<16>(tables)[tagTBL_KEY<int>(8)].mapNo = 8;
  tabletest::At<16>(tables)[tagTBL_KEY<int>(8)].f19 = 1;
  tabletest::At<16>(tables)[tagTBL_KEY<int>(9)].mapNo = 9;
  return tables;
}

class PartyStateWindowTest : public friendtest::FriendTest {
 protected:
  // The player, the table rows and the map are in place before the scripts start and the window
  // opens, because a refresh reads them. Map 8 is the one that opens break-in, so the tests start
  // from the case in which the switch is offered.
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(StateLayout().c_str()));
    texts.SetText(224, L"Lv");
    texts.SetText(22004, L"Leave?");
    texts.SetText(22005, L"Kick #PLAYER#?");
    registry.player = &me.pilot;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), BreakInMaps()));
    world.SetMapNo(8);
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    InstallCommunity();
    ASSERT_TRUE(QdScripting::Init());
    manager->Activate(L"FRM_PARTY_STATE", false, L"");
  }
  void TearDown() override {
    QdScripting::Terminate();
    // The table manager is a singleton that outlives the test, so the rows are replaced with empty
    // tables to keep them from later tests.
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    FriendTest::TearDown();
  }
  XUI::CXUI_Wnd* Window() { return manager->FindActive(L"FRM_PARTY_STATE"); }
  // Looks the frame up afresh through the active window, so the window must be open and the slot
  // number must exist in the layout.
  XUI::CXUI_Wnd* Slot(int slot) { return Window()->GetControl(L"PARTY_MEMBER_STATE" + std::to_wstring(slot)); }
  bool Shown(int slot, const wchar_t* id) { return Slot(slot)->GetControl(id)->VIsVisible(); }
  int32_t Bar(int slot, const wchar_t* id) { return dynamic_cast<XUI::CXUI_AniBar*>(Slot(slot)->GetControl(id))->Now(); }
  bool BreakInTicked() {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Window()->GetControl(L"FRM_BREAK_IN")->GetControl(L"CHK_BREAK_IN"))
        ->GetCheckState();
  }
  // Question boxes are told apart by the number at the end of their id: the first is
  // OK_CANCEL_BOX0, the next one opened beside it OK_CANCEL_BOX1. The result is null when no such
  // box is active.
  XUI::CXUI_MsgBox* Box(int number = 0) {
    return dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX" + std::to_wstring(number)));
  }
  // I lead a party with Bo, who stands on another ground.
  void LeadPartyOfTwo() {
    // My ground 8 equals the map number set in SetUp, so my frame hides the walk icon, while Bo on
    // ground 5 shows it. The fake source derives HP and MP from the level, which gives 1200 and
    // 120 for my level 12.
    party.party = friendtest::GuidOf(L'9');
    party.master = me.Guid();
    party.Add(me.Guid(), L"Me", 8, 12, 3);
    party.Add(friendtest::GuidOf(L'2'), L"Bo", 5, 7, 52);
  }
  std::string Run(const std::string& chunk) { return friendtest::RunScript(chunk); }
  // The window as the script global "frame".
  void SetFrameGlobal(XUI::CXUI_Wnd* window) {
    // The lock is held for both steps, since the pushed value sits on the shared Lua stack until
    // lua_setglobal takes it off. It is released on return, before a test runs its chunk.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::PushValue(guard.GetState(), lwUIWnd(window));
    lua_setglobal(guard.GetState(), "frame");
  }

  QdWorld world;
  FakePilotRegistry registry;
  ActionTestCharacter me{UT_PLAYER, L"Me"};
  partytest::FakePartySource party;
};

// With two members, me as the master and map 8, the conditions for break-in are met. The four
// slots then show the three kinds of frame: a member, an empty place, and the last place given up
// for the switch.
TEST_F(PartyStateWindowTest, APartyOfTwoFillsTwoSlotsAndOffersBreakInInTheLast) {
  LeadPartyOfTwo();
  ASSERT_EQ(Run("RefreshPartyStateWnd()"), "");
  EXPECT_TRUE(Window()->GetControl(L"BTN_SWITCH")->VIsVisible());
  // My own frame: yellow, master mark, close button, same ground.
  EXPECT_EQ(Slot(0)->Text(), L"Me");
  EXPECT_EQ(Slot(0)->OwnerGuid(), me.Guid());
  EXPECT_EQ(Slot(0)->UVInfo().Index, 1);
  EXPECT_EQ(Slot(0)->FontColor(), 0xFFFFFF00u);
  EXPECT_TRUE(Shown(0, L"FRM_MASTER"));
  EXPECT_TRUE(Shown(0, L"BTN_CLOSE"));
  EXPECT_FALSE(Shown(0, L"IMG_WALK"));
  EXPECT_EQ(Slot(0)->GetControl(L"FRM_LEVEL")->Text(), L"Lv. 12");
  EXPECT_EQ(Bar(0, L"BAR_MEMBER_HP"), 1200);
  EXPECT_EQ(Bar(0, L"BAR_MEMBER_MP"), 120);
  EXPECT_EQ(Slot(0)->GetControl(L"IMG_CLASS")->UVInfo().Index, 3);
  // Bo's frame: white, no master mark nor close button, on another ground;
  // class 52 takes the icon cell 30.
  EXPECT_EQ(Slot(1)->Text(), L"Bo");
  EXPECT_EQ(Slot(1)->FontColor(), 0xFFFFFFFFu);
  EXPECT_FALSE(Shown(1, L"FRM_MASTER"));
  EXPECT_FALSE(Shown(1, L"BTN_CLOSE"));
  EXPECT_TRUE(Shown(1, L"IMG_WALK"));
  EXPECT_EQ(Slot(1)->GetControl(L"IMG_CLASS")->UVInfo().Index, 30);
  // Slot 2 is an empty slot; slot 3 gives way to the ticked break-in switch.
  EXPECT_TRUE(Slot(2)->VIsVisible());
  EXPECT_EQ(Slot(2)->UVInfo().Index, 2);
  EXPECT_TRUE(Slot(2)->OwnerGuid().IsNull());
  // An empty slot's texts are a single space and not an empty string, for the name as well as the
  // level.
  EXPECT_EQ(Slot(2)->Text(), L" ");
  EXPECT_EQ(Slot(2)->GetControl(L"FRM_LEVEL")->Text(), L" ");
  for (const wchar_t* id : {L"FRM_MASTER", L"IMG_CLASS", L"IMG_WALK", L"BTN_CLOSE"}) EXPECT_FALSE(Shown(2, id)) << id;
  EXPECT_TRUE(Window()->GetControl(L"FRM_BREAK_IN")->VIsVisible());
  EXPECT_TRUE(BreakInTicked());
  EXPECT_FALSE(Slot(3)->VIsVisible());
}

TEST_F(PartyStateWindowTest, TheBreakInSwitchFollowsMasterMapStateAndSize) {
  LeadPartyOfTwo();
  // The master turned break-in off: offered, not ticked.
  party.option.State = 0x01;
  // State 0x01 takes away the tick but not the switch itself. The default state in the test before
  // leaves it ticked.
  PartyStateWindow::RefreshPartyStateWnd();
  EXPECT_TRUE(Window()->GetControl(L"FRM_BREAK_IN")->VIsVisible());
  EXPECT_FALSE(BreakInTicked());
  // A map without break-in: the last slot is an empty slot.
  world.SetMapNo(9);
  PartyStateWindow::RefreshPartyStateWnd();
  EXPECT_FALSE(Window()->GetControl(L"FRM_BREAK_IN")->VIsVisible());
  EXPECT_TRUE(Slot(3)->VIsVisible());
  EXPECT_EQ(Slot(3)->UVInfo().Index, 2);
  world.SetMapNo(8);
  // From here the condition is asked directly, without a redraw. This first true is the base line:
  // the lines below change one condition at a time and put it back, so each false has a single
  // cause.
  EXPECT_TRUE(PartyStateWindow::EnablePartyBreakIn());
  world.SetMapNo(10);
  EXPECT_FALSE(PartyStateWindow::EnablePartyBreakIn()) << "a map without a row";
  world.SetMapNo(8);
  party.expedition = true;
  EXPECT_FALSE(PartyStateWindow::EnablePartyBreakIn()) << "in an expedition";
  party.expedition = false;
  party.master = friendtest::GuidOf(L'2');
  EXPECT_FALSE(PartyStateWindow::EnablePartyBreakIn()) << "not the master";
  party.master = me.Guid();
  // Two more members bring the party to four, as many as there are slots. With no free place left
  // the last frame goes to Di and the switch has to hide.
  party.Add(friendtest::GuidOf(L'3'), L"Cy", 8);
  party.Add(friendtest::GuidOf(L'4'), L"Di", 8);
  EXPECT_FALSE(PartyStateWindow::EnablePartyBreakIn()) << "a party of four";
  // Four members fill every slot; the switch is hidden.
  ASSERT_EQ(Run("RefreshPartyStateWnd()"), "");
  EXPECT_EQ(Slot(3)->Text(), L"Di");
  EXPECT_TRUE(Slot(3)->VIsVisible());
  EXPECT_FALSE(Window()->GetControl(L"FRM_BREAK_IN")->VIsVisible());
}

TEST_F(PartyStateWindowTest, OutsideAPartyOrOnAGroundWithoutItTheWindowShowsNoMembers) {
  LeadPartyOfTwo();
  PartyStateWindow::RefreshPartyStateWnd();
  ASSERT_EQ(Slot(1)->Text(), L"Bo");
  // Such a ground leaves the window as it was.
  world.SetAttr(0x0020);
  // The master's GUID is cleared while the party GUID and the member list stay filled. The refresh
  // below still shows no members, so a null master is enough for the window to count as outside a
  // party.
  party.master = Kt::GUID();
  PartyStateWindow::RefreshPartyStateWnd();
  // Bo's frame is still there although the master is already gone: with attribute 0x0020 the
  // refresh ends before it touches the window.
  EXPECT_TRUE(Slot(1)->VIsVisible());
  world.SetAttr(0);
  PartyStateWindow::RefreshPartyStateWnd();
  EXPECT_FALSE(Window()->GetControl(L"BTN_SWITCH")->VIsVisible());
  EXPECT_FALSE(Window()->GetControl(L"FRM_BREAK_IN")->VIsVisible());
  for (int slot = 0; slot < PartyStateWindow::kSlots; ++slot) {
    EXPECT_FALSE(Slot(slot)->VIsVisible()) << slot;
    EXPECT_TRUE(Slot(slot)->OwnerGuid().IsNull()) << slot;
  }
}

TEST_F(PartyStateWindowTest, TheCloseButtonAsksToLeaveOrToKick) {
  LeadPartyOfTwo();
  PartyStateWindow::RefreshPartyStateWnd();
  // My own frame: the leave question.
  SetFrameGlobal(Slot(0));
  // The window reaches the script function through the global "frame", so this call also covers
  // the binding. The later calls go straight to the C++ function.
  ASSERT_EQ(Run("PartyStateCloseBtnDown(frame)"), "");
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->Record().kind, PartyStateWindow::kLeaveBoxType);
  EXPECT_EQ(Box()->Record().owner, me.Guid());
  EXPECT_EQ(Box()->GetControl(L"FRM_MESSAGE")->Text(), L"Leave?");
  // Bo's frame while I lead: the kick question naming him.
  PartyStateWindow::PartyStateCloseBtnDown(Slot(1));
  // The leave question is still open, so the kick question takes the next number, 1.
  ASSERT_NE(Box(1), nullptr);
  EXPECT_EQ(Box(1)->Record().kind, PartyStateWindow::kKickBoxType);
  EXPECT_EQ(Box(1)->Record().owner, friendtest::GuidOf(L'2'));
  EXPECT_EQ(Box(1)->GetControl(L"FRM_MESSAGE")->Text(), L"Kick Bo?");
  // Not the master, an empty slot, someone no longer in the party: nothing.
  party.master = friendtest::GuidOf(L'2');
  // None of these calls may open a box. The two boxes from before are still open, so one opened by
  // mistake would be number 2, and the single check at the end covers them together.
  PartyStateWindow::PartyStateCloseBtnDown(Slot(1));
  PartyStateWindow::PartyStateCloseBtnDown(Slot(2));
  party.master = me.Guid();
  // Bo leaves the member list but the window is not redrawn, so slot 1 still carries his GUID. The
  // close button has to look him up in the party and not rely on the frame.
  party.members.pop_back();
  PartyStateWindow::PartyStateCloseBtnDown(Slot(1));
  ASSERT_EQ(Run("PartyStateCloseBtnDown(nil)"), "");
  EXPECT_EQ(Box(2), nullptr);
}

}  // namespace
