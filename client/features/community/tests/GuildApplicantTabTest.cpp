// The guild's applicants: the settings window's applicant list, the
// accept/reject window and its answer.
#include "client/features/community/GuildApplicantTab.h"

#include <gtest/gtest.h>

#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/community/GuildSettingWindow.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "xui/widgets/CXUI_Button.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Sent;

// Runs the applicant tab and the answer window against this cut-down layout, with the shared guild
// manager as the source of the applicants. Applicants put into the manager become list rows; a
// row's button carries the applicant's GUID, the answer window takes it over into a hidden field,
// and the answer packet is built from that field. The code under test finds its windows and
// controls by these IDs, so a window has to be activated before its rows or texts can be read.
// Packets to the server are compared byte for byte, and answers from the server are fed in as hex.
constexpr const char* kApplicantLayout = R"(<XUI>
  <FORM ID="APPLICANT_ITEM" W="200" H="20"><IMG ID="IMG_CLASS" W="10" H="10"/><FORM ID="FRM_LEVEL" W="20" H="10"/>
    <FORM ID="FRM_NAME" W="50" H="10"/><BUTTON ID="BTN_DETAIL" W="20" H="10"/></FORM>
  <FORM ID="BROKEN_ITEM" W="200" H="20"><FORM ID="FRM_LEVEL" W="20" H="10"/></FORM>
  <FORM ID="SFRM_GUILD_SETTING" W="300" H="300">
    <CHECK_BUTTON ID="CBTN_GUILD_SETTING0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_GUILD_SETTING1" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_GUILD_SETTING2" W="10" H="10"/>
    <FORM ID="FRM_ENTRANCE_SETTING" W="300" H="200"/>
    <FORM ID="FRM_ENTRANCE_APPLICANT" W="300" H="200">
      <LIST ID="LST_ENTRANCE_APPLICANT" W="300" H="200" ELEMENT_ID="APPLICANT_ITEM"/></FORM>
    <FORM ID="FRM_MERCENARY_SETTING" W="300" H="200"/></FORM>
  <FORM ID="SFRM_GUILD_APPLICANT_ACCEPT_REJECT" W="200" H="200"><FORM ID="FRM_HIDDEN_CHARGUID" W="1" H="1"/>
    <FORM ID="FRM_NAME" W="50" H="10"/><FORM ID="FRM_TIME" W="50" H="10"/>
    <EDIT_MULTI ID="MEDT_CONTENTS" W="100" H="50"/></FORM>
</XUI>)";

// The byte fills the whole GUID, so 0x05 here is the same applicant as GuidFilled(0x05) in a
// check. State 0 leaves the application open to an answer, 1 marks it answered.
SGuildApplicant Applicant(uint8_t byte, const wchar_t* name, uint8_t state) {
  SGuildApplicant applicant;
  applicant.character = friendtest::GuidFilled(byte);
  applicant.name = name;
  applicant.level = 42;
  applicant.classNo = 3;
  applicant.message = L"let me in";
  // Month, day, hour and minute have one digit each, so that the window's text shows whether they
  // are padded with zeros.
  applicant.applied.year = 2024;
  applicant.applied.month = 3;
  applicant.applied.day = 5;
  applicant.applied.hour = 9;
  applicant.applied.minute = 7;
  applicant.state = state;
  return applicant;
}

class GuildApplicantTabTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kApplicantLayout));
    // These texts come back in the checks: 400501 on an answered row's button, 201506 as the
    // refusal for a non-master, 71056 and 71057 as the date and time patterns.
    texts.SetText(400501, L"answered");
    texts.SetText(201506, L"masters only");
    texts.SetText(71056, L"#YEAR#-#MONTH#-#DAY#");
    texts.SetText(71057, L"#HOUR#:#MIN#");
    QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
    // JoinAs uses the same two GUIDs, 0x11 for the character and 0x22 for the guild; if they
    // differed, the member record would not be this player's.
    player.SetID(friendtest::GuidFilled(0x11));
    player.SetGuildGuid(friendtest::GuidFilled(0x22));
    me.unit = &player;
    registry.player = &me;
  }
  void TearDown() override {
    // The manager is a singleton and outlives the fixture, so applicants and members left in it
    // would show up in the next test.
    guild().Clear();
    FriendTest::TearDown();
  }
  static QdClientGuildMgr& guild() { return QdClientGuildMgr::Instance(); }
  // The player a member of the grade.
  void JoinAs(uint8_t grade) {
    SGuildBasicInfo info;
    info.guild = friendtest::GuidFilled(0x22);
    guild().SetBasicInfo(info);
    SGuildMember member;
    member.character = friendtest::GuidFilled(0x11);
    member.grade = grade;
    guild().AddMember(member);
  }
  // Needs SFRM_GUILD_SETTING to be active. A refill replaces the rows, so call this again after
  // each change instead of keeping the old pointers.
  std::vector<XUI::CXUI_Wnd*> Rows() {
    auto* list = dynamic_cast<XUI::CXUI_List*>(
        manager->FindActive(L"SFRM_GUILD_SETTING")->GetControl(L"FRM_ENTRANCE_APPLICANT")->GetControl(
            L"LST_ENTRANCE_APPLICANT"));
    std::vector<XUI::CXUI_Wnd*> out;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      out.push_back(item->pWnd);
    }
    return out;
  }
  // Needs the accept/reject window to be active, either through CallGuildApplicantAcceptReject or
  // by activating it directly.
  XUI::CXUI_Wnd* Answer(const wchar_t* id) {
    return manager->FindActive(L"SFRM_GUILD_APPLICANT_ACCEPT_REJECT")->GetControl(id);
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

TEST_F(GuildApplicantTabTest, TheTabListsTheApplicantsAndDisablesAnsweredOnes) {
  // With the settings window not active there is no list to fill, and the refresh reports false.
  EXPECT_FALSE(GuildApplicantTab::RefreshGuildApplicantTab());
  guild().AddApplicant(Applicant(0x05, L"eve", 1));
  guild().AddApplicant(Applicant(0x02, L"bob", 0));
  XUI::CXUI_Wnd* window = manager->Activate(L"SFRM_GUILD_SETTING", false, L"");
  auto* tab = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_GUILD_SETTING1"));
  // The applicants were added before the window was active, so it is the switch to this tab that
  // has to fill the list.
  GuildSettingWindow::OnClickChangeGuildSettingTab(tab, GuildSettingWindow::TAB_APPLICANTS);
  std::vector<XUI::CXUI_Wnd*> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  // Rows do not follow the order of adding: bob, added second but with the lower GUID, comes
  // first.
  EXPECT_EQ(rows[0]->GetControl(L"FRM_NAME")->Text(), L"bob");
  EXPECT_EQ(rows[0]->GetControl(L"FRM_LEVEL")->Text(), L"42");
  EXPECT_EQ(rows[0]->GetControl(L"IMG_CLASS")->UVInfo().Index, 3);
  Kt::GUID held;
  // The GUID travels as raw custom data on the row's button, where the click handler picks it up
  // later.
  ASSERT_TRUE(rows[1]->GetControl(L"BTN_DETAIL")->CopyCustomDataTo(&held, sizeof(held)));
  EXPECT_EQ(held, friendtest::GuidFilled(0x05));
  EXPECT_TRUE(rows[0]->GetControl(L"BTN_DETAIL")->IsEnable());
  EXPECT_EQ(rows[1]->GetControl(L"BTN_DETAIL")->Text(), L"answered");
  EXPECT_FALSE(rows[1]->GetControl(L"BTN_DETAIL")->IsEnable());
  // A refill replaces the rows.
  guild().RemoveApplicant(friendtest::GuidFilled(0x05));
  // The removal has already refilled the open tab, so this second refill also shows that rows are
  // not appended: one applicant gives one row, not two.
  EXPECT_TRUE(GuildApplicantTab::RefreshGuildApplicantTab());
  EXPECT_EQ(Rows().size(), 1u);
  // An item without its controls stops the refill.
  dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"FRM_ENTRANCE_APPLICANT")->GetControl(L"LST_ENTRANCE_APPLICANT"))
      ->SetElementID(L"BROKEN_ITEM");
  // BROKEN_ITEM has only FRM_LEVEL. Bob is still in the manager, so there is a row to build, and
  // it fails for want of the other controls.
  EXPECT_FALSE(GuildApplicantTab::RefreshGuildApplicantTab());
}

TEST_F(GuildApplicantTabTest, TheAnswerWindowShowsTheButtonsApplication) {
  guild().AddApplicant(Applicant(0x05, L"eve", 0));
  XUI::CXUI_Wnd* item = manager->Activate(L"APPLICANT_ITEM", false, L"");
  XUI::CXUI_Wnd* button = item->GetControl(L"BTN_DETAIL");
  // No GUID on the button: the null GUID, the texts untouched.
  GuildApplicantTab::CallGuildApplicantAcceptReject(button);
  // Starts as a non-null value, so that the null check below passes only if the copy really wrote
  // a null GUID.
  Kt::GUID held = friendtest::GuidFilled(0x77);
  ASSERT_TRUE(Answer(L"FRM_HIDDEN_CHARGUID")->CopyCustomDataTo(&held, sizeof(held)));
  EXPECT_TRUE(held.IsNull());
  EXPECT_EQ(Answer(L"FRM_NAME")->Text(), L"");

  const Kt::GUID eve = friendtest::GuidFilled(0x05);
  button->SetCustomData(&eve, sizeof(eve));
  GuildApplicantTab::CallGuildApplicantAcceptReject(button);
  EXPECT_EQ(Answer(L"FRM_NAME")->Text(), L"eve");
  // The two patterns are filled and joined with a space: 2024, 3, 5 gives "2024-03-05" and 9, 7
  // gives "09:07".
  EXPECT_EQ(Answer(L"FRM_TIME")->Text(), L"2024-03-05 09:07");
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(Answer(L"MEDT_CONTENTS"))->EditText(), L"let me in");
  // Not a button: nothing.
  GuildApplicantTab::CallGuildApplicantAcceptReject(item);
  // The item is a form, so the call leaves the window as it was, still holding eve's GUID from the
  // call before.
  ASSERT_TRUE(Answer(L"FRM_HIDDEN_CHARGUID")->CopyCustomDataTo(&held, sizeof(held)));
  EXPECT_EQ(held, eve);
}

TEST_F(GuildApplicantTabTest, OnlyAMasterAnswersAnApplication) {
  // Grade 1 is the master, grade 3 is not. The third byte of the packet tells the answers apart,
  // 2C for accept and 2D for reject, and the applicant's sixteen GUID bytes follow. A null packet
  // means that nothing may be sent.
  const struct {
    const char* name;
    int grade;
    bool accept;
    const char* sent;
  } cases[] = {
      {"plain member", 3, true, nullptr},
      {"master accepts", 1, true, "B5 C3 2C 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05"},
      {"master rejects", 1, false, "B5 C3 2D 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05"},
  };
  const Kt::GUID eve = friendtest::GuidFilled(0x05);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the member record of the case before, so that its grade cannot decide this one; the
    // packets are emptied so that index 0 is this case's own.
    guild().Clear();
    Sent().clear();
    JoinAs(static_cast<uint8_t>(c.grade));
    // The manager holds no applicants here, so the GUID in the packet can only come from the
    // hidden field.
    manager->Activate(L"SFRM_GUILD_APPLICANT_ACCEPT_REJECT", false, L"")
        ->GetControl(L"FRM_HIDDEN_CHARGUID")
        ->SetCustomData(&eve, sizeof(eve));
    GuildApplicantTab::GuildEntranceProcess(c.accept);
    if (c.sent == nullptr) {
      EXPECT_TRUE(Sent().empty());
      EXPECT_TRUE(LastLineIs(L"masters only"));
    } else {
      ASSERT_EQ(Sent().size(), 1u);
      EXPECT_EQ(Sent()[0], vtest::HexBytes(c.sent));
    }
  }
}

}  // namespace

namespace {

// The manager refills an open tab whenever an applicant comes or goes.
TEST_F(GuildApplicantTabTest, ANewOrRemovedApplicantRefillsTheOpenTab) {
  // No tab is clicked in this test: the settings window being active is enough for the manager to
  // refill the list.
  manager->Activate(L"SFRM_GUILD_SETTING", false, L"");
  guild().AddApplicant(Applicant(0x05, L"eve", 0));
  EXPECT_EQ(Rows().size(), 1u);
  guild().AddApplicant(Applicant(0x06, L"fay", 0));
  EXPECT_EQ(Rows().size(), 2u);
  guild().RemoveApplicant(friendtest::GuidFilled(0x05));
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->GetControl(L"FRM_NAME")->Text(), L"fay");
}

}  // namespace

namespace {

// The server's answer 46: an applicant's state, or its application gone.
TEST_F(GuildApplicantTabTest, ApplicantStatesFromTheServerRefillTheTab) {
  texts.SetText(201791, L"application gone");
  manager->Activate(L"SFRM_GUILD_SETTING", false, L"");
  guild().AddApplicant(Applicant(0x05, L"eve", 0));
  guild().AddApplicant(Applicant(0x06, L"fay", 0));
  const std::string eve = friendtest::Guid("05");
  // 2E is 46, then come a result byte of 01, the applicant's GUID and its new state, here 1 for
  // answered.
  Kt::Stream answered = friendtest::Packet("2E 01 " + eve + " 01");
  ASSERT_TRUE(guild().Recv_GuildAnswer(answered));
  EXPECT_EQ(guild().GetApplicantMap().at(friendtest::GuidFilled(0x05)).state, 1);
  // The button is disabled without a refresh from the test, so the packet itself caused the
  // refill.
  EXPECT_FALSE(Rows()[0]->GetControl(L"BTN_DETAIL")->IsEnable());
  // State 2 is not stored but takes the applicant out, which leaves fay's row alone.
  Kt::Stream removed = friendtest::Packet("2E 01 " + eve + " 02");
  ASSERT_TRUE(guild().Recv_GuildAnswer(removed));
  ASSERT_EQ(Rows().size(), 1u);
  // Result 1D carries the GUID with no state after it; the applicant is removed and text 201791
  // goes to the chat.
  Kt::Stream gone = friendtest::Packet("2E 1D " + friendtest::Guid("06"));
  ASSERT_TRUE(guild().Recv_GuildAnswer(gone));
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(LastLineIs(L"application gone"));
  // Cut short: nothing changes.
  guild().AddApplicant(Applicant(0x05, L"eve", 0));
  // The state byte is missing after the GUID, so the read fails and eve stays in the map.
  Kt::Stream cut = friendtest::Packet("2E 01 " + eve);
  EXPECT_FALSE(guild().Recv_GuildAnswer(cut));
  EXPECT_EQ(guild().GetApplicantMap().size(), 1u);
}

}  // namespace
