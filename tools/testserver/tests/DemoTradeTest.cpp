// A trade with the walker against the test server over the loopback
// address, bytes written by hand: asked by her name, she opens the trade and
// offers her half at once; the player's half is told back as sent, hers
// after it again; once it
// is ready the confirmation is told for both sides and the halves change
// hands. Asks of somebody else, halves of another trade, of items not held
// or of coins not held are refused; a confirmation before the half is ready
// is not answered; bodies past their fields close the session. A trade
// given up ends quietly, and a new one may be asked for.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

const Bytes kAsk = {0x9A, 0x33};        // 13210
const Bytes kHalf = {0x9E, 0x33};       // 13214
const Bytes kTold = {0x9F, 0x33};       // 13215
const Bytes kConfirm = {0xA0, 0x33};    // 13216
const Bytes kConfirmed = {0xA1, 0x33};  // 13217
const Bytes kEnd = {0xA2, 0x33};        // 13218
const Bytes kGiveUp = {0x9C, 0x33};     // 13212
const Bytes kDone = {0x04, 0, 0, 0};
// Her herbs: 7EADE000-0000-4000-8000-000000000001, item 30801 (51 78), two
// of them, state 0, no date, no further records; at the other items' first
// place.
const Bytes kHerbs = {0x03, 0x00, 0x00, 0xE0, 0xAD, 0x7E, 0x00, 0x00, 0x00, 0x40, 0x80, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x01, 0x51, 0x78, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const Bytes kOneItem = {0x01, 0x00, 0x00, 0x00};
const Bytes kNoItem = {0x00, 0x00, 0x00, 0x00};
const Bytes k150Copper = {0x96, 0, 0, 0, 0, 0, 0, 0};
const Bytes kNoCoins = Bytes(8, 0x00);

// The plus stone at the other items' slot: no GUID, item 30002 (32 75), one,
// state 0, no date, no further records.
Bytes Stone(uint8_t slot) {
  return Join({0x03, slot}, Join(Bytes(16, 0x00), {0x32, 0x75, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x00}));
}

class DemoTradeTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, add;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(NextOfType(60, add));
    m_kMirelle = Slice(add, 6 + kUnitGuidAt, 16);
    ASSERT_EQ(m_kMirelle.size(), 16u);
    ASSERT_TRUE(m_kServer.Logged("the starting bag holds item 30002 at (3, 11)"));
  }
  bool NextOfType(uint16_t type, Bytes& body) { return m_kClient.NextOfType(m_kSession, type, body); }
  Bytes Next(uint16_t type) {
    Bytes body;
    return NextOfType(type, body) ? body : Bytes();
  }
  void Send(const Bytes& body) { ASSERT_TRUE(m_kClient.Send(m_kSession, body)); }
  Bytes Player() const { return GuidBytes(m_kPlayer); }
  // Asks Mirelle, takes the trade's opening and her half; the trade's GUID.
  Bytes Open() {
    Send(Join(kAsk, Wide("mirelle")));
    const Bytes opened = Next(13211);
    EXPECT_EQ(opened.size(), 2u + 32u);
    EXPECT_EQ(Slice(opened, 18, 16), m_kMirelle);
    const Bytes trade = Slice(opened, 2, 16);
    EXPECT_EQ(Next(13215), Hers(trade));
    return trade;
  }
  // Her half told: done, the trade, her, the herbs, 150 copper, ready.
  Bytes Hers(const Bytes& trade) const {
    return Join(Join(Join(kTold, kDone), Join(trade, m_kMirelle)), Join(Join(kOneItem, kHerbs), Join(k150Copper, {0x01})));
  }
  // The player's half: one stone or none, coins, ready and from the button.
  Bytes Half(const Bytes& trade, const Bytes& items, const Bytes& coins, uint8_t ready) const {
    return Join(Side(trade, items, coins), {ready, ready});
  }
  // The player's half of no coins told back: done, the half, ready.
  Bytes Told(const Bytes& trade, const Bytes& items, uint8_t ready) const {
    return Join(Join(Join(kTold, kDone), Side(trade, items, kNoCoins)), {ready});
  }
  Bytes Side(const Bytes& trade, const Bytes& items, const Bytes& coins) const {
    const Bytes count = items.empty() ? kNoItem : kOneItem;
    return Join(Join(Join(trade, Player()), Join(count, items)), coins);
  }

  RoadServer m_kServer{kWalkerAccountsXml,
                       kDemoRealmsXml,
                       "",
                       testserver::ServerLimits(),
                       [] { return uint64_t{5000}; },
                       {{"walker.xml", kStillWalkerXml}, {"bag.xml", kOneStoneBagXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kMirelle;
};

TEST_F(DemoTradeTest, HerHerbsAndCoinsChangeHandsForThePlayersReadyStone) {
  const Bytes trade = Open();
  ASSERT_EQ(trade.size(), 16u);
  EXPECT_TRUE(m_kServer.Logged(" 13210: trade asked of \"mirelle\": trade "));
  EXPECT_TRUE(m_kServer.Logged(" open, Mirelle offers item 30801 x2 and 150 copper (13211, 13215)"));

  // The stone put up, not ready: told back as sent.
  Send(Join(kHalf, Half(trade, Stone(11), kNoCoins, 0)));
  EXPECT_EQ(Next(13215), Told(trade, Stone(11), 0));
  EXPECT_EQ(Next(13215), Hers(trade)) << "her half again, ready";
  EXPECT_TRUE(m_kServer.Logged(": 1 items, 0 copper, not ready (13215)"));
  Send(kConfirm);
  EXPECT_TRUE(m_kServer.Logged(" 13216: trade confirmation refused: the player's half is not ready"));

  Send(Join(kHalf, Half(trade, Stone(11), kNoCoins, 1)));
  EXPECT_EQ(Next(13215), Told(trade, Stone(11), 1));
  EXPECT_EQ(Next(13215), Hers(trade));
  Send(kConfirm);
  EXPECT_EQ(Next(13217), Join(kConfirmed, Player()));
  EXPECT_EQ(Next(13217), Join(kConfirmed, m_kMirelle));
  EXPECT_FALSE(Next(12348).empty());
  // The player's money: one change, 513 to 150.
  EXPECT_EQ(Next(12441), Join(Join({0x99, 0x30}, Player()), Join({0x01, 0x01, 0x02}, k150Copper)));
  EXPECT_EQ(Next(13218), Join(kEnd, kDone));
  EXPECT_TRUE(m_kServer.Logged(" done, gives item 30002 x1 from (3, 11), takes item 30801 x2 into (3, 0) and 150 "
                               "copper, money 150 copper (13217, 12348, 12441, 13218)"));

  // The trade is over: its half is refused as the partner is busy.
  Send(Join(kHalf, Half(trade, {}, kNoCoins, 0)));
  EXPECT_EQ(Next(13215), Join(kTold, {0x05, 0, 0, 0}));
}

TEST_F(DemoTradeTest, AsksAndHalvesThatCannotStandAreRefused) {
  Send(Join(kAsk, Wide("Bryn")));
  EXPECT_EQ(Next(13215), Join(kTold, {0x05, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13210: trade asked of \"Bryn\" refused: nobody of that name trades here"));
  Send(kConfirm);
  EXPECT_TRUE(m_kServer.Logged(" 13216: trade confirmation refused: no trade open"));

  const Bytes trade = Open();
  ASSERT_EQ(trade.size(), 16u);
  Send(Join(kAsk, Wide("Mirelle")));
  EXPECT_EQ(Next(13215), Join(kTold, {0x05, 0, 0, 0}));
  EXPECT_TRUE(m_kServer.Logged(" 13210: trade asked of \"Mirelle\" refused: a trade is open"));

  const struct {
    Bytes half;
    const char* logged;
  } kRefused[] = {
      {Half(trade, Stone(12), kNoCoins, 0), ": 1 items, 0 copper, not ready refused: item 30002 x1 not held at (3, 12)"},
      {Half(trade, {}, {0x01, 0, 0, 0, 0, 0, 0, 0}, 1),
       ": 0 items, 1 copper, ready refused: 1 copper offered, 0 copper held"},
  };
  for (const auto& c : kRefused) {
    Send(Join(kHalf, c.half));
    EXPECT_EQ(Next(13215), Join(kTold, {0x09, 0, 0, 0})) << c.logged;
    EXPECT_TRUE(m_kServer.Logged(c.logged));
  }
  // The refusals left the trade open, not ready.
  Send(kConfirm);
  EXPECT_TRUE(m_kServer.Logged(" 13216: trade confirmation refused: the player's half is not ready"));
}

// Given up, the trade ends failed (9, which the client shows nothing of)
// naming the player; it is no longer open: a half of it is refused, a new
// trade may be asked for. Without a trade a give-up is refused unanswered.
TEST_F(DemoTradeTest, AGivenUpTradeEndsQuietlyAndANewOneMayBeAsked) {
  Send(kGiveUp);
  EXPECT_TRUE(m_kServer.Logged(" 13212: trade given up refused: no trade open"));
  const Bytes trade = Open();
  ASSERT_EQ(trade.size(), 16u);
  Send(kGiveUp);
  EXPECT_EQ(Next(13218), Join(Join(kEnd, {0x09, 0, 0, 0}), Player()));
  EXPECT_TRUE(m_kServer.Logged(" given up (13218)"));
  Send(Join(kHalf, Half(trade, Stone(11), kNoCoins, 1)));
  EXPECT_EQ(Next(13215), Join(kTold, {0x05, 0, 0, 0})) << "the given-up trade is no longer open";
  const Bytes again = Open();
  EXPECT_EQ(again.size(), 16u);
  EXPECT_NE(again, trade);
}

TEST_F(DemoTradeTest, AGiveUpWithABodyClosesTheSession) {
  Open();
  Send(Join(kGiveUp, {0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(DemoTradeTest, AConfirmationWithABodyClosesTheSession) {
  Send(Join(kConfirm, {0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

TEST_F(DemoTradeTest, AnAskWithAByteAfterItsNameClosesTheSession) {
  Send(Join(Join(kAsk, Wide("Mirelle")), {0x00}));
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

}  // namespace
}  // namespace roadtest
