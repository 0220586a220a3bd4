// The main guild window: the experience bar against the guild level rows,
// the buttons by the player's rank, and the member list's order, columns
// and reused items.
#include <gtest/gtest.h>


#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/app/QdClientNetwork.h"
#include "client/app/QdOption.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/QdContentsBase.h"
#include "client/ui/tests/TenPixelFont.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/PacketOrder.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Zeros;

// Feeds the guild manager members, levels and raw answers, and checks what it draws, stores,
// reports as lines and sends back. Guild level rows go through the shared table manager, while
// most tests use a guild manager of their own, set up with HaveGuild and ReadMembers. An answer
// then passes through Recv_GuildAnswer, which changes the guild, redraws the open window and may
// send requests that the tests read from Sent(). Packets are written as hex text, with numbers low
// byte first and strings as a four-byte count followed by two-byte characters.
constexpr const char* kMainGuildLayout = R"(<XUI>
  <FORM ID="MEMBER_ITEM" W="200" H="20">
    <FORM ID="FRM_NAME" W="40" H="20"/><IMG ID="IMG_CLASS" W="20" H="20"/><FORM ID="FRM_LEVEL" W="20" H="20"/>
    <FORM ID="FRM_GRADE" W="20" H="20"/><FORM ID="FRM_CHANNEL" W="20" H="20"/>
    <FORM ID="FRM_LOCATION" W="60" H="20" FONT="TenPixels"/><BUTTON ID="BTN_MYHOME_GO_NONE" W="20" H="20"/>
  </FORM>
  <FORM ID="BARE_ITEM" W="200" H="20"><FORM ID="FRM_NAME" W="40" H="20"/></FORM>
  <FORM ID="SFRM_MAIN_GUILD" W="400" H="400">
    <FORM ID="FRM_NAME" W="100" H="20"/><FORM ID="FRM_LEVEL" W="100" H="20"/>
    <IMG ID="IMG_GUILD_MARK" W="20" H="20"/><ANI_BAR ID="ANIBAR_GUILD_EXP" W="100" H="10"/>
    <LIST ID="LST_GUILD_LIST" W="200" H="200" ELEMENT_ID="MEMBER_ITEM"/>
    <BUTTON ID="BTN_SKILL" W="20" H="20"/><BUTTON ID="BTN_ENTITY" W="20" H="20"/>
    <BUTTON ID="BTN_GUILD_KICK" W="20" H="20"/><BUTTON ID="BTN_GUILD_LEAVE" W="20" H="20"/>
    <BUTTON ID="BTN_GUILD_INVITE" W="20" H="20"/><BUTTON ID="BTN_EMPORIA_BOARD" W="20" H="20"/>
    <BUTTON ID="BTN_EMBATTLE_JOIN" W="20" H="20"/>
    <CHECK_BUTTON ID="BTN_GRADE" W="20" H="20"/><CHECK_BUTTON ID="BTN_LOCATION" W="20" H="20"/>
    <FORM ID="SFRM_TITLE_LEVEL" W="20" H="20"/><FORM ID="SFRM_TITLE_GRADE" W="20" H="20"/>
    <FORM ID="SFRM_TITLE_CHANNEL" W="20" H="20"/><FORM ID="SFRM_TITLE_LOCATION" W="20" H="20"/>
    <FORM ID="SFRM_GUILD_NOTICE" W="100" H="40"><FORM ID="FRM_NOTICE" W="100" H="20"/>
      <BUTTON ID="BTN_EDIT" W="20" H="20"/></FORM>
  </FORM>
  <FORM ID="SFRM_COMMUNITY" W="400" H="400">
    <ANI_BAR ID="ANIBAR_GUILD_EXP" W="100" H="10"/><LIST ID="LST_GUILD_LIST" W="200" H="200" ELEMENT_ID="BARE_ITEM"/>
  </FORM>
</XUI>)";

// A guild level row as the table sends it: the level, the intro and result
// text numbers, the experience (64 bits), then 68 bytes of zeros.
std::string GuildLevelRow(const char* level, const char* experience) {
  std::string zeros;
  for (int i = 0; i < 68; ++i) zeros += "00 ";
  return std::string(level) + " 11 00 00 00 22 00 00 00 " + experience + " " + zeros;
}

// Levels 1, 2 and 5 (the highest); 3 and 4 have no row.
void SetGuildLevelRows() {
  DefTables tables;
  // The experiences are 1000, 4000 and 2000. Level 5 has less than level 2, so the bar's text
  // tells which row was used.
  for (const std::string& hex :
       {GuildLevelRow("01 00", "E8 03 00 00 00 00 00 00"), GuildLevelRow("02 00", "A0 0F 00 00 00 00 00 00"),
        GuildLevelRow("05 00", "D0 07 00 00 00 00 00 00")}) {
    Kt::Stream bytes = Packet(hex);
    tagTblDefTable084 row;
    ASSERT_TRUE(row.ReadFromPacket(bytes));
    tagTblShortKey key;
    // The key is taken from the row just read, so it agrees with the level the packet reader
    // found.
    key.key = row.m0;
    tables.At<84>()[key] = row;
  }
  // The rows reach the manager in packet form, as from the server. Nothing left in the stream
  // means that writer and reader agree on the layout of all the tables.
  Kt::Stream stream;
  PushPacketTables(tables, stream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(stream);
  ASSERT_EQ(stream.RemainSize(), 0u);
}

// Sends default-built tables the same way, which leaves no level rows behind in the shared
// manager.
void EmptyGuildLevelRows() {
  Kt::Stream stream;
  PushPacketTables(DefTables(), stream);
  Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(stream);
}

// Key and member: a one-letter name, the grade, level 7, class 3, the map
// number (0 offline), channel 2, the house town.
std::string ListedMember(const char* guidByte, const char* letter, const char* grade, const char* map,
                         const char* town = "00 00") {
  // The id comes twice, as key and as the member's own. 01 00 00 00, the letter and 00 make a
  // one-character name; 07 00 is the level, 03 the class, 02 00 the channel. The text ends in a
  // space so that several members can be joined into one list.
  return Guid(guidByte) + Guid(guidByte) + "01 00 00 00 " + letter + " 00 " + grade + " 07 00 03 " + map + " " +
         Guid("00") + "02 00 " + town + " 00 00 00 00 ";
}

// One block of grade names A to E.
std::string ListedGradeNames() {
  // A grade is an index into these names: 0 shows as A, 1 as B and 3 as D.
  return "01 " + Guid("99") + "00 01 00 00 00 41 00 01 00 00 00 42 00 01 00 00 00 43 00 01 00 00 00 44 00 " +
         "01 00 00 00 45 00 00 00 00 00 ";
}

// Counts as a running content for as long as the object lives: the test just builds one inside a
// block, and drawing resumes when the block ends.
class RunningContents : public QdContentsBase {
 public:
  explicit RunningContents(int32_t status) { SetStatus(status); }
  bool Update(float, float) override { return true; }
};

// What a test expects of one button. A table may leave out buttons that do not matter to its case.
struct GuildButtonState {
  const wchar_t* id;
  bool visible;
  bool enabled;
};

class GuildWindowTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kMainGuildLayout));
    // The font manager is shared and keeps its fonts from test to test, so the font is created for
    // the first test that finds it missing.
    if (XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels") == nullptr) {
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
    }
    texts.SetText(400562, L"no guild");
    texts.SetText(400222, L"no level");
    texts.SetText(27, L"away");
    SetGuildLevelRows();
    // The id that ListedMember writes for "11"; a member listed with that byte is the player
    // himself.
    player.SetID(GuidOf(L'1'));
    me.unit = &player;
    registry.player = &me;
    // Activated after the texts, rows and player are in place. Answers find this open window by
    // themselves.
    window = manager->Activate(L"SFRM_MAIN_GUILD", false, L"");
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    EmptyGuildLevelRows();
    FriendTest::TearDown();
  }
  // Guild 9... at the level with the experience, owned by character 2...
  void HaveGuild(uint16_t level, int64_t experience) {
    SGuildBasicInfo info;
    info.guild = GuidOf(L'9');
    info.owner = GuidOf(L'2');
    info.name = L"Vale";
    info.level = level;
    info.experience = experience;
    // Drawn as picture index 5, one above the mark.
    info.mark = 4;
    guild.SetBasicInfo(info);
  }
  void ReadMembers(const std::string& members, const char* count) {
    // The count arrives as one hex byte and is filled up to four here. It must equal the number of
    // members that follow.
    Kt::Stream packet = Packet(ListedGradeNames() + count + " 00 00 00 " + members);
    ASSERT_TRUE(guild.ReadMemberList(packet, false));
  }
  XUI::CXUI_Wnd* Control(const wchar_t* id) { return window->GetControl(id); }
  // Dereferences the cast unchecked, as List() does: both rely on the layout having these controls
  // with these types.
  XUI::CXUI_AniBar& Bar() { return *dynamic_cast<XUI::CXUI_AniBar*>(Control(L"ANIBAR_GUILD_EXP")); }
  XUI::CXUI_List& List() { return *dynamic_cast<XUI::CXUI_List*>(Control(L"LST_GUILD_LIST")); }
  // Walks the list as it stands at the call. The windows may be reused or dropped by a redraw.
  std::vector<XUI::CXUI_Wnd*> Items() {
    std::vector<XUI::CXUI_Wnd*> out;
    for (XUI::tagListItem* item = List().FirstItem(); item != nullptr; item = List().NextItem(item)) {
      out.push_back(item->pWnd);
    }
    return out;
  }
  std::wstring Text(XUI::CXUI_Wnd* item, const wchar_t* id) { return item->GetControl(id)->Text(); }
  // A hidden button's enabled state is not looked at.
  template <size_t N>
  void ExpectButtons(const GuildButtonState (&buttons)[N]) {
    // The array's length is part of its type, so a table of any size can be passed without a
    // count.
    for (const GuildButtonState& b : buttons) {
      EXPECT_EQ(Control(b.id)->VIsVisible(), b.visible) << MB(b.id);
      if (b.visible) EXPECT_EQ(Control(b.id)->IsEnable(), b.enabled) << MB(b.id);
    }
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
  // A manager of the test's own, so its guild ends with the test. The test of the installed
  // receiver uses the shared instance instead.
  QdClientGuildMgr guild;
  XUI::CXUI_Wnd* window = nullptr;
};

TEST_F(GuildWindowTest, TheBarMeasuresTheExperienceAgainstTheNextLevelsRow) {
  ReadMembers(ListedMember("11", "61", "03", "05 00 00 00"), "01");
  const struct {
    uint16_t level;
    int64_t experience;
    // In hundredths of a percent: 1234 / 4000 is 0.3085, hence 3085 of 10000 and "30.85%".
    int32_t bar;
    const wchar_t* text;
  } cases[] = {
      {1, 1234, 3085, L"1234 / 4000 (30.85%)"},
      // The highest level is measured against its own row.
      {5, 500, 2500, L"500 / 2000 (25.00%)"},
      {3, 77, 0, L"77 / 0 (0.00%)"},
      {1, 9000, 10000, L"9000 / 4000 (100.00%)"},
      // Past what a 32-bit ratio holds: still full, not wrapped.
      {1, INT64_MAX, 10000, L"9223372036854775807 / 4000 (100.00%)"},
      {2, 0, 0, L"0 / 4000 (0.00%)"},
  };
  // Level 1 is measured against level 2's row, 4000. Level 2 finds no row for level 3 and falls
  // back to its own, also 4000. Level 3 has neither row, so the total is 0 and the bar stays empty
  // instead of dividing by zero. The bar stops at 10000, while the text still shows the full
  // experience.
  for (const auto& c : cases) {
    HaveGuild(c.level, c.experience);
    guild.UpdateGuildUI(window);
    EXPECT_EQ(Bar().Max(), 10000) << c.level;
    EXPECT_EQ(Bar().Now(), c.bar) << c.level << " " << c.experience;
    EXPECT_EQ(Bar().Text(), c.text);
  }
}

TEST_F(GuildWindowTest, MembersAreOnlineFirstThenByGradeThenByName) {
  HaveGuild(1, 0);
  ReadMembers(ListedMember("11", "62", "01", "05 00 00 00") + ListedMember("22", "64", "00", "00 00 00 00") +
                  ListedMember("33", "63", "00", "06 00 00 00", "01 00") +
                  ListedMember("44", "61", "01", "05 00 00 00"),
              "04");
  ASSERT_TRUE(guild.UpdateGuildUI(window));
  std::vector<XUI::CXUI_Wnd*> items = Items();
  ASSERT_EQ(items.size(), 4u);
  // Sent as b, d, c, a. d has the top grade 0 but is offline and so comes last; c leads the others
  // by grade 0; a and b share grade 1 and go by name.
  const wchar_t* names[] = {L"c", L"a", L"b", L"d"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Text(items[i], L"FRM_NAME"), names[i]) << i;
  Kt::GUID first;
  // Each item carries its member's id as raw bytes, so a row can be traced to a member without its
  // text.
  ASSERT_TRUE(items[0]->CopyCustomDataTo(&first, sizeof(first)));
  EXPECT_EQ(first, GuidOf(L'3'));
  // Grade mode: level and grade name shown, channel and place hidden.
  EXPECT_EQ(Text(items[0], L"FRM_GRADE"), L"A");
  EXPECT_EQ(Text(items[1], L"FRM_GRADE"), L"B");
  EXPECT_EQ(Text(items[0], L"FRM_LEVEL"), L"7");
  EXPECT_TRUE(items[0]->GetControl(L"FRM_LEVEL")->VIsVisible());
  EXPECT_FALSE(items[0]->GetControl(L"FRM_CHANNEL")->VIsVisible());
  // The check buttons follow the list mode, which starts as grade mode: no mode has been set yet.
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_GRADE"))->GetCheckState());
  EXPECT_FALSE(dynamic_cast<XUI::CXUI_CheckButton*>(Control(L"BTN_LOCATION"))->GetCheckState());
  EXPECT_TRUE(Control(L"SFRM_TITLE_GRADE")->VIsVisible());
  EXPECT_FALSE(Control(L"SFRM_TITLE_LOCATION")->VIsVisible());
  // The offline member's class icon is grey; only c has a house.
  EXPECT_FALSE(items[0]->GetControl(L"IMG_CLASS")->GrayScale());
  EXPECT_TRUE(items[3]->GetControl(L"IMG_CLASS")->GrayScale());
  // c was listed with the town 01 00, the others with 00 00, and a town of 0 disables the button.
  EXPECT_TRUE(items[0]->GetControl(L"BTN_MYHOME_GO_NONE")->IsEnable());
  EXPECT_FALSE(items[1]->GetControl(L"BTN_MYHOME_GO_NONE")->IsEnable());

  // Location mode, one member fewer: the items are reused and the surplus
  // one goes.
  guild.SetGuildListMode(2);
  // Takes a out of the middle. The order is now c, b, d, so b moves up into the item that showed
  // a.
  ASSERT_TRUE(guild.RemoveMember(GuidOf(L'4')));
  ASSERT_TRUE(guild.UpdateGuildUI(window));
  const std::vector<XUI::CXUI_Wnd*> after = Items();
  ASSERT_EQ(after.size(), 3u);
  // Compares the window pointers, not the contents: the same windows were filled again. The old
  // list's surplus entry must not be used from here on.
  EXPECT_EQ(after[0], items[0]);
  EXPECT_EQ(after[1], items[1]);
  EXPECT_EQ(Text(after[1], L"FRM_NAME"), L"b");
  EXPECT_EQ(Text(after[0], L"FRM_CHANNEL"), L"2");
  // d is offline: the channel is blank and the place reads text 27.
  EXPECT_EQ(Text(after[2], L"FRM_CHANNEL"), L"");
  EXPECT_EQ(Text(after[2], L"FRM_LOCATION"), L"away");
  EXPECT_TRUE(after[0]->GetControl(L"FRM_CHANNEL")->VIsVisible());
  EXPECT_FALSE(after[0]->GetControl(L"FRM_GRADE")->VIsVisible());
  EXPECT_TRUE(Control(L"SFRM_TITLE_LOCATION")->VIsVisible());
  EXPECT_FALSE(Control(L"SFRM_TITLE_LEVEL")->VIsVisible());
}

TEST_F(GuildWindowTest, TheButtonsFollowThePlayersRank) {
  // Not in a guild: the list is emptied and the window shows no guild.
  List().AddItem(L"", 0);
  EXPECT_FALSE(guild.UpdateGuildUI(window));
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Control(L"FRM_NAME")->Text(), L"no guild");
  EXPECT_EQ(Control(L"FRM_LEVEL")->Text(), L"no level");
  EXPECT_EQ(Bar().Now(), 0);
  EXPECT_EQ(Bar().Text(), L"");
  EXPECT_FALSE(Control(L"IMG_GUILD_MARK")->VIsVisible());
  // Without a guild the kick button is hidden and the others stay visible; of those, the emporia
  // board alone is enabled.
  const GuildButtonState guildless[] = {{L"BTN_SKILL", true, false},        {L"BTN_ENTITY", true, false},
                                        {L"BTN_GUILD_KICK", false, true},   {L"BTN_GUILD_LEAVE", true, false},
                                        {L"BTN_GUILD_INVITE", true, false}, {L"BTN_EMPORIA_BOARD", true, true}};
  ExpectButtons(guildless);

  // The owner (grade 0) and a plain member (grade 3).
  HaveGuild(1, 0);
  // The player is the plain member "m"; the owner "o" has the id that HaveGuild names as owner.
  ReadMembers(ListedMember("22", "6F", "00", "05 00 00 00") + ListedMember("11", "6D", "03", "05 00 00 00"), "02");
  EXPECT_TRUE(guild.UpdateGuildUI(window));
  EXPECT_EQ(Control(L"FRM_NAME")->Text(), L"Vale");
  EXPECT_TRUE(Control(L"IMG_GUILD_MARK")->VIsVisible());
  EXPECT_EQ(Control(L"IMG_GUILD_MARK")->UVInfo().Index, 5);
  // A plain member may open the skills and leave, but not use the entity button or invite; kicking
  // is hidden from him.
  const GuildButtonState member[] = {{L"BTN_SKILL", true, true},
                                     {L"BTN_ENTITY", true, false},
                                     {L"BTN_GUILD_KICK", false, true},
                                     {L"BTN_GUILD_LEAVE", true, true},
                                     {L"BTN_GUILD_INVITE", true, false}};
  ExpectButtons(member);
  EXPECT_FALSE(Control(L"SFRM_GUILD_NOTICE")->GetControl(L"BTN_EDIT")->VIsVisible());

  // The guild is left alone and the player takes the owner's id. The rank is worked out anew at
  // the redraw, so the buttons change with it.
  player.SetID(GuidOf(L'2'));
  EXPECT_TRUE(guild.UpdateGuildUI(window));
  const GuildButtonState owner[] = {{L"BTN_ENTITY", true, true},
                                    {L"BTN_GUILD_KICK", true, true},
                                    {L"BTN_GUILD_LEAVE", false, false},
                                    {L"BTN_GUILD_INVITE", true, true}};
  ExpectButtons(owner);
  // Checked by itself, because ExpectButtons passes over the enabled state of a hidden button.
  EXPECT_FALSE(Control(L"BTN_GUILD_LEAVE")->IsEnable());
  EXPECT_TRUE(Control(L"SFRM_GUILD_NOTICE")->GetControl(L"BTN_EDIT")->VIsVisible());
}

TEST_F(GuildWindowTest, ARunningContentOrAClosedWindowDrawsNothing) {
  HaveGuild(1, 1234);
  ReadMembers(ListedMember("11", "61", "03", "05 00 00 00"), "01");
  {
    RunningContents battle(2);
    // Returns true although nothing is drawn, so the result does not tell whether the window
    // changed. The bar's text is still the empty one of the fresh window.
    EXPECT_TRUE(guild.UpdateGuildUI(window));
    EXPECT_EQ(Bar().Text(), L"");
  }
  // No window given: the open guild window.
  EXPECT_TRUE(guild.UpdateGuildUI(nullptr));
  EXPECT_EQ(Bar().Now(), 3085);
  window->Close(false);
  // With the window closed there is none to find, and a null argument gives false.
  EXPECT_FALSE(guild.UpdateGuildUI(nullptr));
}

TEST_F(GuildWindowTest, ANewExperienceRedrawsTheOpenCommunityWindow) {
  HaveGuild(1, 0);
  ReadMembers(ListedMember("11", "61", "03", "05 00 00 00"), "01");
  // No community window is open yet; the value has to differ from the later 2000 for the change to
  // show.
  guild.SetGuildExp(400);
  XUI::CXUI_Wnd* community = manager->Activate(L"SFRM_COMMUNITY", false, L"");
  ASSERT_NE(community, nullptr);
  guild.SetGuildExp(2000);
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(community->GetControl(L"ANIBAR_GUILD_EXP"));
  // 2000 of level 2's 4000 is one half. The bar is filled even though the list below it cannot be
  // drawn to the end.
  EXPECT_EQ(bar->Now(), 5000);
  EXPECT_EQ(bar->Text(), L"2000 / 4000 (50.00%)");
  // Its list items have no house button: the redraw stops at the first.
  auto* list = dynamic_cast<XUI::CXUI_List*>(community->GetControl(L"LST_GUILD_LIST"));
  ASSERT_NE(list->FirstItem(), nullptr);
  EXPECT_EQ(list->FirstItem()->pWnd->GetControl(L"FRM_NAME")->Text(), L"a");
  // The missing house button makes the redraw return false, but the name was written before that
  // point.
  EXPECT_FALSE(guild.UpdateGuildUI(community));
}


// Command 3's body for guild 9... owned by the player (1...): "W", level 2,
// 1000 experience, mark 5, nothing in its tables, settings and emporia
// record, the notice "N".
std::string GuildInfoAnswer() {
  // Command 3 and result 1, the guild's id and the second id, then the name, 02 00 as level 2, E8
  // 03 as 1000 and the mark 05. The notice is 01 00 00 00 4E 00, followed by 27 bytes of zeros.
  return "03 01 " + Guid("99") + Guid("31") + "01 00 00 00 57 00 00 00 02 00 E8 03 00 00 00 00 00 00 05 " +
         Zeros(4 + 200 + 8 + 40 + 40 + 4 + 16 + 1 + 2 + 8 + 8) + "00 00 00 00 01 00 00 00 4E 00 " + Zeros(27);
}

TEST_F(GuildWindowTest, HandledAnswersRedrawTheWindowAndTheOthersChangeNothing) {
  const struct {
    std::string hex;
    // Stands for the return value and for the redraw at once: the loop expects the two to agree.
    bool handled;
    // Shows how far the reading went. Command and result are taken even from an answer left to
    // others, so 2C 01 with an id leaves the id's 16 bytes.
    uint32_t left;  // bytes the answer leaves unread
  } cases[] = {
      // Left to others, past the last command, not shown yet.
      {"05 01", false, 0},
      {"2C 01 " + Guid("22"), false, 16},
      {"32 01 " + Guid("22"), false, 16},
      {"39 01", false, 0},
      {"00 01", false, 0},
      {"1F 01", false, 0},
      // A member list of neither a full list nor an update.
      {"02 05 00", false, 1},
      // The authority bytes are read whatever the result; three are short.
      {"30 02 01 02 03 04", true, 0},
      {"30 01 01 02 03", false, 3},
      {"2B 00", true, 0},
      {"08 00", true, 0},
      // Last: the experience it sets stays.
      {"23 01 D0 07 00 00 00 00 00 00", true, 0},
  };
  for (const auto& c : cases) {
    // Guild and members are set up afresh for each case, so no case sees what an earlier one
    // changed.
    HaveGuild(1, 1234);
    ReadMembers(ListedMember("11", "61", "03", "05 00 00 00"), "01");
    // A false name written straight into the control. A redraw replaces it with "Vale"; without
    // one it stays.
    Control(L"FRM_NAME")->VSetText(L"stale");
    Kt::Stream packet = Packet(c.hex);
    EXPECT_EQ(guild.Recv_GuildAnswer(packet), c.handled) << c.hex;
    EXPECT_EQ(Control(L"FRM_NAME")->Text(), c.handled ? L"Vale" : L"stale") << c.hex;
    EXPECT_EQ(packet.RemainSize(), c.left) << c.hex;
    // Still 0 after both authority answers: result 2 has its four bytes read but not stored, and
    // the short one stores nothing and leaves its three bytes.
    EXPECT_EQ(guild.GetInvAuthorityIn(), 0) << c.hex;
  }
  // D0 07 is 2000. Had another case come after it, HaveGuild would have put 1234 back.
  EXPECT_EQ(guild.GetGuildExp(), 2000);
}

TEST_F(GuildWindowTest, TheGuildsInformationAndMembersFillTheWindow) {
  texts.SetText(400627, L"%s is on");
  Kt::Stream info = Packet(GuildInfoAnswer());
  ASSERT_TRUE(guild.Recv_GuildAnswer(info));
  EXPECT_EQ(info.RemainSize(), 0u);
  EXPECT_TRUE(guild.HaveGuild());
  EXPECT_EQ(Control(L"FRM_NAME")->Text(), L"W");
  EXPECT_EQ(Control(L"FRM_LEVEL")->Text(), L"2");
  EXPECT_EQ(Control(L"SFRM_GUILD_NOTICE")->GetControl(L"FRM_NOTICE")->Text(), L"N");
  // The information names no members; they come with a list of their own.
  EXPECT_TRUE(Items().empty());
  // The full list: a online, b offline (3... and 4..., whom the tear-down
  // takes from the chat contacts).
  Kt::Stream full = Packet("02 01 " + ListedGradeNames() + "02 00 00 00 " + ListedMember("33", "61", "01", "05 00 00 00") +
                           ListedMember("34", "62", "02", "00 00 00 00"));
  ASSERT_TRUE(guild.Recv_GuildAnswer(full));
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(Text(Items()[0], L"FRM_NAME"), L"a");
  EXPECT_EQ(Text(Items()[1], L"FRM_NAME"), L"b");
  // An update (18) carries no grade names and overwrites b, who comes on.
  Kt::Stream update = Packet("37 12 01 00 00 00 " + ListedMember("34", "62", "02", "06 00 00 00"));
  ASSERT_TRUE(guild.Recv_GuildAnswer(update));
  EXPECT_EQ(update.RemainSize(), 0u);
  // The member is found by its key and overwritten, so the count stays at 2.
  EXPECT_EQ(Items().size(), 2u);
  EXPECT_TRUE(LastLineIs(L"b is on"));
  // An answer cut inside the information keeps the guild as it was.
  const std::string whole = GuildInfoAnswer();
  // Ten bytes of three characters each are dropped, all from the zeros at the end. Name and level
  // are still complete, yet the whole answer is refused.
  Kt::Stream cut = Packet(whole.substr(0, whole.size() - 3 * 10));
  EXPECT_FALSE(guild.Recv_GuildAnswer(cut));
  EXPECT_EQ(guild.GetGuildName(), L"W");
}

TEST_F(GuildWindowTest, AnAnswerThroughTheInstalledReceiverRedrawsTheGuildWindow) {
  // Installing replaces the ports for the whole process; the copy is put back below so that later
  // tests find them as they were.
  const DispatchPorts saved = Ports();
  InstallCommunity();
  // The installed receiver feeds the shared instance, not the fixture's guild, so that one has to
  // be cleared here.
  QdClientGuildMgr& installed = QdClientGuildMgr::Instance();
  Kt::Stream info = Packet(GuildInfoAnswer());
  // The packet number is passed beside the stream, which begins with the command byte.
  EXPECT_TRUE(ForwardPacket(EPacketReceiver::GuildCommand, 50102, info));
  // Copied before the clean-up, so that the check judges what the answer drew and not what Clear
  // leaves.
  const std::wstring name = Control(L"FRM_NAME")->Text();
  installed.Clear();
  Ports() = saved;
  EXPECT_EQ(name, L"W");
}

TEST_F(GuildWindowTest, AGradeChangeOfThePlayerIsJudgedOnTheOldGrade) {
  texts.SetText(400626, L"%s is now %s");
  texts.SetText(700404, L"no such grade");
  HaveGuild(1, 0);
  // The player, a, of the master grade 1; c of grade 3.
  ReadMembers(ListedMember("11", "61", "01", "05 00 00 00") + ListedMember("33", "63", "03", "05 00 00 00"), "02");
  // Without an applicant in the map its emptying could not be seen.
  SGuildApplicant applicant;
  applicant.character = GuidOf(L'4');
  ASSERT_TRUE(guild.AddApplicant(applicant));
  // Demoted from a master's grade: the applicants go, nothing is asked.
  Kt::Stream demoted = Packet("0C 01 " + Guid("11") + "03");
  ASSERT_TRUE(guild.Recv_GuildAnswer(demoted));
  // The old grade 1 counts as a master's and the new grade 3 does not, so the applicants are
  // dropped. Grade 3 is the fourth name, D.
  EXPECT_TRUE(guild.GetApplicantMap().empty());
  EXPECT_TRUE(friendtest::Sent().empty());
  EXPECT_TRUE(LastLineIs(L"a is now D"));
  // Promoted from grade 3: the applicants are asked for.
  Kt::Stream promoted = Packet("0C 01 " + Guid("11") + "01");
  ASSERT_TRUE(guild.Recv_GuildAnswer(promoted));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // B5 C3 is the packet number 50101, low byte first; 2B is the command that asks for the
  // applicants, followed by the guild's id.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("B5 C3 2B " + Guid("99")));
  EXPECT_TRUE(LastLineIs(L"a is now B"));
  // Another member's change asks nothing; a stranger's changes nothing.
  Kt::Stream other = Packet("0C 01 " + Guid("33") + "00");
  ASSERT_TRUE(guild.Recv_GuildAnswer(other));
  EXPECT_TRUE(LastLineIs(L"c is now A"));
  Kt::Stream stranger = Packet("0C 01 " + Guid("44") + "00");
  // A character not in the member list is still a handled answer, but adds no line: the last one
  // is still c's.
  ASSERT_TRUE(guild.Recv_GuildAnswer(stranger));
  EXPECT_TRUE(LastLineIs(L"c is now A"));
  EXPECT_EQ(friendtest::Sent().size(), 1u);
  Kt::Stream refused = Packet("0C 0C");
  ASSERT_TRUE(guild.Recv_GuildAnswer(refused));
  EXPECT_TRUE(LastLineIs(L"no such grade"));
}

// What a send made during an answer reads of the guild: the answer's calls
// go out at once, under the lock it holds, with the guild as it is at the
// point of the call.
QdClientGuildMgr* g_pkAnsweringGuild = nullptr;
// -1 is no grade, so it tells that no send has read the member yet.
int g_iGradeAtSend = -1;

// Stands in for the network's sender and keeps filling Sent(), so packets can be counted as usual.
// It calls back into the guild on the thread that is handling the answer, so the guild's lock must
// let its holder in again. A plain function has no fixture to refer to; the guild and the result
// go through the two globals.
bool SendReadingTheGuild(const Tesk::SESSION_KEY&, const Kt::Stream& packet) {
  friendtest::Sent().emplace_back(packet.Data().begin(), packet.Data().end());
  SGuildMember member;
  if (g_pkAnsweringGuild != nullptr && g_pkAnsweringGuild->GetMemberInfo(GuidOf(L'1'), member)) {
    g_iGradeAtSend = member.grade;
  }
  return true;
}

TEST_F(GuildWindowTest, AnAnswersCallsOutSeeTheGuildAtThePointOfTheCall) {
  HaveGuild(1, 0);
  ReadMembers(ListedMember("11", "61", "03", "05 00 00 00"), "01");
  g_pkAnsweringGuild = &guild;
  g_iGradeAtSend = -1;
  QdClientNetwork::SetSender(&SendReadingTheGuild);
  // Promoted to a master's grade: the applicants are asked for.
  Kt::Stream promoted = Packet("0C 01 " + Guid("11") + "01");
  const bool handled = guild.Recv_GuildAnswer(promoted);
  // Cleared before the first ASSERT, which would leave the test at once and keep a pointer to a
  // guild about to be destroyed.
  g_pkAnsweringGuild = nullptr;
  ASSERT_TRUE(handled);
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The request goes before the new grade is stored.
  EXPECT_EQ(g_iGradeAtSend, 3) << "read at the point of the call, on the thread holding the lock";
  SGuildMember member;
  ASSERT_TRUE(guild.GetMemberInfo(GuidOf(L'1'), member));
  // The grade is 3 at the send and 1 after the answer. Storing it before the request would change
  // what the sender reads.
  EXPECT_EQ(member.grade, 1);
}

TEST_F(GuildWindowTest, ARenameAndAMarkReachTheBriefAndThePlayersGuild) {
  texts.SetText(400853, L"new mark");
  HaveGuild(1, 0);
  ReadMembers(ListedMember("11", "61", "01", "05 00 00 00"), "01");
  SGuildBrief brief;
  brief.guild = GuidOf(L'9');
  brief.name = L"Vale";
  // The brief is a second record of the same guild. Without it the rename and the mark would have
  // nothing here to update.
  ASSERT_TRUE(guild.AddGuildBrief(brief));
  Kt::Stream renamed = Packet("19 01 " + Guid("99") + "01 00 00 00 5A 00");
  ASSERT_TRUE(guild.Recv_GuildAnswer(renamed));
  EXPECT_EQ(guild.GetGuildName(), L"Z");
  EXPECT_EQ(Control(L"FRM_NAME")->Text(), L"Z");
  // The character who made the change comes first, then the guild, then the new mark.
  Kt::Stream marked = Packet("25 01 " + Guid("11") + Guid("99") + "07");
  ASSERT_TRUE(guild.Recv_GuildAnswer(marked));
  SGuildBrief after;
  ASSERT_TRUE(guild.FindGuildBrief(GuidOf(L'9'), after));
  EXPECT_EQ(after.name, L"Z");
  EXPECT_EQ(after.mark, 7);
  EXPECT_TRUE(LastLineIs(L"new mark"));
  // Another guild's rename leaves the player's guild as it is.
  Kt::Stream elsewhere = Packet("1A 01 " + Guid("88") + "01 00 00 00 59 00");
  // Command 1A names guild 8..., so the name "Y" must not reach the player's own guild.
  ASSERT_TRUE(guild.Recv_GuildAnswer(elsewhere));
  EXPECT_EQ(guild.GetGuildName(), L"Z");
}

TEST_F(GuildWindowTest, AnInvitationAsksThePlayerUnlessTheOptionsRefuseIt) {
  texts.SetText(400561, L"%s invites you to %s");
  // The text spells out its own number, so the line shown tells which message was chosen.
  for (int32_t number : {700117, 700077, 700142}) texts.SetText(number, L"T" + std::to_wstring(number));
  const std::string invite = "04 00 01 00 00 00 62 00 " + Guid("22") + "01 00 00 00 56 00";
  Kt::Stream asked = Packet(invite);
  ASSERT_TRUE(guild.Recv_GuildAnswer(asked));
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(manager->FindActive(L"OK_CANCEL_BOX0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"b invites you to V");
  // Nothing is sent while the box is open; the reply waits for the player's choice.
  EXPECT_TRUE(friendtest::Sent().empty());

  const int32_t deny = QdOption::Instance().GetValue("ETC", "DENY_GUILD");
  QdOption::Instance().SetValue("ETC", "DENY_GUILD", 1, nullptr);
  Kt::Stream refused = Packet(invite);
  const bool handled = guild.Recv_GuildAnswer(refused);
  // The options are shared, so the old value goes back before the checks, one of which can end the
  // test early.
  QdOption::Instance().SetValue("ETC", "DENY_GUILD", deny, nullptr);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(LastLineIs(L"T700117"));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // Command 06 with the id from the invitation and 00, the refusal, sent without opening a box.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("B5 C3 06 " + Guid("22") + "00"));

  texts.SetText(200129, L"%s is in a guild");
  texts.SetText(700510, L"wait $HOUR$ hours");
  // The result byte picks the line, and two of the results carry more: 05 a name, 07 a 64-bit
  // number of hours that replaces $HOUR$. The check on the remaining size holds these extra fields
  // to being read completely.
  const std::pair<std::string, const wchar_t*> answers[] = {
      {"04 02", L"T700013"}, {"04 09", L"T700013"}, {"04 0C", L"T700077"}, {"04 1B", L"T700142"},
      {"04 05 01 00 00 00 63 00", L"c is in a guild"}, {"04 07 03 00 00 00 00 00 00 00", L"wait 3 hours"}};
  for (const auto& [hex, line] : answers) {
    Kt::Stream answer = Packet(hex);
    ASSERT_TRUE(guild.Recv_GuildAnswer(answer)) << hex;
    EXPECT_EQ(answer.RemainSize(), 0u) << hex;
    EXPECT_TRUE(LastLineIs(line)) << hex;
  }
}

TEST_F(GuildWindowTest, TheApplicantsGoWithTheOwnership) {
  texts.SetText(700130, L"%s leads now");
  for (int32_t number : {700080, 700131}) texts.SetText(number, L"T" + std::to_wstring(number));
  HaveGuild(1, 0);
  // The player, a, of grade 3; b, the owner, of grade 0.
  ReadMembers(ListedMember("11", "61", "03", "05 00 00 00") + ListedMember("22", "62", "00", "05 00 00 00"), "02");
  // Handed to the player, who is no master: the applicants and members
  // are asked for.
  Kt::Stream toPlayer = Packet("21 01 " + Guid("11"));
  ASSERT_TRUE(guild.Recv_GuildAnswer(toPlayer));
  EXPECT_TRUE(guild.IsGuildOwner(GuidOf(L'1')));
  EXPECT_TRUE(LastLineIs(L"a leads now"));
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  // The applicants are asked for first, then the members, both with the guild's id.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("B5 C3 2B " + Guid("99")));
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("B5 C3 02 " + Guid("99")));
  // Handed on by the player: the applicants go.
  SGuildApplicant applicant;
  applicant.character = GuidOf(L'4');
  ASSERT_TRUE(guild.AddApplicant(applicant));
  // Result 3 hands the ownership over just as result 1 does; this time the player is the one who
  // loses it.
  Kt::Stream fromPlayer = Packet("21 03 " + Guid("22"));
  ASSERT_TRUE(guild.Recv_GuildAnswer(fromPlayer));
  EXPECT_TRUE(guild.GetApplicantMap().empty());
  EXPECT_TRUE(guild.IsGuildOwner(GuidOf(L'2')));
  EXPECT_TRUE(LastLineIs(L"b leads now"));
  // Two requests came from the first handover and one from this one: the former owner does not ask
  // for applicants again.
  EXPECT_EQ(friendtest::Sent().size(), 3u);
  for (const auto& [hex, line] : {std::pair{"21 08", L"T700080"}, std::pair{"21 05", L"T700131"}}) {
    Kt::Stream refused = Packet(hex);
    ASSERT_TRUE(guild.Recv_GuildAnswer(refused)) << hex;
    EXPECT_TRUE(LastLineIs(line)) << hex;
  }
}

}  // namespace
