// The demo house against the test server over the loopback address: the
// town board's house list (bytes written by hand) names the player's own
// house with its price and tax date, the tax payment is answered, the go-home request enters the house map with the house unit and
// its two pieces, the travel to the house town stands the same house
// there with its pieces in the yard, and the interior's removal and move of a piece are
// answered with success; requests for other houses or pieces are refused
// with a log line, truncated ones close the session.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The house's price, 123456 copper, and its tax date, 1 January 2020
// (year 20, month 1, day 1 in the packed bits).
const Bytes kPrice = {0x40, 0xE2, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
const Bytes kTaxDate = {0x54, 0x04, 0x00, 0x00};
// "Aldric", counted.
const Bytes kOwnerName = {0x06, 0, 0, 0, 0x41, 0, 0x6C, 0, 0x64, 0, 0x72, 0, 0x69, 0, 0x63, 0};
// 17203 to town 1, house 1.
const Bytes kGoHome = {0x33, 0x43, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00};

class HousingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
  }

  // The player's GUID with its last byte turned over.
  Bytes HouseGuid() const {
    Bytes guid = GuidBytes(m_kPlayer);
    guid[15] = static_cast<uint8_t>(~guid[15]);
    return guid;
  }

  static bool Holds(const Bytes& packet, const Bytes& what) {
    return std::search(packet.begin(), packet.end(), what.begin(), what.end()) != packet.end();
  }

  // The map move (13010) to the counted map name, then the entry (13011):
  // flags, stones, no owner, two units, the player first, then the house
  // unit (its GUID), each piece's placement record with its item (kind 3,
  // 33 bytes, kind 3 first, at its place, unturned, no parent). The entry.
  Bytes ExpectMapEntry(const Bytes& map, const Bytes& firstPlace, const Bytes& secondPlace) {
    Bytes move, entry;
    EXPECT_TRUE(m_kClient.NextOfType(m_kSession, 13010, move));
    EXPECT_EQ(move, Join(Join({0xd2, 0x32}, map), GuidBytes(m_kPlayer)));
    EXPECT_TRUE(m_kClient.NextOfType(m_kSession, 13011, entry));
    EXPECT_EQ(Slice(entry, 0, 15), Bytes({0xd3, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0, 0, 0}));
    EXPECT_EQ(Slice(entry, 15 + kUnitGuidAt, 16), GuidBytes(m_kPlayer));
    EXPECT_TRUE(Holds(entry, HouseGuid()));
    for (const Bytes& place : {firstPlace, secondPlace}) {
      EXPECT_TRUE(Holds(entry, Join(Join({0x03, 0x00, 0x21, 0, 0, 0, 0x03, 0x00}, place), Bytes(2 + 16 + 1, 0x00))));
    }
    return entry;
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(HousingTest, TheTownBoardListsThePlayersOwnHouse) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x43, 0x43, 0x00}));
  Bytes list;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17222, list));
  // One house at (1, 1); its record: the address again, six values, level,
  // bound, price, close date, sale state, value, then the house's GUID.
  const Bytes head = Join(Join({0x46, 0x43, 0x01, 0, 0, 0, 0x01, 0, 0x01, 0, 0, 0, 0x01, 0, 0x01, 0, 0, 0},
                               Join(Bytes(32, 0x00), kPrice)),
                          Bytes(4 + 1 + 4, 0x00));
  // A null GUID, the owner (the player and its name), visits by everyone
  // (8), a null GUID, both prices, the tax date and a date, no text,
  // side-job base and three values, no side jobs, list kind 0.
  const Bytes owner = Join(Join(Bytes(16, 0x00), GuidBytes(m_kPlayer)), kOwnerName);
  const Bytes tail = Join(Join({0x08}, Join(Bytes(16 + 16, 0x00), kTaxDate)), Bytes(4 + 4 + 16 + 4 + 1, 0x00));
  EXPECT_EQ(list, Join(Join(Join(head, HouseGuid()), owner), tail));
  EXPECT_EQ(list.size(), 2u + 4 + 6 + 172 + 12 + 1);
  EXPECT_TRUE(m_kServer.Logged(" 17219: house list: town 1, the house of Aldric (17222)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x43, 0x43, 0x03}));
  EXPECT_TRUE(m_kServer.Logged(" 17219: house list of kind 3 refused: the demo has the town board only"));
}

// 17209 for (1, 1) with kind 7: the result 0, the kind, then the same record
// as in the town board's list.
TEST_F(HousingTest, TheHousesRecordAnswersEveryKindOfRequestForIt) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x39, 0x43, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x07}));
  Bytes info;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17211, info));
  const Bytes head = Join(Join({0x3b, 0x43, 0, 0, 0, 0, 0x07, 0x01, 0, 0x01, 0, 0, 0}, Join(Bytes(32, 0x00), kPrice)),
                          Bytes(4 + 1 + 4, 0x00));
  const Bytes owner = Join(Join(Bytes(16, 0x00), GuidBytes(m_kPlayer)), kOwnerName);
  const Bytes tail = Join(Join({0x08}, Join(Bytes(16 + 16, 0x00), kTaxDate)), Bytes(4 + 4 + 16 + 4, 0x00));
  EXPECT_EQ(info, Join(Join(Join(head, HouseGuid()), owner), tail));
  EXPECT_EQ(info.size(), 2u + 4 + 1 + 172 + 12);
  EXPECT_TRUE(m_kServer.Logged(" 17209: home info of kind 7: the house's record (17211)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x39, 0x43, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x07}));
  EXPECT_TRUE(m_kServer.Logged(" 17209: home info of (2, 1) refused: no such house"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x39, 0x43, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17209: closed: malformed body"));
}

// 17254 (66 43) without a body pays: the answer 17256 (68 43) is success,
// and the log names what the house owes by the upkeep rule: four weeks late
// or more, the fee needs the house table, which this server has not loaded,
// so 0; a body closes the session.
TEST_F(HousingTest, TheTaxPaymentIsAnsweredWithSuccessAndLoggedWithWhatTheHouseOwes) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x66, 0x43}));
  Bytes answer;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17256, answer));
  EXPECT_EQ(answer, Bytes({0x68, 0x43, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17254: house tax paid: the house owes 0 copper (17256)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x66, 0x43, 0x01}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(HousingTest, GoingHomeEntersTheHouseMapWithTheHouseAndItsTwoPieces) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, kGoHome));
  // "w_demo_home" (11 bytes, counted); the pieces at (-140, -100, 0) and
  // (-60, -100, 0).
  const Bytes entry = ExpectMapEntry({0x0b, 0, 0, 0, 'w', '_', 'd', 'e', 'm', 'o', '_', 'h', 'o', 'm', 'e'},
                                     FloatBytes(-140.0f, -100.0f, 0.0f), FloatBytes(-60.0f, -100.0f, 0.0f));
  // The pieces' items, 30701 (0x77ED) and 30702 (0x77EE).
  EXPECT_TRUE(Holds(entry, {0xed, 0x77, 0x00, 0x00, 0x01, 0x00}));
  EXPECT_TRUE(Holds(entry, {0xee, 0x77, 0x00, 0x00, 0x01, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17203: go home: into w_demo_home with 2 pieces (13010, 13011)"));

  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x33, 0x43, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17203: go home to (2, 1) refused: no such house"));
}

// 17223 (47 43) to map 9001 (29 23 00 00), then the fixed 1.
TEST_F(HousingTest, TravellingToTheHouseTownStandsTheHouseThereWithItsPiecesInTheYard) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x47, 0x43, 0x29, 0x23, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
  // The yard lies before the house at (0, 100): its pieces at (-40, 0, 0)
  // and (40, 0, 0); none where the interior has them.
  const Bytes entry = ExpectMapEntry({0x0b, 0, 0, 0, 'w', '_', 'd', 'e', 'm', 'o', '_', 't', 'o', 'w', 'n'},
                                     FloatBytes(-40.0f, 0.0f, 0.0f), FloatBytes(40.0f, 0.0f, 0.0f));
  EXPECT_FALSE(Holds(entry, FloatBytes(-140.0f, -100.0f, 0.0f)));
  EXPECT_TRUE(m_kServer.Logged(" 17223: town travel: into w_demo_town, the house with 2 pieces in its yard (13010, 13011)"));

  // Another map; the right map with a second field other than 1; cut short.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x47, 0x43, 0x2a, 0x23, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17223: town travel to map 9002 (1) refused: the demo has one house town"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x47, 0x43, 0x29, 0x23, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged(" 17223: town travel to map 9001 (2) refused: the demo has one house town"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x47, 0x43, 0x29, 0x23, 0x00, 0x00, 0x01, 0x00, 0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(HousingTest, RemovingAndMovingAPieceOfTheHouseSucceed) {
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x51, 0x43}, HouseGuid()), {0x08, 0x01})));
  Bytes answer;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17234, answer));
  EXPECT_EQ(answer, Bytes({0x52, 0x43, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17233: furniture (8, 1) removed (17234)"));

  // Piece (8, 0) to (-40, 20, 0) turned 90 degrees, no parent.
  const Bytes move = Join(Join(Join({0x75, 0x43}, HouseGuid()), Join({0x08, 0x00}, FloatBytes(-40.0f, 20.0f, 0.0f))),
                          Join({0x5a, 0x00}, Bytes(16 + 1, 0x00)));
  ASSERT_EQ(move.size(), 2u + 49);
  ASSERT_TRUE(m_kClient.Send(m_kSession, move));
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 17270, answer));
  EXPECT_EQ(answer, Bytes({0x76, 0x43, 0, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 17269: furniture (8, 0) moves to (-40, 20, 0) with rotation 90 (17270)"));
}

TEST_F(HousingTest, OtherPiecesAndOddTurnsAreRefusedAndCutRequestsClose) {
  // Slot 2 holds no piece; another house's GUID; a turn of 45 degrees.
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x51, 0x43}, HouseGuid()), {0x08, 0x02})));
  EXPECT_TRUE(m_kServer.Logged(" 17233: furniture (8, 2) refused: not a piece of the player's house"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Join(Join({0x51, 0x43}, GuidBytes(m_kPlayer)), {0x08, 0x00})));
  EXPECT_TRUE(m_kServer.Logged(" 17233: furniture (8, 0) refused: not a piece of the player's house"));
  const Bytes odd = Join(Join(Join({0x75, 0x43}, HouseGuid()), Join({0x08, 0x00}, FloatBytes(0.0f, 0.0f, 0.0f))),
                         Join({0x2d, 0x00}, Bytes(16 + 1, 0x00)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, odd));
  EXPECT_TRUE(m_kServer.Logged(" 17269: furniture move refused: rotation 45 is no quarter turn"));
  // A place of 3e9 units (no whole number of 32 bits) turned a quarter.
  const Bytes far = Join(Join(Join({0x75, 0x43}, HouseGuid()), Join({0x08, 0x00}, FloatBytes(3.0e9f, 0.0f, 0.0f))),
                         Join({0x5a, 0x00}, Bytes(16 + 1, 0x00)));
  ASSERT_TRUE(m_kClient.Send(m_kSession, far));
  EXPECT_TRUE(m_kServer.Logged(" 17269: furniture move refused: the place is outside any house"));
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  ASSERT_TRUE(m_kClient.Send(m_kSession, Bytes(odd.begin(), odd.end() - 1)));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
