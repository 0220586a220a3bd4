// The enchant work against the test server over the loopback address: an
// enchant shift (bytes written by hand) from the +5 weapon onto the +0 one
// is answered with a success of the same level and the item change that
// leaves the source at +0 and the target at +5; a shift from an empty
// place or onto its own source is refused with the code the client shows
// and logged; a special unlock, a skill extension and a lucky change are
// answered with result 0; a soul option change raises the first option's
// grade and answers with the new enchant record, or refuses a missing
// item; the experience card is switched on and off and used up; a soul
// extraction is answered with its soul item.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/testserver/tests/FightTestSupport.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

constexpr const char* kShiftBagXml =
    "<BAG>\n<ITEM NO=\"30401\" KIND=\"1\" SLOT=\"12\" COUNT=\"1\" PLUS=\"5\"/>\n<ITEM NO=\"30402\" KIND=\"1\" "
    "SLOT=\"13\" COUNT=\"1\"/>\n<ITEM NO=\"30410\" KIND=\"2\" SLOT=\"16\" COUNT=\"1\" EXP=\"400\" "
    "EXP_MAX=\"1000\"/>\n</BAG>\n";

// 17746: the source (1, 12), the target (1, 13), six null rate-up places,
// soul information, no base options, the third flag 0.
const Bytes kShiftRequest = {0x52, 0x45, 0x01, 0x0c, 0x01, 0x0d, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00};
// 17771: the unlock item at (3, 13), the target (1, 13).
const Bytes kUnlockRequest = {0x6b, 0x45, 0x03, 0x0d, 0x01, 0x0d};
// 17769: the monster card at (2, 14), skill 101000101 (0x060523A5).
const Bytes kSkillExtendRequest = {0x69, 0x45, 0x02, 0x0e, 0xa5, 0x23, 0x05, 0x06};
// 17136: option set 1, the target (1, 15), the lucky item (2, 15).
// 17761: the soul stack at (1, 12), the target (1, 13).
const Bytes kSoulOptionRequest = {0x61, 0x45, 0x01, 0x0c, 0x01, 0x0d};
const Bytes kLuckyChangeRequest = {0xf0, 0x42, 0x01, 0x00, 0x00, 0x00, 0x01, 0x0f, 0x02, 0x0f};

class EnchantTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.Next(m_kSession, m_kStart));
  }

  RoadServer m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                       &testserver::SteadyMilliseconds, {{"bag.xml", kShiftBagXml}}};
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kStart;  // the starting bag's item change
};

TEST_F(EnchantTest, AShiftMovesThePlusLevelOntoTheTarget) {
  // The starting bag gives the source plus level 5 (bits 17 to 20 of the
  // enchant block's first word) of plus kind 1 (bits 10 to 16).
  const Bytes plusFive = {0x00, 0x04, 0x0a, 0x00};
  const size_t sourceEnchantAt = 6 + 16 + 4 + 44 + 28;
  EXPECT_EQ(Slice(m_kStart, sourceEnchantAt, 4), plusFive);
  ASSERT_TRUE(m_kClient.Send(m_kSession, kShiftRequest));
  Bytes result, change;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  // Code 0, outcome 0x80004C99, kind 2 (the same level), new plus level 5.
  EXPECT_EQ(result, (Bytes{0x53, 0x45, 0x00, 0x00, 0x00, 0x00, 0x99, 0x4c, 0x00, 0x80, 0x02, 0x00, 0x00, 0x00,
                           0x05, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, change));
  // Two events of kind 2 under the neutral cause: the source's item after
  // has no enchant block left (its write flag 0), the target's after
  // carries the +5 block.
  const Bytes head = Join(Bytes{0x3c, 0x30, 0x00, 0x00, 0x00, 0x00}, GuidBytes(m_kPlayer));
  EXPECT_EQ(Slice(change, 0, head.size()), head);
  EXPECT_EQ(Slice(change, head.size(), 8), (Bytes{0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
  const size_t sourceAfterFlag = head.size() + 4 + 44 + 27;
  EXPECT_EQ(change[sourceAfterFlag], 0x00);
  // The source event: its after (33), its before with the +5 block (65),
  // four bytes; the target's event next.
  const size_t targetAfterEnchant = head.size() + 4 + 44 + 33 + 65 + 4 + 44 + 28;
  EXPECT_EQ(Slice(change, targetAfterEnchant, 4), plusFive);
  EXPECT_TRUE(m_kServer.Logged("enchant shift of +5 from item 30401 at (1, 12) to item 30402 at (1, 13) (17747, 12348)"));
  EXPECT_TRUE(m_kServer.Logged("17746: body 010C010D000000000000000000000000010000"));
}

TEST_F(EnchantTest, AShiftFromAnEmptyPlaceOrOntoItselfIsRefusedAndAnUnlockIsAnswered) {
  // The source's slot byte (3) and the target's (5) as sent.
  const struct {
    uint8_t source, target;
    const char* line;
    Bytes answer;  // 17747 with the refusal's code
  } kRefusals[] = {
      {0x14, 0x0d, "enchant shift from (1, 20) to (1, 13) refused: an item is missing",
       {0x53, 0x45, 0x90, 0x4c, 0x00, 0x80}},
      {0x0c, 0x14, "enchant shift from (1, 12) to (1, 20) refused: an item is missing",
       {0x53, 0x45, 0x05, 0x40, 0x00, 0x80}},
      {0x0c, 0x0c, "enchant shift from (1, 12) refused: the target is the source", {0x53, 0x45, 0x91, 0x4c, 0x00, 0x80}},
  };
  for (const auto& refusal : kRefusals) {
    Bytes request = kShiftRequest;
    request[3] = refusal.source;
    request[5] = refusal.target;
    ASSERT_TRUE(m_kClient.Send(m_kSession, request));
    Bytes answer;
    ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
    EXPECT_EQ(answer, refusal.answer) << refusal.line;
    EXPECT_TRUE(m_kServer.Logged(refusal.line));
  }
  ASSERT_TRUE(m_kClient.Send(m_kSession, kUnlockRequest));
  Bytes result;
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0x6c, 0x45, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("special unlock of (1, 13) with (3, 13) (17772)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kSkillExtendRequest));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0x6a, 0x45, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("skill extension of skill 101000101 with (2, 14) (17770)"));
  ASSERT_TRUE(m_kClient.Send(m_kSession, kLuckyChangeRequest));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0xf1, 0x42, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("lucky change of option set 1 of (1, 15) with (2, 15) (17137)"));

  // 17762: code 0, then the +0 weapon's record with the first option's
  // grade 1 (bits 29 to 32 of the first word): 00 00 00 20, the rest zero.
  Bytes changed = {0x62, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20};
  changed.resize(6 + 32, 0x00);
  ASSERT_TRUE(m_kClient.Send(m_kSession, kSoulOptionRequest));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, changed);
  EXPECT_TRUE(m_kServer.Logged("soul option change of (1, 13) with (1, 12) to grade 1 (17762)"));
  Bytes missing = kSoulOptionRequest;
  missing[5] = 0x14;
  ASSERT_TRUE(m_kClient.Send(m_kSession, missing));
  ASSERT_TRUE(m_kClient.Next(m_kSession, result));
  EXPECT_EQ(result, (Bytes{0x62, 0x45, 0x05, 0x40, 0x00, 0x80}));
  EXPECT_TRUE(m_kServer.Logged("soul option change of (1, 20) with (1, 12) refused: an item is missing"));
}

TEST_F(EnchantTest, TheExperienceCardIsSwitchedOnAndOffAndUsedUp) {
  // The starting bag gives the card its record: kind 1, 10000, then 400
  // and 1000 as 64-bit values.
  const Bytes record = {0x01, 0x00, 0x10, 0x27, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0xe8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_NE(std::search(m_kStart.begin(), m_kStart.end(), record.begin(), record.end()), m_kStart.end());
  Bytes answer;
  // 17191 with the card at (2, 16).
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x27, 0x43, 0x02, 0x10}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x28, 0x43, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("experience card at (2, 16) switched on (17192)"));
  // 17193, no body.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x29, 0x43}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x2a, 0x43, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("experience card switched off (17194)"));
  // 17195 with the card at (2, 16) and a book at (2, 18): result 0 and
  // the card's 400 experience.
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0x2b, 0x43, 0x02, 0x10, 0x02, 0x12}));
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0x2c, 0x43, 0x00, 0x00, 0x00, 0x00, 0x90, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("full experience card at (2, 16) used with the book at (2, 18), 400 experience (17196)"));
}

TEST_F(EnchantTest, ASoulExtractionIsAnsweredWithItsSoulItem) {
  // 20701 with the item at (1, 12).
  ASSERT_TRUE(m_kClient.Send(m_kSession, {0xdd, 0x50, 0x01, 0x0c}));
  Bytes answer;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  // 20703: result 0, message 0, soul item 30414 (0x76CE).
  EXPECT_EQ(answer, (Bytes{0xdf, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xce, 0x76, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("soul extract from (1, 12) (20703)"));
}

TEST_F(EnchantTest, ASoulInsertionIsAnsweredAlike) {
  // 20702: the soul item at (2, 20), the destination (1, 13), insurance
  // used, 2 rate-up items.
  const Bytes request = {0xde, 0x50, 0x02, 0x14, 0x01, 0x0d, 0x01, 0x02, 0x00, 0x00, 0x00};
  ASSERT_TRUE(m_kClient.Send(m_kSession, request));
  Bytes answer;
  ASSERT_TRUE(m_kClient.Next(m_kSession, answer));
  EXPECT_EQ(answer, (Bytes{0xe0, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xce, 0x76, 0x00, 0x00}));
  EXPECT_TRUE(m_kServer.Logged("soul insert from (2, 20) into (1, 13), insurance 1, 2 rate-up items (20704)"));
}

}  // namespace
}  // namespace roadtest
