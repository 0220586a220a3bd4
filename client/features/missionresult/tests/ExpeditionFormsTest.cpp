/*
 * Checks the expedition screen on a real window layout: packets fill the result, the screen's fill
 * methods copy it into the controls, and the tests read the controls back. The fixture loads the
 * layout and three members into shared managers, so it clears marks and rows before each test and
 * undoes its own state after it. The best, reward and closing tests work from one result packet,
 * while the tender tests start from TenderOfTwo, which puts two items up. Time moves only through
 * the values a test hands to Update, and requests are compared as the bytes sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/features/missionresult/QdExpeditionComplete.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace resulttest {
namespace {

// The two ROW_ forms at the top are templates that the lists name in ELEMENT_ID to build their
// rows. IDs must match the lookups in the tests. The widths 400 of the result block and 250 of the
// tender block also enter the positions expected after closing.
constexpr const char* kExpeditionLayout = R"(<XUI>
  <FORM ID="ROW_EXPEDITION_REWARD" W="300" H="40"><FORM ID="FRM_USER_ID" W="100" H="20"/>
    <FORM ID="FRM_HIGHLIGHT" W="300" H="40"/><FORM ID="FRM_BONUS0" W="40" H="40"><FORM ID="IMG_BONUS" W="40" H="40"/></FORM>
    <FORM ID="FRM_BONUS1" W="40" H="40"><FORM ID="IMG_BONUS" W="40" H="40"/></FORM></FORM>
  <FORM ID="ROW_TENDER" W="250" H="30"><FORM ID="FRM_OUTLINE" W="250" H="30"/><FORM ID="IMG_TIME_10" W="10" H="10"/>
    <FORM ID="IMG_TIME_1" W="10" H="10"/><BUTTON ID="BTN_NEED" W="20" H="20"/><BUTTON ID="BTN_PASS" W="20" H="20"/>
    <FORM ID="FRM_WINNER" W="100" H="20"/></FORM>
  <FORM ID="FRM_EXPEDITION_FORMS" W="1024" H="768">
  <FORM ID="FRM_EXPEDITION_BEST" W="300" H="200"><FORM ID="IMG_BONUS" W="10" H="10"/>
    <FORM ID="FRM_BESTTEAM" W="300" H="40"><FORM ID="FRM_TEAM" W="100" H="20"/><FORM ID="FRM_DP" W="100" H="20"/></FORM>
    <FORM ID="FRM_BESTPLAYER" W="300" H="40"><FORM ID="FRM_PLAYER" W="100" H="20"/><FORM ID="FRM_DP" W="100" H="20"/></FORM>
    <FORM ID="FRM_BESTSUPPORTER" W="300" H="40"><FORM ID="FRM_SUPPORTER" W="100" H="20"/><FORM ID="FRM_HP" W="100" H="20"/></FORM>
  </FORM>
  <FORM ID="FRM_EXPEDITION_REWARD" W="300" H="300">
    <CHECK_BUTTON ID="CHK_TEAM1" W="20" H="20"/><CHECK_BUTTON ID="CHK_TEAM2" W="20" H="20"/>
    <CHECK_BUTTON ID="CHK_TEAM3" W="20" H="20"/><CHECK_BUTTON ID="CHK_TEAM4" W="20" H="20"/>
    <LIST ID="LST_EXPEDITION_REWARD" W="300" H="200" ELEMENT_ID="ROW_EXPEDITION_REWARD"/>
  </FORM>
  <FORM ID="FRM_EXPEDITION_RESULT" W="400" H="100"/><FORM ID="FRM_EXPEDITION_TENDER" W="250" H="100">
    <LIST ID="LST_TENDER" W="250" H="100" ELEMENT_ID="ROW_TENDER"/></FORM>
  </FORM>
  <FORM ID="FRM_NOTIFY_EARN_INGACHA_ITEM" W="300" H="30"/></XUI>)";

// The GUID is made from a single digit, so L'1' is the member that packets name with
// GuidHex("11"). That link is what turns a GUID in a packet into a name on the form.
tagExpeditionMember ExpeditionMember(wchar_t cDigit, const wchar_t* pcName, uint16_t usTeam) {
  tagExpeditionMember kMember;
  kMember.CharGuid = friendtest::GuidOf(cDigit);
  kMember.Name = pcName;
  kMember.Team = usTeam;
  return kMember;
}

// The player "Me" (11...) in team 3 with "Bryn" (22...), "Cai" (33...) in
// team 2; the form of the expedition's blocks.
class ExpeditionFormsTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    ASSERT_TRUE(xuitest::InitProgramManager());
    // The list makes its rows from the row's template, which a new start of
    // the manager forgets.
    ASSERT_TRUE(Manager().Reader().ParseText(kExpeditionLayout));
    // These short texts make the filled-in parts easy to see: damage 2 turns "DP #DP#" into "DP
    // 2", and team 1 is put in front of " team". The notice is joined from the winner's name, "
    // got " and "it".
    texts.SetText(710027, L" team");
    texts.SetText(710038, L"DP #DP#");
    texts.SetText(710039, L"HP #HP#");
    texts.SetText(700033, L" got ");
    texts.SetText(720047, L"it");
    texts.SetText(710041, L"won by #CHARNAME#");
    texts.SetText(720046, L"no chance left");
    QdClientExpeditionMgr& kExpedition = QdClientExpeditionMgr::Instance();
    kExpedition.AddMember(ExpeditionMember(L'1', L"Me", 3));
    kExpedition.AddMember(ExpeditionMember(L'2', L"Bryn", 3));
    kExpedition.AddMember(ExpeditionMember(L'3', L"Cai", 2));
    // After the members: adding one hands the player the manager's own GUID.
    me->unit.SetExpeditionGuid(friendtest::GuidOf(L'9'));
    // On the expedition's ground, alive: the screen's frames run.
    resultWorld.groundAttr = 0x10000;
    me->unit.SetAbil(101, 100);
    // The global manager pointer is replaced for the test and put back in TearDown.
    savedManager_ = XUI::Globals().manager;
    XUI::Globals().manager = &Manager();
    form = Manager().Activate(L"FRM_EXPEDITION_FORMS", false, L"");
    ASSERT_NE(form, nullptr);
    // The form is kept between tests with its marks and rows.
    for (int iTeam = 1; iTeam <= 4; ++iTeam) CheckButton(iTeam)->SetCheckState(false);
    // Rows of an earlier test would otherwise be found by the checks on the first item and on an
    // empty list.
    List()->ClearList();
    TenderRows()->ClearList();
  }
  // The form is taken away before CloseResult, so closing finds no screen to take down. Init then
  // empties the result, on which the test that fills the best block without a packet depends.
  void TearDown() override {
    Expedition().SetForm(nullptr);
    Expedition().CloseResult();
    Expedition().Init();
    QdClientExpeditionMgr::Instance().Clear();
    me->unit.SetExpeditionGuid(Kt::GUID());
    XUI::Globals().manager = savedManager_;
    Manager().CloseAll();
    Manager().VDisplay();
    ResultTest::TearDown();
  }

  static XUI::CXUI_Manager& Manager() { return XUI::CXUI_Manager::Instance(); }
  static QdExpeditionComplete& Expedition() { return QdExpeditionComplete::Instance(); }
  // Both IDs must exist in the layout, as the lookups are followed without a check.
  std::wstring Best(const wchar_t* pcBlock, const wchar_t* pcId) const {
    return form->GetControl(L"FRM_EXPEDITION_BEST")->GetControl(pcBlock)->GetControl(pcId)->Text();
  }
  // Teams run from 1 to 4, matching CHK_TEAM1 to CHK_TEAM4. The cast gives null if the layout's
  // control is of another kind.
  XUI::CXUI_CheckButton* CheckButton(int iTeam) const {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        form->GetControl(L"FRM_EXPEDITION_REWARD")->GetControl(L"CHK_TEAM" + std::to_wstring(iTeam)));
  }
  XUI::CXUI_List* List() const {
    return dynamic_cast<XUI::CXUI_List*>(form->GetControl(L"FRM_EXPEDITION_REWARD")->GetControl(L"LST_EXPEDITION_REWARD"));
  }

  XUI::CXUI_List* TenderRows() const {
    return dynamic_cast<XUI::CXUI_List*>(form->GetControl(L"FRM_EXPEDITION_TENDER")->GetControl(L"LST_TENDER"));
  }
  // The index counts from 0 and the row must exist; TenderOfTwo checks this for the second one.
  XUI::CXUI_Wnd* Row(int32_t i, const wchar_t* pcId) const { return TenderRows()->VGetItemAt(i)->pWnd->GetControl(pcId); }
  // Two reward items for tender, the first one up, its list on the form.
  void TenderOfTwo() {
    resultWorld.groundAttr = 0x10000;
    // 15 03 00 00 is 0x315, item 789, behind the item's own GUID.
    const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
    // The same head as in ResultWithBrynsBonus, with "Me" as best player, but no result records.
    // The two items at the end are led by 9 and 10.
    ASSERT_TRUE(Dispatch("5c 76 01 01 00 00 00 02 00 00 00 " + partytest::GuidHex("11") + "03 00 00 00 " +
                         partytest::GuidHex("22") + "04 00 00 00 00 00 00 00 02 00 00 00 02 00 00 00 09 00 00 00 " +
                         kItem + "0a 00 00 00 " + kItem));
    // This packet puts the first item up, as the index 0 below confirms.
    ASSERT_TRUE(Dispatch("64 76"));
    ASSERT_EQ(Expedition().GetRewardIndex(), 0);
    Expedition().SetForm(form);
    Expedition().RefreshTenderList(form);
    ASSERT_NE(TenderRows()->VGetItemAt(1), nullptr);
    // Leaves only the test's own requests to compare.
    friendtest::Sent().clear();
  }

  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Manager* savedManager_ = nullptr;
};

// Best team 1 with damage 2, best player "Me" with damage 3, supporter
// "Bryn" healing 4; one result record: Bryn with one bonus item (789).
std::string ResultWithBrynsBonus() {
  const std::string kItem = partytest::GuidHex("33") + "15 03 00 00 01 00 00 00 00 00 00 00 ";
  return "5c 76 01 01 00 00 00 02 00 00 00 " + partytest::GuidHex("11") + "03 00 00 00 " + partytest::GuidHex("22") +
         "04 00 00 00 01 00 00 00 " + partytest::GuidHex("22") + "01 00 00 00 01 00 00 00 " + kItem +
         "00 00 00 00 00 00 00 00";
}

TEST_F(ExpeditionFormsTest, TheBestBlockNamesTheTeamPlayerAndSupporter) {
  resultWorld.groundAttr = 0x10000;
  ASSERT_TRUE(Dispatch(ResultWithBrynsBonus()));
  Expedition().FillBest(form);
  EXPECT_EQ(Best(L"FRM_BESTTEAM", L"FRM_TEAM"), L"1 team");
  EXPECT_EQ(Best(L"FRM_BESTTEAM", L"FRM_DP"), L"DP 2");
  EXPECT_EQ(Best(L"FRM_BESTPLAYER", L"FRM_PLAYER"), L"Me");
  EXPECT_EQ(Best(L"FRM_BESTPLAYER", L"FRM_DP"), L"DP 3");
  EXPECT_EQ(Best(L"FRM_BESTSUPPORTER", L"FRM_SUPPORTER"), L"Bryn");
  EXPECT_EQ(Best(L"FRM_BESTSUPPORTER", L"FRM_HP"), L"HP 4");
}

TEST_F(ExpeditionFormsTest, ANoughtTeamAndDamageLeaveTheirTextsAsTheyWere) {
  XUI::CXUI_Wnd* pkTeam = form->GetControl(L"FRM_EXPEDITION_BEST")->GetControl(L"FRM_BESTTEAM");
  pkTeam->GetControl(L"FRM_TEAM")->VSetText(L"kept");
  pkTeam->GetControl(L"FRM_DP")->VSetText(L"kept");
  // No packet was dispatched, so the result is empty. A zero team or damage skips its text,
  // whereas the supporter's texts are overwritten with nothing.
  Expedition().FillBest(form);
  EXPECT_EQ(Best(L"FRM_BESTTEAM", L"FRM_TEAM"), L"kept");
  EXPECT_EQ(Best(L"FRM_BESTTEAM", L"FRM_DP"), L"kept");
  EXPECT_EQ(Best(L"FRM_BESTSUPPORTER", L"FRM_SUPPORTER"), L"") << "a null supporter";
  EXPECT_EQ(Best(L"FRM_BESTSUPPORTER", L"FRM_HP"), L"");
}

TEST_F(ExpeditionFormsTest, TheHighestCheckedTeamIsListedWithTheBonusesOfItsMembers) {
  resultWorld.groundAttr = 0x10000;
  ASSERT_TRUE(Dispatch(ResultWithBrynsBonus()));
  Expedition().FillRewardList(form);
  EXPECT_EQ(List()->FirstItem(), nullptr) << "no team checked";
  CheckButton(2)->SetCheckState(true);
  // Teams 2 and 3 are both checked, and only team 3 is listed: the highest number wins and the
  // teams are not merged.
  CheckButton(3)->SetCheckState(true);
  Expedition().FillRewardList(form);
  XUI::tagListItem* pkMe = List()->FirstItem();
  ASSERT_NE(pkMe, nullptr);
  XUI::tagListItem* pkBryn = List()->NextItem(pkMe);
  ASSERT_NE(pkBryn, nullptr);
  EXPECT_EQ(List()->NextItem(pkBryn), nullptr) << "Cai is in team 2";
  ASSERT_NE(pkMe->pWnd, nullptr);
  EXPECT_EQ(pkMe->pWnd->GetControl(L"FRM_USER_ID")->Text(), L"Me");
  // Only the player's own row is highlighted.
  EXPECT_TRUE(pkMe->pWnd->GetControl(L"FRM_HIGHLIGHT")->VVisibleFlag());
  EXPECT_EQ(pkMe->pWnd->GetControl(L"FRM_BONUS0")->GetControl(L"IMG_BONUS")->GetCustomDataSize(), 0u)
      << "no result record";
  EXPECT_EQ(pkBryn->pWnd->OwnerGuid(), friendtest::GuidOf(L'2'));
  EXPECT_FALSE(pkBryn->pWnd->GetControl(L"FRM_HIGHLIGHT")->VVisibleFlag());
  EXPECT_GT(pkBryn->pWnd->GetControl(L"FRM_BONUS0")->GetControl(L"IMG_BONUS")->GetCustomDataSize(), 0u);
  // A null expedition GUID means that the player is in none. The rows from the previous fill are
  // there, so an empty list shows that they were removed.
  me->unit.SetExpeditionGuid(Kt::GUID());
  Expedition().FillRewardList(form);
  EXPECT_EQ(List()->FirstItem(), nullptr) << "outside an expedition the list is only emptied";
}

TEST_F(ExpeditionFormsTest, TheEarnedNoticeNeedsAWinnerAndClosingParksTheBlocks) {
  Expedition().ShowEarnedNotice();
  EXPECT_EQ(Manager().FindActive(L"FRM_NOTIFY_EARN_INGACHA_ITEM"), nullptr);
  resultWorld.groundAttr = 0x10000;
  ASSERT_TRUE(Dispatch(ResultWithBrynsBonus()));
  // The winner packet: the GUID of the winner.
  ASSERT_TRUE(Dispatch("65 76 " + partytest::GuidHex("22")));
  // The packet holds only a GUID; the name is found through the expedition's members.
  ASSERT_EQ(Expedition().GetWinnerName(), L"Bryn");
  Expedition().ShowEarnedNotice();
  XUI::CXUI_Wnd* pkNotice = Manager().FindActive(L"FRM_NOTIFY_EARN_INGACHA_ITEM");
  ASSERT_NE(pkNotice, nullptr);
  EXPECT_EQ(pkNotice->Text(), L"{C=0xffffffff/}Bryn got it");
  // Without a form CloseResult would take nothing down and the blocks would stay where they were.
  Expedition().SetForm(form);
  Expedition().CloseResult();
  const int32_t iScreen = XUI::Globals().screenSize.x;
  // The result block is centred: on a screen 1024 wide this is 1024 - 712 = 312. The order of the
  // division matters for odd widths, where (width - 400) / 2 would be one less.
  EXPECT_EQ(form->GetControl(L"FRM_EXPEDITION_RESULT")->Location().x, iScreen - (iScreen + 400) / 2);
  EXPECT_EQ(form->GetControl(L"FRM_EXPEDITION_BEST")->Location().x, iScreen);
  EXPECT_FALSE(form->GetControl(L"FRM_EXPEDITION_BEST")->GetControl(L"IMG_BONUS")->VVisibleFlag());
  EXPECT_EQ(form->GetControl(L"FRM_EXPEDITION_REWARD")->Location().x, iScreen);
  // The block is parked by its own width beyond the left edge, while the best and reward blocks
  // wait at the right edge.
  EXPECT_EQ(form->GetControl(L"FRM_EXPEDITION_TENDER")->Location().x, -250);
  EXPECT_FALSE(form->GetControl(L"FRM_EXPEDITION_TENDER")->VVisibleFlag());
}

// Taking the screen down clears the window manager's full-screen flag, but
// only a screen whose form stands: without one nothing is taken down.
TEST_F(ExpeditionFormsTest, ClosingTheScreenClearsTheManagersFullScreenFlag) {
  struct {
    const char* pcName;
    bool bForm;
    bool bFullScreenAfter;
  } const kCases[] = {{"no form", false, true}, {"the form shown", true, false}};
  for (const auto& kCase : kCases) {
    SCOPED_TRACE(kCase.pcName);
    // Set anew for each case, since the closing in one case may have cleared it.
    Manager().SetFullScreen(true);
    Expedition().SetForm(kCase.bForm ? form : nullptr);
    Expedition().CloseResult();
    EXPECT_EQ(Manager().IsFullScreen(), kCase.bFullScreenAfter);
    EXPECT_EQ(Expedition().GetForm(), nullptr);
  }
  // The manager is shared, so the flag must not stay set for later tests.
  Manager().SetFullScreen(false);
}

TEST_F(ExpeditionFormsTest, TheTenderDigitsShowTheSecondsLeftAndTheLastFiveLockTheButtons) {
  TenderOfTwo();
  EXPECT_TRUE(Row(0, L"FRM_OUTLINE")->VVisibleFlag());
  EXPECT_FALSE(Row(1, L"FRM_OUTLINE")->VVisibleFlag());
  EXPECT_FALSE(Row(1, L"IMG_TIME_10")->VVisibleFlag());
  // With false, the buttons of the item being tendered are enabled, and those of the other row
  // stay disabled.
  Expedition().SetTenderButtons(form, false);
  EXPECT_TRUE(Row(0, L"BTN_NEED")->IsEnable());
  EXPECT_FALSE(Row(1, L"BTN_PASS")->IsEnable());
  struct Case {
    int32_t remain, tens, ones;
    bool buttons;
  };
  // The picture index is the digit plus one: 20 gives 3 and 1, and 9 gives 1 for the leading zero
  // and 10 for the nine. At 5 seconds the buttons are locked, at 9 they still work.
  for (const Case& kCase : {Case{20, 3, 1, true}, Case{9, 1, 10, true}, Case{5, 1, 6, false}, Case{0, 1, 1, false}}) {
    // Enables the buttons again, so a disabled one is the timer's doing and not left from the
    // previous case.
    Expedition().SetTenderButtons(form, false);
    Expedition().SetTenderRemain(kCase.remain);
    Expedition().UpdateTenderTimer(form);
    EXPECT_EQ(Row(0, L"IMG_TIME_10")->UVInfo().Index, kCase.tens) << kCase.remain;
    EXPECT_EQ(Row(0, L"IMG_TIME_1")->UVInfo().Index, kCase.ones) << kCase.remain;
    EXPECT_EQ(Row(0, L"BTN_NEED")->IsEnable(), kCase.buttons) << kCase.remain;
    EXPECT_EQ(Row(0, L"BTN_PASS")->IsEnable(), kCase.buttons) << kCase.remain;
  }
}

TEST_F(ExpeditionFormsTest, ABidUsesAChanceAndLocksEveryRowAndWithoutChancesNothingGoesOut) {
  TenderOfTwo();
  Expedition().RequestTenderItem();
  EXPECT_TRUE(SentHex().empty()) << "no bid outside the countdown";
  // State 13 is the countdown, the only state here in which a bid goes out.
  Expedition().SetState(13);
  Expedition().SetTenderButtons(form, false);
  ASSERT_EQ(Expedition().GetTenderChance(), 2) << "the best player's extra chance";
  Expedition().RequestTenderItem();
  // Giving up costs no chance: the bid after it still goes out, and the two bids together use up
  // the 2.
  Expedition().GiveUpTender();
  Expedition().RequestTenderItem();
  // 66 76 is a bid and 67 76 giving up, both followed by the player's GUID. 47 characters are its
  // 16 bytes as two digits with 15 spaces, without the space that GuidHex adds at the end.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"66 76 " + partytest::GuidHex("11").substr(0, 47),
                                                 "67 76 " + partytest::GuidHex("11").substr(0, 47),
                                                 "66 76 " + partytest::GuidHex("11").substr(0, 47)}));
  EXPECT_FALSE(Row(0, L"BTN_NEED")->IsEnable());
  EXPECT_FALSE(Row(1, L"BTN_NEED")->IsEnable());
  EXPECT_EQ(Expedition().GetTenderChance(), 0);
  friendtest::Sent().clear();
  Expedition().RequestTenderItem();
  EXPECT_TRUE(SentHex().empty());
  // The count stays at 0 and does not go below it.
  EXPECT_EQ(Expedition().GetTenderChance(), 0);
  // Away from the expedition's ground even giving up, which needs no chance, sends nothing.
  resultWorld.groundAttr = 2;
  Expedition().GiveUpTender();
  EXPECT_TRUE(SentHex().empty()) << "another map";
}

TEST_F(ExpeditionFormsTest, TheLastFiveSecondsFlashTheNamesAndTheEndShowsTheWinnerAndForgetsIt) {
  TenderOfTwo();
  Expedition().SetState(13);
  Expedition().SetStateTime(100.0f);
  ASSERT_TRUE(Dispatch("65 76 " + partytest::GuidHex("22")));
  // The winner packet sets the remaining time to 6, so the frames after 101 seconds fall into the
  // last five.
  ASSERT_EQ(Expedition().GetTenderRemain(), 6);
  // Set again so that the frames run in the countdown whatever state the packet left.
  Expedition().SetState(13);
  std::vector<std::wstring> kShown;
  // Frames an eighth of a second apart, more than the flash's tenth.
  for (float fAt : {101.0f, 101.125f, 101.25f, 101.375f}) {
    resultWorld.now = fAt;
    Expedition().Update(fAt, 0.1f);
    kShown.push_back(Row(0, L"FRM_WINNER")->Text());
  }
  // The names go round in the order in which the members were added and start over after the
  // third. The true winner has no special place yet.
  EXPECT_EQ(kShown, (std::vector<std::wstring>{L"won by Me", L"won by Bryn", L"won by Cai", L"won by Me"}));
  // The upper bound ends the loop if the countdown never finishes, so the state check fails
  // instead of the test hanging. Only the time passed to Update advances here; the world's clock
  // stays at 101.375.
  for (float fAt = 101.5f; fAt < 108.0f && Expedition().GetState() == 13; fAt += 0.1f) Expedition().Update(fAt, 0.1f);
  EXPECT_EQ(Expedition().GetState(), 9);
  EXPECT_EQ(Row(0, L"FRM_WINNER")->Text(), L"won by Bryn");
  // The countdown is back at its full 20 seconds for the next item, while the finished row keeps
  // its winner's text.
  EXPECT_EQ(Expedition().GetTenderRemain(), 20);
  EXPECT_TRUE(Expedition().GetWinnerName().empty()) << "the next item starts without a winner";
  EXPECT_EQ(Manager().FindActive(L"FRM_NOTIFY_EARN_INGACHA_ITEM"), nullptr) << "Bryn won, not the player";
}

}  // namespace
}  // namespace resulttest
