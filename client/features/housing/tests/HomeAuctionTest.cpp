// The home auction as the program runs it: the minimum bid and typed gold,
// the bidding window from the town board with its checks and request, the
// registration and information answers inside a house, and the auction's
// answers and notices.
#include <gtest/gtest.h>

#include <cwchar>

#include "client/app/QdClientUIScriptServices.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/housing/HomeAuction.h"
#include "client/features/housing/HomeChecks.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/housing/tests/HousingTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "testing/Fixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using housingtest::HouseBytes;
using housingtest::HouseList;

// The minimum is the price plus a tenth, rounded up to whole gold of 10,000 copper. 1,234,567
// copper becomes 1,358,023.7, which is 135.8 gold and so 136. A single copper already asks for 1
// gold, while 0 stays 0.
TEST(HomeAuctionRules, TheMinimumBidIsATenthMoreInWholeGold) {
  const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {1, 1}, {1000000, 110}, {1234567, 136}};
  for (const auto& [copper, gold] : cases) EXPECT_EQ(HomeAuction::MinimumBid(copper), gold) << copper;
}

// kMaxGold is the largest 64-bit copper amount divided by 10,000, which is 922,337,203,685,477.
// Longer numbers give one more than that, or one less than its negative, so a caller can tell an
// overflow from the largest real amount. Text without leading digits reads as 0.
TEST(HomeAuctionRules, TypedGoldReadsItsLeadingDigitsAndStopsPastWhatCopperHolds) {
  const std::pair<const wchar_t*, int64_t> cases[] = {{L"12abc", 12},
                                                      {L"", 0},
                                                      {L"abc", 0},
                                                      {L"-5", -5},
                                                      {L"+7", 7},
                                                      {L"99999999999999999999", HomeAuction::kMaxGold + 1},
                                                      {L"-99999999999999999999", -HomeAuction::kMaxGold - 1},
                                                      {L"922337203685477", HomeAuction::kMaxGold}};
  for (const auto& [text, gold] : cases)
    EXPECT_EQ(HomeAuction::ReadGold(text), gold) << std::string(text, text + wcslen(text));
}

// A house in auction for the tests to vary. The fields are little-endian hex, so level 0C is 12.
// The owner decides the side taken: "11" is the test's own player and "22" is somebody else.
HouseBytes AuctionHouse(const char* owner) {
  HouseBytes house;
  house.owner = partytest::GuidHex(owner);
  house.sale = "01";
  house.level = "0C 00 00 00";
  house.currentPrice = "40 42 0F 00 00 00 00 00";  // 1,000,000 copper
  house.auctionClose = "1E 26 A6 01";              // 9 August 2030, 12:26
  return house;
}

using HomeAuctionTest = housingtest::HousingTest;
using housingtest::HouseMapTest;

// Walks one bid from the town board to the packet: the board's button opens the bidding window,
// refused amounts leave it open with a box, and the accepted amount sends and closes it.
TEST_F(HomeAuctionTest, ABidIsCheckedAgainstThePurseAndTheMinimumBeforeItGoesOut) {
  // The last byte 00 is the list's kind, which opens the town board, so Slot(0) below is the first
  // house on it.
  ASSERT_TRUE(Dispatch(17222, HouseList({AuctionHouse("22")}, "00")));
  CallScript("OnCallHomeBiddingRequest", lwUIWnd(Child(Slot(0), L"BTN_BIDDING")));
  XUI::CXUI_Wnd* bidding = Window(L"SFRM_HOME_AUCTION_BIDDING");
  ASSERT_NE(bidding, nullptr);
  XUI::CXUI_Wnd* address = Child(bidding, L"SFRM_HOME_ADDRESS");
  EXPECT_EQ(address->Text(), L"T201695 house 1");
  // The price of 1,000,000 copper is shown as 100 gold, and a tenth more makes the minimum 110.
  EXPECT_EQ(Child(address, L"SFRM_NOW_BIDDING_COST")->Text(), L"100");
  EXPECT_EQ(Child(bidding, L"FRM_MINIMUM_BIDDING_COST")->Text(), L"min 110");
  // 111 gold leaves exactly two amounts that pass, 110 and 111, so 109 and 112 test both edges.
  // Empty text counts as 0 and fails the minimum. The 20-digit number counts as more than any
  // purse and gets the purse's box.
  me->unit.GetInven()->SetMoney(111 * 10000);
  const std::pair<const wchar_t*, const char*> refused[] = {
      {L"109", "201050,1 "},                                          // below the minimum
      {L"112", "201048,1 "},                                          // one gold past the purse
      {L"-5", "201050,1 "},                                           // no gold at all
      {L"", "201050,1 "},    {L"99999999999999999999", "201048,1 "},  // more than copper counts
  };
  for (const auto& [text, box] : refused) {
    // The boxes add up in one string, so it is emptied before each try.
    ASSERT_EQ(ResetBoxes(), "");
    Type(bidding, L"EDT_BIDDING_MONEY", text);
    CallScript("OnClickHomeBiddingOK", lwUIWnd(bidding));
    EXPECT_EQ(Boxes(), box);
  }
  EXPECT_TRUE(friendtest::Sent().empty());
  // Letters after the digits are ignored, so this bids 111 gold.
  Type(bidding, L"EDT_BIDDING_MONEY", L"111abc");
  CallScript("OnClickHomeBiddingOK", lwUIWnd(bidding));
  ASSERT_EQ(friendtest::Sent().size(), 1u) << "the whole purse may go";
  // 41 43 is type 17217, followed by town 1 in two bytes, house 1 in four and the bid in eight.
  // The bid travels in copper: 10EFF0 hex is 1,110,000.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("41 43 01 00 01 00 00 00 F0 EF 10 00 00 00 00 00"));
  EXPECT_EQ(Window(L"SFRM_HOME_AUCTION_BIDDING"), nullptr);
}

// A house priced 0 has a minimum bid of 0, so a bid of 0 goes out.
TEST_F(HomeAuctionTest, ABidOfZeroGoesOutForAHousePricedZero) {
  HouseBytes house = AuctionHouse("22");
  // A tenth more than nothing is still nothing, so 0 typed meets the minimum and needs no money in
  // the purse.
  house.currentPrice = "00 00 00 00 00 00 00 00";
  ASSERT_TRUE(Dispatch(17222, HouseList({house}, "00")));
  CallScript("OnCallHomeBiddingRequest", lwUIWnd(Child(Slot(0), L"BTN_BIDDING")));
  XUI::CXUI_Wnd* bidding = Window(L"SFRM_HOME_AUCTION_BIDDING");
  ASSERT_NE(bidding, nullptr);
  EXPECT_EQ(Child(bidding, L"FRM_MINIMUM_BIDDING_COST")->Text(), L"min 0");
  ASSERT_EQ(ResetBoxes(), "");
  Type(bidding, L"EDT_BIDDING_MONEY", L"0");
  CallScript("OnClickHomeBiddingOK", lwUIWnd(bidding));
  EXPECT_EQ(Boxes(), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("41 43 01 00 01 00 00 00 00 00 00 00 00 00 00 00"));
}

// The level is checked when the window is asked for, before any amount is typed: a refused player
// gets the box and no bidding window.
TEST_F(HomeAuctionTest, TheBiddingWindowClosesForAPlayerBetweenTheHousesLevels) {
  HouseBytes house = AuctionHouse("22");
  house.level = "0C 00 00 00";
  ASSERT_TRUE(Dispatch(17222, HouseList({house}, "00")));
  me->unit.SetClassOrLevelRaw(1, 5);
  CallScript("OnCallHomeBiddingRequest", lwUIWnd(Child(Slot(0), L"BTN_BIDDING")));
  EXPECT_EQ(Boxes(), "201530,1 ") << "level 5: below 12 and above the bound 0";
  EXPECT_EQ(Window(L"SFRM_HOME_AUCTION_BIDDING"), nullptr);
}

// A 17250 notice carries a house record, and its owner decides what happens to the player's
// address. The player's own record sets it to that town and house, here 2 and 7.
TEST_F(HomeAuctionTest, OwnershipNoticesMoveThePlayersHomeAddress) {
  HouseBytes mine;
  mine.town = "02 00";
  mine.house = "07 00 00 00";
  mine.owner = partytest::GuidHex("11");
  ASSERT_TRUE(Dispatch(17250, mine.Record()));
  EXPECT_EQ(me->unit.GetHomeAddress().Town, 2);
  EXPECT_EQ(me->unit.GetHomeAddress().House, 7u);
  // The same house now names another owner, so the address has to be emptied and not left at its
  // old value.
  mine.owner = partytest::GuidHex("22");
  ASSERT_TRUE(Dispatch(17250, mine.Record()));
  EXPECT_TRUE(me->unit.GetHomeAddress().IsEmpty()) << "another owner's record";
}

TEST_F(HomeAuctionTest, AnswersShowTheirBoxAndNoticesGoToTheHouseChat) {
  ASSERT_TRUE(Dispatch(17216, "00 00 00 00"));
  // The result is little-endian, so these bytes are 80004473 hex, a failure code with its own box.
  // The zero result above gives the box of a success.
  ASSERT_TRUE(Dispatch(17275, "73 44 00 80"));
  EXPECT_EQ(Boxes(), "201401,1 201531,1 ");
  // The filter is added before the notice arrives, so that its line has a list to land in. The
  // notice holds town 1 and house 5, and the line shows the town by its name.
  QdChatMgrUtil::ChatFilterAdd(1, 14, L"LST_ALL");
  ASSERT_TRUE(Dispatch(17278, "01 00 05 00 00 00"));
  EXPECT_TRUE(LastLineIs(L"yours: T201695 5"));
}

// The window turns a typed price and a chosen time into a 17214 packet, which waits inside a
// yes/no box and is not sent by this test.
TEST_F(HomeAuctionTest, TheRegistrationRefusesAStartPriceOfNoGoldAndAsksBeforeItGoes) {
  SHomeAddr home;
  home.Town = 1;
  home.House = 3;
  me->unit.SetHomeAddress(home);
  HomeAuction::OpenRegistration();
  XUI::CXUI_Wnd* registration = Window(L"SFRM_HOME_AUCTION_REGIST");
  ASSERT_NE(registration, nullptr);
  XUI::CXUI_Wnd* day = Child(registration, L"FRM_SALE_DAY");
  EXPECT_EQ(day->Text(), L"6 hours");
  CallScript("OnClickHomeRegistDayDrop", lwUIWnd(day));
  XUI::CXUI_Wnd* popup = Window(L"FRM_TOWN_AUCTION_REG_TIME_TYPE");
  ASSERT_NE(popup, nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(Child(popup, L"LST_DROP"));
  ASSERT_EQ(list->VGetItemCount(), 5);
  // The index counts from 0, so this picks the fourth of the five times. The drop-down shows it as
  // days, but the hours stay in its custom data, and those are what the packet carries.
  CallScript("OnClickHomeRegistDayDropItem", lwUIWnd(list->VGetItemAt(3)->pWnd));
  EXPECT_EQ(day->Text(), L"1 days");
  int32_t hours = 0;
  ASSERT_TRUE(day->CopyCustomDataTo(&hours, sizeof(hours)));
  EXPECT_EQ(hours, 24);
  // Zero, a negative amount, plain text and an overflow all get the same box, and the window stays
  // open for another try.
  for (const wchar_t* price : {L"0", L"-3", L"x", L"99999999999999999999"}) {
    ASSERT_EQ(ResetBoxes(), "");
    Type(registration, L"EDT_START_MONEY", price);
    CallScript("OnClickHomeRegistOK", lwUIWnd(registration));
    EXPECT_EQ(Boxes(), "790602,1 ");
    EXPECT_NE(Window(L"SFRM_HOME_AUCTION_REGIST"), nullptr);
  }
  Type(registration, L"EDT_START_MONEY", L"25");
  CallScript("OnClickHomeRegistOK", lwUIWnd(registration));
  EXPECT_EQ(Window(L"SFRM_HOME_AUCTION_REGIST"), nullptr);
  EXPECT_TRUE(friendtest::Sent().empty()) << "the registration waits for the player's yes";
  XUI::CXUI_Wnd* question = YesNoBox(27);
  ASSERT_NE(question, nullptr);
  // The message is built from the town's name, house 3, one day and the price of 25 gold.
  EXPECT_EQ(Child(question, L"FRM_MESSAGE")->Text(), L"T201695 3 1T201058 25") << "24 hours read as a day";
  std::vector<uint8_t> packet;
  question->GetCustomDataVector(packet);
  // 17214: 250,000 copper for 24 hours.
  EXPECT_EQ(packet, vtest::HexBytes("3E 43 90 D0 03 00 00 00 00 00 18 00 00 00"));
}

// Passing the check sends a request for the house's record. The registration window opens later,
// from the answer.
TEST_F(HouseMapTest, OnlyTheOwnerPassesTheHouseCheckAndAsksForItsRecord) {
  EXPECT_TRUE(HomeChecks::CheckMyHome());
  ASSERT_EQ(Run("OnClickHomeAuctionRegist()"), "");
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  // Type 17209, town 2, house 7 and then kind 3, which asks for the record for a registration. The
  // answer carries the kind back, and that is how the right window is found.
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("39 43 02 00 07 00 00 00 03"));
  house.SetOwnerGuid(friendtest::GuidOf(L'2'));
  EXPECT_FALSE(HomeChecks::CheckMyHome());
  EXPECT_EQ(Boxes(), "790600,1 ");
  // The script call itself succeeds for a stranger too, so the unchanged count of one packet is
  // what shows the refusal.
  ASSERT_EQ(Run("OnClickHomeAuctionRegist()"), "");
  EXPECT_EQ(friendtest::Sent().size(), 1u);
}

// The queries read ability 6106 of the house unit: 1 means in auction, 2 means blocked, and 0
// means neither. The two answers are never both true.
TEST_F(HouseMapTest, TheSaleStateOfTheHouseUnitAnswersTheAuctionQueries) {
  const struct {
    int32_t state;
    bool bidding;
    bool blocked;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
  for (const auto& c : cases) {
    house.SetAbil(6106, c.state);
    EXPECT_EQ(HomeChecks::IsHomeBidding(), c.bidding) << c.state;
    EXPECT_EQ(HomeChecks::IsHomeBlock(), c.blocked) << c.state;
  }
}

TEST_F(HouseMapTest, ARegistrationRecordOpensTheWindowOnlyForAHouseThatMayBePutUp) {
  HouseBytes mine;
  mine.owner = partytest::GuidHex("11");
  // Sale state 01 is a house already in auction and 02 a blocked one. Each has its own box, and
  // neither opens the window.
  const std::pair<const char*, const char*> refused[] = {{"01", "201505,1 "}, {"02", "201520,1 "}};
  for (const auto& [sale, box] : refused) {
    ASSERT_EQ(ResetBoxes(), "");
    mine.sale = sale;
    ASSERT_TRUE(Answer("03", mine));
    EXPECT_EQ(Boxes(), box);
    EXPECT_EQ(Window(L"SFRM_HOME_AUCTION_REGIST"), nullptr);
  }
  HouseBytes theirs;
  theirs.owner = partytest::GuidHex("22");
  // Another owner's record opens nothing, so the answer is checked again even though the request
  // was checked before it went out.
  ASSERT_TRUE(Answer("03", theirs));
  EXPECT_EQ(Window(L"SFRM_HOME_AUCTION_REGIST"), nullptr);
  mine.sale = "00";
  ASSERT_TRUE(Answer("03", mine));
  EXPECT_NE(Window(L"SFRM_HOME_AUCTION_REGIST"), nullptr);
}

TEST_F(HouseMapTest, AuctionInformationShowsTheOwnersOrTheBiddersWindow) {
  ASSERT_TRUE(Answer("02", AuctionHouse("22")));
  XUI::CXUI_Wnd* info = Window(L"SFRM_HOME_AUCTION_INFO");
  ASSERT_NE(info, nullptr);
  // The two windows count differently: the bidder's text holds the price in copper, while the
  // owner's window below shows the same 1,000,000 as 100 gold.
  EXPECT_EQ(Child(info, L"FRM_BIDDING_VALUE")->Text(), L"1000000");
  EXPECT_EQ(Child(info, L"FRM_ADRESS_VALUE")->Text(), L"T201695 at 1") << "the town by its name";
  EXPECT_EQ(Child(info, L"FRM_LIMIT_TIME_VALUE")->Text(), L"8/9 12:26");
  ASSERT_TRUE(Answer("02", AuctionHouse("11")));
  XUI::CXUI_Wnd* mine = Window(L"SFRM_MYHOME_REG_INFO");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(Child(mine, L"FRM_NOWCOST_VALUE")->Text(), L"100");
  EXPECT_EQ(Child(mine, L"FRM_ADDRESS_VALUE")->Text(), L"T201695 at 1");
  // A record that is not for sale gets a box, whoever asked for it.
  HouseBytes notForSale = AuctionHouse("22");
  notForSale.sale = "00";
  ASSERT_TRUE(Answer("02", notForSale));
  EXPECT_EQ(Boxes(), "201512,1 ");
}

}  // namespace

namespace {

using housingtest::HouseBytes;
using housingtest::HouseMapTest;

// The owner's information window shows a start price of 25 gold; the
// withdrawal asks first and then wants half of it in the player's money.
TEST_F(HouseMapTest, AWithdrawalFromAuctionWantsHalfTheShownStartPrice) {
  texts.SetText(201113, L"T201113");
  // The box answer reads the player's money through the program.
  QdClientUIScriptServices program;
  SetUIScriptServices(&program);
  // Declared after the services, so it is destroyed before them and the global pointer never
  // outlives its object. It also runs when an ASSERT leaves the test early.
  struct Restore {
    ~Restore() { SetUIScriptServices(nullptr); }
  } restore;
  HouseBytes mine = AuctionHouse("11");
  mine.startPrice = "90 D0 03 00 00 00 00 00";  // 250,000 copper
  ASSERT_TRUE(Answer("02", mine));
  XUI::CXUI_Wnd* info = Window(L"SFRM_MYHOME_REG_INFO");
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(Child(info, L"FRM_STARTCOST_VALUE")->Text(), L"25");
  friendtest::Sent().clear();
  ASSERT_EQ(Run("OnClickHomeUnRegistAuction()"), "");
  EXPECT_TRUE(friendtest::Sent().empty()) << "the withdrawal waits for the player's yes";
  // The price is taken from the window's text, 25 gold, and kept as 250,000 copper, because the
  // packet in the box has no field for it.
  EXPECT_EQ(QdHomeListMgr::Instance().GetUnregistPrice(), 250000);
  XUI::CXUI_Wnd* question = YesNoBox(40);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(Child(question, L"FRM_MESSAGE")->Text(), L"T201113");
  std::vector<uint8_t> packet;
  question->GetCustomDataVector(packet);
  EXPECT_EQ(packet, vtest::HexBytes("79 43")) << "17273 has no fields";

  // Half of 250,000 is 125,000, so this purse is one copper short. The refusal must leave the kept
  // price in place, or the second yes below would have nothing to halve.
  me->unit.GetInven()->SetMoney(124999);
  lwUIWnd(Child(question, L"BTN_OK")).OnOk();
  EXPECT_EQ(Boxes(), "968,1 ");
  EXPECT_TRUE(friendtest::Sent().empty());
  me->unit.GetInven()->SetMoney(125000);
  lwUIWnd(Child(question, L"BTN_OK")).OnOk();
  ASSERT_EQ(friendtest::Sent().size(), 1u);
  EXPECT_EQ(friendtest::Sent()[0], vtest::HexBytes("79 43"));
  EXPECT_EQ(QdHomeListMgr::Instance().GetUnregistPrice(), 0) << "the kept price is spent";
}

// A shown price that is no payable amount keeps none.
TEST_F(HouseMapTest, AWithdrawalOfAnUnreadablePriceKeepsNone) {
  ASSERT_TRUE(Answer("02", AuctionHouse("11")));
  XUI::CXUI_Wnd* info = Window(L"SFRM_MYHOME_REG_INFO");
  ASSERT_NE(info, nullptr);
  for (const wchar_t* text : {L"-5", L"abc", L"99999999999999999999"}) {
    // A leftover 7 is planted first, so that the 0 afterwards proves the price was cleared and not
    // merely left alone.
    QdHomeListMgr::Instance().SetUnregistPrice(7);
    Child(info, L"FRM_STARTCOST_VALUE")->VSetText(text);
    ASSERT_EQ(Run("OnClickHomeUnRegistAuction()"), "");
    EXPECT_EQ(QdHomeListMgr::Instance().GetUnregistPrice(), 0);
  }
}

}  // namespace
