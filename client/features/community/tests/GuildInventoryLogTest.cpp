// The guild inventory's log: a page answered by the server drawn into the
// log window's lines and page buttons, and the page requests.
#include "client/features/community/GuildInventoryLog.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TablePositions.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "client/ui/tests/TenPixelFont.h"
#include "xui/text/CXUI_FontManager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using friendtest::GuidFilled;
using friendtest::Packet;
using friendtest::Sent;

// Plays the server's part for the guild inventory log: hex answers go to the shared guild manager,
// which opens the log window and fills its lines, and the page requests are read back from the
// packets sent. The fixture loads one item with its name into the shared tables, so an entry that
// carries just an item number can be drawn as text. The page number travels in the custom data of
// windows: the log window, its page buttons and the control that opens the log each hold one.
constexpr int32_t kSwordName = 900001;

// The builders make the page buttons, their separators and the ten lines
// from one of each.
std::string LogLayout() {
  // The builders number their copies from 0, which gives CBTN_NUM0 to CBTN_NUM4 and
  // FRM_LOG_CONTENT0 to FRM_LOG_CONTENT9; the fixture's helpers look them up by those IDs. The
  // details field names its own font, so the shortened item name does not depend on a default one.
  return "<XUI><FORM ID=\"SFRM_GUILD_INVENTORY_LOG\" W=\"300\" H=\"200\"><FORM ID=\"FRM_PAGE\" W=\"100\" H=\"12\">"
         "<CHECK_BUTTON ID=\"CBTN_NUM\" W=\"10\" H=\"10\"/><IMG ID=\"IMG_LINE\" W=\"2\" H=\"10\"/>"
         "<BUILD ID=\"BLD_NUM\" TARGET_ID=\"CBTN_NUM\" X_COUNT=\"5\" Y_COUNT=\"1\" X_GAB=\"12\"/>"
         "<BUILD ID=\"BLD_LINE\" TARGET_ID=\"IMG_LINE\" X_COUNT=\"4\" Y_COUNT=\"1\" X_GAB=\"12\"/></FORM>"
         "<FORM ID=\"FRM_LOG_CONTENT\" W=\"300\" H=\"12\"><FORM ID=\"SFRM_DATE\" W=\"60\" H=\"10\"/>"
         "<FORM ID=\"SFRM_CHARACTER\" W=\"40\" H=\"10\"/><FORM ID=\"SFRM_TYPE\" W=\"40\" H=\"10\"/>"
         "<FORM ID=\"SFRM_DETAILS\" W=\"70\" H=\"10\" FONT=\"TenPixels\"/><FORM ID=\"SFRM_COUNT\" W=\"90\" "
         "H=\"10\"><FORM ID=\"FRM_COUNT_GOLD\" W=\"8\" H=\"8\"/></FORM></FORM>"
         "<BUILD ID=\"BLD_LOG_CONTENT\" TARGET_ID=\"FRM_LOG_CONTENT\" X_COUNT=\"1\" Y_COUNT=\"10\" Y_GAB=\"12\"/>"
         "</FORM><FORM ID=\"FRM_OPEN_LOG\" W=\"10\" H=\"10\"/></XUI>";
}

// One entry by the character "Z" on 3 November 2009, 08:05:09.
std::string Entry(const char* type, const char* itemNo, const char* amount) {
  // Two GUIDs are followed by the time as two-byte numbers (D9 07 is 2009), four zero bytes, the
  // name with its length, the type, a four-byte item number and an eight-byte amount. The trailing
  // space lets entries be joined.
  return friendtest::Guid("AA") + friendtest::Guid("BB") +
         "D9 07 0B 00 03 00 08 00 05 00 09 00 00 00 00 00 01 00 00 00 5A 00 " + type + " " + itemNo + " " + amount +
         " ";
}

// Gold 1234567 copper moved in, four swords taken out, a type 5.
std::string ThreeEntries() {
  // The gold amount 87 D6 12 is 0x12D687, or 1234567 copper. Gold has item number 0; the other two
  // entries name item 5.
  return Entry("01", "00 00 00 00", "87 D6 12 00 00 00 00 00") + Entry("04", "05 00 00 00", "04 00 00 00 00 00 00 00") +
         Entry("05", "05 00 00 00", "01 00 00 00 00 00 00 00");
}

// Prepares what drawing a line needs: the texts, the font, the item with its name, and a player
// who belongs to guild 22. The item tables and the guild manager are shared by the whole program,
// so TearDown empties them again.
class GuildInventoryLogTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(LogLayout()));
    for (int32_t number : {401111, 401702, 401703, 401707, 401708, 401709}) {
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    texts.SetText(401706, L"x#COUNT#");
    // The font manager keeps its fonts between tests, so the font is registered by the first test
    // that needs it.
    if (XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels") == nullptr) {
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
    }
    DefTables tables;
    tagTblDefStrings name;
    name.textNo = kSwordName;
    name.text = L"Longsword";
    // The item does not hold its name but a text number: item 5 leads to 900001, and this table
    // turns that into "Longsword".
    tabletest::At<tablepos::kDefStrings>(tables).emplace(tagTBL_KEY<int>(kSwordName), name);
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem row;
    row.m0[0] = 5;
    row.m0[1] = kSwordName;
    row.abilRows[0] = 5;
    rows[tagTBL_KEY<int>(5)] = row;
    abils[tagTBL_KEY<int>(5)] = AbilRowOf<tagTblDefItemAbil>(5, {});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    player.SetGuildGuid(GuidFilled(0x22));
    me.unit = &player;
    registry.player = &me;
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables());
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // The server's answer to command 52.
  bool Answer(const std::string& page) {
    Kt::Stream answer = Packet("34 01 " + page);
    return QdClientGuildMgr::Instance().Recv_GuildAnswer(answer);
  }
  XUI::CXUI_Wnd* Log() { return manager->FindActive(L"SFRM_GUILD_INVENTORY_LOG"); }
  XUI::CXUI_Wnd* Cell(int line, const wchar_t* id) {
    return Log()->GetControl(L"FRM_LOG_CONTENT" + std::to_wstring(line))->GetControl(id);
  }
  XUI::CXUI_CheckButton* PageButton(int j) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        Log()->GetControl(L"FRM_PAGE")->GetControl(L"CBTN_NUM" + std::to_wstring(j)));
  }
  // Reads the number in a window's custom data; -99 remains if the window has none.
  static int32_t Number(XUI::CXUI_Wnd* window) {
    int32_t number = -99;
    window->CopyCustomDataTo(&number, sizeof(number));
    return number;
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

TEST_F(GuildInventoryLogTest, APageFillsTheLinesByTheirTypes) {
  // The header is three four-byte numbers: 12 pages, page 7, 3 entries. No window was opened
  // before, so the answer itself brings it up.
  ASSERT_TRUE(Answer("0C 00 00 00 07 00 00 00 03 00 00 00 " + ThreeEntries()));
  ASSERT_NE(Log(), nullptr);
  EXPECT_EQ(Number(Log()), 7);
  EXPECT_EQ(Cell(0, L"SFRM_DATE")->Text(), L"2009/11/03 08:05:09");
  EXPECT_EQ(Cell(0, L"SFRM_CHARACTER")->Text(), L"Z");
  EXPECT_EQ(Cell(0, L"SFRM_TYPE")->Text(), L"T401702");
  EXPECT_EQ(Cell(0, L"SFRM_DETAILS")->Text(), L"T401111");
  // Whole gold only: 1234567 / 10000 = 123, and the remaining 4567 copper are not shown.
  EXPECT_EQ(Cell(0, L"SFRM_COUNT")->Text(), L"123");
  EXPECT_EQ(Cell(0, L"SFRM_COUNT")->TextPos().x, 56);
  EXPECT_TRUE(Cell(0, L"SFRM_COUNT")->GetControl(L"FRM_COUNT_GOLD")->VIsVisible());
  EXPECT_EQ(Cell(1, L"SFRM_TYPE")->Text(), L"T401703");
  // Fitted into 70 - 10 pixels.
  EXPECT_EQ(Cell(1, L"SFRM_DETAILS")->Text(), L"Lo...");
  EXPECT_EQ(Cell(1, L"SFRM_COUNT")->Text(), L"x4");
  EXPECT_EQ(Cell(1, L"SFRM_COUNT")->TextPos().x, 76);
  EXPECT_FALSE(Cell(1, L"SFRM_COUNT")->GetControl(L"FRM_COUNT_GOLD")->VIsVisible());
  // A type without a drawing of its own still shows its date and character. The other cells stay
  // empty, although the entry has an item and an amount.
  EXPECT_EQ(Cell(2, L"SFRM_CHARACTER")->Text(), L"Z");
  for (const wchar_t* id : {L"SFRM_TYPE", L"SFRM_DETAILS", L"SFRM_COUNT"}) EXPECT_EQ(Cell(2, id)->Text(), L"");
  for (int line = 3; line < 10; ++line) EXPECT_EQ(Cell(line, L"SFRM_DATE")->Text(), L"") << line;
  // Page 7 of 12: buttons 6 to 10, the second one selected.
  for (int j = 0; j < 5; ++j) {
    // Pages are shown in groups of five: (7 - 1) / 5 x 5 = 5 pages come before this group, so it
    // starts at 6, and (7 - 1) % 5 = 1 is the selected button.
    EXPECT_TRUE(PageButton(j)->VIsVisible()) << j;
    EXPECT_EQ(PageButton(j)->Text(), std::to_wstring(6 + j));
    EXPECT_EQ(Number(PageButton(j)), 6 + j);
    EXPECT_EQ(PageButton(j)->GetCheckState(), j == 1) << j;
    EXPECT_EQ(PageButton(j)->IsClickLock(), j == 1) << j;
  }
  // A shorter page empties the lines it does not fill; page 11 of 12 shows
  // two buttons.
  ASSERT_TRUE(Answer("0C 00 00 00 0B 00 00 00 00 00 00 00"));
  EXPECT_EQ(Cell(0, L"SFRM_COUNT")->Text(), L"");
  EXPECT_FALSE(Cell(0, L"SFRM_COUNT")->GetControl(L"FRM_COUNT_GOLD")->VIsVisible());
  for (int j = 0; j < 5; ++j) EXPECT_EQ(PageButton(j)->VIsVisible(), j < 2) << j;
  // Page 11 starts the group 11 to 15. The last button is hidden because there are 12 pages, but
  // it still gets its number.
  EXPECT_EQ(Number(PageButton(4)), 15);
}

TEST_F(GuildInventoryLogTest, PagesWhoseCountTheBytesCannotHoldAreDropped) {
  const std::string one = Entry("01", "00 00 00 00", "01 00 00 00 00 00 00 00");
  // In turn: a count of -1, three entries claimed with two present, an entry short of its last
  // byte, and a header that stops inside the page number.
  for (const std::string& page : {"01 00 00 00 01 00 00 00 FF FF FF FF " + one,
                                   "01 00 00 00 01 00 00 00 03 00 00 00 " + one + one,
                                   "01 00 00 00 01 00 00 00 01 00 00 00 " + one.substr(0, one.size() - 3),
                                   std::string("01 00 00 00 01 00")}) {
    EXPECT_FALSE(Answer(page));
  }
  // The log window was never opened, so an answer is checked completely before anything is drawn.
  EXPECT_EQ(Log(), nullptr);
}

TEST_F(GuildInventoryLogTest, PageRequests) {
  XUI::CXUI_Wnd* caller = manager->Activate(L"FRM_OPEN_LOG", false, L"");
  // The first request opens the log window, stores page 1 in the caller and asks for that page.
  GuildInventoryLog::RequestGuildInvLog(caller);
  EXPECT_NE(Log(), nullptr);
  EXPECT_EQ(Number(caller), 1);
  const int32_t seven = 7;
  // No answer has numbered the buttons in this test, so the number is set by hand; the request
  // takes its page from the button it is given.
  PageButton(0)->SetCustomData(&seven, sizeof(seven));
  GuildInventoryLog::RequestGuildInvLog(PageButton(0));
  const int32_t one = 1;
  Log()->SetCustomData(&one, sizeof(one));
  // The move is added to the page held by the log window: 1 - 1 = 0, and that number goes out in
  // the packet.
  GuildInventoryLog::GuildLogPageMove(-1);
  const std::string guild = friendtest::Guid("22");
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 34 " + guild + " 01 00 00 00"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 34 " + guild + " 07 00 00 00"));
  EXPECT_EQ(Sent()[2], vtest::HexBytes("B5 C3 34 " + guild + " 00 00 00 00"));
  // No guild: nothing asked.
  player.SetGuildGuid(Kt::GUID());
  GuildInventoryLog::GuildLogPageMove(1);
  EXPECT_EQ(Sent().size(), 3u);
}

}  // namespace
