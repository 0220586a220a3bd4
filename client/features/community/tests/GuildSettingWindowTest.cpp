// The guild settings window: the entrance and mercenary tabs drawn from
// the guild's settings, their buttons, the level drops and the commands
// they send.
#include "client/features/community/GuildSettingWindow.h"

#include <gtest/gtest.h>

#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "base/text/TextConvert.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Packet;
using friendtest::Sent;

// The entrance and mercenary frames both get these buttons under the same IDs, which is why
// `Check` takes the frame as well as the button.
std::string ClassButtons() {
  std::string out;
  for (const char* job : {"F", "M", "A", "T", "S", "D"}) {
    out += std::string("<CHECK_BUTTON ID=\"CBTN_JOB_") + job + "\" W=\"10\" H=\"10\"/>";
  }
  return out;
}

// Some expected numbers come from this layout. LEVEL_ITEM is 16 high, which sets the row height of
// the drops. SFRM_LEVEL_ANCHOR lies at 40, 50 and is 30 high, so a drop opened from its button
// belongs at 40, 80.
std::string SettingLayout() {
  return "<XUI><FORM ID=\"SFRM_GUILD_SETTING\" W=\"300\" H=\"300\">"
         "<CHECK_BUTTON ID=\"CBTN_GUILD_SETTING0\" W=\"10\" H=\"10\"/>"
         "<CHECK_BUTTON ID=\"CBTN_GUILD_SETTING1\" W=\"10\" H=\"10\"/>"
         "<CHECK_BUTTON ID=\"CBTN_GUILD_SETTING2\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_ENTRANCE_SETTING\" W=\"300\" H=\"200\"><FORM ID=\"FRM_LEVEL\" W=\"50\" H=\"10\"/>"
         "<CHECK_BUTTON ID=\"CBTN_GUILD_ENTRANCE_OK\" W=\"10\" H=\"10\"/>"
         "<CHECK_BUTTON ID=\"CBTN_GUILD_ENTRANCE_NO\" W=\"10\" H=\"10\"/>" +
         ClassButtons() +
         "<EDIT ID=\"EDT_SELL_GOLD\" W=\"50\" H=\"10\"/><EDIT ID=\"EDT_GUILD_PR\" W=\"50\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_ENTRANCE_APPLICANT\" W=\"300\" H=\"200\"/>"
         "<FORM ID=\"FRM_MERCENARY_SETTING\" W=\"300\" H=\"200\"><FORM ID=\"FRM_LEVEL\" W=\"50\" H=\"10\"/>"
         "<CHECK_BUTTON ID=\"CBTN_USE_MER_OK\" W=\"10\" H=\"10\"/><CHECK_BUTTON ID=\"CBTN_USE_MER_NO\" W=\"10\" "
         "H=\"10\"/>" +
         ClassButtons() +
         "</FORM></FORM>"
         "<FORM ID=\"LEVEL_ITEM\" W=\"60\" H=\"16\"/>"
         "<FORM ID=\"SFRM_LEVEL_ANCHOR\" X=\"40\" Y=\"50\" W=\"100\" H=\"30\"><BUTTON ID=\"BTN_DROP\" W=\"10\" "
         "H=\"10\"/></FORM>"
         "<FORM ID=\"SFRM_GUILD_JOIN_LEVEL_DROP\" W=\"60\" H=\"200\"><FORM ID=\"SFRM_BORDER\" W=\"60\" H=\"200\"/>"
         "<LIST ID=\"LST_ITEMS\" W=\"60\" H=\"200\" ELEMENT_ID=\"LEVEL_ITEM\"/></FORM>"
         "<FORM ID=\"SFRM_MERCENARY_JOIN_LEVEL_DROP\" W=\"60\" H=\"200\"><FORM ID=\"SFRM_BORDER\" W=\"60\" "
         "H=\"200\"/><LIST ID=\"LST_ITEMS\" W=\"60\" H=\"200\" ELEMENT_ID=\"LEVEL_ITEM\"/></FORM></XUI>";
}

// Combines the test window manager with a running script engine, because the window reports
// refusals through a script function. Server answers fill the guild manager, `CallGuildSettingUI`
// draws the window from it, and the OK handlers turn the controls back into a packet that the
// tests compare byte by byte.
class GuildSettingWindowTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(SettingLayout()));
    // #LEVEL# is replaced by the level. The window's labels and the mercenary drop use "Lv", the
    // entrance drop uses "from", so a label shows which text was taken.
    texts.SetText(71554, L"Lv #LEVEL#");
    texts.SetText(401084, L"from #LEVEL#");
    texts.SetText(600037, L"bad text");
    QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
    player.SetID(friendtest::GuidFilled(0x11));
    player.SetGuildGuid(friendtest::GuidFilled(0x22));
    me.unit = &player;
    registry.player = &me;
    QdScripting::Configure(QdScriptSettings());
    InstallUIScriptLibrary();
    ASSERT_TRUE(QdScripting::Init());
    // Replaces the message box function with one that appends the text number and a semicolon to
    // `boxes`. A refusal can then be read back as "71563;", and an empty string means no box. It
    // needs the engine that Init has just started.
    ASSERT_EQ(friendtest::RunScript("boxes = '' function CommonMsgBoxByTextTable(n, b) boxes = boxes .. n .. ';' end"),
              "");
    // The stored settings live in the guild manager's single instance, so a test begins and ends
    // with empty ones.
    ResetSettings();
  }
  void TearDown() override {
    ResetSettings();
    QdScripting::Terminate();
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // The guild manager's reset keeps the settings: stored empty here.
  void ResetSettings() {
    // 23 bytes is the shortest entrance record: open 1, level 2, class mask 8, fee 8 and a text
    // count of 4 that says 0. The mercenary record has a fixed size of 16.
    StoreEntrance(friendtest::Zeros(23));
    StoreMercenary(friendtest::Zeros(16));
  }
  // The guild's stored entrance settings, as the server's answer to
  // command 42 brings them.
  void StoreEntrance(const std::string& record) {
    Kt::Stream answer = Packet("2A 01 " + record);
    ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(answer));
  }
  // 0x29 is 41, the command for the mercenary settings, next to 0x2A, or 42, for the entrance. The
  // same two numbers appear in the packets the window sends.
  void StoreMercenary(const std::string& record) {
    Kt::Stream answer = Packet("29 01 " + record);
    ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(answer));
  }
  // Needs the settings window to be active, since the result of FindActive is used at once. A
  // pointer from here belongs to that window, so the tests fetch it again after reopening.
  XUI::CXUI_Wnd* Frame(const wchar_t* id) { return manager->FindActive(L"SFRM_GUILD_SETTING")->GetControl(id); }
  XUI::CXUI_CheckButton* Check(const wchar_t* frame, const wchar_t* id) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Frame(frame)->GetControl(id));
  }
  XUI::CXUI_CheckButton* Tab(int i) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        manager->FindActive(L"SFRM_GUILD_SETTING")->GetControl(L"CBTN_GUILD_SETTING" + std::to_wstring(i)));
  }
  void Type(const wchar_t* id, const std::wstring& text) {
    dynamic_cast<XUI::CXUI_Edit*>(Frame(L"FRM_ENTRANCE_SETTING")->GetControl(id))->SetEditText(text, false);
  }
  // Starts from 0xFFFF so that a window whose data was not copied cannot pass for level 0, which
  // is a real entry of the entrance drop.
  static uint16_t LevelData(XUI::CXUI_Wnd* window) {
    uint16_t level = 0xFFFF;
    window->CopyCustomDataTo(&level, sizeof(level));
    return level;
  }
  // Returns the row texts from top to bottom. The levels are appended to the vector, not replaced,
  // so a caller that reuses one has to clear it first.
  std::vector<std::wstring> DropItems(const wchar_t* form, std::vector<uint16_t>* levels = nullptr) {
    std::vector<std::wstring> out;
    auto* list = dynamic_cast<XUI::CXUI_List*>(manager->FindActive(form)->GetControl(L"LST_ITEMS"));
    for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
      out.push_back(item->pWnd->Text());
      if (levels != nullptr) levels->push_back(LevelData(item->pWnd));
    }
    return out;
  }

  // The registry refers to the pilot and the pilot to the player by address, so the three have to
  // live together for the length of a test.
  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

// Open, level 10, the fighter and archer groups, a fee of 25 gold, "hi".
constexpr const char* kOpenEntrance =
    "01 0A 00 6A 66 66 06 00 00 00 00 90 D0 03 00 00 00 00 00 02 00 00 00 68 00 69 00";

TEST_F(GuildSettingWindowTest, TheEntranceTabShowsTheStoredSettings) {
  StoreEntrance(kOpenEntrance);
  GuildSettingWindow::CallGuildSettingUI();
  ASSERT_NE(manager->FindActive(L"SFRM_GUILD_SETTING"), nullptr);
  XUI::CXUI_Wnd* frame = Frame(L"FRM_ENTRANCE_SETTING");
  EXPECT_EQ(frame->GetControl(L"FRM_LEVEL")->Text(), L"Lv 10");
  // The label is for reading; the level that counts is the number kept in the window's custom
  // data.
  EXPECT_EQ(LevelData(frame->GetControl(L"FRM_LEVEL")), 10);
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_GUILD_ENTRANCE_OK")->GetCheckState());
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_GUILD_ENTRANCE_OK")->IsClickLock());
  EXPECT_FALSE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_GUILD_ENTRANCE_NO")->GetCheckState());
  const struct {
    const wchar_t* id;
    bool checked;
  } classes[] = {{L"CBTN_JOB_F", true}, {L"CBTN_JOB_M", false}, {L"CBTN_JOB_A", true},
                 {L"CBTN_JOB_T", false}, {L"CBTN_JOB_S", false}, {L"CBTN_JOB_D", false}};
  // The stored mask 0x0666666A is 0x00606062 for the fighter button plus 0x06060608 for the archer
  // one, so F and A are ticked and the other four are not. An open entrance leaves all six
  // enabled.
  for (const auto& c : classes) {
    EXPECT_EQ(Check(L"FRM_ENTRANCE_SETTING", c.id)->GetCheckState(), c.checked) << MB(c.id);
    EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", c.id)->IsEnable());
  }
  // The stored fee 90 D0 03 is 0x03D090, or 250000 copper, and is shown as gold at 10000 copper
  // each.
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(frame->GetControl(L"EDT_SELL_GOLD"))->EditText(), L"25");
  EXPECT_EQ(dynamic_cast<XUI::CXUI_Edit*>(frame->GetControl(L"EDT_GUILD_PR"))->EditText(), L"hi");
  // Already open: nothing happens.
  frame->GetControl(L"FRM_LEVEL")->VSetText(L"x");
  GuildSettingWindow::CallGuildSettingUI();
  // The marker text survives, which shows that the second call did not draw the settings again.
  EXPECT_EQ(frame->GetControl(L"FRM_LEVEL")->Text(), L"x");
}

TEST_F(GuildSettingWindowTest, AGroupShowsCheckedOnlyWithAllItsBitsAndClosedEntranceDisablesThem) {
  // Closed, level 0 (shown as 1), only class bit 1 and the whole shaman
  // group.
  StoreEntrance("00 00 00 02 00 00 00 00 00 A8 02 00 00 00 00 00 00 00 00 00 00 00 00");
  GuildSettingWindow::CallGuildSettingUI();
  EXPECT_EQ(Frame(L"FRM_ENTRANCE_SETTING")->GetControl(L"FRM_LEVEL")->Text(), L"Lv 1");
  // The fighter button stands for seven bits, 0x00606062, and just bit 1 of them is stored. The
  // shaman's bits 43, 45, 47 and 49 are all there, so that button is ticked.
  EXPECT_FALSE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_F")->GetCheckState());
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_S")->GetCheckState());
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_GUILD_ENTRANCE_NO")->GetCheckState());
  for (const wchar_t* id : {L"CBTN_JOB_F", L"CBTN_JOB_S", L"CBTN_JOB_D"}) {
    EXPECT_FALSE(Check(L"FRM_ENTRANCE_SETTING", id)->IsEnable()) << MB(id);
  }
  // Opened again by the server: the disabled buttons still take the new
  // checks.
  StoreEntrance("01 00 00 62 60 60 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // 62 60 60 is the whole fighter mask without any shaman bit, so the two ticks change places. The
  // refresh must set them although the buttons are still disabled from the closed state.
  GuildSettingWindow::RefreshGuildEntranceSettingTab();
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_F")->GetCheckState());
  EXPECT_FALSE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_S")->GetCheckState());
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_S")->IsEnable());
}

// OK compares the controls with the stored settings and sends the whole record once something
// differs. The window closes in both cases.
TEST_F(GuildSettingWindowTest, EntranceOkSendsChangedSettingsOnly) {
  StoreEntrance(kOpenEntrance);
  GuildSettingWindow::CallGuildSettingUI();
  XUI::CXUI_Wnd* frame = Frame(L"FRM_ENTRANCE_SETTING");
  // Unchanged: nothing sent, the window closes.
  GuildSettingWindow::OnClickGuildEntranceSetOK(frame);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_SETTING"), nullptr);

  GuildSettingWindow::CallGuildSettingUI();
  frame = Frame(L"FRM_ENTRANCE_SETTING");
  // Level 30 picked from the drop, the mage group added, 7 gold typed.
  XUI::CXUI_Wnd* picked = frame->GetControl(L"CBTN_JOB_M");
  // A picked level travels as custom data on the clicked window. The handler reads it from
  // whichever window it gets, so the mage button can stand in for a row of the drop here.
  const uint16_t thirty = 30;
  picked->SetCustomData(&thirty, sizeof(thirty));
  GuildSettingWindow::OnClickGuildEntranceSetBtn(picked, GuildSettingWindow::BUTTON_LEVEL);
  Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_M")->SetCheckState(true);
  Type(L"EDT_SELL_GOLD", L"7abc");
  GuildSettingWindow::OnClickGuildEntranceSetOK(frame);
  ASSERT_EQ(Sent().size(), 1u);
  // Level 30 is 1E 00. The mask 0x0666666A with the mage group 0x01818184 added gives 0x07E7E7EE.
  // 7abc is read as 7 gold, 70000 copper or 0x011170. The text "hi" was not touched but is sent
  // with the rest.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 2A 01 1E 00 EE E7 E7 07 00 00 00 00 70 11 01 00 00 00 00 00 "
                                       "02 00 00 00 68 00 69 00"));
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_SETTING"), nullptr);
}

// The fee goes as typed, read as the C library reads a number, for the
// server to judge: a sign is kept, no digits read as 0.
TEST_F(GuildSettingWindowTest, EntranceOkSendsTheFeeAsTyped) {
  // Gold becomes copper with its sign kept: -5 gives -50000 and " +2" gives 20000, or 0x4E20.
  // 1000000000000 gold is 10^16 copper, which still fits in 64 bits.
  const struct {
    const wchar_t* gold;
    const char* fee;
  } cases[] = {
      {L"-5", "B0 3C FF FF FF FF FF FF"},
      {L"abc", "00 00 00 00 00 00 00 00"},
      {L" +2", "20 4E 00 00 00 00 00 00"},
      {L"1000000000000", "00 00 C1 6F F2 86 23 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.gold)));
    Sent().clear();
    // Stored anew for each case, so that every round starts from the same 25 gold, level 10 and
    // two class groups.
    StoreEntrance(kOpenEntrance);
    GuildSettingWindow::CallGuildSettingUI();
    XUI::CXUI_Wnd* frame = Frame(L"FRM_ENTRANCE_SETTING");
    XUI::CXUI_Wnd* picked = frame->GetControl(L"CBTN_JOB_M");
    const uint16_t thirty = 30;
    picked->SetCustomData(&thirty, sizeof(thirty));
    GuildSettingWindow::OnClickGuildEntranceSetBtn(picked, GuildSettingWindow::BUTTON_LEVEL);
    Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_M")->SetCheckState(true);
    Type(L"EDT_SELL_GOLD", c.gold);
    GuildSettingWindow::OnClickGuildEntranceSetOK(frame);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], vtest::HexBytes(std::string("B5 C3 2A 01 1E 00 EE E7 E7 07 00 00 00 00 ") + c.fee +
                                         " 02 00 00 00 68 00 69 00"));
    // `CallGuildSettingUI` does nothing on an open window, so a round has to end with the window
    // closed for the next one to draw fresh settings.
    manager->Close(L"SFRM_GUILD_SETTING");
    manager->VDisplay();
  }
}

// A refused OK sends nothing and leaves the window open. The missing class brings up box 71563,
// while a fee that does not fit is refused without a box.
TEST_F(GuildSettingWindowTest, EntranceOkRefusals) {
  const struct {
    const char* name;
    const wchar_t* gold;
    bool noClass;
    const char* boxes;
  } cases[] = {
      {"no class", L"1", true, "71563;"},
      {"fee past 64 bits", L"1000000000000000", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sent().clear();
    ASSERT_EQ(friendtest::RunScript("boxes = ''"), "");
    StoreEntrance(kOpenEntrance);
    GuildSettingWindow::CallGuildSettingUI();
    XUI::CXUI_Wnd* frame = Frame(L"FRM_ENTRANCE_SETTING");
    if (c.noClass) {
      // The fighter and archer groups are all that the stored mask ticks, so clearing these two
      // leaves no class at all.
      for (const wchar_t* id : {L"CBTN_JOB_F", L"CBTN_JOB_A"}) Check(L"FRM_ENTRANCE_SETTING", id)->SetCheckState(false);
    }
    Type(L"EDT_SELL_GOLD", c.gold);
    GuildSettingWindow::OnClickGuildEntranceSetOK(frame);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(friendtest::ScriptGlobal("boxes"), c.boxes);
    EXPECT_NE(manager->FindOpen(L"SFRM_GUILD_SETTING"), nullptr);
    manager->Close(L"SFRM_GUILD_SETTING");
    manager->VDisplay();
  }
}

TEST_F(GuildSettingWindowTest, EntranceNoSendsAClosedRecordWithLevelAndClasses) {
  StoreEntrance(kOpenEntrance);
  GuildSettingWindow::CallGuildSettingUI();
  XUI::CXUI_Wnd* frame = Frame(L"FRM_ENTRANCE_SETTING");
  // NO takes over both the tick and the click lock from OK, and the class buttons are disabled.
  // Their ticks are kept, which the mask in the packet below shows.
  GuildSettingWindow::OnClickGuildEntranceSetBtn(frame->GetControl(L"CBTN_GUILD_ENTRANCE_NO"),
                                                 GuildSettingWindow::BUTTON_NO);
  EXPECT_FALSE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_GUILD_ENTRANCE_OK")->GetCheckState());
  EXPECT_TRUE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_GUILD_ENTRANCE_NO")->IsClickLock());
  EXPECT_FALSE(Check(L"FRM_ENTRANCE_SETTING", L"CBTN_JOB_F")->IsEnable());
  GuildSettingWindow::OnClickGuildEntranceSetOK(frame);
  ASSERT_EQ(Sent().size(), 1u);
  // A closed entrance still sends level 10 and the class mask, but the 25 gold go out as fee 0 and
  // "hi" as a text of count 0.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 2A 00 0A 00 6A 66 66 06 00 00 00 00 00 00 00 00 00 00 00 00 "
                                       "00 00 00 00"));
}

TEST_F(GuildSettingWindowTest, MercenaryOkAndNo) {
  // Level 30, the fighter group.
  StoreMercenary("62 60 60 00 00 00 00 00 1E 00 00 00 00 00 00 00");
  GuildSettingWindow::CallGuildSettingUI();
  // Tabs count from 0, so button 2 belongs to the mercenary settings. Changing the tab shows its
  // frame and hides the entrance one.
  GuildSettingWindow::OnClickChangeGuildSettingTab(Tab(2), GuildSettingWindow::TAB_MERCENARY);
  XUI::CXUI_Wnd* frame = Frame(L"FRM_MERCENARY_SETTING");
  EXPECT_TRUE(frame->VIsVisible());
  EXPECT_FALSE(Frame(L"FRM_ENTRANCE_SETTING")->VIsVisible());
  EXPECT_EQ(frame->GetControl(L"FRM_LEVEL")->Text(), L"Lv 30");
  EXPECT_TRUE(Check(L"FRM_MERCENARY_SETTING", L"CBTN_USE_MER_OK")->GetCheckState());
  EXPECT_TRUE(Check(L"FRM_MERCENARY_SETTING", L"CBTN_JOB_F")->GetCheckState());
  // Sent though unchanged.
  GuildSettingWindow::OnClickMercenartSetOK(frame);
  ASSERT_EQ(Sent().size(), 1u);
  // The mercenary record starts with the mask and has the level after it, the other way round from
  // the entrance record. These are the very bytes that were stored.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 29 62 60 60 00 00 00 00 00 1E 00 00 00 00 00 00 00"));
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_SETTING"), nullptr);
  manager->VDisplay();

  // NO: mask 0, the level kept.
  GuildSettingWindow::CallGuildSettingUI();
  GuildSettingWindow::OnClickChangeGuildSettingTab(Tab(2), GuildSettingWindow::TAB_MERCENARY);
  frame = Frame(L"FRM_MERCENARY_SETTING");
  GuildSettingWindow::OnClickMercenarySetBtn(frame, GuildSettingWindow::BUTTON_NO);
  GuildSettingWindow::OnClickMercenartSetOK(frame);
  ASSERT_EQ(Sent().size(), 2u);
  // A mask of 0 is how the record says that mercenaries are not in use. Level 30 stays in it even
  // so.
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 29 00 00 00 00 00 00 00 00 1E 00 00 00 00 00 00 00"));
}

TEST_F(GuildSettingWindowTest, MercenaryOkWithoutALevelIsRefused) {
  GuildSettingWindow::CallGuildSettingUI();
  GuildSettingWindow::OnClickChangeGuildSettingTab(Tab(2), GuildSettingWindow::TAB_MERCENARY);
  XUI::CXUI_Wnd* frame = Frame(L"FRM_MERCENARY_SETTING");
  // Nothing stored: level 20 shown, not in use.
  EXPECT_EQ(frame->GetControl(L"FRM_LEVEL")->Text(), L"Lv 20");
  // Gives the handler level 0 to replace the 20 on display. OK and all classes are switched on
  // next, so the level is the one thing left to refuse.
  XUI::CXUI_Wnd* picked = frame->GetControl(L"CBTN_JOB_F");
  const uint16_t none = 0;
  picked->SetCustomData(&none, sizeof(none));
  GuildSettingWindow::OnClickMercenarySetBtn(picked, GuildSettingWindow::BUTTON_LEVEL);
  GuildSettingWindow::OnClickMercenarySetBtn(picked, GuildSettingWindow::BUTTON_OK);
  GuildSettingWindow::OnClickMercenarySetBtn(picked, GuildSettingWindow::BUTTON_ALL_CLASSES);
  EXPECT_TRUE(Check(L"FRM_MERCENARY_SETTING", L"CBTN_JOB_D")->GetCheckState());
  EXPECT_EQ(frame->GetControl(L"FRM_LEVEL")->Text(), L"Lv 0");
  GuildSettingWindow::OnClickMercenartSetOK(frame);
  EXPECT_TRUE(Sent().empty());
  // The same box number as for an entrance without a class.
  EXPECT_EQ(friendtest::ScriptGlobal("boxes"), "71563;");
  EXPECT_NE(manager->FindOpen(L"SFRM_GUILD_SETTING"), nullptr);
}

TEST_F(GuildSettingWindowTest, TheSelectedTabRefreshesNothing) {
  StoreEntrance(kOpenEntrance);
  GuildSettingWindow::CallGuildSettingUI();
  GuildSettingWindow::OnClickChangeGuildSettingTab(Tab(0), GuildSettingWindow::TAB_ENTRANCE);
  EXPECT_TRUE(Tab(0)->GetCheckState());
  EXPECT_TRUE(Tab(0)->IsClickLock());
  Frame(L"FRM_ENTRANCE_SETTING")->GetControl(L"FRM_LEVEL")->VSetText(L"x");
  // The tab is already selected, so the click returns without drawing and the marker text stays.
  GuildSettingWindow::OnClickChangeGuildSettingTab(Tab(0), GuildSettingWindow::TAB_ENTRANCE);
  EXPECT_EQ(Frame(L"FRM_ENTRANCE_SETTING")->GetControl(L"FRM_LEVEL")->Text(), L"x");
}

TEST_F(GuildSettingWindowTest, TheLevelDropsListEveryTenthLevelBelowTheLimit) {
  XUI::CXUI_Wnd* caller = manager->Activate(L"SFRM_LEVEL_ANCHOR", false, L"")->GetControl(L"BTN_DROP");
  std::vector<uint16_t> levels;
  // The entrance drop starts at level 0, shown as 1, and goes up in tens while below the limit: 35
  // gives 0, 10, 20 and 30.
  GuildSettingWindow::OnCallGuildEntranceLevelDrop(caller, 35);
  EXPECT_EQ(DropItems(L"SFRM_GUILD_JOIN_LEVEL_DROP", &levels),
            (std::vector<std::wstring>{L"from 1", L"from 10", L"from 20", L"from 30"}));
  EXPECT_EQ(levels, (std::vector<uint16_t>{0, 10, 20, 30}));
  XUI::CXUI_Wnd* form = manager->FindActive(L"SFRM_GUILD_JOIN_LEVEL_DROP");
  EXPECT_EQ(form->Location().x, 40);
  EXPECT_EQ(form->Location().y, 80);
  // Four rows of 16 plus 6 make 70 for the form, and its border is 2 higher at 72. Both shrink
  // from the 200 in the layout.
  EXPECT_EQ(form->Height(), 4 * 16 + 6);
  EXPECT_EQ(form->GetControl(L"SFRM_BORDER")->Height(), 4 * 16 + 8);
  // A second call closes it.
  GuildSettingWindow::OnCallGuildEntranceLevelDrop(caller, 35);
  EXPECT_EQ(manager->FindOpen(L"SFRM_GUILD_JOIN_LEVEL_DROP"), nullptr);
  manager->VDisplay();

  levels.clear();
  // The mercenary drop starts at 20 instead of 0 and otherwise follows the same steps of ten.
  GuildSettingWindow::OnCallMercenaryJoinLevelDrop(caller, 35);
  EXPECT_EQ(DropItems(L"SFRM_MERCENARY_JOIN_LEVEL_DROP", &levels), (std::vector<std::wstring>{L"Lv 20", L"Lv 30"}));
  EXPECT_EQ(levels, (std::vector<uint16_t>{20, 30}));
  GuildSettingWindow::OnCallMercenaryJoinLevelDrop(caller, 35);
  manager->VDisplay();
  // The limit itself is left out. With 20 as both start and limit no level remains, yet the form
  // still opens with an empty list.
  GuildSettingWindow::OnCallMercenaryJoinLevelDrop(caller, 20);
  EXPECT_TRUE(DropItems(L"SFRM_MERCENARY_JOIN_LEVEL_DROP").empty());
  GuildSettingWindow::OnCallMercenaryJoinLevelDrop(caller, 20);
  manager->VDisplay();
  // Eight levels: five rows.
  GuildSettingWindow::OnCallGuildEntranceLevelDrop(caller, 80);
  EXPECT_EQ(DropItems(L"SFRM_GUILD_JOIN_LEVEL_DROP").size(), 8u);
  // The levels are 0 to 70. All eight are in the list, but its height stops at five rows, 80
  // instead of 128.
  EXPECT_EQ(manager->FindActive(L"SFRM_GUILD_JOIN_LEVEL_DROP")->GetControl(L"LST_ITEMS")->Height(), 5 * 16);
}

TEST_F(GuildSettingWindowTest, WithoutAGuildTheWindowStaysShut) {
  // A null guild GUID means the player is in no guild, and the call returns without opening
  // anything.
  player.SetGuildGuid(Kt::GUID());
  GuildSettingWindow::CallGuildSettingUI();
  EXPECT_EQ(manager->FindActive(L"SFRM_GUILD_SETTING"), nullptr);
}

}  // namespace
