// Visits and invitations as the program shows them: the visit history's
// newest visits, selection, forgetting and befriending; inviting by name,
// a received invitation, the letter window's pages and the way to an
// inviting house.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "base/filter/QdUnicodeFilter.h"
#include "base/memory/TSingleton.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using housingtest::HouseMapTest;

// A visit: the GUID byte, the name letter, the packed date, the visitor's
// address.
std::string Visit(const char* guid, const char* letter, const char* date, const char* home) {
  // The name is a four-byte letter count followed by two bytes a letter, so "41" gives "A". The
  // space at the end lets several visits be joined into one list.
  return partytest::GuidHex(guid) + "01 00 00 00 " + letter + " 00 " + date + " " + home + " ";
}

// 2026, month 3, day 7 at 9:05, 10:05, 11:05 and 12:05.
constexpr const char* kNine = "DA 9C 54 00";
// Read as little-endian numbers, the four dates lie 0x8000 apart, one step for each hour:
// 0x549CDA, 0x551CDA, 0x559CDA, 0x561CDA. A later visit is therefore also a larger number.
constexpr const char* kTen = "DA 1C 55 00";
constexpr const char* kEleven = "DA 9C 55 00";
constexpr const char* kTwelve = "DA 1C 56 00";
constexpr const char* kNoHome = "00 00 00 00 00 00";
// Two bytes of town, then four of house, both little-endian.
constexpr const char* kTownOneHouseFive = "01 00 05 00 00 00";

class HomeVisitsTest : public HouseMapTest {
 protected:
  XUI::CXUI_Wnd* History() const { return Window(L"SFRM_VISIT_HISTORY"); }
  XUI::CXUI_Wnd* VisitSlot(int i) const { return Child(History(), (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str()); }
  // A control that does not exist counts as not visible, so callers need no null check of their
  // own.
  bool Visible(XUI::CXUI_Wnd* wnd) const { return wnd != nullptr && wnd->VIsVisible(); }
  void ReceiveFourVisits() {
    // The visits are sent out of time order: A at 9:05, B at 12:05, nobody at 11:05 and D at
    // 10:05. Newest first they are B, nobody, D, A, and the tests below rely on slots 0 to 2
    // holding the first three.
    ASSERT_TRUE(Dispatch(17268, "04 00 00 00 " + Visit("33", "41", kNine, kTownOneHouseFive) +
                                    Visit("44", "42", kTwelve, kNoHome) + Visit("00", "43", kEleven, kNoHome) +
                                    Visit("55", "44", kTen, kTownOneHouseFive)));
  }
};

TEST_F(HomeVisitsTest, TheHistoryShowsTheNewestVisitsItHasSlotsFor) {
  ReceiveFourVisits();
  ASSERT_NE(History(), nullptr);
  EXPECT_EQ(Child(VisitSlot(0), L"SFRM_NAME")->Text(), L"B");
  EXPECT_EQ(Child(VisitSlot(0), L"SFRM_TIME")->Text(), L"2026Y 3M 7d 12h 5m ");
  EXPECT_EQ(VisitSlot(0)->OwnerGuid(), friendtest::GuidOf(L'4'));
  EXPECT_FALSE(Visible(Child(Child(VisitSlot(0), L"SFRM_HOME"), L"BTN_VIEW_TO_GO")));
  EXPECT_EQ(Child(VisitSlot(0), L"SFRM_HOME")->Text(), L"T420012") << "no home to go to";
  // The visit with a zero GUID still uses up its place in the order: slot 1 is hidden and D stays
  // in slot 2 instead of moving up.
  EXPECT_FALSE(Visible(VisitSlot(1))) << "a visit of nobody";
  EXPECT_EQ(Child(VisitSlot(2), L"SFRM_NAME")->Text(), L"D");
  EXPECT_TRUE(Visible(Child(Child(VisitSlot(2), L"SFRM_HOME"), L"BTN_VIEW_TO_GO")));
}

TEST_F(HomeVisitsTest, TheSelectedVisitIsForgottenOrAskedAsAFriend) {
  ReceiveFourVisits();
  XUI::CXUI_Wnd* remove = Child(History(), L"BTN_DELETE");
  // Deleting acts on the selected visit and not on the button's position, so before any selection
  // it can only warn.
  CallScript("OnClickVisitListItemDelete", lwUIWnd(remove));
  EXPECT_EQ(Boxes(), "420,1 ") << "nothing selected";
  CallScript("OnClickVisitListItem", lwUIWnd(VisitSlot(2)));
  EXPECT_TRUE(Visible(Child(VisitSlot(2), L"FRM_ITEM_SELECT")));
  // The selected row's name changes colour along with its marker, while the unselected row keeps
  // the ordinary one.
  EXPECT_EQ(Child(VisitSlot(2), L"SFRM_NAME")->FontColor(), 0xFFA0410Du);
  EXPECT_EQ(Child(VisitSlot(0), L"SFRM_NAME")->FontColor(), 0xFF3D3413u);
  CallScript("OnClickVisitToFriendReg", lwUIWnd(Child(History(), L"BTN_FRIEND")));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  const vtest::Bytes& request = friendtest::Sent()[0];
  // The size is asserted first because the next lines take iterators into the first two bytes.
  ASSERT_GE(request.size(), 19u);
  EXPECT_EQ(vtest::Bytes(request.begin(), request.begin() + 2), vtest::HexBytes("56 C3")) << "the friend command";
  const vtest::Bytes visitorD = vtest::HexBytes(partytest::GuidHex("55"));
  // The GUID is looked for anywhere in the request, so the test does not depend on where the
  // friend command places it.
  EXPECT_NE(std::search(request.begin(), request.end(), visitorD.begin(), visitorD.end()), request.end()) << "for D";
  CallScript("OnClickVisitListItemDelete", lwUIWnd(remove));
  // Without D the order is B, nobody, A, which brings the 9:05 visit into slot 2. The selection
  // went with D and does not pass to A.
  EXPECT_EQ(Child(VisitSlot(2), L"SFRM_NAME")->Text(), L"A") << "D forgotten, the next oldest moves up";
  EXPECT_FALSE(Visible(Child(VisitSlot(2), L"FRM_ITEM_SELECT")));
}

TEST_F(HomeVisitsTest, TheHistoryIsAskedForOnlyInThePlayersOwnHouse) {
  CallScript("OnClickMyHomeVisitHistory", lwUIWnd(Window(L"FRM_HOME_TOWN_BOARD")));
  EXPECT_TRUE(friendtest::Sent().empty()) << "no window to ask from";
  // The handler only needs some existing window to be called from; the invitation dialog stands in
  // for the button here.
  XUI::CXUI_Wnd* button = manager->Activate(L"FRM_INVITE", false, L"");
  CallScript("OnClickMyHomeVisitHistory", lwUIWnd(button));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // The request is the command number 17266 alone, with no house named in it.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("72 43"));
  // The owner is now someone other than the player, so the same click brings a box instead of a
  // request.
  house.SetOwnerGuid(friendtest::GuidOf(L'2'));
  CallScript("OnClickMyHomeVisitHistory", lwUIWnd(button));
  EXPECT_EQ(Boxes(), "201112,1 ");
}

class HomeInvitesTest : public HomeVisitsTest {
 protected:
  void TearDown() override {
    // The filter is shared by the whole program, so the '#' range added by a test is dropped by
    // putting a fresh filter in its place.
    Kt::TSingleton<Kt::QdUnicodeFilter>::Instance() = Kt::QdUnicodeFilter();
    HomeVisitsTest::TearDown();
  }
  XUI::CXUI_Wnd* Letters() const { return Window(L"SFRM_RECV_HOME_INVITE_LETTER"); }
  XUI::CXUI_Wnd* LetterSlot(int i) const { return Child(Letters(), (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str()); }
  XUI::CXUI_CheckButton* Number(int i) const {
    // The page number buttons lie inside FRM_PAGE and count from 0, so Number(1) belongs to the
    // second page.
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        Child(Child(Letters(), L"FRM_PAGE"), (L"CBTN_NUM" + std::to_wstring(i)).c_str()));
  }
};

TEST_F(HomeInvitesTest, ANameIsCheckedBeforeTheInvitationGoesOut) {
  XUI::CXUI_Wnd* dialog = manager->Activate(L"FRM_INVITE", false, L"");
  // The range starts and ends at '#', which makes it the one character that this test forbids.
  Kt::TSingleton<Kt::QdUnicodeFilter>::Instance().AddRange(1, true, u'#', u'#');
  // One name for each refusal: empty, eleven letters where ten are allowed, and a short name
  // holding the forbidden character.
  const std::pair<const wchar_t*, const char*> refused[] = {
      {L"", "404951,1 "}, {L"Abcdefghijk", "404024,1 "}, {L"Ab#c", "50513,1 "}};
  for (const auto& [name, box] : refused) {
    ASSERT_EQ(ResetBoxes(), "");
    Type(dialog, L"EDT_INVITE_USER_NAME", name);
    CallScript("OnClickMyHomeInvitation", lwUIWnd(dialog));
    EXPECT_EQ(Boxes(), box);
  }
  EXPECT_TRUE(friendtest::Sent().empty());
  Type(dialog, L"EDT_INVITE_USER_NAME", L"Abcdefghij");
  CallScript("OnClickMyHomeInvitation", lwUIWnd(dialog));
  ASSERT_EQ(friendtest::Sent().size(), 1u) << "ten letters may go";
  // Command 17257, the letter count 10 as four bytes, then the ten letters at two bytes each.
  EXPECT_EQ(friendtest::Sent()[0],
            vtest::HexBytes("69 43 0A 00 00 00 41 00 62 00 63 00 64 00 65 00 66 00 67 00 68 00 69 00 6A 00"));
  EXPECT_EQ(Window(L"FRM_INVITE"), nullptr);
}

TEST_F(HomeInvitesTest, AReceivedInvitationBlinksItsNoticeAndTheLetterButton) {
  // The minimap has to be open before the invitation arrives, since the letter button that should
  // blink is part of it.
  manager->Activate(L"FRM_MINIMAP", false, L"");
  ASSERT_TRUE(Dispatch(17260, "01 00 00 00 5A 00"));
  XUI::CXUI_Wnd* notice = Window(L"FRM_INVITE_NOTICE");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Text(), L"Z invites you");
  EXPECT_EQ(notice->EventParam(), 6000);
  EXPECT_TRUE(notice->Twinkle());
  EXPECT_TRUE(Child(Window(L"FRM_MINIMAP"), L"BTN_HOME_INVITE_LIST")->Twinkle());
  // This reply starts with result 0 and the invited name; the next one is just the code
  // 0x80004473. A single box after both shows that success stays silent.
  ASSERT_TRUE(Dispatch(17259, "00 00 00 00 01 00 00 00 5A 00"));
  ASSERT_TRUE(Dispatch(17259, "73 44 00 80"));
  EXPECT_EQ(Boxes(), "201531,1 ");
}

TEST_F(HomeInvitesTest, LettersComeEightAPageAndLeadToTheirHouse) {
  // Nine letters: "A".."I" to town 1, house n; "C" has house 0, "E" lies in
  // the apartment town 9.
  std::string hex = "09 00 00 00 ";
  for (int i = 0; i < 9; ++i) {
    char entry[64];
    // The letter, town and house are filled in by index: i = 4 gives "E" in town 9, i = 2 gives
    // "C" with house 0, and otherwise the house is i + 1.
    std::snprintf(entry, sizeof(entry), "01 00 00 00 %02X 00 %02X 00 %02X 00 00 00 00 00 00 00 ", 0x41 + i,
                  i == 4 ? 9 : 1, i == 2 ? 0 : i + 1);
    hex += entry;
  }
  ASSERT_TRUE(Dispatch(17263, hex));
  ASSERT_NE(Letters(), nullptr);
  EXPECT_EQ(Child(LetterSlot(0), L"SFRM_NAME")->Text(), L"A");
  EXPECT_EQ(Child(LetterSlot(0), L"SFRM_ADDR")->Text(), L"T201695 No.1");
  EXPECT_FALSE(LetterSlot(2)->VIsVisible()) << "no house";
  // An apartment's address is the town name alone, without the "No." that an ordinary house gets.
  EXPECT_EQ(Child(LetterSlot(4), L"SFRM_ADDR")->Text(), L"T201818") << "an apartment";
  // Nine letters at eight a page make two pages, so the buttons for pages 0 and 1 are shown and
  // the third is hidden.
  EXPECT_TRUE(Number(1)->VIsVisible());
  EXPECT_FALSE(Number(2)->VIsVisible());
  CallScript("OnClickInviteJumpNextPage", lwUIWnd(Number(0)));
  EXPECT_EQ(Child(LetterSlot(0), L"SFRM_NAME")->Text(), L"I");
  EXPECT_FALSE(LetterSlot(1)->VIsVisible());
  CallScript("OnClickInviteJumpNextPage", lwUIWnd(Number(0)));
  EXPECT_EQ(Child(LetterSlot(0), L"SFRM_NAME")->Text(), L"I") << "the last page stays";
  CallScript("OnClickInviteBeginPage", lwUIWnd(Number(0)));
  EXPECT_EQ(Child(LetterSlot(0), L"SFRM_NAME")->Text(), L"A");

  // Being in a party makes the way to a house ask first, which lets the test read the request from
  // the question box before anything is sent.
  me->unit.SetPartyGuid(friendtest::GuidOf(L'7'));
  CallScript("OnClickOrtherHomeInvitationToGO", lwUIWnd(Child(Child(LetterSlot(1), L"FRM_GO"), L"BTN_GO")));
  XUI::CXUI_Wnd* question = YesNoBox(27);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(Child(question, L"FRM_MESSAGE")->Text(), L"T201119\nT201109");
  // The question carries the finished request: command 17203, then town 1 and house 2 from the
  // letter of "B".
  std::vector<uint8_t> packet;
  question->GetCustomDataVector(packet);
  EXPECT_EQ(packet, vtest::HexBytes("33 43 01 00 02 00 00 00"));
  // The first question is closed so that the box found after the next click can only be the new
  // one.
  question->VClose();
  CallScript("OnClickOrtherHomeInvitationToGO", lwUIWnd(Child(Child(LetterSlot(2), L"FRM_GO"), L"BTN_GO")));
  question = YesNoBox(27);
  ASSERT_NE(question, nullptr) << "a letter holding no house still asks; the server answers";
  question->GetCustomDataVector(packet);
  // The letter of "C" names town 1, yet with house 0 the whole address goes out as zero, town
  // included.
  EXPECT_EQ(packet, vtest::HexBytes("33 43 00 00 00 00 00 00"));
  question->VClose();
  me->unit.SetPartyGuid(Kt::GUID());
}

}  // namespace
