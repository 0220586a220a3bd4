// The apartments as the program runs them: the entry window's pages, rows
// and own line, entering with and without a group, buying with its price
// and answers, selling, entering the own apartment and leaving a house.
#include <gtest/gtest.h>

#include <cstdio>

#include "client/features/community/QdFriendMgr.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using housingtest::HouseBytes;

// The list repeats its slot ten times and its page button five times, which sets the page size and
// the page group the tests count with. BTN_MOVE occurs both in the player's own line and in each
// row, so it has to be looked up through its parent.
const char kAptLayout[] = R"(<XUI>
  <FORM ID="SFRM_MYHOME_ENTER" W="400" H="400">
    <FORM ID="SFRM_LINE_BOX" W="300" H="20"><FORM ID="SFRM_AU_BOX" W="90" H="20"><FORM ID="FRM_TEXT_ADDR" W="9" H="9"/>
      </FORM><BUTTON ID="BTN_MOVE" X="100" W="9" H="9"/></FORM>
    <FORM ID="SFRM_BODY_SHD" Y="30" W="400" H="360"><FORM ID="FRM_ARROW" W="9" H="9"/>
      <FORM ID="FRM_ITEM_SLOT" W="300" H="20"><FORM ID="SFRM_ITEM_BG1" W="9" H="9"/>
        <FORM ID="SFRM_ITEM_BG2" W="9" H="9"/>
        <FORM ID="SFRM_ITEM_BG3" W="20" H="9"><BUTTON ID="BTN_MOVE" W="9" H="9"/></FORM></FORM>
      <BUILD ID="BLD_ITEM_SLOT" Y="10" TARGET_ID="FRM_ITEM_SLOT" X_COUNT="1" Y_COUNT="10" Y_GAB="20"/>
      <CHECK_BUTTON ID="CBTN_NUM" Y="300" W="20" H="20"/>
      <BUILD ID="BLD_PAGENUM" TARGET_ID="CBTN_NUM" X_COUNT="5" Y_COUNT="1" X_GAB="30"/>
      <BUTTON ID="BTN_JUMP" Y="330" W="9" H="9"/></FORM></FORM>
  <FORM ID="SFRM_MYHOME_BUY" W="100" H="50"><FORM ID="SFRM_GOLD_BG" W="9" H="9"/></FORM>
  <FORM ID="SFRM_MYHOME_WELCOME" W="100" H="50"/>
</XUI>)";

// Town 9's apartment of that number, no one's and closed unless told.
HouseBytes Apartment(int number, const char* visit = "00") {
  // The number is written as the low byte of a 32-bit value: 11 becomes "0B 00 00 00". It has to
  // stay within 0 to 255, as a larger one would print more than two digits. The owner 33... is the
  // GUID the partner and friend tests use to make the player related to this owner.
  HouseBytes apartment;
  char house[16];
  std::snprintf(house, sizeof(house), "%02X 00 00 00", static_cast<unsigned>(number));
  apartment.town = "09 00";
  apartment.house = house;
  apartment.visit = visit;
  apartment.owner = partytest::GuidHex("33");
  apartment.ownerName = "01 00 00 00 5A 00";  // "Z"
  return apartment;
}

// Runs on the house map fixture, so the player starts with a home in town 2 and tables in which
// town 9 is the one apartment town. The helpers reach the entry window by name on every call, so
// they follow it through closing and reopening.
class MyhomeApartmentTest : public housingtest::HouseMapTest {
 protected:
  void SetUp() override {
    HouseMapTest::SetUp();
    ASSERT_TRUE(Load(kAptLayout));
    // These texts are filled by replacing #MARK1#, not by printf placeholders, so a missing value
    // leaves just the wording around it.
    texts.SetText(201680, L"home of #MARK1#");
    texts.SetText(201682, L"No.#MARK1#");
    texts.SetText(201683, L"in #MARK1#");
    texts.SetText(2703, L"Move");
    texts.SetText(201733, L"sell?");
  }
  // The group and couple state is set back while the base fixture still stands. The empty partner
  // clears the couple manager, which is shared by the whole process and would otherwise decide who
  // may enter in a later test.
  void TearDown() override {
    me->unit.SetPartyGuid(Kt::GUID());
    me->unit.SetCoupleGuid(Kt::GUID());
    housingtest::SetCouplePartner("");
    HouseMapTest::TearDown();
  }
  // Asks for town 9's list and answers it with the apartments.
  void OpenTownNine(const std::vector<HouseBytes>& apartments) {
    // Follows the real exchange: the script call sends the list request, and the window opens only
    // through the answer. The request is type 0x4343, low byte first, then kind 3, and the answer
    // ends with the same kind. Clearing the sent packets afterwards lets a test count its own from
    // zero.
    ASSERT_EQ(Run("OnSendMyhomeEnter(9)"), "");
    ASSERT_FALSE(friendtest::Sent().empty());
    EXPECT_EQ(friendtest::Sent().back(), vtest::HexBytes("43 43 03"));
    friendtest::Sent().clear();
    ASSERT_TRUE(Dispatch(17222, housingtest::HouseList(apartments, "03")));
    ASSERT_NE(Enter(), nullptr);
  }
  // Null while the window is closed, and the helpers below pass that on.
  XUI::CXUI_Wnd* Enter() const { return Window(L"SFRM_MYHOME_ENTER"); }
  XUI::CXUI_Wnd* Body() const { return Child(Enter(), L"SFRM_BODY_SHD"); }
  XUI::CXUI_Wnd* Row(int i) const { return Child(Body(), (L"FRM_ITEM_SLOT" + std::to_wstring(i)).c_str()); }
  // Goes through SFRM_ITEM_BG3, since the button sits in that part of the row and shares its ID
  // with the one in the player's own line.
  XUI::CXUI_Wnd* RowButton(int i) const { return Child(Child(Row(i), L"SFRM_ITEM_BG3"), L"BTN_MOVE"); }
  XUI::CXUI_CheckButton* Number(int i) const {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Child(Body(), (L"CBTN_NUM" + std::to_wstring(i)).c_str()));
  }
  // Counts over the ten rows of the layout, which exist whether filled or not; the window hides
  // those it doesn't need. The window has to be open, as the rows are used without a null check.
  int VisibleRows() const {
    int visible = 0;
    for (int i = 0; i < 10; ++i) visible += Row(i)->VIsVisible() ? 1 : 0;
    return visible;
  }
  // Reads the bytes a window carries along. For the entry window these are the player's own
  // address: two bytes of town, then four of house number, low byte first.
  static std::vector<uint8_t> Data(const XUI::CXUI_Wnd* wnd) {
    std::vector<uint8_t> data;
    wnd->GetCustomDataVector(data);
    return data;
  }
};

// Eleven apartments on pages of ten give a full page and a second one with a single row. The same
// list covers the sorting by number, the player's own line and the row buttons.
TEST_F(MyhomeApartmentTest, ElevenApartmentsMakeTwoPagesAndTheOwnOneItsLine) {
  std::vector<HouseBytes> apartments;
  // Sent out of order: the window lists them by number.
  for (int number = 11; number >= 1; --number) apartments.push_back(Apartment(number));
  // The list counts down from 11, so index i holds number 11 - i: index 8 is number 3 and index 9
  // is number 2.
  apartments[8].owner = partytest::GuidHex("11");  // number 3 is the player's
  apartments[9].visit = "08";                      // number 2 is open to all
  OpenTownNine(apartments);
  XUI::CXUI_Wnd* line = Child(Enter(), L"SFRM_LINE_BOX");
  EXPECT_EQ(line->Text(), L"home of Me");
  EXPECT_EQ(Child(Child(line, L"SFRM_AU_BOX"), L"FRM_TEXT_ADDR")->Text(), L"No.3");
  EXPECT_TRUE(Child(line, L"BTN_MOVE")->IsEnable());
  EXPECT_EQ(Child(line, L"BTN_MOVE")->Text(), L"Move");
  // Town 9 and house 3, the address the own line's button will send.
  EXPECT_EQ(Data(Enter()), vtest::HexBytes("09 00 03 00 00 00"));
  EXPECT_EQ(Enter()->OwnerGuid(), friendtest::GuidOf(L'1'));
  EXPECT_EQ(Child(Body(), L"FRM_ARROW")->Text(), L"in ") << "town 9 has no name text";
  const struct {
    int row;
    // Number 3 can be entered although its visit flags are zero, because the player owns it;
    // number 2 is open through its flag, and numbers 1 and 10 are neither. A row that can't be
    // entered has its button both disabled and without text.
    const wchar_t* number;
    bool enterable;
  } rows[] = {{0, L"No.1", false}, {1, L"No.2", true}, {2, L"No.3", true}, {9, L"No.10", false}};
  for (const auto& r : rows) {
    EXPECT_EQ(Child(Row(r.row), L"SFRM_ITEM_BG1")->Text(), r.number);
    EXPECT_EQ(Child(Row(r.row), L"SFRM_ITEM_BG2")->Text(), L"Z");
    EXPECT_EQ(RowButton(r.row)->IsEnable(), r.enterable) << r.row;
    EXPECT_EQ(RowButton(r.row)->Text(), r.enterable ? L"Move" : L"") << r.row;
  }
  EXPECT_EQ(VisibleRows(), 10);
  EXPECT_TRUE(Number(0)->GetCheckState());
  EXPECT_TRUE(Number(1)->VIsVisible());
  EXPECT_FALSE(Number(2)->VIsVisible());

  // The page buttons count from 0, so button 1 asks for the second page.
  CallScript("OnClickMyhomeEnterPage", lwUIWnd(Number(1)));
  EXPECT_EQ(Child(Row(0), L"SFRM_ITEM_BG1")->Text(), L"No.11");
  EXPECT_EQ(VisibleRows(), 1) << "the other nine rows hidden";
  EXPECT_TRUE(Number(1)->GetCheckState());
  // The jump buttons move by groups of five page numbers. Both pages here are in the first group,
  // so jumping on changes nothing, while jumping back leads to the first page.
  CallScript("OnClickMyhomeEnterJumpNextPage", lwUIWnd(Child(Body(), L"BTN_JUMP")));
  EXPECT_EQ(Child(Row(0), L"SFRM_ITEM_BG1")->Text(), L"No.11") << "no next group: the last page stays";
  CallScript("OnClickMyhomeEnterJumpPrevPage", lwUIWnd(Child(Body(), L"BTN_JUMP")));
  EXPECT_EQ(Child(Row(0), L"SFRM_ITEM_BG1")->Text(), L"No.1");
  EXPECT_EQ(VisibleRows(), 10);
}

// With one page there is nowhere to jump to, and button 0 is the page already on show. The rows
// should therefore not even be filled again, which comparing the same texts could not reveal.
TEST_F(MyhomeApartmentTest, ThePageButtonsOfOnePageChangeNothing) {
  OpenTownNine({Apartment(1), Apartment(2)});
  // Marks the row so that a refill would show.
  Child(Row(0), L"SFRM_ITEM_BG1")->VSetText(L"marked");
  CallScript("OnClickMyhomeEnterJumpNextPage", lwUIWnd(Child(Body(), L"BTN_JUMP")));
  CallScript("OnClickMyhomeEnterJumpPrevPage", lwUIWnd(Child(Body(), L"BTN_JUMP")));
  CallScript("OnClickMyhomeEnterPage", lwUIWnd(Number(0)));
  EXPECT_EQ(Child(Row(0), L"SFRM_ITEM_BG1")->Text(), L"marked");
  EXPECT_EQ(VisibleRows(), 2);
}

// The own line's button is disabled, yet the script function behind it can still be called. It
// then sends the window's six zero bytes as they are, without a check on the client's side.
TEST_F(MyhomeApartmentTest, WithoutAnOwnApartmentTheLineIsEmptyAndTheWindowCarriesNoAddress) {
  OpenTownNine({Apartment(1)});
  XUI::CXUI_Wnd* line = Child(Enter(), L"SFRM_LINE_BOX");
  EXPECT_EQ(line->Text(), L"");
  EXPECT_EQ(Child(Child(line, L"SFRM_AU_BOX"), L"FRM_TEXT_ADDR")->Text(), L"");
  EXPECT_FALSE(Child(line, L"BTN_MOVE")->IsEnable());
  EXPECT_EQ(Child(line, L"BTN_MOVE")->Text(), L"");
  EXPECT_EQ(Data(Enter()), vtest::HexBytes("00 00 00 00 00 00"));
  EXPECT_EQ(Enter()->OwnerGuid(), Kt::GUID());
  CallScript("OnMyhomeEnterMoveMine", lwUIWnd(line));
  ASSERT_EQ(friendtest::Sent().size(), 1u) << "the carried address goes as it is; the server answers";
  // Type 0x4333, then the town in two bytes and the house in four, all zero. The later entry
  // requests have this same form.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("33 43 00 00 00 00 00 00"));
}

// Each case opens the list anew, with the couple record set first because the button is decided
// when the rows are filled. The owner and the partner are both GUID 33..., so the partner flag
// alone makes the two match.
TEST_F(MyhomeApartmentTest, WhoMayEnterARow) {
  const struct {
    const char* sale;
    const char* visit;
    bool partner;
    const wchar_t* owner;
    bool enterable;
  } cases[] = {
      {"01", "00", false, L"T201014", true},  // in auction: anyone, the owner not named
      {"00", "01", true, L"Z", true},         // the couple's flag for the partner
      {"00", "01", false, L"Z", false},       // and for no one else
      {"00", "05", false, L"Z", false},       // couple and friends, not a friend
      {"00", "00", true, L"Z", false},        // closed even to the partner
  };
  for (const auto& c : cases) {
    HouseBytes apartment = Apartment(4, c.visit);
    apartment.sale = c.sale;
    housingtest::SetCouplePartner(c.partner ? "33" : "");
    OpenTownNine({apartment});
    EXPECT_EQ(Child(Row(0), L"SFRM_ITEM_BG2")->Text(), c.owner) << c.sale << c.visit;
    EXPECT_EQ(RowButton(0)->IsEnable(), c.enterable) << c.sale << c.visit << c.partner;
  }
}

// The lowest of the couple, guild and friends flags is the one asked: a
// friend of the owner enters on the friends flag alone, not beside the
// couple's.
TEST_F(MyhomeApartmentTest, AFriendEntersOnlyWhenNoLowerFlagIsSet) {
  // Empties the shared friend list in a destructor, so that it also happens when a failed
  // assertion leaves the test early.
  struct ClearFriends {
    ~ClearFriends() { QdFriendMgr::Instance().Clear(); }
  } clearFriends;
  Kt::Stream list = friendtest::Packet("57 C3 03 00 01 00 00 00 " + friendtest::Entry("33", "00", "5A 00", "01"));
  uint16_t type = 0;
  // The handler is called directly instead of through Dispatch, so the packet still begins with
  // its two type bytes. They have to be taken off first, or the command would be read from the
  // wrong place.
  list.Pop(type);
  ASSERT_TRUE(QdFriendMgr::Instance().RecvFriend_Command(list));
  const struct {
    const char* visit;
    // The flags are bits: 01 couple, 02 guild, 04 friends, 08 everyone. In 05 the lowest is the
    // couple's and in 06 the guild's, neither of which fits this player, so the friends bit no
    // longer helps. In 0C the friends bit is the lowest and lets the friend in.
    bool enterable;
  } cases[] = {{"04", true}, {"05", false}, {"06", false}, {"0C", true}};
  for (const auto& c : cases) {
    OpenTownNine({Apartment(4, c.visit)});
    EXPECT_EQ(RowButton(0)->IsEnable(), c.enterable) << c.visit;
  }
}

// The same button is pressed twice, outside a party and then inside one. Row 1 holds number 2, so
// the first press sends town 9, house 2 at once.
TEST_F(MyhomeApartmentTest, AMoveButtonEntersItsRowsAddressAskingFirstInAGroup) {
  OpenTownNine({Apartment(1), Apartment(2, "08")});
  CallScript("OnMyhomeEnterMoveOther", lwUIWnd(RowButton(1)));
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("33 43 09 00 02 00 00 00"));
  EXPECT_EQ(YesNoBox(27), nullptr);
  // The party GUID on the player's unit is enough to count as being in a group; no party has to be
  // known to the party manager.
  me->unit.SetPartyGuid(friendtest::GuidOf(L'7'));
  CallScript("OnMyhomeEnterMoveOther", lwUIWnd(RowButton(1)));
  // The count still stands at the one packet from the first press, so the second press has opened
  // the box without sending anything.
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "the party's question first";
  XUI::CXUI_Wnd* box = YesNoBox(27);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Child(box, L"FRM_MESSAGE")->Text(), L"T201119\nT201109");
}

TEST_F(MyhomeApartmentTest, ThePriceShowsWholeGoldInTheBuyWindow) {
  ASSERT_EQ(Run("OpenMyhomeBuy()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // After the type comes a byte that is 1 for a price query and 0 for the purchase itself, then
  // the town in two bytes. The query leaves the town at zero.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("31 43 01 00 00")) << "a price query for no town";
  const struct {
    const char* price;
    // Gold is the price divided by 10000 and cut toward zero. A8 61 00 00 is 25000 and shows 2; 58
    // 9E FF FF is -25000 and shows -2, where rounding down would give -3.
    const wchar_t* gold;
  } cases[] = {{"A8 61 00 00", L"2"}, {"00 00 00 00", L"0"}, {"58 9E FF FF", L"-2"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Dispatch(17299, c.price));
    ASSERT_NE(Window(L"SFRM_MYHOME_BUY"), nullptr);
    EXPECT_EQ(Child(Window(L"SFRM_MYHOME_BUY"), L"SFRM_GOLD_BG")->Text(), c.gold) << c.price;
  }
  // The last price answer has left the window open, and that is what holds the second query back.
  ASSERT_EQ(Run("OpenMyhomeBuy()"), "");
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "not asked again while the window is open";
  CallScript("SendMyhomeBuy", lwUIWnd(nullptr));
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  // Town 5 stands before town 9 in the map's table but is not an apartment town, so the purchase
  // names town 9.
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("31 43 00 09 00")) << "the map's first apartment town";
}

// The result is a 32-bit value, low byte first: 66 44 00 80 reads as 0x80004466. Zero is success
// and brings the welcome window, while the two failure codes each have their own message.
TEST_F(MyhomeApartmentTest, EveryBuyAnswerClosesTheBuyWindow) {
  const struct {
    const char* answer;
    const char* boxes;
    bool welcome;
  } cases[] = {
      {"66 44 00 80", "201716,1 ", false},
      {"6E 44 00 80", "201718,1 ", false},
      {"00 00 00 00", "", true},
      {"", "", false},  // too short: a failure without a message
  };
  for (const auto& c : cases) {
    // Opened again for each case, because the answer before has closed it.
    ASSERT_NE(manager->Activate(L"SFRM_MYHOME_BUY", false, L""), nullptr);
    ResetBoxes();
    ASSERT_TRUE(Dispatch(17202, c.answer));
    EXPECT_EQ(Boxes(), c.boxes) << c.answer;
    EXPECT_EQ(Window(L"SFRM_MYHOME_BUY"), nullptr) << c.answer;
    EXPECT_EQ(Window(L"SFRM_MYHOME_WELCOME") != nullptr, c.welcome) << c.answer;
    // Without this the welcome window of the successful case would still be open when the empty
    // answer is checked.
    manager->Close(L"SFRM_MYHOME_WELCOME");
  }
}

// Both actions look at the player's home address. It starts in town 2, where each ends in a
// message and nothing is sent, and then moves to town 9, where both go ahead.
TEST_F(MyhomeApartmentTest, OnlyAnApartmentIsSoldOrEnteredAsOne) {
  CallScript("OnCallMyhomeSellCommonMessageBox", lwUIWnd(nullptr));
  ASSERT_EQ(Run("EnterMyhomeApt()"), "");
  EXPECT_EQ(Boxes(), "201740,1 201711,1 ") << "town 2 is no apartment town";
  EXPECT_TRUE(friendtest::Sent().empty());
  SHomeAddr apartment;
  apartment.Town = 9;
  apartment.House = 4;
  me->unit.SetHomeAddress(apartment);
  ASSERT_EQ(Run("EnterMyhomeApt()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("33 43 09 00 04 00 00 00"));
  CallScript("OnCallMyhomeSellCommonMessageBox", lwUIWnd(nullptr));
  XUI::CXUI_Wnd* box = YesNoBox(27);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Child(box, L"FRM_MESSAGE")->Text(), L"sell?");
  // Still the packet from entering: asking about the sale has added none.
  EXPECT_EQ(friendtest::Sent().size(), 1u) << "the sale waits for the player's yes";
  ResetBoxes();
  // The answer is given without pressing yes, as the handler doesn't depend on the box; a zero
  // result reports the sale with message 201734.
  ASSERT_TRUE(Dispatch(17298, "00 00 00 00"));
  EXPECT_EQ(Boxes(), "201734,1 ");
}

TEST_F(MyhomeApartmentTest, APartyMemberIsInvitedByNameAndVisitedOnlyAtAHome) {
  // Party 77... of "Me" and "Ab" (22..., at town 2, house 5) and "Cy"
  // (33..., no home), mastered by me.
  std::string ab = partytest::MemberHex("22", "Ab");
  // A member's bytes end with the home address, six bytes of three characters each, so the last 18
  // characters are cut off and replaced by town 2, house 5.
  ab = ab.substr(0, ab.size() - 18) + "02 00 05 00 00 00 ";
  const std::string members = partytest::MemberHex("11", "Me") + ab + partytest::MemberHex("33", "Cy");
  // The program's party manager, which the party tests' tear-down empties.
  Kt::Stream joined = friendtest::Packet(partytest::GuidHex("77") + "01 00 00 00 03 " + members +
                                         "01 00 00 00 50 00 " + partytest::GuidHex("11") +
                                         partytest::DefaultOptionHex());
  ASSERT_TRUE(QdClientPartyMgr::Instance().ProcessPacket(15006, joined));
  // Drops whatever joining may have sent, so the counts below start at zero.
  friendtest::Sent().clear();
  CallScript("SendMyhomeInvitebyParty", lwGUID(friendtest::GuidOf(L'2')));
  CallScript("SendMyhomeInvitebyParty", lwGUID(friendtest::GuidOf(L'8')));
  ASSERT_EQ(friendtest::Sent().size(), 1u) << "no member of that GUID";
  // The name's length in characters as 32 bits, then two bytes for each letter: "Ab" is 41 00 62
  // 00. The invitation carries the name and not the GUID.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("69 43 02 00 00 00 41 00 62 00"));
  CallScript("SendMyhomeGobyParty", lwGUID(friendtest::GuidOf(L'8')));
  EXPECT_EQ(YesNoBox(27), nullptr) << "no member of that GUID";
  // A member without a home is asked for all the same: the server answers.
  const struct {
    wchar_t member;
    const char* request;
  } visits[] = {{L'3', "33 43 00 00 00 00 00 00"}, {L'2', "33 43 02 00 05 00 00 00"}};
  for (const auto& visit : visits) {
    CallScript("SendMyhomeGobyParty", lwGUID(friendtest::GuidOf(visit.member)));
    XUI::CXUI_Wnd* box = YesNoBox(27);
    ASSERT_NE(box, nullptr) << "in a party the way there is asked first";
    EXPECT_EQ(friendtest::Sent().size(), 1u);
    // The box keeps the finished request as its data until the player answers, so the address can
    // be checked before anything is sent.
    std::vector<uint8_t> kept;
    box->GetCustomDataVector(kept);
    EXPECT_EQ(kept, vtest::HexBytes(visit.request));
    // The next member's box has the same ID, so this one must be closed for the lookup to prove
    // that a new one was opened.
    lwUIWnd(box).Close();
  }
}

// The couple record (answer 7, success): partner 22... "Ab", dates,
// flags, values, play times, penalty end, kinds, a second GUID, then the
// partner's home address.
std::string CoupleRecord(const char* home) {
  // Only the six bytes of the home address vary. After the name the record is 70 bytes long, 14
  // and 50 zeros and the address, the same length that SetCouplePartner writes with other
  // groupings.
  return "07 01 " + partytest::GuidHex("22") + "02 00 00 00 41 00 62 00 " + housingtest::Zeros(4 + 4 + 4 + 1 + 1) +
         housingtest::Zeros(4 + 4 + 8 + 4 + 8 + 1 + 1 + 4 + 16) + home;
}

TEST_F(MyhomeApartmentTest, ThePartnerIsInvitedByNameAndVisitedOnlyAtAHome) {
  // The couple manager is shared by the whole process; the destructor empties it even when an
  // assertion ends the test early.
  struct ClearCouple {
    ~ClearCouple() { QdClientCoupleMgr::Instance().Clear(); }
  } clearCouple;
  friendtest::Sent().clear();
  ASSERT_EQ(Run("SendMyhomeInvitebyCouple()"), "");
  EXPECT_TRUE(friendtest::Sent().empty()) << "no partner";
  Kt::Stream homeless = friendtest::Packet(CoupleRecord("00 00 00 00 00 00"));
  ASSERT_TRUE(QdClientCoupleMgr::Instance().RecvCoupleAnswer(homeless));
  ASSERT_EQ(Run("SendMyhomeInvitebyCouple()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("69 43 02 00 00 00 41 00 62 00"));
  // Unlike a party member without a home, whose visit is still asked about, a partner with a zero
  // address ends the matter on the client.
  CallScript("SendMyhomeGobyCouple", lwGUID(friendtest::GuidOf(L'2')));
  EXPECT_EQ(YesNoBox(27), nullptr) << "a partner without a house: nothing asked or sent";
  EXPECT_EQ(friendtest::Sent().size(), 1u);
  Kt::Stream housed = friendtest::Packet(CoupleRecord("02 00 05 00 00 00"));
  ASSERT_TRUE(QdClientCoupleMgr::Instance().RecvCoupleAnswer(housed));
  // The GUID passed is empty and the request still goes to town 2, house 5, so the address comes
  // from the couple record and not from the argument.
  CallScript("SendMyhomeGobyCouple", lwGUID(Kt::GUID()));
  ASSERT_EQ(friendtest::Sent().size(), 2u) << "outside a group the way goes at once";
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("33 43 02 00 05 00 00 00"));
}

// Two managers take part: the minimap is a window of the fixture's manager, while the notice was
// parsed into the program's and has to be looked up there. The first call shows that the notice
// depends on the minimap being open.
TEST_F(MyhomeApartmentTest, AReceivedInvitationIsToldBesideTheMinimap) {
  texts.SetText(790603, L"invited");
  ASSERT_EQ(Run("OnRecvHomeInvite()"), "");
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"TOOLTIP_FIX_POS"), nullptr) << "no minimap, no notice";
  ASSERT_NE(manager->Activate(L"FRM_MINIMAP", false, L""), nullptr);
  ASSERT_EQ(Run("OnRecvHomeInvite()"), "");
  XUI::CXUI_Wnd* notice = XUI::CXUI_Manager::Instance().FindOpen(L"TOOLTIP_FIX_POS");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Text(), L"invited");
}

TEST_F(MyhomeApartmentTest, LeavingSendsTheHouseUnitAndTheFlag) {
  // The unit gets a GUID of its own, AA..., so the packets show that leaving names the house unit
  // and not its owner 11....
  house.SetID(friendtest::GuidOf(L'A'));
  ASSERT_EQ(Run("SendMyhomeExit(true) SendMyhomeExit(false)"), "");
  ASSERT_EQ(friendtest::Sent().size(), 2u);
  // The script's true and false become a last byte of 1 and 0 behind the GUID.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("37 43 " + partytest::GuidHex("AA") + "01"));
  EXPECT_EQ(friendtest::Sent()[1], vtest::HexBytes("37 43 " + partytest::GuidHex("AA") + "00"));
  // Being inside a home is read from the world's attribute, so changing that value alone turns the
  // answer around while the house unit stays where it is.
  world->SetAttr(0);
  ASSERT_EQ(Run("assert(not IsInsideHome())"), "");
  world->SetAttr(129);
  ASSERT_EQ(Run("assert(IsInsideHome())"), "");
}

}  // namespace
