/*
 * Tests the character card from end to end: packets go in as hex text through the installed
 * receiver, scripts are called by their global names, and the checks read the windows, the message
 * box calls, the yes/no box and the bytes sent. The base fixture builds a player of GUID 11..11 in
 * a small fake world with its own window manager, while the yes/no boxes live in the program's
 * manager, so the two are never interchangeable. Derived fixtures add the drop lists and the card
 * entry window. Much of the state is global and is put back after each test.
 */
#include "client/features/community/RecvCharacterCardPacket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/community/CharacterCardTexts.h"
#include "client/features/community/CheckCardResultCode.h"
#include "client/features/community/CharacterCardInput.h"
#include "client/features/community/CharacterCardWindow.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/CommunitySeams.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/help/QdHelpSystem.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/state/QdCharacterCardMgr.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/IUICommunityItemPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::RunScript;
using friendtest::ScriptGlobal;
using friendtest::Sent;

// A cut-down layout with only the controls the card code looks up by id. FRM_CHAR_CARD appears
// both as a page inside the two player windows and as a window of its own. The sizes given to the
// edit frame, its text fields and the drop list matter, because later tests compute positions and
// heights from them.
constexpr const char* kCardLayout = R"(<XUI>
  <FORM ID="MATCH_ITEM" W="200" H="20"><FORM ID="ITEM_SEX" W="10" H="10"/><FORM ID="ITEM_NAME" W="10" H="10"/>
    <FORM ID="ITEM_AGE" W="10" H="10"/><FORM ID="ITEM_MATCH" W="10" H="10"/><IMG ID="IMG_SELECT" W="10" H="10"/></FORM>
  <FORM ID="CharInfo" W="300" H="300"><FORM ID="FRM_CHAR_CARD" W="300" H="300">
    <FORM ID="FRM_BG" W="300" H="300"><FORM ID="FRM_MATCH_INFO_BG_SD" W="10" H="10"/></FORM>
    <BUTTON ID="BTN_SEARCH" W="10" H="10"/><BUTTON ID="BTN_ACTION" W="10" H="10"/><FORM ID="FRM_NOCARD" W="10" H="10"/>
    <FORM ID="SFRM_PLUS_OPTION" W="10" H="10"/>
    <FORM ID="FRM_CARD_INFO" W="200" H="200"><FORM ID="FRM_BG" W="200" H="200"/>
      <FORM ID="FRM_NAME" W="10" H="10"/><FORM ID="FRM_SEX" W="10" H="10"/><FORM ID="FRM_AGE" W="10" H="10"/>
      <FORM ID="FRM_REGION" W="10" H="10"/><FORM ID="FRM_TOTAL_POPULAR" W="10" H="10"/>
      <FORM ID="FRM_POPULAR" W="10" H="10"/><FORM ID="FRM_BLOOD" W="10" H="10"/>
      <FORM ID="FRM_CONSTELLATION" W="10" H="10"/><FORM ID="FRM_INTEREST" W="10" H="10"/>
      <FORM ID="FRM_STYLE" W="10" H="10"/><EDIT ID="EDT_COMMENT" W="10" H="10"/></FORM>
    <FORM ID="SFRM_SEX" W="10" H="10"/><FORM ID="SFRM_REGION" W="10" H="10"/>
    <BUTTON ID="BTN_REQ_TALK" W="10" H="10"/>
    <LIST ID="LST_MATCH_INFO" W="200" H="200" ELEMENT_ID="MATCH_ITEM"/></FORM></FORM>
  <FORM ID="SFRM_OTHER_CharInfo" W="300" H="300"><FORM ID="FRM_CHAR_CARD" W="300" H="300">
    <FORM ID="FRM_BG" W="300" H="300"><FORM ID="FRM_MATCH_INFO_BG_SD" W="10" H="10"/></FORM>
    <BUTTON ID="BTN_SEARCH" W="10" H="10"/><BUTTON ID="BTN_ACTION" W="10" H="10"/><FORM ID="FRM_NOCARD" W="10" H="10"/>
    <FORM ID="FRM_CARD_INFO" W="200" H="200"><FORM ID="FRM_BG" W="200" H="200"/>
      <FORM ID="FRM_NAME" W="10" H="10"/><FORM ID="FRM_SEX" W="10" H="10"/><FORM ID="FRM_AGE" W="10" H="10"/>
      <FORM ID="FRM_REGION" W="10" H="10"/><FORM ID="FRM_TOTAL_POPULAR" W="10" H="10"/>
      <FORM ID="FRM_POPULAR" W="10" H="10"/><FORM ID="FRM_BLOOD" W="10" H="10"/>
      <FORM ID="FRM_CONSTELLATION" W="10" H="10"/><FORM ID="FRM_INTEREST" W="10" H="10"/>
      <FORM ID="FRM_STYLE" W="10" H="10"/><FORM ID="FRM_COMMENT" W="10" H="10"/></FORM></FORM></FORM>
  <FORM ID="MatchSearch" W="300" H="100"><FORM ID="SFRM_SEX" W="10" H="10"/><FORM ID="SFRM_REGION" W="10" H="10"/>
    <FORM ID="SFRM_AGE" W="40" H="10"><EDIT ID="EDT_AGE" W="40" H="10"/></FORM><BUTTON ID="BTN_GO" W="10" H="10"/>
    <BUTTON ID="BTN_DROP_SEX" W="10" H="10"/><BUTTON ID="BTN_DROP_REGION" W="10" H="10"/>
    <FORM ID="FRM_TOTAL" W="10" H="10"/><FORM ID="FRM_TODAY" W="10" H="10"/></FORM>
  <FORM ID="DROP_ITEM" W="100" H="24"/>
  <FORM ID="DropWnd" W="100" H="200"><FORM ID="SFRM_BORDER" W="90" H="10"/>
    <LIST ID="LST_DROP" W="100" H="10" ELEMENT_ID="DROP_ITEM"/></FORM>
  <FORM ID="FRM_CHAR_CARD" W="300" H="300"><FORM ID="FRM_SEX" W="10" H="10"/><FORM ID="FRM_REGION" W="10" H="10"/>
    <FORM ID="FRM_BLOOD" W="10" H="10"/><FORM ID="FRM_CONSTELLATION" W="10" H="10"/>
    <FORM ID="FRM_AGE" W="10" H="10"/><FORM ID="FRM_INTEREST" W="10" H="10"/><FORM ID="FRM_STYLE" W="10" H="10"/>
    <FORM ID="FRM_COMMENT" W="10" H="10"/><FORM ID="FRM_NAME" W="10" H="10"/><FORM ID="FRM_POPULAR" W="10" H="10"/>
    <FORM ID="FRM_TOTAL_POPULAR" W="10" H="10"/><FORM ID="FRM_BG" W="300" H="200"/>
    <BUTTON ID="BTN_RECOMMEND" W="10" H="10"/>
    <FORM ID="FRM_CHAR_CARD_EDIT" X="10" Y="100" W="200" H="100">
      <FORM ID="FRM_TEXT0" X="20" Y="30" W="80" H="16"/><FORM ID="FRM_TEXT2" W="80" H="16"/>
      <FORM ID="FRM_TEXT3" W="80" H="16"/><BUTTON ID="BTN_DROP" W="10" H="10"/>
      <EDIT ID="EDT_AGE" W="40" H="10"/><EDIT ID="EDT_COMMENT" W="40" H="10"/><BUTTON ID="BTN_SAVE" W="10" H="10"/>
    </FORM></FORM>
</XUI>)";
// The yes/no box the program's own window manager opens.
constexpr const char* kBoxLayout = R"(<XUI>
  <MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="80"/></MSG_BOX>
</XUI>)";

// A card of GUID 22..22 named "Bo": age 25, sex 2, region 7, comment "hi",
// open, popularity 5 in total and 3 today, constellation 3, blood 1,
// interest 4, style 2, background 9.
std::string CardBytes(const char* background = "09 00 00 00") {
  // Numbers are little-endian and strings are a four-byte length followed by two bytes a
  // character. After the GUID come 2 and "Bo", age 0x19 (25), sex, a four-byte region, the
  // comment, the open flag, two eight-byte popularity counts, four single bytes and the
  // background.
  return Guid("22") + "02 00 00 00 42 00 6F 00 19 02 07 00 00 00 02 00 00 00 68 00 69 00 01 " +
         "05 00 00 00 00 00 00 00 03 00 00 00 00 00 00 00 03 01 04 02 " + background;
}

// An entry of the match list: GUID byte, a one-letter name, sex, age, match.
std::string Match(const char* guidByte, const char* letter, const char* sex, const char* age, const char* value) {
  // With a one-letter name an entry is 16 + 4 + 2 + 1 + 1 + 4 = 28 bytes. The match value is
  // passed as its low byte, and the three zero bytes here complete it.
  return Guid(guidByte) + "01 00 00 00 " + letter + " 00 " + sex + " " + age + " " + value + " 00 00 00 ";
}

// The program's services with the community installed; the card receiver
// goes back as it was.
class InstalledCards {
 public:
  // The old receiver is read in the initializer, before the body installs the community over it;
  // the other way round the new one would be saved.
  InstalledCards() : saved_(Ports().Receiver(EPacketReceiver::CharacterCard)) { InstallCommunity(); }
  ~InstalledCards() { Ports().Install(EPacketReceiver::CharacterCard, saved_); }

 private:
  PacketReceiver saved_;
};

class CharacterCardTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    // The program's manager first: the fixture's own stays the one the
    // windows are found in.
    ASSERT_TRUE(xuitest::InitProgramManager());
    // Static, so the layout is parsed once per process: the program's manager is a singleton that
    // outlives a single test.
    static const bool bBoxLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kBoxLayout);
    ASSERT_TRUE(bBoxLoaded);
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kCardLayout));
    // Each text reads as "W" and its number, so a check for W51025 proves which text number the
    // code picked.
    for (int32_t number : {51017, 51020, 51025, 51030, 51036, 51051, 51052, 51053, 600501, 600502}) {
      texts.SetText(number, L"W" + std::to_wstring(number));
    }
    // The same GUID as the bytes of Guid("11"), which is how the receiver can tell the player's
    // own card from another's.
    player.SetID(GuidOf(L'1'));
    me.unit = &player;
    me.actor = &actor;
    registry.player = &me;
    // The own card lives in a singleton, so it is blanked before and after each test.
    QdCharacterCardMgr::Instance().Card() = SCharacterCard();
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
    // Replaces the message box functions by ones that append their name and arguments to the
    // script global "calls". It has to run after Init, which opens the script state.
    ASSERT_EQ(RunScript(friendtest::RecordCallsChunk({"CommonMsgBoxByTextTable", "CommonMsgBox"})), "");
  }
  void TearDown() override {
    // The boxes belong to the program's manager, which the base fixture does not clean up. The
    // display pass after CloseAll lets the closing finish.
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    QdCharacterCardMgr::Instance().Card() = SCharacterCard();
    QdScripting::Terminate();
    FriendTest::TearDown();
  }
  void Receive(uint16_t type, const std::string& hex) {
    // Goes through the receiver the community installed, not through the handler directly, so the
    // installation is tested too.
    Kt::Stream packet = Packet(hex);
    Ports().Receiver(EPacketReceiver::CharacterCard)(type, packet);
  }
  // The card of CardBytes as the player's own (GUID 11..11), told whole.
  void ReceiveOwnCard() {
    std::string own = CardBytes();
    // Swaps the first GUID in the text for the player's; both have the same length, so the rest of
    // the card stays in place.
    own.replace(0, Guid("22").size(), Guid("11"));
    Receive(16973, Guid("11") + "00 00 00 00 " + own);
  }
  XUI::CXUI_Wnd* At(const wchar_t* window, std::initializer_list<const wchar_t*> path) {
    XUI::CXUI_Wnd* wnd = manager->FindActive(window);
    // A missing step turns the pointer null and the remaining ids are skipped, so a wrong path
    // gives null and does not crash. An empty path gives the window itself.
    for (const wchar_t* id : path) wnd = wnd != nullptr ? wnd->GetControl(id) : nullptr;
    return wnd;
  }
  std::wstring OtherField(const wchar_t* id) {
    XUI::CXUI_Wnd* field = At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"FRM_CARD_INFO", id});
    // A missing field reads as "(missing)", so a test that expects an empty text cannot pass just
    // because the control is not there.
    return field != nullptr ? field->Text() : L"(missing)";
  }

  // Bo (GUID 22..22) stands by; the player, level 10, may give one
  // recommendation.
  void ReadyToRecommend(FakeActionPilot& other, QdPlayer& otherPlayer) {
    other.unit = &otherPlayer;
    other.name = L"Bo";
    registry.pilots[GuidOf(L'2')] = &other;
    // A short format that takes the name and the number left, so the box text is "Bo 1" here.
    texts.SetText(51026, L"%s %d");
    player.SetClassOrLevelRaw(1, 10);
    player.SetRecommendPoints(1);
  }

  // Declared first and so destroyed last: the old receiver comes back after the fake world is
  // gone.
  InstalledCards installed;
  FakePilotRegistry registry;
  FakeActionPilot me;
  FakeActionActor actor;
  QdPlayer player;
};

TEST_F(CharacterCardTest, ResultCodesShowTheirTextsOnlyForKnownFailures) {
  // The text number follows the code: 0x8000401B gives 51061 and 0x8000401F, four further on,
  // gives 51065. The codes just outside, 0x8000401A and 0x80004020, and a plain 5 count as
  // failures but show nothing.
  const struct {
    uint32_t code;
    bool ok;
    const char* calls;
  } kCases[] = {
      {0, true, ""},
      {0x8000401B, false, "CommonMsgBoxByTextTable(51061,1)"},
      {0x8000401F, false, "CommonMsgBoxByTextTable(51065,1)"},
      {0x80004020, false, ""},
      {0x8000401A, false, ""},
      {5, false, ""},
  };
  for (const auto& c : kCases) {
    // The recorder only appends, so the calls are emptied before each case.
    ASSERT_EQ(RunScript("calls = ''"), "");
    EXPECT_EQ(CheckCardResultCode(static_cast<int32_t>(c.code)), c.ok) << std::hex << c.code;
    EXPECT_EQ(ScriptGlobal("calls"), c.calls) << std::hex << c.code;
  }
}

TEST_F(CharacterCardTest, AMadeCardSetsTheFlagAndAsksForTheOwnCardAgain) {
  // The bytes are 0x8000401B, little-endian. A refused card shows its text, leaves the flag at 0
  // and asks for nothing.
  Receive(16962, "1B 40 00 80");
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBoxByTextTable(51061,1)");
  EXPECT_EQ(player.GetCharacterCardFlag(), 0);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(RunScript("calls = ''"), "");
  // A zero result means the card was made: a text, the flag, and a request for the own card, which
  // is message 4B 42 with the player's GUID.
  Receive(16962, "00 00 00 00");
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBoxByTextTable(51051,1)");
  EXPECT_EQ(player.GetCharacterCardFlag(), 1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("4B 42 " + Guid("11")));
  // A changed card is asked for again too; a changed comment is not.
  ASSERT_EQ(RunScript("calls = ''"), "");
  Receive(16964, "00 00 00 00");
  Receive(16966, "00 00 00 00");
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBoxByTextTable(51052,1)CommonMsgBoxByTextTable(51053,1)");
  // One request from the made card and one from the changed card; the changed comment adds none.
  EXPECT_EQ(Sent().size(), 2u);
  // A result cut short, and a type the handler does not know, do nothing.
  Receive(16964, "00 00");
  Receive(16963, "00 00 00 00");
  // Still two, as neither packet was answered with a request.
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(CharacterCardTest, AnotherPlayersCardMadeSetsHisFlag) {
  FakeActionPilot other;
  QdPlayer otherPlayer;
  otherPlayer.SetID(GuidOf(L'2'));
  other.unit = &otherPlayer;
  registry.pilots[GuidOf(L'2')] = &other;
  // This message carries nothing but the GUID of the player whose card was made; the flag goes to
  // the unit found for it in the registry.
  Receive(16977, Guid("22"));
  EXPECT_EQ(otherPlayer.GetCharacterCardFlag(), 1);
  EXPECT_EQ(player.GetCharacterCardFlag(), 0);
  Receive(16977, Guid("33"));  // nobody around
}

TEST_F(CharacterCardTest, TheOwnCardAnswerOnlyUpdatesTheOwnCard) {
  // The other player's window is open on purpose: the own card must not land in it, which the
  // empty name field below shows.
  manager->Activate(L"SFRM_OTHER_CharInfo", false, L"");
  ReceiveOwnCard();
  const SCharacterCard& card = QdCharacterCardMgr::Instance().Card();
  EXPECT_EQ(card.CharGuid, GuidOf(L'1'));
  EXPECT_EQ(card.Name, L"Bo");
  EXPECT_EQ(card.Comment, L"hi");
  EXPECT_EQ(card.BgNo, 9);
  EXPECT_EQ(OtherField(L"FRM_NAME"), L"");
  // A refused own card changes nothing.
  Receive(16973, Guid("11") + "1B 40 00 80 " + CardBytes());
  // The refused answer carried a card of GUID 22..22, so a card taken over by mistake would show
  // here.
  EXPECT_EQ(QdCharacterCardMgr::Instance().Card().CharGuid, GuidOf(L'1'));
}

TEST_F(CharacterCardTest, AnotherPlayersCardFillsHisOpenWindow) {
  manager->Activate(L"SFRM_OTHER_CharInfo", false, L"");
  // The packet holds the GUID asked for, a four-byte result and then the card.
  Receive(16973, Guid("22") + "00 00 00 00 " + CardBytes());
  EXPECT_EQ(OtherField(L"FRM_NAME"), L"Bo");
  // The sex text is 600500 plus the value, so 2 gives 600502.
  EXPECT_EQ(OtherField(L"FRM_SEX"), L"W600502");
  EXPECT_EQ(OtherField(L"FRM_AGE"), L"25");
  EXPECT_EQ(OtherField(L"FRM_TOTAL_POPULAR"), L"5");
  EXPECT_EQ(OtherField(L"FRM_POPULAR"), L"3");
  EXPECT_EQ(OtherField(L"FRM_COMMENT"), L"hi");
  EXPECT_EQ(OtherField(L"FRM_REGION"), L"");  // no region table
  XUI::CXUI_Wnd* action = At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"});
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Text(), L"W51025");
  int32_t what = 0;
  // The button keeps its action as a number in its custom data. Here it is 2, which a later test
  // shows to be the recommendation; the size must match the four bytes stored.
  ASSERT_TRUE(action->CopyCustomDataTo(&what, sizeof(what)));
  EXPECT_EQ(what, 2);
  EXPECT_EQ(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD"})->OwnerGuid(), GuidOf(L'2'));
  EXPECT_TRUE(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"BTN_SEARCH"})->IsEnable());
}

// Bo's window as the program opens it: the card page behind the tab's
// button, whose press the script sees.
constexpr const char* kProgramOtherWindow = R"(<XUI>
  <FORM ID="SFRM_OTHER_CharInfo" W="300" H="300">
    <FORM ID="SFRM_TAB1" W="50" H="20"><CHECK_BUTTON ID="CBTN_TAB" W="50" H="20">
      <SCRIPT ID="ON_L_BTN_DOWN">tabbed = 1</SCRIPT></CHECK_BUTTON></FORM>
    <FORM ID="FRM_CHAR_CARD" W="300" H="300"><BUTTON ID="BTN_ACTION" W="10" H="10"/>
      <FORM ID="FRM_CARD_INFO" W="200" H="200"><FORM ID="FRM_BG" W="200" H="200"/>
      <FORM ID="FRM_NAME" W="10" H="10"/><FORM ID="FRM_SEX" W="10" H="10"/><FORM ID="FRM_AGE" W="10" H="10"/>
      <FORM ID="FRM_REGION" W="10" H="10"/><FORM ID="FRM_TOTAL_POPULAR" W="10" H="10"/>
      <FORM ID="FRM_POPULAR" W="10" H="10"/><FORM ID="FRM_BLOOD" W="10" H="10"/>
      <FORM ID="FRM_CONSTELLATION" W="10" H="10"/><FORM ID="FRM_INTEREST" W="10" H="10"/>
      <FORM ID="FRM_STYLE" W="10" H="10"/><FORM ID="FRM_COMMENT" W="10" H="10"/></FORM></FORM></FORM>
</XUI>)";

// The scripts the windows' events ran, in order.
std::vector<std::string>& EventScripts() {
  // Kept in a function's static, because the script hook is a plain function pointer and cannot
  // carry a list of its own.
  static std::vector<std::string> s_scripts;
  return s_scripts;
}
bool RecordEventScript(const std::string& script, XUI::CXUI_Wnd*) {
  // Notes the event's script and does not run it; true is the answer the hook gives for each one.
  EventScripts().push_back(script);
  return true;
}

// Bo stands by with his unit.
class OtherPilotServices : public QdUIScriptServices {
 public:
  bool FindPilot(const Kt::GUID& guid, CUnit*& unit) override {
    // Only GUID 22..22 is known, so a request for another player would find no unit.
    if (guid != GuidOf(L'2')) return false;
    unit = &bo;
    return true;
  }
  QdPlayer bo;
};

TEST_F(CharacterCardTest, AnotherPlayersCardOpensHisWindowOnItsCardPage) {
  static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kProgramOtherWindow);
  ASSERT_TRUE(bLoaded);
  OtherPilotServices services;
  SetUIScriptServices(&services);
  XUI::CXUI_Manager* fixtureManager = XUI::Globals().manager;
  const XUI::ScriptHook savedHook = XUI::Globals().scriptHook;
  EventScripts().clear();
  // The code under test opens windows through the global manager. Pointing it at the program's
  // manager lets the real opening path run with the layout loaded above.
  XUI::Globals().manager = &XUI::CXUI_Manager::Instance();
  XUI::Globals().scriptHook = &RecordEventScript;
  Receive(16973, Guid("22") + "00 00 00 00 " + CardBytes());
  // The globals go back before the checks, because a failed ASSERT leaves the test at once and
  // would hand the swapped hook and manager to later tests.
  XUI::Globals().scriptHook = savedHook;
  XUI::Globals().manager = fixtureManager;
  SetUIScriptServices(nullptr);
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_OTHER_CharInfo");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetControl(L"FRM_CHAR_CARD")->GetControl(L"FRM_CARD_INFO")->GetControl(L"FRM_NAME")->Text(),
            L"Bo");
  // Exactly one script ran, the tab's press, so the window was turned to the card page once and by
  // its own button.
  EXPECT_EQ(EventScripts(), std::vector<std::string>{"tabbed = 1"});
  EXPECT_EQ(manager->FindActive(L"SFRM_OTHER_CharInfo"), nullptr) << "the fixture's window stays shut";
}

TEST_F(CharacterCardTest, APlayerWithoutACardShowsTheNoCardPicture) {
  manager->Activate(L"SFRM_OTHER_CharInfo", false, L"");
  // The result is 0x8000401C. A card still follows in the packet, and the empty name at the end
  // proves that it was not shown.
  Receive(16973, Guid("22") + "1C 40 00 80 " + CardBytes());
  EXPECT_FALSE(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"FRM_CARD_INFO"})->VIsVisible());
  EXPECT_TRUE(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"FRM_NOCARD"})->VIsVisible());
  EXPECT_FALSE(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"BTN_SEARCH"})->IsEnable());
  XUI::CXUI_Wnd* action = At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"});
  EXPECT_EQ(action->Text(), L"W51036");
  int32_t what = 0;
  ASSERT_TRUE(action->CopyCustomDataTo(&what, sizeof(what)));
  // Action 1 instead of 2: the same button now leads to the help about cards, as the next test
  // shows.
  EXPECT_EQ(what, 1);
  EXPECT_EQ(OtherField(L"FRM_NAME"), L"");
}

// The no-card help opens the detail view of the first help object the card
// condition names; without one nothing opens.
TEST_F(CharacterCardTest, TheNoCardActionOpensTheCardsHelpInTheDetailView) {
  ASSERT_TRUE(Load("<XUI><FORM ID='FRM_HELP_BIG' W='100' H='100'><FORM ID='FRM_TITLE' W='50' H='10'/></FORM></XUI>"));
  texts.SetText(70, L"Cards");
  manager->Activate(L"SFRM_OTHER_CharInfo", false, L"");
  Receive(16973, Guid("22") + "1C 40 00 80 " + CardBytes());
  XUI::CXUI_Wnd* action = At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"});
  CallScript("ChangeCardOpenState", lwUIWnd(action));
  // With no help objects loaded the button has nothing to open, and no window appears.
  EXPECT_EQ(manager->FindOpen(L"FRM_HELP_BIG"), nullptr) << "no help object for cards";

  TiXmlDocument objects;
  // Object 7 stands first but names another value, so taking simply the first object of the
  // condition would open the wrong page. Object 9 has title 70, set to "Cards" above.
  objects.Parse("<HELP><HELP_OBJECT ID='7' Condition='CharCard' Value='other' Ex_Title='60'/>"
                "<HELP_OBJECT ID='9' Condition='CharCard' Value='' Ex_Title='70'/></HELP>");
  g_kHelpSystem.Initialize(&objects, nullptr);
  CallScript("ChangeCardOpenState", lwUIWnd(action));
  // The help system is global, so it is emptied before the first check that can end the test.
  g_kHelpSystem.Clear();
  XUI::CXUI_Wnd* detail = manager->FindOpen(L"FRM_HELP_BIG");
  ASSERT_NE(detail, nullptr);
  int32_t shown = 0;
  EXPECT_TRUE(detail->CopyCustomDataTo(&shown, sizeof(shown)));
  // The detail window keeps the number of the object it shows in its custom data.
  EXPECT_EQ(shown, 9);
  EXPECT_EQ(detail->GetControl(L"FRM_TITLE")->Text(), L"Cards");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CharacterCardTest, ABackgroundOutsideTheCardsShowsTheDefaultAndLeavesTheFields) {
  manager->Activate(L"SFRM_OTHER_CharInfo", false, L"");
  for (const char* background : {"FF FF FF FF", "04 A6 30 1E"}) {  // -1 and 506504708
    Receive(16973, Guid("22") + "00 00 00 00 " + CardBytes(background));
    // The default picture is shown for both values, one below the range and one far above it.
    EXPECT_EQ(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"FRM_CARD_INFO", L"FRM_BG"})->ImgName(),
              L"../Data/6_ui/card/infoCdbg.tga");
    EXPECT_EQ(OtherField(L"FRM_NAME"), L"");
  }
}

TEST_F(CharacterCardTest, TheOwnCardShowsItsOpenStateAndItsComment) {
  manager->Activate(L"CharInfo", false, L"");
  ReceiveOwnCard();
  player.SetCharacterCardFlag(1);
  // The script function reads the stored card and the player's flag, so both are prepared first.
  ASSERT_EQ(RunScript("SetMyCharacterCard()"), "");
  XUI::CXUI_Wnd* action = At(L"CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"});
  // The text is set although the button is hidden: the two are separate, and later tests press
  // this button all the same.
  EXPECT_FALSE(action->VIsVisible());
  EXPECT_EQ(action->Text(), L"W51020");
  auto* comment = dynamic_cast<XUI::CXUI_Edit*>(At(L"CharInfo", {L"FRM_CHAR_CARD", L"FRM_CARD_INFO", L"EDT_COMMENT"}));
  ASSERT_NE(comment, nullptr);
  // In the own window the comment is an edit control and is read with EditText; in the other
  // player's window it is a plain form.
  EXPECT_EQ(comment->EditText(), L"hi");
  EXPECT_TRUE(At(L"CharInfo", {L"FRM_CHAR_CARD", L"FRM_BG", L"FRM_MATCH_INFO_BG_SD"})->VIsVisible());
}

TEST_F(CharacterCardTest, MatchResultsFillTheListBestFirst) {
  manager->Activate(L"CharInfo", false, L"");
  auto* list = dynamic_cast<XUI::CXUI_List*>(At(L"CharInfo", {L"FRM_CHAR_CARD", L"LST_MATCH_INFO"}));
  ASSERT_NE(list, nullptr);
  // Five old rows, marked with picture cell 2, stand in the list first. Afterwards there must be
  // three, all with cell 1, so neither the rows nor their marks may survive.
  for (int i = 0; i < 5; ++i) list->AddItem(L"", 0)->pWnd->GetControl(L"IMG_SELECT")->SetUVIndex(2);
  // The entries arrive in the order a, b, c with matches 0x05, 0x50 and 0x20, that is 5, 80 and
  // 32. Shown best first they become b, c, a.
  Receive(16976, "03 00 00 00 " + Match("22", "61", "01", "14", "05") + Match("33", "62", "02", "1E", "50") +
                     Match("44", "63", "01", "28", "20"));
  ASSERT_EQ(list->VGetItemCount(), 3);
  const wchar_t* names[] = {L"b", L"c", L"a"};
  const wchar_t* ages[] = {L"30", L"40", L"20"};
  const wchar_t* matches[] = {L"80", L"32", L"5"};
  int i = 0;
  for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item), ++i) {
    EXPECT_EQ(item->pWnd->GetControl(L"ITEM_NAME")->Text(), names[i]);
    EXPECT_EQ(item->pWnd->GetControl(L"ITEM_AGE")->Text(), ages[i]);
    EXPECT_EQ(item->pWnd->GetControl(L"ITEM_MATCH")->Text(), matches[i]);
    EXPECT_EQ(item->pWnd->GetControl(L"IMG_SELECT")->UVInfo().Index, 1);
  }
  // The row keeps its player's GUID, which the talk button later takes over.
  EXPECT_EQ(list->FirstItem()->pWnd->OwnerGuid(), GuidOf(L'3'));
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"ITEM_SEX")->Text(), L"W600502");
  // A count of 3 in 70 bytes cannot hold three entries of at least 26.
  Receive(16976, "03 00 00 00 " + Match("22", "61", "01", "14", "05") + Match("33", "62", "02", "1E", "50") +
                     friendtest::Zeros(10));
  // Of the 70 bytes 66 remain after the count, and three entries need at least 78, so the packet
  // is refused before the list is touched: the old rows and their order stay.
  EXPECT_EQ(list->VGetItemCount(), 3);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"ITEM_NAME")->Text(), L"b");
  EXPECT_EQ(ScriptGlobal("calls"), "");
  // An empty result is not an error: it clears the list and tells the player with a text.
  Receive(16976, "00 00 00 00");
  EXPECT_EQ(list->VGetItemCount(), 0);
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBoxByTextTable(51066,1)");
}

TEST_F(CharacterCardTest, ARecommendationAnswersAndNoticesShowTheirTexts) {
  texts.SetText(51054, L"%s: %d left");
  texts.SetText(51057, L"#Name# likes #Name#'s friend");
  // The first byte tells the kind of notice. Kind 1 goes on with a four-byte zero, the name "Bo"
  // and the number left, 4.
  Receive(16968, "01 00 00 00 00 02 00 00 00 42 00 6F 00 04 00 00 00");
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBox(Bo: 4 left,1)");
  // A text that takes no name shows nothing.
  texts.SetText(51054, L"%d left");
  ASSERT_EQ(RunScript("calls = ''"), "");
  Receive(16968, "01 00 00 00 00 02 00 00 00 42 00 6F 00 04 00 00 00");
  // The format must take the values it is given, a name and a number. One without %s shows no box,
  // so a wrong text cannot misread its arguments.
  EXPECT_EQ(ScriptGlobal("calls"), "");
  // Kind 2 ends in a step: 0 picks the first effect, while 1 and 2 both pick the second.
  const struct {
    const char* step;
    const char* particle;
  } kSteps[] = {{"00 00 00 00", "ef_CharacterCard_1step"},
                {"01 00 00 00", "ef_CharacterCard_2step"},
                {"02 00 00 00", "ef_CharacterCard_2step"}};
  for (const auto& c : kSteps) {
    // The actor's record is emptied for each step, so the count of one below belongs to this
    // packet alone.
    actor.calls.clear();
    Receive(16968, std::string("02 02 00 00 00 42 00 6F 00 ") + c.step);
    ASSERT_EQ(actor.calls.size(), 1u);
    EXPECT_EQ(actor.calls[0], std::string("AttachParticleS 10000 p_ef_star ") + c.particle + " " + std::to_string(1.0f));
    // Both places of #Name# are filled with the same name.
    EXPECT_TRUE(LastLineIs(L"Bo likes Bo's friend"));
  }
  actor.calls.clear();
  Receive(16968, "03 02 00 00 00 42 00 6F 00 00 00 00 00");
  // Kind 3 has the same shape as kind 2 but attaches no effect.
  EXPECT_TRUE(actor.calls.empty());
}

TEST(CardPlusAbilTextTest, PercentagesKeepOneDecimal) {
  DefTables tables;
  // Three types get a row and a name text. 7004 gets none on purpose, to stand for a type the
  // table does not know.
  for (int type : {7002, 7003, 7152}) {
    tagTblDefStrings name;
    name.textNo = 90000 + type;
    name.text = L"A" + std::to_wstring(type);
    tables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(name.textNo)] = name;
    tagTblDefTable009 row;
    row.value[0] = type;
    row.value[1] = name.textNo;
    tables.At<tablepos::kDefAbilType>()[tagTBL_KEY<int>(type)] = row;
  }
  CTableDataManager& manager = Kt::TSingleton<CTableDataManager>::Instance();
  ASSERT_TRUE(tabletest::Fill(manager, tables));
  // 1250 is shown as 12.5%, hundredths cut to one decimal, while 35 is shown as it is. 7152 has a
  // row and a name and still gives no text, as do a value of 0 and the unknown 7004.
  const struct {
    uint16_t type;
    int32_t value;
    const wchar_t* text;
  } kCases[] = {
      {7002, 1250, L"A7002 +12.5%"}, {7003, 35, L"A7003 +35"}, {7152, 5, nullptr},
      {7003, 0, nullptr},            {7004, 5, nullptr},
  };
  for (const auto& c : kCases) {
    // A text that was there before shows that a refusal leaves the caller's string alone.
    std::wstring text = L"kept";
    EXPECT_EQ(MakeCardPlusAbilText(c.type, c.value, text), c.text != nullptr) << c.type;
    EXPECT_EQ(text, c.text != nullptr ? c.text : L"kept") << c.type;
  }
  // The table manager is a singleton and this test has no fixture to empty it.
  manager.Clear();
}

TEST_F(CharacterCardTest, ScriptsAskForACardAndTellWhoHasOne) {
  // The request is the same message the own card uses, with the other player's GUID behind it.
  CallScript("CallCharacterCardUI", lwGUID(GuidOf(L'2')));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("4B 42 " + Guid("22")));

  FakeActionPilot other;
  QdPlayer otherPlayer;
  other.unit = &otherPlayer;
  registry.pilots[GuidOf(L'2')] = &other;
  // The answer comes from the flag on the player's unit and not from a card already received, so
  // it is false until the flag is set.
  EXPECT_FALSE(CallScriptBool("CheckExistCharacterCard", lwGUID(GuidOf(L'2'))));
  otherPlayer.SetCharacterCardFlag(1);
  EXPECT_TRUE(CallScriptBool("CheckExistCharacterCard", lwGUID(GuidOf(L'2'))));
  EXPECT_FALSE(CallScriptBool("CheckExistCharacterCard", lwGUID(GuidOf(L'3')))) << "nobody around";
}

TEST_F(CharacterCardTest, APlayerWithoutACardKeepsHisNameOnTheBlankCardOnce) {
  player.SetName(L"Me");
  // Without a card there is nothing to ask the server for; the blank card gets the player's name
  // and GUID locally, so that the entry window has something to show.
  ASSERT_EQ(RunScript("GetMyCharacterCardInfo()"), "");
  EXPECT_EQ(QdCharacterCardMgr::Instance().Card().Name, L"Me");
  EXPECT_EQ(QdCharacterCardMgr::Instance().Card().CharGuid, GuidOf(L'1'));
  EXPECT_TRUE(Sent().empty());
  // A name already on the card stays.
  player.SetName(L"Renamed");
  ASSERT_EQ(RunScript("GetMyCharacterCardInfo()"), "");
  EXPECT_EQ(QdCharacterCardMgr::Instance().Card().Name, L"Me");
  // With a card the own card is asked for.
  player.SetCharacterCardFlag(1);
  ASSERT_EQ(RunScript("GetMyCharacterCardInfo()"), "");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("4B 42 " + Guid("11")));
}

TEST_F(CharacterCardTest, TheOwnCountersShowInAnyWindow) {
  manager->Activate(L"MatchSearch", false, L"");
  // Larger than 32 bits can hold (4294967295), so a counter cut short on its way to the window
  // would show.
  QdCharacterCardMgr::Instance().Card().TotalPopular = 5000000000;
  QdCharacterCardMgr::Instance().Card().Popular = 3;
  CallScript("DisplayPopularPoint", lwUIWnd(At(L"MatchSearch", {L"FRM_TOTAL"})));
  CallScript("DisplayToDayPopularPoint", lwUIWnd(At(L"MatchSearch", {L"FRM_TODAY"})));
  EXPECT_EQ(At(L"MatchSearch", {L"FRM_TOTAL"})->Text(), L"5000000000");
  EXPECT_EQ(At(L"MatchSearch", {L"FRM_TODAY"})->Text(), L"3");
  CallScript("DisplayPopularPoint", lwUIWnd());  // no window: nothing to write on
}

TEST_F(CharacterCardTest, TheMatchSearchSendsSexAgeBracketAndRegion) {
  manager->Activate(L"MatchSearch", false, L"");
  const int32_t sex = 2, region = 5;
  // The search reads the chosen values from the custom data of the fields, not from their texts.
  At(L"MatchSearch", {L"SFRM_SEX"})->SetCustomData(&sex, sizeof(sex));
  At(L"MatchSearch", {L"SFRM_REGION"})->SetCustomData(&region, sizeof(region));
  auto* age = dynamic_cast<XUI::CXUI_Edit*>(At(L"MatchSearch", {L"SFRM_AGE", L"EDT_AGE"}));
  ASSERT_NE(age, nullptr);
  // The bytes are the message, the sex, the age bracket and a four-byte region. The bracket is the
  // age divided by ten: 27 gives 2, 39 gives 3 and 120 gives 12 (0C). An empty age gives 0.
  const struct {
    const wchar_t* typed;
    const char* bytes;
  } kCases[] = {
      {L"27", "4E 42 02 02 05 00 00 00"},
      {L"39", "4E 42 02 03 05 00 00 00"},
      {L"", "4E 42 02 00 05 00 00 00"},
      {L"120", "4E 42 02 0C 05 00 00 00"},
  };
  for (const auto& c : kCases) {
    // Emptied for each case, so the first message is the one of this search.
    Sent().clear();
    age->SetEditText(c.typed, false);
    CallScript("SendMatchUser", lwUIWnd(At(L"MatchSearch", {L"BTN_GO"})));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], vtest::HexBytes(c.bytes));
  }
  // A window without the search fields beside it sends nothing.
  Sent().clear();
  CallScript("SendMatchUser", lwUIWnd(At(L"MatchSearch", {})));
  // The fields are looked for beside the control that was passed in. The window itself has no such
  // neighbours.
  EXPECT_TRUE(Sent().empty());
}

void CloseBoxes() {
  XUI::CXUI_Manager::Instance().CloseAll();
  XUI::CXUI_Manager::Instance().VDisplay();
}

// The request a yes/no box holds for its yes; empty without the box.
vtest::Bytes AskedRequest() {
  std::vector<uint8_t> data;
  // Looked up in the program's manager, because that is where the yes/no boxes open; the fixture's
  // manager would not find it.
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27");
  if (box != nullptr) box->GetCustomDataVector(data);
  return vtest::Bytes(data.begin(), data.end());
}

std::wstring AskedText() {
  XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27");
  // Tells a missing box apart from a box with an empty text.
  return box != nullptr ? box->GetControl(L"FRM_MESSAGE")->Text() : L"(no box)";
}

TEST_F(CharacterCardTest, ARecommendationIsAskedOnlyOfAPlayerWhoMayGiveOne) {
  texts.SetText(51026, L"Recommend %s? %d left.");
  FakeActionPilot other;
  QdPlayer otherPlayer;
  otherPlayer.SetName(L"Bo");
  other.unit = &otherPlayer;
  other.name = L"Bo";
  registry.pilots[GuidOf(L'2')] = &other;
  // Level 5 is refused and 6 is the lowest that passes. With no recommendation left another text
  // shows, and a target that is not around gives neither a text nor a box.
  const struct {
    int32_t level;
    uint32_t left;
    const char* target;
    const char* calls;
    bool asked;
  } kCases[] = {
      {5, 3, "2", "CommonMsgBoxByTextTable(51064,1)", false},
      {6, 0, "2", "CommonMsgBoxByTextTable(51062,1)", false},
      {6, 3, "3", "", false},  // nobody around
      {6, 3, "2", "", true},
  };
  for (const auto& c : kCases) {
    CloseBoxes();
    ASSERT_EQ(RunScript("calls = ''"), "");
    player.SetClassOrLevelRaw(1, c.level);
    player.SetRecommendPoints(c.left);
    // The target is one digit, turned into the GUID made of that digit.
    CallScript("RecommendTarget", lwGUID(GuidOf(static_cast<wchar_t>(c.target[0]))));
    EXPECT_EQ(ScriptGlobal("calls"), c.calls) << c.level << " " << c.left << " " << c.target;
    EXPECT_EQ(AskedRequest().empty(), !c.asked) << c.level << " " << c.left << " " << c.target;
  }
  // These checks read the box the last case left open, so the case that asks has to stay last in
  // the table.
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("47 42 " + Guid("22")));
  EXPECT_EQ(AskedText(), L"Recommend Bo? 3 left.");
  EXPECT_TRUE(Sent().empty()) << "sent only on yes";
  EXPECT_TRUE(CallScriptBool("CheckRecommendLevel"));
  player.SetClassOrLevelRaw(1, 5);
  // The level check can also be called alone; it has the same limit of 6.
  EXPECT_FALSE(CallScriptBool("CheckRecommendLevel"));

  // A text that does not take a name and a number asks nothing.
  CloseBoxes();
  player.SetClassOrLevelRaw(1, 6);
  texts.SetText(51026, L"Recommend %d?");
  CallScript("RecommendTarget", lwGUID(GuidOf(L'2')));
  // The format lacks the %s for the name, so no box opens although level, points and target are
  // all in order.
  EXPECT_TRUE(AskedRequest().empty());
}

TEST_F(CharacterCardTest, TheActionButtonRecommendsTheOtherAndTogglesTheOwnOpenState) {
  FakeActionPilot other;
  QdPlayer otherPlayer;
  ReadyToRecommend(other, otherPlayer);
  manager->Activate(L"SFRM_OTHER_CharInfo", false, L"");
  // Bo's card sets action 2 on the button and his GUID on the page; the press below needs both.
  Receive(16973, Guid("22") + "00 00 00 00 " + CardBytes());
  CallScript("ChangeCardOpenState", lwUIWnd(At(L"SFRM_OTHER_CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"})));
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("47 42 " + Guid("22")));
  EXPECT_EQ(AskedText(), L"Bo 1");

  // The own open card (state 1) asks to close it.
  CloseBoxes();
  manager->ReleaseAllControl();
  manager->Activate(L"CharInfo", false, L"");
  ReceiveOwnCard();
  player.SetCharacterCardFlag(1);
  ASSERT_EQ(RunScript("SetMyCharacterCard()"), "");
  CallScript("ChangeCardOpenState", lwUIWnd(At(L"CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"})));
  // The last byte is the state asked for, the opposite of the present one: an open card asks for
  // 0.
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("49 42 00"));
  EXPECT_EQ(AskedText(), L"W51030");
  // The stored card is changed directly and the window is not refreshed, so the next press must
  // read the card itself. A closed one asks for 1.
  QdCharacterCardMgr::Instance().Card().Flag = false;
  CallScript("ChangeCardOpenState", lwUIWnd(At(L"CharInfo", {L"FRM_CHAR_CARD", L"BTN_ACTION"})));
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("49 42 01"));

  // A button without an action asks nothing.
  CloseBoxes();
  manager->Activate(L"MatchSearch", false, L"");
  CallScript("ChangeCardOpenState", lwUIWnd(At(L"MatchSearch", {L"BTN_GO"})));
  EXPECT_TRUE(AskedRequest().empty());
  // Nothing was sent in the whole test: the requests only wait in their boxes for a yes.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CharacterCardTest, ARecommendationFromAWindowTakesItsParentsGuid) {
  FakeActionPilot other;
  QdPlayer otherPlayer;
  ReadyToRecommend(other, otherPlayer);
  manager->Activate(L"MatchSearch", false, L"");
  CallScript("RecommendTargetInUI", lwUIWnd(At(L"MatchSearch", {L"BTN_GO"})));
  // The target is read from the custom data of the button's parent, and an unset one must not pass
  // for a player.
  EXPECT_TRUE(AskedRequest().empty()) << "a parent without data";
  const Kt::GUID target = GuidOf(L'2');
  // The raw GUID is stored in the parent window, as a window opened for a player would hold it.
  At(L"MatchSearch", {})->SetCustomData(&target, sizeof(target));
  CallScript("RecommendTargetInUI", lwUIWnd(At(L"MatchSearch", {L"BTN_GO"})));
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("47 42 " + Guid("22")));
}

// Regions 1 to the count (ids as keys, "R" and the number); attributes of
// kind 1 (blood) values 1 and 2, of kind 2 from value 2 only, texts
// 70000 + kind * 10 + value ("A" and kind and value).
void FillCardTables(int32_t regions) {
  // Filled for each call from scratch; the tables then go into the singleton in one step at the
  // end.
  DefTables tables;
  for (int32_t region = 1; region <= regions; ++region) {
    tagTblDefTable109 row;
    row.f1 = region;
    row.f2 = L"R" + std::to_wstring(region);
    tables.At<109>()[tagTBL_KEY<int>(region)] = row;
  }
  // Kind 2 starts at value 2 here on purpose: the drop list counts up from 1, and the gap shows
  // that it stops at the first missing value.
  for (const auto& [kind, value] : {std::pair<int, int>{1, 1}, {1, 2}, {2, 2}, {2, 3}}) {
    // Kind 1 with value 2 gives text number 70012 and the text "A12".
    const int32_t textNo = 70000 + kind * 10 + value;
    tagTblDefStrings text;
    text.textNo = textNo;
    text.text = L"A" + std::to_wstring(kind) + std::to_wstring(value);
    tables.At<tablepos::kDefStrings>()[tagTBL_KEY<int>(textNo)] = text;
    tagTblDefTable110Key key;
    key.value[0] = static_cast<uint8_t>(kind);
    key.value[1] = static_cast<uint8_t>(value);
    tagTblDefTable110 row;
    // The row is raw bytes whose first four are the text number, so it is copied in and not
    // assigned.
    std::memcpy(row.bytes, &textNo, sizeof(textNo));
    tables.At<110>()[key] = row;
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with empty tables and fails
  // in its own checks.
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
}

class CharacterCardDropTest : public CharacterCardTest {
 protected:
  void SetUp() override {
    CharacterCardTest::SetUp();
    // The drop button is taken from the open entry window, so the window has to be activated
    // before it is looked up.
    manager->Activate(L"FRM_CHAR_CARD", false, L"");
    button = At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"BTN_DROP"});
    ASSERT_NE(button, nullptr);
  }
  void TearDown() override {
    // The tables are emptied here because the base fixture does not know that they were filled.
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    CharacterCardTest::TearDown();
  }
  // The open list's items as "text(kind,value)".
  std::string Items() {
    auto* list = dynamic_cast<XUI::CXUI_List*>(At(L"DropWnd", {L"LST_DROP"}));
    if (list == nullptr) return "(no list)";
    std::string items;
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      // Zeroed, so an item without data reads as (0,0) and not as leftover memory.
      int32_t data[2] = {};
      item->pWnd->CopyCustomDataTo(data, sizeof(data));
      items += MB(item->pWnd->Text()) + "(" + std::to_string(data[0]) + "," + std::to_string(data[1]) + ")";
    }
    return items;
  }
  void Open(int32_t kind) {
    // The button's build index tells the script which kind to list: 0 sex, 1 age, 2 region, 3
    // blood, 4 constellation.
    button->SetBuildIndex(kind);
    CallScript("CallCardDropList", lwUIWnd(button), "DropWnd");
  }

  XUI::CXUI_Wnd* button = nullptr;
};

TEST_F(CharacterCardDropTest, EachKindListsItsValuesUnderItsText) {
  FillCardTables(2);
  Open(0);
  EXPECT_EQ(Items(), "W600501(0,1)W600502(0,2)");
  XUI::CXUI_Wnd* drop = manager->FindActive(L"DropWnd");
  ASSERT_NE(drop, nullptr);
  // The list opens right under the text field of its kind. FRM_TEXT0 lies at 20, 30 and is 16
  // high, which gives 20, 46.
  EXPECT_EQ(drop->Location().x, 20);
  EXPECT_EQ(drop->Location().y, 30 + 16);
  // Two rows of 24. The list is 10 high in the layout, so the height is worked out from the rows;
  // the width is left alone.
  EXPECT_EQ(drop->Height(), 48);
  EXPECT_EQ(drop->Width(), 100);
  // The border is four higher than the list, 48 + 4, and keeps its own width as well.
  EXPECT_EQ(At(L"DropWnd", {L"SFRM_BORDER"})->Height(), 52);
  EXPECT_EQ(At(L"DropWnd", {L"SFRM_BORDER"})->Width(), 90);

  Open(2);
  EXPECT_EQ(Items(), "R1(2,1)R2(2,2)");
  Open(3);  // blood: attribute kind 1
  EXPECT_EQ(Items(), "A11(3,1)A12(3,2)");
  // Constellations start at value 2: no list, and blood values never show.
  CallScript("CallCardDropListByTextWndID", lwUIWnd(button), "FRM_TEXT3", "DropWnd", 4);
  EXPECT_EQ(Items(), "");
  // An empty list of a known kind shrinks the window to nothing, unlike the age below.
  EXPECT_EQ(drop->Height(), 0);
  // The age is typed: a list of another kind is emptied only and keeps
  // the size of the last list shown.
  Open(3);
  ASSERT_EQ(At(L"DropWnd", {L"LST_DROP"})->Height(), 48);
  CallScript("CallCardDropListByTextWndID", lwUIWnd(button), "FRM_TEXT3", "DropWnd", 1);
  EXPECT_EQ(Items(), "");
  EXPECT_EQ(At(L"DropWnd", {L"LST_DROP"})->Height(), 48);
  EXPECT_EQ(drop->Height(), 48);
}

TEST_F(CharacterCardDropTest, ALongListShowsSevenRows) {
  FillCardTables(12);
  Open(2);
  // Twelve regions would need 288; seven rows of 24 make 168, and the rest is reached by scrolling
  // the list.
  EXPECT_EQ(At(L"DropWnd", {L"LST_DROP"})->Height(), 168);
  EXPECT_EQ(manager->FindActive(L"DropWnd")->Height(), 168);
}

TEST_F(CharacterCardDropTest, APickedValueGoesIntoTheCardAndTheEditFrame) {
  FillCardTables(2);
  Open(2);
  auto* list = dynamic_cast<XUI::CXUI_List*>(At(L"DropWnd", {L"LST_DROP"}));
  ASSERT_NE(list, nullptr);
  // The second row is picked, so a handler that takes the first one or the position would give
  // another text.
  CallScript("SelectedDropItem", lwUIWnd(list->NextItem(list->FirstItem())->pWnd));
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_REGION"})->Text(), L"R2");
  int32_t value = 0;
  ASSERT_TRUE(At(L"FRM_CHAR_CARD", {L"FRM_REGION"})->CopyCustomDataTo(&value, sizeof(value)));
  // The card's field gets the value besides the text, because saving reads the value.
  EXPECT_EQ(value, 2);
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT2"})->Text(), L"R2");

  Open(3);
  // The list pointer from the first opening is still good: opening another kind refills the same
  // window.
  CallScript("SelectedDropItem", lwUIWnd(list->FirstItem()->pWnd));
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_BLOOD"})->Text(), L"A11");
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT3"})->Text(), L"A11");
}

TEST_F(CharacterCardDropTest, TheMatchSearchTakesOnlySexAndRegion) {
  FillCardTables(2);
  // The entry window is closed first, as its presence would send the picked value into the card
  // being edited. The display pass completes the closing.
  manager->Close(L"FRM_CHAR_CARD");
  manager->VDisplay();
  manager->Activate(L"CharInfo", false, L"");
  manager->Activate(L"MatchSearch", false, L"");
  // Two picked items: female, and blood type 1.
  XUI::CXUI_Wnd* female = At(L"MatchSearch", {L"FRM_TOTAL"});
  XUI::CXUI_Wnd* blood = At(L"MatchSearch", {L"FRM_TODAY"});
  // Item data is the pair of kind and value, as the drop list stores it: kind 0 with value 2, and
  // kind 3 with value 1. Two plain fields play the picked items.
  const int32_t sexData[2] = {0, 2};
  const int32_t bloodData[2] = {3, 1};
  female->SetCustomData(sexData, sizeof(sexData));
  blood->SetCustomData(bloodData, sizeof(bloodData));
  // Blood goes first, so a wrongly accepted pick would already be in place when the fields are
  // checked.
  CallScript("SelectedDropItem", lwUIWnd(blood));
  CallScript("SelectedDropItem", lwUIWnd(female));
  XUI::CXUI_Wnd* sex = At(L"CharInfo", {L"FRM_CHAR_CARD", L"SFRM_SEX"});
  EXPECT_EQ(sex->Text(), L"W600502");
  int32_t value = 0;
  ASSERT_TRUE(sex->CopyCustomDataTo(&value, sizeof(value)));
  EXPECT_EQ(value, 2);
  // The blood pick left no trace in the own card page, as blood is no search field.
  EXPECT_EQ(At(L"CharInfo", {L"FRM_CHAR_CARD", L"FRM_CARD_INFO", L"FRM_BLOOD"})->Text(), L"");
}

class CharacterCardInputTest : public CharacterCardTest {
 protected:
  void SetUp() override {
    CharacterCardTest::SetUp();
    for (int32_t number : {51004, 51005, 51006, 51007, 51008, 51009, 51010, 51027, 51028, 51031, 51034}) {
      texts.SetText(number, L"W" + std::to_wstring(number));
    }
    // The limits are formatted into the text, so the message proves that they are 1 and 120.
    texts.SetText(51032, L"Age %d to %d.");
    manager->Activate(L"FRM_CHAR_CARD", false, L"");
  }
  XUI::CXUI_Wnd* Card(const wchar_t* id) { return At(L"FRM_CHAR_CARD", {id}); }
  XUI::CXUI_Edit* Edit(const wchar_t* id) {
    return dynamic_cast<XUI::CXUI_Edit*>(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", id}));
  }
  // The card keeps picked values as custom data. This stores one without a text, which is enough
  // for saving.
  void Pick(const wchar_t* id, int32_t value) { Card(id)->SetCustomData(&value, sizeof(value)); }
  // Every field of a card filled in: age 27, sex 1, region 3, comment "hi",
  // constellation 4, interest 5, blood 6, style 7.
  void FillIn() {
    Card(L"FRM_AGE")->VSetText(L"27");
    Card(L"FRM_COMMENT")->VSetText(L"hi");
    Pick(L"FRM_SEX", 1);
    Pick(L"FRM_REGION", 3);
    Pick(L"FRM_CONSTELLATION", 4);
    Pick(L"FRM_INTEREST", 5);
    Pick(L"FRM_BLOOD", 6);
    Pick(L"FRM_STYLE", 7);
  }
  // The save button is passed in, because the script finds the edit frame and the card from the
  // control that was pressed.
  void Save() { CallScript("SaveCardEditInfo", lwUIWnd(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"BTN_SAVE"}))); }
  // The use type is the custom data of the whole window. It decides whether saving makes a new
  // card (31) or changes one (32).
  void UseType(int32_t type) { At(L"FRM_CHAR_CARD", {})->SetCustomData(&type, sizeof(type)); }
  bool Give(int32_t itemNo, const SItemPos& at) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    // Zero means that the item was placed; tests assert it, so a later missing box is not blamed
    // on the card code.
    return player.GetInven()->SetItemDirect(item, at) == 0;
  }
};

TEST_F(CharacterCardInputTest, ATypedAgeOutsideOneTo120IsEmptied) {
  // Both limits are tried from inside and outside. "12abc" shows that digits followed by letters
  // are refused and not read as 12.
  const struct {
    const wchar_t* typed;
    bool kept;
  } kCases[] = {{L"0", false}, {L"121", false}, {L"12abc", false}, {L"", false}, {L"1", true}, {L"120", true}};
  for (const auto& c : kCases) {
    ASSERT_EQ(RunScript("calls = ''"), "");
    // A known old value tells an age that was copied from one that was not.
    Card(L"FRM_AGE")->VSetText(L"old");
    Edit(L"EDT_AGE")->SetEditText(c.typed, false);
    CallScript("UpdateEditInputInfo", lwUIWnd(Edit(L"EDT_AGE")), CharacterCardInput::kAgeField);
    EXPECT_EQ(Edit(L"EDT_AGE")->EditText(), c.kept ? c.typed : L"") << MB(c.typed);
    EXPECT_EQ(Card(L"FRM_AGE")->Text(), c.kept ? c.typed : L"old") << MB(c.typed);
    EXPECT_EQ(ScriptGlobal("calls"), c.kept ? "" : "CommonMsgBox(Age 1 to 120.,1)") << MB(c.typed);
  }
  // The match search's age is checked, and copied nowhere.
  manager->Activate(L"MatchSearch", false, L"");
  auto* search = dynamic_cast<XUI::CXUI_Edit*>(At(L"MatchSearch", {L"SFRM_AGE", L"EDT_AGE"}));
  search->SetEditText(L"27", false);
  CallScript("UpdateEditInputInfo", lwUIWnd(search), CharacterCardInput::kAgeField);
  EXPECT_EQ(search->EditText(), L"27");
  // Left from the last case of the table above, so the case with 120 has to stay last; the
  // search's 27 did not reach the card.
  EXPECT_EQ(Card(L"FRM_AGE")->Text(), L"120");
  // A typed comment goes to the card's comment.
  Edit(L"EDT_COMMENT")->SetEditText(L"hello", false);
  CallScript("UpdateEditInputInfo", lwUIWnd(Edit(L"EDT_COMMENT")), CharacterCardInput::kCommentField);
  EXPECT_EQ(Card(L"FRM_COMMENT")->Text(), L"hello");
}

TEST_F(CharacterCardInputTest, MissingFieldsAreNamedInOrder) {
  FillIn();
  Card(L"FRM_COMMENT")->VSetText(L"");
  Save();
  // A heading text, a line break, then the name of what is missing.
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBox(W51031\nW51034,1)");
  ASSERT_EQ(RunScript("calls = ''"), "");
  FillIn();
  Card(L"FRM_AGE")->VSetText(L"");
  Card(L"FRM_SEX")->ClearCustomData();
  Save();
  // Age (51005) is named before sex (51004), so the order is that of the card's checks and not of
  // the text numbers.
  EXPECT_EQ(ScriptGlobal("calls"), "CommonMsgBox(W51031\nW51005, W51004,1)");
  EXPECT_TRUE(AskedRequest().empty());
}

TEST_F(CharacterCardInputTest, AFullCardIsAskedToBeSentWithItsItem) {
  FillIn();
  UseType(31);
  // The card is complete, so the only thing that stops it is the missing item in the inventory.
  Save();
  EXPECT_TRUE(AskedRequest().empty()) << "without the creation item";
  ASSERT_TRUE(Give(50400020, SItemPos(1, 2)));
  // The creation item is there now, but the use type is neither 31 nor 32, so nothing is asked.
  UseType(33);
  Save();
  EXPECT_TRUE(AskedRequest().empty()) << "another use";
  UseType(31);
  Save();
  // After the message come the item's position 1, 2, age 0x1B (27), sex 1, region 3, the comment
  // "hi", then constellation 4, interest 5, blood 6 and style 7. Each field has its own value, so
  // two that change places are noticed.
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("41 42 01 02 1B 01 03 00 00 00 02 00 00 00 68 00 69 00 04 05 06 07"));
  EXPECT_EQ(AskedText(), L"W51027");
  // The frame is looked for only after a display pass, when its closing is done.
  manager->VDisplay();
  EXPECT_EQ(manager->FindActive(L"FRM_CHAR_CARD"), nullptr) << "the frame closes";
  EXPECT_TRUE(Sent().empty());

  // A change takes the change item.
  CloseBoxes();
  manager->Activate(L"FRM_CHAR_CARD", false, L"");
  FillIn();
  UseType(32);
  // The creation item is still in the inventory at 1, 2. The request below must name 1, 5, the
  // place of the change item.
  ASSERT_TRUE(Give(50400030, SItemPos(1, 5)));
  Save();
  EXPECT_EQ(AskedRequest(), vtest::HexBytes("43 42 01 05 1B 01 03 00 00 00 02 00 00 00 68 00 69 00 04 05 06 07"));
  EXPECT_EQ(AskedText(), L"W51028");
}

TEST_F(CharacterCardInputTest, TheEntryWindowShowsPromptsForANewCardAndTheValuesForAChange) {
  texts.SetText(51023, L"pick");
  // The own card comes first: even the window for a new card shows its name and popularity.
  ReceiveOwnCard();
  // The build index tells a text field its kind. FRM_TEXT0 keeps the default, which is kind 0.
  At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT2"})->SetBuildIndex(2);
  At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT3"})->SetBuildIndex(3);
  // A value left from an earlier entry; if it stayed, saving could send a region nobody picked.
  const int32_t stale = 9;
  At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT2"})->SetCustomData(&stale, sizeof(stale));
  Edit(L"EDT_AGE")->SetEditText(L"33", false);

  // The card items' use reaches the window through the installed port.
  IUICommunityItemPort* items = FeaturePorts().communityItems;
  // Calls the port the way an item use would, so this also shows that the community installed it.
  ASSERT_NE(items, nullptr);
  EXPECT_FALSE(items->PlayerHasCharacterCard());
  player.SetCharacterCardFlag(1);
  EXPECT_TRUE(items->PlayerHasCharacterCard());
  items->ShowCharacterCardEntry(31, 5);
  const struct {
    const wchar_t* id;
    const wchar_t* shown;
  } kNew[] = {{L"FRM_NAME", L"Bo"},       {L"FRM_SEX", L"pick"},   {L"FRM_AGE", L""},          {L"FRM_REGION", L"pick"},
              {L"FRM_BLOOD", L"pick"},    {L"FRM_STYLE", L"pick"}, {L"FRM_TOTAL_POPULAR", L"5"}, {L"FRM_COMMENT", L""}};
  for (const auto& c : kNew) EXPECT_EQ(Card(c.id)->Text(), c.shown) << MB(c.id);
  // The prompt is 51004 plus the kind: 51004 for kind 0, 51006 for kind 2 and 51007 for kind 3.
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT0"})->Text(), L"W51004");
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT2"})->Text(), L"W51006");
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT3"})->Text(), L"W51007");
  EXPECT_EQ(At(L"FRM_CHAR_CARD", {L"FRM_CHAR_CARD_EDIT", L"FRM_TEXT2"})->GetCustomDataSize(), 0u);
  EXPECT_EQ(Edit(L"EDT_AGE")->EditText(), L"");
  EXPECT_FALSE(Card(L"BTN_RECOMMEND")->VIsVisible());
  XUI::CXUI_Wnd* frame = At(L"FRM_CHAR_CARD", {});
  int32_t useType = 0;
  ASSERT_TRUE(frame->CopyCustomDataTo(&useType, sizeof(useType)));
  EXPECT_EQ(useType, 31);
  // The window is as high as the background, 200, and the edit frame, 100, together, and is then
  // centred on the screen with that new height.
  EXPECT_EQ(frame->Height(), 200 + 100);
  EXPECT_EQ(frame->Location().y, (XUI::Globals().ScreenExtent().y - 300) / 2);

  ShowCharacterCardEntry(32, 5);
  EXPECT_EQ(Card(L"FRM_SEX")->Text(), L"W600502");
  EXPECT_EQ(Card(L"FRM_AGE")->Text(), L"25");
  EXPECT_EQ(Card(L"FRM_COMMENT")->Text(), L"hi");
  ASSERT_TRUE(frame->CopyCustomDataTo(&useType, sizeof(useType)));
  EXPECT_EQ(useType, 32);

  // A background outside the cards shows the default and fills nothing.
  Card(L"FRM_NAME")->VSetText(L"kept");
  // -1 is no background; the name "kept" shows that the fields were not written at all.
  ShowCharacterCardEntry(31, -1);
  EXPECT_EQ(Card(L"FRM_NAME")->Text(), L"kept");
  EXPECT_EQ(Card(L"FRM_BG")->ImgName(), L"../Data/6_ui/card/infoCdbg.tga");
  // Another use opens nothing.
  manager->Close(L"FRM_CHAR_CARD");
  manager->VDisplay();
  ShowCharacterCardEntry(33, 5);
  EXPECT_EQ(manager->FindActive(L"FRM_CHAR_CARD"), nullptr);
}

TEST_F(CharacterCardTest, TheMatchListMarksTheHoveredAndTheSelectedPlayer) {
  manager->Activate(L"CharInfo", false, L"");
  auto* list = dynamic_cast<XUI::CXUI_List*>(At(L"CharInfo", {L"FRM_CHAR_CARD", L"LST_MATCH_INFO"}));
  ASSERT_NE(list, nullptr);
  Receive(16976, "03 00 00 00 " + Match("22", "61", "01", "14", "05") + Match("33", "62", "02", "1E", "50") +
                     Match("44", "63", "01", "28", "20"));
  ASSERT_EQ(list->VGetItemCount(), 3);
  XUI::CXUI_Wnd* items[3] = {};
  XUI::tagListItem* item = list->FirstItem();
  // Rows are in match order: b with GUID 33..33, c with 44..44 and a with 22..22. The test below
  // counts on the first being 33..33.
  for (XUI::CXUI_Wnd*& wnd : items) {
    wnd = item->pWnd;
    item = list->NextItem(item);
  }
  // One digit per row, top to bottom: 1 is unmarked, 2 hovered and 3 selected. So "121" is a
  // hovered middle row.
  auto cells = [&items] {
    std::string shown;
    for (XUI::CXUI_Wnd* wnd : items) shown += std::to_string(wnd->GetControl(L"IMG_SELECT")->UVInfo().Index);
    return shown;
  };
  XUI::CXUI_Wnd* talk = At(L"CharInfo", {L"FRM_CHAR_CARD", L"BTN_REQ_TALK"});
  talk->SetEnable(false);
  CallScript("OnOverSelectMatchUser", lwUIWnd(items[1]));
  EXPECT_EQ(cells(), "121");
  // Selecting the first row also takes the hover mark from the second, which is why the result is
  // 311 and not 321.
  CallScript("OnClickSelectMatchUser", lwUIWnd(items[0]));
  EXPECT_EQ(cells(), "311");
  EXPECT_TRUE(talk->IsEnable());
  // The selection hands the player's GUID to the talk button and enables it; the button needs
  // nothing else to know its partner.
  EXPECT_EQ(talk->OwnerGuid(), GuidOf(L'3'));
  CallScript("OnOverSelectMatchUser", lwUIWnd(items[0]));
  EXPECT_EQ(cells(), "311") << "the selected keeps its mark";
  CallScript("OnOverSelectMatchUser", lwUIWnd(items[2]));
  // The hover moves to the third row without disturbing the selection in the first.
  EXPECT_EQ(cells(), "312");
  // An item outside a list marks nothing.
  CallScript("OnClickSelectMatchUser", lwUIWnd(talk));
  EXPECT_EQ(cells(), "312");

  // The talk button drops the marks and opens a conversation with the
  // selected player.
  std::vector<std::pair<Kt::GUID, int>> opened;
  // The seam is global and its function refers to the local list, so it is cleared on each way out
  // of the test, a failed ASSERT included. Declared after the list, it is destroyed before it.
  struct Restore {
    ~Restore() { CommunitySeams::Get().openPrivateChat = nullptr; }
  } restore;
  CommunitySeams::Get().openPrivateChat = [&opened](const Kt::GUID& partner, uint8_t kind) {
    opened.emplace_back(partner, kind);
  };
  CallScript("OnClickManToManTalk", lwUIWnd(talk));
  EXPECT_EQ(cells(), "111");
  EXPECT_FALSE(talk->IsEnable());
  ASSERT_EQ(opened.size(), 1u);
  // The partner is the GUID the button took from the selected row.
  EXPECT_EQ(opened[0].first, GuidOf(L'3'));
  EXPECT_EQ(opened[0].second, 0);
  // A button without the list beside it opens nothing.
  CallScript("OnClickManToManTalk", lwUIWnd(items[0]));
  // Still one: the row has no list beside it, only above it.
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(CharacterCardTest, TheMatchSearchStartsFromTheOwnCard) {
  manager->Activate(L"MatchSearch", false, L"");
  ReceiveOwnCard();  // sex 2, age 25, region 7
  player.SetCharacterCardFlag(1);
  CallScript("MatchDefaultInfo", lwUIWnd(At(L"MatchSearch", {})));
  // The search starts with the other sex: the card holds 2, so the field shows 600501 and keeps
  // the value 1. Region and age are taken over as they are.
  EXPECT_EQ(At(L"MatchSearch", {L"SFRM_SEX"})->Text(), L"W600501");
  int32_t value = 0;
  ASSERT_TRUE(At(L"MatchSearch", {L"SFRM_SEX"})->CopyCustomDataTo(&value, sizeof(value)));
  EXPECT_EQ(value, 1);
  ASSERT_TRUE(At(L"MatchSearch", {L"SFRM_REGION"})->CopyCustomDataTo(&value, sizeof(value)));
  EXPECT_EQ(value, 7);
  auto* age = dynamic_cast<XUI::CXUI_Edit*>(At(L"MatchSearch", {L"SFRM_AGE", L"EDT_AGE"}));
  EXPECT_EQ(age->EditText(), L"25");
  EXPECT_TRUE(At(L"MatchSearch", {L"BTN_DROP_SEX"})->VIsVisible());

  // Without a card there is nothing to start from: the fields are emptied, and the drop buttons
  // and the age are hidden.
  player.SetCharacterCardFlag(0);
  CallScript("MatchDefaultInfo", lwUIWnd(At(L"MatchSearch", {})));
  EXPECT_EQ(At(L"MatchSearch", {L"SFRM_SEX"})->Text(), L"");
  EXPECT_EQ(age->EditText(), L"");
  EXPECT_FALSE(At(L"MatchSearch", {L"BTN_DROP_SEX"})->VIsVisible());
  EXPECT_FALSE(At(L"MatchSearch", {L"BTN_DROP_REGION"})->VIsVisible());
  EXPECT_FALSE(age->VIsVisible());
}

}  // namespace
