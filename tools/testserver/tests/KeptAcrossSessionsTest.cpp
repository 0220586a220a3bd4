// What a character holds is kept from one of its sessions to the next while
// the server runs, as a game server keeps it: cash spent on a gift stays
// spent at the next log-in (the account's balance, bytes written by hand),
// and the next session's own record carries the money and the items the
// last one left, read as the client reads its map entry; the starting bag
// and the welcome letter's copper come once. Within a session every other
// map entry's record carries them too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/QdTotalObjectMgr.h"
#include "rules/units/UNIT_PTR_ARRAY.h"
#include "testing/Fixture.h"
#include "tools/testserver/tests/CashShopRoad.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// The demo's mailbox and the welcome letter's GUID (key 1) as they travel.
const char* const kKeptPostBox = "C5 B0 11 5A 3E 0D 21 4F 8C 47 2E 6B 9D 0A 1F 01 ";
const char* const kKeptWelcomeLetter = "00 E8 77 1E 00 00 00 40 80 00 00 00 00 00 00 01 ";

// What the character's own record at the map entry holds, read as the
// client reads the notice's units.
struct KeptRecord {
  bool read = false;
  int64_t money = -1;
  std::vector<std::pair<SItemPos, int32_t>> items;  // the other items' bag: place and item number
};

KeptRecord ReadKeptRecord(const Bytes& notice) {
  KeptRecord record;
  const size_t countAt = RoadFixture("map_loaded_head.hex").size() - 4;
  if (notice.size() <= countAt) return record;
  Kt::Stream stream;
  stream.Push(notice.data() + countAt, notice.size() - countAt);
  UNIT_PTR_ARRAY units;
  units.ReadFromPacket(stream, false);
  const auto* player = units.empty() ? nullptr : dynamic_cast<const QdPlayer*>(units.front().m_pkUnit);
  if (player != nullptr) {
    record.read = true;
    record.money = player->GetAbil64(513);
    for (uint8_t slot = 0; slot < 36; ++slot) {
      QdBase_Item item;
      if (player->GetInven()->GetItem(SItemPos(3, slot), item) == 0) record.items.emplace_back(SItemPos(3, slot), item.ItemNo());
    }
  }
  units.Clear();
  Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  return record;
}

class KeptAcrossSessionsTest : public testing::Test {
 protected:
  KeptAcrossSessionsTest()
      : m_kServer{kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  {{"inventory.xml", kShopInventoryXml}, {"bag.xml", kOneStoneBagXml}}} {}

  void SetUp() override { ASSERT_TRUE(m_kServer.Started()); }

  // A new session of the account's character on the map.
  bool LogIn(const std::string& account = "ab_x") {
    Bytes catalogue;
    return WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                         m_kEntry, &catalogue, account);
  }
  bool LogOut() {
    Centre().Terminate(m_kSession);
    return m_kClient.WaitClosed(m_kSession) && m_kServer.Logged(" disconnected");
  }
  bool Send(const Bytes& body) { return m_kClient.Send(m_kSession, body); }
  Bytes Next(uint16_t type) {
    Bytes body;
    return m_kClient.NextOfType(m_kSession, type, body) ? body : Bytes();
  }
  size_t LinesWith(const std::string& text) const {
    const std::vector<std::string> lines = m_kServer.LogLines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  Bytes m_kEntry;
};

// Goods 103 (10 cash) given to Mirelle: 1000 cash, then 990; the next
// log-in finds 990 and the gift in the box as sent, while Mirelle's own
// account still holds its 1000 and her box the gift to take.
TEST_F(KeptAcrossSessionsTest, AGiftPaidInOneSessionIsStillPaidAtTheNextLogIn) {
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(Send(EnterShop()));
  EXPECT_EQ(Next(12441), Balances(m_kPlayer, 0xE8, 0x03));
  ASSERT_TRUE(Send(Gift(vtest::HexBytes("6D 00 69 00 72 00 65 00 6C 00 6C 00 65 00"), 103)));
  EXPECT_EQ(Next(16217), (Bytes{0x59, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Next(12441), Balances(m_kPlayer, 0xDE, 0x03));
  ASSERT_TRUE(LogOut());

  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(Send(EnterShop()));
  EXPECT_EQ(Next(12441), Balances(m_kPlayer, 0xDE, 0x03)) << "990: the gift stays paid";
  const Bytes box = Next(16221);
  // Result 0, one gift, sent (the flag after its message is 0).
  ASSERT_EQ(box.size(), 2u + 4 + 4 + 16 + (4 + 14) + 16 + 4 + 4 + 1 + 1 + 4 + 4);
  EXPECT_EQ(Slice(box, 0, 10), (Bytes{0x5D, 0x3F, 0, 0, 0, 0, 0x01, 0, 0, 0}));
  EXPECT_EQ(Slice(box, 60, 10), (Bytes{0x67, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}));
  ASSERT_TRUE(LogOut());

  ASSERT_TRUE(LogIn("other_other"));
  ASSERT_TRUE(Send(EnterShop()));
  EXPECT_EQ(Next(12441), Balances(m_kPlayer, 0xE8, 0x03)) << "the receiver pays nothing";
  const Bytes hers = Next(16221);
  ASSERT_GT(hers.size(), 62u);
  EXPECT_EQ(Slice(hers, 58, 10), (Bytes{0x67, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00})) << "received from Aldric";
}

// The first session takes the welcome letter's 100 copper and moves the
// starting stone from slot 11 to slot 5; the next one's record holds the
// 100 copper and the stone at slot 5, its mailbox the one letter, read and
// taken, and neither the stone nor the copper comes again.
TEST_F(KeptAcrossSessionsTest, MoneyItemsAndLettersAreKeptFromOneSessionToTheNext) {
  ASSERT_TRUE(LogIn());
  const KeptRecord first = ReadKeptRecord(m_kEntry);
  ASSERT_TRUE(first.read);
  EXPECT_EQ(first.money, 0);
  EXPECT_TRUE(first.items.empty());
  ASSERT_FALSE(Next(12348).empty()) << "the starting bag";
  ASSERT_TRUE(Send(vtest::HexBytes(std::string("8A 3E ") + kKeptPostBox + kKeptWelcomeLetter + "08")));
  // 12441 of the player: one change, ability 513 to 100.
  EXPECT_EQ(Next(12441), Join(Join({0x99, 0x30}, GuidBytes(m_kPlayer)), {0x01, 0x01, 0x02, 100, 0, 0, 0, 0, 0, 0, 0}));
  ASSERT_TRUE(Send({0x3B, 0x30, 0x03, 0x0B, 0x03, 0x05, 0x00, 0x10, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06,
                    0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
  ASSERT_FALSE(Next(12348).empty()) << "the move";
  ASSERT_TRUE(LogOut());

  ASSERT_TRUE(LogIn());
  const KeptRecord next = ReadKeptRecord(m_kEntry);
  ASSERT_TRUE(next.read);
  EXPECT_EQ(next.money, 100);
  EXPECT_EQ(next.items, (std::vector<std::pair<SItemPos, int32_t>>{{SItemPos(3, 5), 30002}}));
  EXPECT_TRUE(m_kServer.Logged("enters w_demo_01 (13010, 13011), holding 1 items and 100 copper from before"));
  // Key 0, count -8: the one letter, read (flags 0x09: read, taken).
  ASSERT_TRUE(Send(vtest::HexBytes("86 3E 00 00 00 00 00 00 00 00 F8")));
  const Bytes list = Next(16009);
  EXPECT_EQ(Slice(list, 0, 9), vtest::HexBytes("89 3E 00 01 00 01 00 00 00"));
  ASSERT_TRUE(Send(vtest::HexBytes(std::string("8A 3E ") + kKeptPostBox + kKeptWelcomeLetter + "08")));
  EXPECT_TRUE(m_kServer.Logged("refused: not served for letter 1")) << "its copper is taken";
  EXPECT_EQ(LinesWith("the starting bag holds item 30002 at (3, 11)"), 1u);
}

// The boss result's close and the way home each send the map entry anew;
// the client takes its bag from the entry's record, so each must still
// hold the starting stone at slot 11.
class KeptAcrossMapMovesTest : public testing::Test {
 protected:
  KeptAcrossMapMovesTest()
      : m_kServer{kDemoAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(), &testserver::SteadyMilliseconds,
                  {{"bag.xml", kOneStoneBagXml},
                   {"result.xml", "<RESULT AT=\"0\" NORMAL=\"1\" STRENGTH=\"0\" CRACK=\"0\" EXPERIENCE=\"0\" "
                                  "CLEAR_EXPERIENCE=\"0\" BONUS_ITEM=\"30601\" BONUS_PERCENT=\"0\" OPEN_MS=\"0\"/>\n"}}} {}

  void SetUp() override { ASSERT_TRUE(m_kServer.Started()); }

  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
};

TEST_F(KeptAcrossMapMovesTest, EveryMapEntryOfTheSessionHoldsTheBag) {
  Bytes entry;
  ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                            entry));
  Bytes told;
  ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 12348, told)) << "the starting bag";
  const struct {
    const char* move;
    std::vector<Bytes> requests;
  } kMoves[] = {
      {"the boss result's close", {{0x62, 0x34}, {0x9B, 0x75}}},
      {"the way home", {{0x33, 0x43, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}}},
  };
  for (const auto& move : kMoves) {
    for (const Bytes& request : move.requests) ASSERT_TRUE(m_kClient.Send(m_kSession, request)) << move.move;
    Bytes loaded;
    ASSERT_TRUE(m_kClient.NextOfType(m_kSession, 13011, loaded)) << move.move;
    const KeptRecord record = ReadKeptRecord(loaded);
    ASSERT_TRUE(record.read) << move.move;
    EXPECT_EQ(record.items, (std::vector<std::pair<SItemPos, int32_t>>{{SItemPos(3, 11), 30002}})) << move.move;
  }
}

}  // namespace
}  // namespace roadtest
