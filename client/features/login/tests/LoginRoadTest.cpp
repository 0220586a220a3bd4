// The login road over its windows: realm list, channel cards, the connect
// request, the login window and the character entry.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdLoginSettings.h"
#include "client/app/QdMainThreadTasks.h"
#include "client/app/QdOption.h"
#include "client/features/login/ChannelChoice.h"
#include "client/features/login/LoginRoadInstall.h"
#include "client/features/login/LoginWindows.h"
#include "client/features/login/QdLoginRoad.h"
#include "client/features/login/QdSelectStage.h"
#include "client/features/login/tests/LoginTestSupport.h"
#include "client/net/HandlePacket.h"
#include "client/net/state/LoginFailCount.h"
#include "client/script/actor/lwPilotManMethods.h"
#include "client/uiscript/IUISelectionPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "rules/content/QdJumpingCharEventMgr.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace logintest {
namespace {

// One channel as a test writes it into a list. nNumber has to stay between 0 and 9, because
// RealmListBody makes the name from it as a single digit.
struct ChannelEntry {
  int16_t nNumber;
  bool bOpen;
  int32_t iMaximum;
  int32_t iCurrent;
};

// One realm of a list. The state values used in these tests: 1 is in service, 0 and 2 are drawn
// closed, 2 also carries the new mark, and 9 the recommended mark. kName may hold '|' separators,
// of which the window shows the first part that is not empty.
struct RealmEntry {
  int16_t nNumber;
  std::u16string kName;
  int16_t nState;
  std::vector<ChannelEntry> kChannels;
};

// A realm list with channels, written field by field.
vtest::Bytes RealmListBody(const std::vector<RealmEntry>& kRealms) {
  // The same layout serves the realm list (13901) and the channel list (13902): a byte 1, the
  // realm count, then for each realm its number, name, a byte, state, channel count and channels.
  // The order must match the road's reader, since no field carries a tag.
  vtest::Bytes kBody = {0x01};
  vtest::PutU16(kBody, static_cast<uint16_t>(kRealms.size()));
  for (const RealmEntry& kRealm : kRealms) {
    vtest::PutU16(kBody, static_cast<uint16_t>(kRealm.nNumber));
    PutText(kBody, kRealm.kName);
    kBody.push_back(1);
    vtest::PutU16(kBody, static_cast<uint16_t>(kRealm.nState));
    vtest::PutU16(kBody, static_cast<uint16_t>(kRealm.kChannels.size()));
    for (const ChannelEntry& kChannel : kRealm.kChannels) {
      vtest::PutU16(kBody, static_cast<uint16_t>(kChannel.nNumber));
      // The digit is the number added to '0', so channel 5 is named "C5"; a number of 10 would
      // give "C:".
      PutText(kBody, u"C" + std::u16string(1, static_cast<char16_t>(u'0' + kChannel.nNumber)));
      kBody.push_back(kChannel.bOpen ? 1 : 0);
      vtest::PutU32(kBody, static_cast<uint32_t>(kChannel.iMaximum));
      vtest::PutU32(kBody, static_cast<uint32_t>(kChannel.iCurrent));
      // Each channel ends with one more byte after its two counts; without it the next channel's
      // number would be read one byte early.
      kBody.push_back(0);
    }
  }
  return kBody;
}

// Turns what the client sent into one comparable line, "session:hex" per packet joined by " | ",
// and empties the record. The hex begins with the packet type, low byte first: a channel request
// for realm 1 is type 13904 (0x3650) and then 1, so it reads "login:50360100".
std::string SentText() {
  std::string kText;
  for (const SentPacket& kPacket : Sent()) {
    std::string kHex;
    for (uint8_t byValue : kPacket.kBytes) {
      // Two hex digits and the terminator need three bytes; a uint8_t cannot print longer than
      // "ff".
      char acHex[4];
      std::snprintf(acHex, sizeof acHex, "%02x", byValue);
      kHex += acHex;
    }
    kText += (kText.empty() ? "" : " | ") + kPacket.kSession + ":" + kHex;
  }
  // Taking the text also clears the record, so a bare SentText() call in a test drops earlier
  // packets and the next comparison sees new ones alone.
  Sent().clear();
  return kText;
}

// A constant draw for ChannelProposal, so that the same channel list gives the same proposal on
// every run.
int32_t DrawNothing() { return 9; }

// Feeds list packets straight into the road's handlers, without a network or the dispatcher, and
// lets the tests judge the result by the windows, the packets sent, the script calls, the reports
// and the saved options.
class LoginRoadTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    // Calls to these script functions are recorded by name and arguments for ScriptCalls(), which
    // hands the record over and starts a new one, as SentText() does for packets.
    RecordScripts({"IsNeedManyRealmUI", "CheckRealmDisplayLimit", "OnBuild_Realm", "UseContentsConfig",
                   "ChangeRealmImgInChannelUI", "CommonMsgBox", "QuitMsgBox_ZV", "UI_ChannelChanging",
                   "NoticeRestExp"});
    RunScript("answers.IsNeedManyRealmUI = false answers.CheckRealmDisplayLimit = 0 answers.OnBuild_Realm = 0");
    // With the login flag the requests leave on the login session and show as "login:" in
    // SentText(); tests that need the switch session set FLAG_SWITCH themselves.
    g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN);
    // Gives these text numbers a recognisable content, "T" and the number, so text 17 appears in
    // the expectations as "T17".
    Texts({17, 400655, 72});
    ChannelProposal::SetDraw(&DrawNothing);
  }

  // The handler runs inside this call, so the windows and any request the list causes can be
  // checked as soon as it returns.
  void ReceiveRealms(const std::vector<RealmEntry>& kRealms) {
    Kt::Stream kPacket = ReceivedPacket(13901, RealmListBody(kRealms));
    Road().OnRecvRealmList(kPacket);
  }

  // Same body as the realm list under the other packet type; which realm's channels are shown
  // depends on the selected realm, so a test sets that first.
  void ReceiveChannels(const std::vector<RealmEntry>& kRealms) {
    Kt::Stream kPacket = ReceivedPacket(13902, RealmListBody(kRealms));
    Road().OnRecvChannelList(kPacket);
  }

  static QdLoginRoad& Road() { return QdLoginRoad::Instance(); }

  // The index counts from 0 while realm numbers count from 1: realm 8 is item 7. The realm window
  // must be open, because the result of Active is used without a check.
  XUI::CXUI_Wnd* RealmItem(int32_t iIndex) {
    return Active(L"FRM_DEFAULT_REALM")->GetControl(L"FRM_SERVER_ITEM" + std::to_wstring(iIndex));
  }

  // Channel n is item n - 1, and the channel window must be open, as for RealmItem.
  XUI::CXUI_Wnd* ChannelItem(int32_t iIndex) {
    return Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"FRM_CHANNEL_ITEM" + std::to_wstring(iIndex));
  }

  // A child that does not exist counts as not shown, so a false result does not prove that the
  // child is there and hidden.
  static bool Shown(XUI::CXUI_Wnd* pkWnd, const wchar_t* pcChild) {
    XUI::CXUI_Wnd* pkChild = pkWnd->GetControl(pcChild);
    return pkChild && pkChild->VIsVisible();
  }
};

// Realms 1, 2, 3 and 8 leave a gap from 4 to 7, which shows that an item's place follows from the
// realm's number and not from its position in the list.
TEST_F(LoginRoadTest, TheRealmListReplacesTheLoginWindowWithTheRealmWindow) {
  // Both windows are opened first so that their closing by the list can be seen.
  Open(L"LoginDlg");
  Open(L"LoginBg");
  ReceiveRealms({{1, u"First|old", 1, {}}, {2, u"Second", 2, {}}, {3, u"Third", 0, {}}, {8, u"|Eighth", 9, {}}});
  EXPECT_EQ(Active(L"LoginDlg"), nullptr);
  EXPECT_EQ(Active(L"LoginBg"), nullptr);
  EXPECT_NE(Active(L"FRM_SV_CH_SELECT_TITLE"), nullptr);
  EXPECT_TRUE(g_kNetwork.IsRealmListReceived());
  // The first realm in service is chosen and its channels asked for at once.
  EXPECT_EQ(SentText(), "login:50360100");
  EXPECT_EQ(g_kNetwork.GetSelectedRealm(), 1);
  XUI::CXUI_Wnd* pkFirst = RealmItem(0);
  EXPECT_EQ(pkFirst->Text(), L"First");
  // The picture index tells the item's look: 3 is the chosen realm, 1 an open one not chosen, 4 a
  // closed one.
  EXPECT_EQ(pkFirst->UVInfo().Index, 3);
  EXPECT_EQ(pkFirst->FontColor(), 0xFF790000u);
  EXPECT_FALSE(Shown(pkFirst, L"FRM_PREPARE"));
  // The select button carries the number of the chosen realm.
  EXPECT_EQ(loginui::WindowNumber(Active(L"FRM_DEFAULT_REALM")->GetControl(L"BTN_SELECT")), 1);
  // New but not open: drawn closed, with its mark.
  XUI::CXUI_Wnd* pkSecond = RealmItem(1);
  EXPECT_EQ(pkSecond->Text(), L"");
  EXPECT_EQ(pkSecond->UVInfo().Index, 4);
  EXPECT_TRUE(Shown(pkSecond, L"FRM_PREPARE"));
  EXPECT_TRUE(Shown(pkSecond, L"IMG_NEW"));
  EXPECT_FALSE(Shown(pkSecond, L"IMG_EVENT"));
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(pkSecond)->GetCheckState());
  // No realm 4: the item waits in its prepared look.
  EXPECT_TRUE(Shown(RealmItem(3), L"FRM_PREPARE"));
  EXPECT_EQ(RealmItem(3)->FontColor(), 0xFF9FA7B4u);
  XUI::CXUI_Wnd* pkEighth = RealmItem(7);
  EXPECT_EQ(pkEighth->Text(), L"Eighth");
  EXPECT_EQ(pkEighth->UVInfo().Index, 1);
  EXPECT_TRUE(Shown(pkEighth, L"IMG_RECMD"));
  EXPECT_EQ(loginui::WindowNumber(pkEighth), 8);
  // Realm 8 at 6 per row: two rows, twelve items; the rest hidden.
  EXPECT_TRUE(RealmItem(11)->VIsVisible());
  EXPECT_FALSE(RealmItem(12)->VIsVisible());
  EXPECT_EQ(Active(L"FRM_DEFAULT_REALM")->Width(), 600);
  // Item 7 stands in the second row (7 / 6 = 1) and item 0 in the first, so the difference is the
  // height of one row.
  EXPECT_EQ(RealmItem(7)->Location().y - RealmItem(0)->Location().y, 40);
  const std::string kCalls = ScriptCalls();
  // The scripts get the highest realm number, 8, and not the count of realms in the list, 4.
  EXPECT_NE(kCalls.find("IsNeedManyRealmUI(8)"), std::string::npos);
  EXPECT_NE(kCalls.find("OnBuild_Realm(<obj>,8)"), std::string::npos);
}

// The body is written out in bytes here instead of through RealmListBody, so a mistake shared by
// that helper and the reader cannot hide.
TEST_F(LoginRoadTest, TheRealmListIsReadFieldByField) {
  // Realm 1 "R1" in service with state 1; channel 1 "C1" open, 100 places, 10 players.
  Kt::Stream kPacket = ReceivedPacket(13901, vtest::HexBytes("01 01 00 01 00 02 00 00 00 52 00 31 00 01 01 00 01 00 01 00"
                                                             "02 00 00 00 43 00 31 00 01 64 00 00 00 0a 00 00 00 00"));
  Road().OnRecvRealmList(kPacket);
  // A placeholder that GetRealm fills; a result of 0 means the realm was found.
  QdRealm kRealm(0, std::wstring());
  ASSERT_EQ(Road().RealmManager().GetRealm(1, kRealm), 0);
  EXPECT_EQ(kRealm.GetName(), L"R1");
  EXPECT_EQ(kRealm.GetState(), 1);
  QdChannel kChannel;
  ASSERT_EQ(Road().RealmManager().GetChannel(1, 1, kChannel), 0);
  EXPECT_EQ(kChannel.GetName(), L"C1");
  EXPECT_TRUE(kChannel.IsAlive());
  EXPECT_EQ(kChannel.GetMaxUser(), 100);
  EXPECT_EQ(kChannel.GetCurrentUser(), 10);
  EXPECT_EQ(RealmItem(0)->Text(), L"R1");
}

// Walks three items whose looks are 1, 3, 3: item 0 is passed over, item 1 goes back to look 1 and
// the plain font colour, and the walk ends there, leaving item 2 at 3.
TEST_F(LoginRoadTest, DeselectionStopsAtTheFirstSelectedItem) {
  ReceiveRealms({{1, u"A", 1, {}}, {2, u"B", 1, {}}, {3, u"C", 1, {}}});
  XUI::CXUI_Wnd* pkWindow = Active(L"FRM_DEFAULT_REALM");
  RealmItem(1)->SetUVIndex(3);
  RealmItem(2)->SetUVIndex(3);
  // The list's arrival chose realm 1, so its item is put back by hand; otherwise the walk would
  // stop at item 0.
  RealmItem(0)->SetUVIndex(1);
  QdLoginRoad::UIItemDeSelect(pkWindow, "FRM_SERVER_ITEM", 3);
  EXPECT_EQ(RealmItem(1)->UVInfo().Index, 1);
  EXPECT_EQ(RealmItem(1)->FontColor(), 0xFF4D2F0Eu);
  EXPECT_EQ(RealmItem(2)->UVInfo().Index, 3);
  QdLoginRoad::UIItemDeSelect(pkWindow, "", 3);
  EXPECT_EQ(RealmItem(2)->UVInfo().Index, 3);
}

// Three rules decide which realm is asked for: the saved realm comes before the first one in
// service, the contents switch decides what looks open, and KOREA goes by the first realm in
// service.
TEST_F(LoginRoadTest, RealmChoiceFollowsTheSavedRealmTheRegionAndTheContentsSwitch) {
  QdOption::Instance().SetValue("SAVE_INFO", "CONNECT_SERVER_SAVE", 1, "3");
  ReceiveRealms({{1, u"A", 1, {}}, {3, u"C", 0, {}}});
  // Realm 3 is asked for because it is saved, although its state is 0 and realm 1 is in service.
  EXPECT_EQ(SentText(), "login:50360300");
  // Without the contents configuration every realm looks open.
  RunScript("answers.UseContentsConfig = false");
  ReceiveRealms({{1, u"A", 1, {}}, {3, u"C", 0, {}}});
  EXPECT_EQ(RealmItem(2)->Text(), L"C");
  EXPECT_EQ(RealmItem(2)->UVInfo().Index, 3);
  // Drops the request of the second list, so that the next comparison holds the KOREA one alone.
  SentText();
  SetServiceRegion("KOREA");
  ReceiveRealms({{1, u"A", 1, {}}, {3, u"C", 1, {}}});
  // Realm 3 was saved and is in service in this list, yet realm 1 is asked for.
  EXPECT_EQ(SentText(), "login:50360100");
}

// A channel change already knows its goal, so each list is answered with the next request instead
// of a window: the realm list by asking for realm 2's channels, the channel list by the connect
// request for realm 2, channel 5.
TEST_F(LoginRoadTest, DuringAChannelChangeTheListsGoStraightOn) {
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_CHANNEL_CHANGE);
  g_kNetwork.SetSelectedRealm(2);
  g_kNetwork.SetSelectedChannel(5);
  ReceiveRealms({{2, u"B", 1, {{5, true, 100, 1}}}});
  ReceiveChannels({{2, u"B", 1, {{5, true, 100, 1}}}});
  EXPECT_EQ(SentText(), "login:50360200 | login:030002000500");
  EXPECT_EQ(Active(L"FRM_DEFAULT_REALM"), nullptr);
  EXPECT_EQ(Active(L"FRM_DEFAULT_CHANNEL"), nullptr);
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN);
  // Has the same effect for one channel list outside a change. The two lists that follow give a
  // single connect request, because the first one uses the flag up.
  UIScriptLayer().ignoreChannelUI = true;
  ReceiveChannels({{2, u"B", 1, {{5, true, 100, 1}}}});
  ReceiveChannels({{2, u"B", 1, {{5, true, 100, 1}}}});
  EXPECT_EQ(SentText(), "login:030002000500");  // the flag lasts for one list
}

// The chosen realm's channel list tells its realm when it is shown; a list
// without the chosen realm's channels tells nothing.
TEST_F(LoginRoadTest, TheChannelListTellsTheChosenRealm) {
  std::vector<uint16_t> kTold;
  // The hook refers to a local vector and is kept in the road's singleton, so it has to be taken
  // out before the test returns.
  Road().Hooks().channelListShown = [&kTold](uint16_t usRealm) { kTold.push_back(usRealm); };
  g_kNetwork.SetSelectedRealm(2);
  // The list holds realm 1 while realm 2 is chosen, so there is nothing to show and nothing to
  // tell.
  ReceiveChannels({{1, u"A", 1, {{1, true, 100, 1}}}});
  EXPECT_TRUE(kTold.empty());
  ReceiveChannels({{2, u"B", 1, {{5, true, 100, 1}}}});
  EXPECT_NE(Active(L"FRM_DEFAULT_CHANNEL"), nullptr);
  UIScriptLayer().ignoreChannelUI = true;
  ReceiveChannels({{2, u"B", 1, {{5, true, 100, 1}}}});
  Road().Hooks().channelListShown = nullptr;
  // A list passed straight on tells nothing.
  EXPECT_EQ(kTold, (std::vector<uint16_t>{2}));
}

// The choice traced through the list: channel 2 is closed, 3 is the connected one, and of the rest
// channel 4 has 10 players against 11 in channel 5 and 29 in channel 1, so 4 is proposed.
TEST_F(LoginRoadTest, TheChannelCardsProposeTheLeastLoadedOtherChannel) {
  g_kNetwork.SetSelectedRealm(1);
  g_kNetwork.SetConnectedChannel(3);
  ReceiveChannels({{1,
                    u"Realm",
                    1,
                    {{1, true, 100, 29}, {2, false, 100, 0}, {3, true, 100, 2}, {4, true, 0, 10}, {5, true, 100, 11}}}});
  ASSERT_NE(Active(L"FRM_DEFAULT_CHANNEL"), nullptr);
  EXPECT_EQ(ChannelItem(0)->GetControl(L"FRM_CHANNEL_STATE")->Text(), L"29 Players Online");
  EXPECT_EQ(ChannelItem(0)->GetControl(L"FRM_CHANNEL_STATE")->FontColor(), 0xFF85FF22u);
  EXPECT_EQ(ChannelItem(1)->GetControl(L"FRM_CHANNEL_STATE")->Text(), L"T400655");
  EXPECT_EQ(ChannelItem(1)->GetControl(L"FRM_CHECK_BTN")->UVInfo().Index, 4);
  // The connected channel has the fewest players but is not proposed.
  EXPECT_EQ(ChannelItem(2)->GetControl(L"FRM_CHECK_BTN")->UVInfo().Index, 1);
  // A maximum of 0 is accepted and the card still gets a text: 1000 for 10 players, where channel
  // 1 shows 29 for 29 of 100.
  EXPECT_EQ(ChannelItem(3)->GetControl(L"FRM_CHANNEL_STATE")->Text(), L"1000 Players Online");
  EXPECT_EQ(ChannelItem(3)->GetControl(L"FRM_CHECK_BTN")->UVInfo().Index, 3);
  // The proposal is stored as the selected channel and also put on the connect button; SendChannel
  // checks the button's number but sends the selection, so the two have to agree.
  EXPECT_EQ(g_kNetwork.GetSelectedChannel(), 4);
  EXPECT_EQ(loginui::WindowNumber(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"BTN_CONNECT")), 4);
  auto* pkBar = dynamic_cast<XUI::CXUI_AniBar*>(ChannelItem(0)->GetControl(L"BAR_CHENNEL"));
  EXPECT_EQ(pkBar->Max(), 100);
  // Channel 7 is not in the list, and its card shows the same text as the closed channel 2.
  EXPECT_EQ(ChannelItem(6)->GetControl(L"FRM_CHANNEL_STATE")->Text(), L"T400655");
  // The realm window was not open: the channel window stands alone.
  EXPECT_EQ(Active(L"FRM_DEFAULT_CHANNEL")->Location().y, 250);
  EXPECT_FALSE(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"BTN_DISCONNECT")->VIsVisible());
  EXPECT_TRUE(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"FRM_SV_TURN_CARD")->VIsVisible());
  // Closing the turn card brings up the channel cards in its place, within the same window.
  QdLoginRoad::CloseServerTuringCard();
  EXPECT_FALSE(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"FRM_SV_TURN_CARD")->VIsVisible());
  EXPECT_TRUE(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"FRM_CARD")->VIsVisible());
}

// Channel 1 is the connected one and channel 2 is closed, which leaves no candidate.
TEST_F(LoginRoadTest, WithEveryOtherChannelClosedNothingIsProposed) {
  g_kNetwork.SetSelectedRealm(1);
  g_kNetwork.SetConnectedChannel(1);
  Open(L"FRM_DEFAULT_CHANNEL");
  // The 7 is a marker that matches no channel in the list; finding it again afterwards shows that
  // the button was left untouched.
  loginui::SetWindowNumber(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"BTN_CONNECT"), 7);
  ReceiveChannels({{1, u"Realm", 1, {{1, true, 100, 1}, {2, false, 100, 0}}}});
  EXPECT_EQ(loginui::WindowNumber(Active(L"FRM_DEFAULT_CHANNEL")->GetControl(L"BTN_CONNECT")), 7);
  EXPECT_EQ(g_kNetwork.GetSelectedChannel(), 0);
}

// The clicked channel must be open; what is sent is the selection.
TEST_F(LoginRoadTest, SendChannelSendsTheSelectionOnceTheCheckedChannelIsOpen) {
  ReceiveChannels({{1, u"Realm", 1, {{1, true, 100, 1}, {2, false, 100, 0}, {4, true, 100, 0}}}});
  SentText();
  g_kNetwork.SetSelectedRealm(1);
  // The selection (4) and the number on the clicked window (1) differ on purpose, to tell which
  // one is checked and which one is sent.
  g_kNetwork.SetSelectedChannel(4);
  XUI::CXUI_Wnd* pkItem = Open(L"FRM_CHANNEL_CHANGING");
  loginui::SetWindowNumber(pkItem, 1);
  Road().SendChannel(pkItem);
  // Type 3, realm 1, channel 4: the channel sent is the selection, while the clicked channel 1
  // just had to be open.
  EXPECT_EQ(SentText(), "login:030001000400");
  EXPECT_EQ(g_kNetwork.GetSelectedChannel(), 4);
  // A connect request also saves the realm for the next start.
  EXPECT_EQ(QdOption::Instance().GetText("SAVE_INFO", "CONNECT_SERVER_SAVE"), "1");
  loginui::SetWindowNumber(pkItem, 2);  // closed
  Road().SendChannel(pkItem);
  loginui::SetWindowNumber(pkItem, 9);  // unknown
  Road().SendChannel(pkItem);
  EXPECT_EQ(SentText(), "");
  // In a channel: the switch session takes the move; the selection being
  // the connected channel warns, whichever card was checked.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  // Connected and selected channel are now both 4, so the request is refused with a warning,
  // although the clicked card is channel 1.
  g_kNetwork.SetConnectedChannel(4);
  loginui::SetWindowNumber(pkItem, 1);
  Road().SendChannel(pkItem);
  EXPECT_EQ(ReportLines(), "warn(T17,1)");
  EXPECT_EQ(SentText(), "");
  g_kNetwork.SetSelectedChannel(1);
  loginui::SetWindowNumber(pkItem, 4);
  Road().SendChannel(pkItem);
  // The other way round: the clicked card is the connected channel 4, but the selection is 1, so
  // the move goes out. On the switch session the request has one more byte, 01, at its end.
  EXPECT_EQ(SentText(), "switch:03000100010001");
}

// The window's custom data is realm and channel, two bytes each, low byte first: 2, 0, 3, 0 means
// realm 2, channel 3. With any other size, as the three bytes here, the data is not used and both
// numbers go out as 0.
TEST_F(LoginRoadTest, LoginToChannelReadsExactlyFourBytes) {
  XUI::CXUI_Wnd* pkSelf = Open(L"FRM_CHANNEL_CHANGING");
  const uint8_t abyThree[3] = {1, 0, 2};
  pkSelf->SetCustomData(abyThree, sizeof abyThree);
  Road().LoginToChannel(pkSelf);
  const uint8_t abyFour[4] = {2, 0, 3, 0};
  pkSelf->SetCustomData(abyFour, sizeof abyFour);
  Road().LoginToChannel(pkSelf);
  EXPECT_EQ(SentText(), "login:030000000000 | login:030002000300");
  Road().BackToRealmSelect();
  // The way back to the realms is a packet type alone (13903), with no body.
  EXPECT_EQ(SentText(), "login:4f36");
}

TEST_F(LoginRoadTest, AClosedRealmWarnsWithItsNameAndSendsNothing) {
  m_kTexts.SetText(182, L"%s is closed");
  ReceiveRealms({{1, u"A", 1, {}}, {2, u"Bee|x", 2, {}}});
  // The list's arrival has already sent a channel request for realm 1; it is dropped so that the
  // next check shows what SendRealm itself sends.
  SentText();
  XUI::CXUI_Wnd* pkItem = RealmItem(1);
  Road().SendRealm(pkItem);
  EXPECT_EQ(SentText(), "");
  EXPECT_EQ(ReportLines(), "warn(Bee is closed,0)");
  Road().SendRealm(RealmItem(0));
  EXPECT_EQ(SentText(), "login:50360100");
  // Empty parts before the name are skipped and the first one with text is taken; a name made of
  // separators alone gives an empty text.
  EXPECT_EQ(QdLoginRoad::GetRealmDisplayName(L"||Name|x"), L"Name");
  EXPECT_EQ(QdLoginRoad::GetRealmDisplayName(L"|"), L"");
}

// The save box is part of the title window, so that window has to be open when SaveConnectServer
// reads it.
TEST_F(LoginRoadTest, AnUncheckedSaveBoxForgetsTheRealm) {
  g_kNetwork.SetSelectedRealm(6);
  XUI::CXUI_Wnd* pkTitle = Open(L"FRM_SV_CH_SELECT_TITLE");
  auto* pkSave = dynamic_cast<XUI::CXUI_CheckButton*>(pkTitle->GetControl(L"CBTN_SAVE_SERVER"));
  pkSave->SetCheckState(true);
  Road().SaveConnectServer();
  EXPECT_EQ(QdOption::Instance().GetText("SAVE_INFO", "CONNECT_SERVER_SAVE"), "6");
  pkSave->SetCheckState(false);
  Road().SaveConnectServer();
  EXPECT_EQ(QdOption::Instance().GetText("SAVE_INFO", "CONNECT_SERVER_SAVE"), "");
  // Read as a number, the forgotten realm is 0, which is no realm's number in these lists.
  EXPECT_EQ(QdOption::Instance().GetValue("SAVE_INFO", "CONNECT_SERVER_SAVE"), 0);
}

TEST_F(LoginRoadTest, TheLoginAttemptSavesTheIDWithoutBlanksAndNeverThePassword) {
  // No network core: the connection cannot start; a forced save still saves.
  EXPECT_FALSE(Road().TryLogin(L" te st ", L"s3cret-pass", true, true));
  EXPECT_EQ(g_kNetwork.GetAccountID(), L"test");
  EXPECT_EQ(g_kNetwork.GetPassword(), L"s3cret-pass");
  EXPECT_EQ(QdOption::Instance().GetText("SAVE_INFO", "ID_AUTO_SAVE"), "test");
  const std::string kFile = vtest::ReadFile(m_kFolder / "Config.xml");
  EXPECT_NE(kFile.find("test"), std::string::npos);
  // Searching for a part of the password also catches one that was cut short on its way into the
  // file.
  EXPECT_EQ(kFile.find("s3cret"), std::string::npos);
  // Without the forced save, a connection that cannot start leaves the saved ID as it was.
  EXPECT_FALSE(Road().TryLogin(L"other", L"", false, true));
  EXPECT_EQ(QdOption::Instance().GetText("SAVE_INFO", "ID_AUTO_SAVE"), "test");
  Road().LoginIDSave(false, L"test");
  EXPECT_EQ(QdOption::Instance().GetText("SAVE_INFO", "ID_AUTO_SAVE"), "");
}

TEST_F(LoginRoadTest, TheCommandLineAddressCountsInTwoRegionsFromSevenCharacters) {
  QdLoginSettings& kCommand = QdLoginSettings::Instance();
  const struct {
    const char* pcRegion;
    const wchar_t* pcAddress;
    bool bInUse;
    const wchar_t* pcChosen;
  } kCases[] = {
      {"CHINA", L"1.2.3.4", false, L"1.2.3.4"},
      {"CHINA", L"1.2.3.", false, L""},
      {"TAIWAN", L"1.2.3.4", false, L"1.2.3.4"},
      {"KOREA", L"1.2.3.4", false, L""},
      {"KOREA", L"1.2.3.4", true, L"1.2.3.4"},
  };
  for (const auto& kCase : kCases) {
    SetServiceRegion(kCase.pcRegion);
    // The settings are a singleton, so each case starts by clearing the address and the in-use
    // mark of the one before.
    kCommand.Reset();
    kCommand.SetServerAddress(kCase.pcAddress);
    kCommand.SetInUse(kCase.bInUse);
    // The connection cannot start without a network core, so the result is ignored; the address is
    // chosen before that and is what the case checks. A case without a valid address also has to
    // clear the one chosen earlier.
    Road().TryLogin(L"id", L"", false, false);
    EXPECT_EQ(g_kNetwork.GetLoginServerAddress(), kCase.pcChosen) << kCase.pcRegion;
  }
  kCommand.Reset();
}

TEST_F(LoginRoadTest, TheLoginWindowShowsTheSavedID) {
  XUI::CXUI_Wnd* pkLogin = Open(L"LoginDlg");
  // The ID is saved before the window is filled, because OnCallLoginDlg takes both the check box
  // and the ID text from the saved option.
  Road().LoginIDSave(true, L"saved");
  Road().OnCallLoginDlg(pkLogin);
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(pkLogin->GetControl(L"CBTN_ID_SAVE"))->GetCheckState());
  EXPECT_EQ(pkLogin->GetControl(L"ID")->Text(), L"saved");
  EXPECT_EQ(pkLogin->GetControl(L"PW")->GetCustomDataSize(), 4u);
  Road().LoginIDSave(false, L"saved");
  Road().OnCallLoginDlg(pkLogin);
  EXPECT_EQ(pkLogin->GetControl(L"ID")->Text(), L"");
  EXPECT_EQ(ScriptCalls(), "NoticeRestExp(1) | NoticeRestExp(1)");
  // During a channel change the window closes and tells where it goes.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);
  g_kNetwork.SetSelectedChannel(2);
  // In a channel change the login window is not filled at all: it closes, and the script is told
  // the selected channel, 2, as its second argument.
  Road().OnCallLoginDlg(pkLogin);
  EXPECT_EQ(Active(L"LoginDlg"), nullptr);
  EXPECT_EQ(ScriptCalls(), "UI_ChannelChanging(154,2)");
}

TEST_F(LoginRoadTest, AFailedConnectMakesTheLoginButtonUsableAgain) {
  XUI::CXUI_Wnd* pkLogin = Open(L"LoginDlg");
  // Puts the button in the unusable state that the failed connect has to undo.
  pkLogin->GetControl(L"TRY_LOGIN")->SetClosed(true);
  Road().OnLoginConnectFailed();
  EXPECT_FALSE(pkLogin->GetControl(L"TRY_LOGIN")->IsClosed());
  XUI::CXUI_Manager::Instance().Close(L"LoginDlg");
  // With the login window gone there is no button to restore, but the message still has to appear,
  // hence two identical calls in the record.
  Road().OnLoginConnectFailed();
  EXPECT_EQ(ScriptCalls(), "CommonMsgBox(T72,true,0) | CommonMsgBox(T72,true,0)");
}

// ClearAutoLogin has three outcomes: false when no change is under way; with a realm list at hand,
// a new request for the selected realm's channels; without one, the login window with the password
// erased.
TEST_F(LoginRoadTest, EndingAChannelChangeGoesBackToTheChannelsOrTheLoginWindow) {
  EXPECT_FALSE(Road().ClearAutoLogin());
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_CHANNEL_CHANGE);
  g_kNetwork.SetRealmListReceived(true);
  g_kNetwork.SetSelectedRealm(3);
  Open(L"FRM_CHANNEL_CHANGING");
  EXPECT_TRUE(Road().ClearAutoLogin());
  EXPECT_FALSE(g_kNetwork.IsChannelChanging());
  EXPECT_EQ(SentText(), "login:50360300");
  EXPECT_EQ(Active(L"FRM_CHANNEL_CHANGING"), nullptr);
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_CHANNEL_CHANGE);
  // Without a realm list there are no channels to go back to, so the player has to log in again.
  g_kNetwork.SetRealmListReceived(false);
  g_kNetwork.SetPassword(L"pw");
  EXPECT_TRUE(Road().ClearAutoLogin());
  EXPECT_NE(Active(L"LoginDlg"), nullptr);
  EXPECT_EQ(g_kNetwork.GetPassword(), L"");
}

// The login session closing in the middle of a channel change ends the
// change on the main thread, through the hook the road installs.
TEST_F(LoginRoadTest, TheLoginSessionClosingDuringAChannelChangeEndsIt) {
  InstallLoginRoad();
  QdMainThreadTasks& kTasks = QdMainThreadTasks::Instance();
  // Names this thread as the main one, whose tasks RunPending carries out below.
  kTasks.SetMainThread();
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_CHANNEL_CHANGE);
  // With no realm list received, the ended change leads to the login window.
  g_kNetwork.SetRealmListReceived(false);
  Open(L"FRM_CHANNEL_CHANGING");
  // Even when called on the main thread the notice just queues its work, so the change still
  // stands until RunPending.
  QdClientNetwork::OnDisconnectFromLogin(nullptr);
  EXPECT_TRUE(g_kNetwork.IsChannelChanging()) << "not on the network's thread";
  kTasks.RunPending();
  kTasks.Close();
  EXPECT_FALSE(g_kNetwork.IsChannelChanging());
  EXPECT_NE(Active(L"LoginDlg"), nullptr);
  EXPECT_EQ(Active(L"FRM_CHANNEL_CHANGING"), nullptr);
}

// A change that reached the switch server closes its log-in session on the
// way to the character list: nothing of the road opens again.
TEST_F(LoginRoadTest, TheLoginSessionClosingOnceTheSwitchTookOverLeavesTheChange) {
  InstallLoginRoad();
  QdMainThreadTasks& kTasks = QdMainThreadTasks::Instance();
  kTasks.SetMainThread();
  // FLAG_SWITCH is what differs from the test before: with it set, losing the login session is a
  // normal step and must not end the change.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_SWITCH |
                      QdClientNetwork::FLAG_CHANNEL_CHANGE);
  // With a realm list at hand, a change ended by mistake would send a channel request, which the
  // empty SentText() below rules out.
  g_kNetwork.SetRealmListReceived(true);
  QdClientNetwork::OnDisconnectFromLogin(nullptr);
  kTasks.RunPending();
  kTasks.Close();
  EXPECT_TRUE(g_kNetwork.IsChannelChanging()) << "the character list ends it";
  EXPECT_EQ(Active(L"FRM_DEFAULT_REALM"), nullptr);
  EXPECT_EQ(Active(L"LoginDlg"), nullptr);
  EXPECT_EQ(SentText(), "");
  // The network object is shared by the whole program, so the change still under way here is
  // cleared by hand.
  g_kNetwork.SetFlags(0);
}

// The dispatcher's own cases reach the road, the network object and the
// stage through the ports the road installs.
TEST_F(LoginRoadTest, TheDispatcherReachesTheRoadThroughItsPorts) {
  ASSERT_TRUE(PacketDispatchReady());
  InstallLoginRoad();
  RecordScripts({"SetLockedExtendSlot"});
  // Takes the packet through HandlePacket as the client would, and returns whether the type was
  // handled.
  auto kDispatch = [](uint16_t usType, const vtest::Bytes& kBody) {
    Kt::Stream kPacket = ReceivedPacket(usType, kBody);
    return HandlePacket(usType, kPacket);
  };

  EXPECT_TRUE(kDispatch(21214, {2}));
  EXPECT_EQ(QdSelectStage::Instance().GetEnableExtendSlot(), 2) << "the unlocked extra slots";

  // A refused request ends the channel change: back to the realm's channels.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_LOGIN | QdClientNetwork::FLAG_CHANNEL_CHANGE);
  g_kNetwork.SetRealmListReceived(true);
  // Realm 3 stays selected after the refused request, and the character list further down commits
  // it as the connected realm.
  g_kNetwork.SetSelectedRealm(3);
  EXPECT_TRUE(kDispatch(15132, {0, 0, 0, 0}));
  EXPECT_FALSE(g_kNetwork.IsChannelChanging());
  EXPECT_EQ(SentText(), "login:50360300");

  // The character list commits the chosen realm and channel and enters with
  // the kept character.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  g_kNetwork.SetSelectedChannel(4);
  g_kNetwork.SetCharacterGuid(FilledGuid(0x42));
  // The selection becomes the connection and is set back to 0, and the kept character is sent at
  // once: type 4128, the 16 bytes of its GUID and a last byte 0.
  EXPECT_TRUE(kDispatch(4120, {}));
  EXPECT_EQ(g_kNetwork.GetConnectedRealm(), 3);
  EXPECT_EQ(g_kNetwork.GetConnectedChannel(), 4);
  EXPECT_EQ(g_kNetwork.GetSelectedRealm(), 0);
  EXPECT_EQ(g_kNetwork.GetFlags(), QdClientNetwork::FLAG_SWITCH);
  EXPECT_EQ(SentText(), "switch:2010" "42424242424242424242424242424242" "00");

  // Log-in failures count afresh from each realm list.
  AddLoginFailCount();
  AddLoginFailCount();
  ReceiveRealms({{1, u"R1", 1, {}}});
  EXPECT_EQ(AddLoginFailCount(), 1u);
}

// A jumping-character event's class row: the class at byte 4, the start
// level at byte 8.
tagTblDefTableB140Elem JumpingClassRow(int32_t iClass, int32_t iLevel) {
  tagTblDefTableB140Elem kRow;
  // Copying the bytes puts the number at its offset in the machine's own byte order, whatever the
  // alignment of that place in the row.
  std::memcpy(kRow.bytes + 4, &iClass, 4);
  std::memcpy(kRow.bytes + 8, &iLevel, 4);
  return kRow;
}

// The window layer's box answers choose the character, and the class of a
// jumping character being created, through the port the road installs.
TEST_F(LoginRoadTest, TheBoxAnswersChooseCharactersThroughTheRoad) {
  InstallLoginRoad();
  QdSelectStage::Instance().SetWorld(&m_kWorld);
  IUISelectionPort* pkPort = FeaturePorts().selection;
  // An ASSERT, because the pointer is used in every step below.
  ASSERT_NE(pkPort, nullptr);

  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  // The second argument becomes the last byte of the packet: 1 here, 0 for the next character.
  pkPort->SendSelectCharacter(FilledGuid(0x42), 1);
  EXPECT_EQ(SentText(), "switch:2010" "42424242424242424242424242424242" "01") << "the movie skipped";
  pkPort->SendSelectCharacter(FilledGuid(0x43), 0);
  EXPECT_EQ(SentText(), "switch:2010" "43434343434343434343434343434343" "00");
  EXPECT_EQ(g_kNetwork.GetCharacterGuid(), FilledGuid(0x43));
  EXPECT_FALSE(pkPort->IsIntroMovieRegion()) << "no service region";

  // Event 5 offers classes 1, 5 and 13 to a new character of the first class
  // line (2 is of another line), from levels 50, 55 and 60.
  SJumpingCharEvent::CONT_CLASS_TABLE kClasses;
  // The rows are out of order on purpose. The port leaves out class 2, sorts the rest by class and
  // counts from 1, so position 2 is class 5 from level 55 and position 3 is class 13 from level
  // 60.
  kClasses[9] = {JumpingClassRow(13, 60), JumpingClassRow(1, 50), JumpingClassRow(5, 55), JumpingClassRow(2, 51)};
  QdJumpingCharEventMgr::CONT_EVENT_TABLE kEvents;
  kEvents[1].m0 = 5;
  // The 9 is the key under which the class rows stand in the other table; it ties the event to
  // them.
  kEvents[1].m36[2] = 9;
  QdJumpingCharEventMgr& kJumping = Kt::TSingleton<QdJumpingCharEventMgr>::Instance();
  kJumping.Build(&kEvents, &kClasses);
  QdPilotMan::Get().SetJumpingEvent(5, 1);
  const Kt::GUID kNewActor = FilledGuid(0x51);
  // The subscript creates the character in the world; its class 1 decides which class line is
  // offered.
  m_kWorld.kCharacters[kNewActor].iClass = 1;
  QdSelectStage::Instance().SetNewActor(kNewActor);

  EXPECT_EQ(pkPort->JumpingClassCount(), 3);
  EXPECT_EQ(std::make_pair(pkPort->JumpingClass(2), pkPort->JumpingLevel(2)), std::make_pair(5, 55));
  EXPECT_EQ(std::make_pair(pkPort->JumpingClass(3), pkPort->JumpingLevel(3)), std::make_pair(13, 60));
  pkPort->SetJumpingMode(true);
  EXPECT_TRUE(QdPilotMan::Get().GetUseJumpingEvent());
  // The argument is a position in the offered classes, not a class: 3 selects class 13.
  pkPort->SelectJumpingClass(3);
  EXPECT_EQ(lwPilotManMethods::SelectedJumpingClass(), 13);

  // Choice, mode, event, tables and port are all kept outside the test, so each is set back here;
  // otherwise a later test would find a jumping event in use.
  pkPort->SelectJumpingClass(0);
  pkPort->SetJumpingMode(false);
  QdPilotMan::Get().SetJumpingEvent(0, 0);
  kJumping.Build(nullptr, nullptr);
  FeaturePorts().selection = nullptr;
}

// The last byte of the entry packet says whether the tutorial is passed: 1 for the character of
// class code 51, 0 for the others. A new character is asked about once a played one has a slot on
// the stage.
TEST_F(LoginRoadTest, TheCharacterEntersWithOrWithoutTheTutorial) {
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);
  const Kt::GUID kNewRace = FilledGuid(1);
  const Kt::GUID kFresh = FilledGuid(2);
  const Kt::GUID kPlayed = FilledGuid(3);
  SSelectCharacter kCharacter;
  kCharacter.bPlayer = true;
  kCharacter.iClassCode = 51;
  m_kWorld.kCharacters[kNewRace] = kCharacter;
  kCharacter.iClassCode = 1;
  m_kWorld.kCharacters[kFresh] = kCharacter;
  // A recent map is what marks a character as played. The earlier entries hold their own copies,
  // so this changes kPlayed alone.
  kCharacter.iRecentMap = 9001;
  m_kWorld.kCharacters[kPlayed] = kCharacter;
  // Reads the last byte of the newest packet, so older ones may stay in the record; -1 stands for
  // nothing sent and cannot be mistaken for a flag.
  const auto kFlagOf = [] { return Sent().empty() ? -1 : static_cast<int>(Sent().back().kBytes.back()); };
  EXPECT_TRUE(Road().SendSelectCharacter(kNewRace));
  EXPECT_EQ(kFlagOf(), 1);
  EXPECT_TRUE(Road().SendSelectCharacter(kFresh));  // no character has played: the tutorial
  EXPECT_EQ(kFlagOf(), 0);
  EXPECT_TRUE(Road().SendSelectCharacter(kPlayed));
  EXPECT_EQ(kFlagOf(), 0);
  EXPECT_EQ(g_kNetwork.GetCharacterGuid(), kPlayed);
  // With a played character on the stage a new one is asked about.
  SSelectCharKey kKey;
  kKey.kGuid = kPlayed;
  // Being in the world was not enough: kPlayed was already there when kFresh entered without a
  // question. The slot makes the difference.
  QdSelectStage::Instance().AddSlot(kKey, false);
  Sent().clear();
  Kt::GUID kAsked;
  Road().Hooks().askTutorial = [&kAsked](const Kt::GUID& kCharacter) { kAsked = kCharacter; };
  // True means that the request was taken up, not that it was sent; the packet waits for the
  // answer.
  EXPECT_TRUE(Road().SendSelectCharacter(kFresh));
  EXPECT_EQ(kAsked, kFresh);
  EXPECT_TRUE(Sent().empty()) << "the answer to the question enters";
  // The question hook refers to the local kAsked, so the hooks are set back before the test ends.
  Road().Hooks() = SLoginRoadHooks();
  Sent().clear();
  // An empty GUID is refused with a warning and sends nothing.
  EXPECT_FALSE(Road().SendSelectCharacter(Kt::GUID()));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ReportLines(), "warn(,0)");
  // A character known to the world but without its player is refused as well.
  m_kWorld.kCharacters[kFresh].bPlayer = false;
  EXPECT_FALSE(Road().SendSelectCharacter(kFresh));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace logintest
