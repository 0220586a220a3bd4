// The walker's personal shop against the test server over the loopback
// address, bytes written by hand: her shop is told open once she is added,
// a visit lists her stack, purchases are refused without the money, past
// what is left or for another article, and paid from the welcome letter's
// money put the pieces into the bag; what is left is sent again. With the
// client's table dump beside the server's files, bought pieces go onto a
// stack with room under the item's maximum amount. A short visit closes the
// session.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConvert.h"
#include "testing/Fixture.h"
#include "tools/testserver/DemoItemAmounts.h"
#include "tools/testserver/tests/ItemDumpFiles.h"
#include "tools/testserver/tests/RoadTestSupport.h"

namespace roadtest {
namespace {

// Mirelle stands still and sells five herbs (item 30801) at 20 copper.
const char* const kVendorWalkerXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<WALKER ACCOUNT="other" X="150" Y="300" Z="26">
  <SHOP TITLE="Meadow herbs" ITEM="30801" COUNT="5" PRICE="20"/>
  <STOP MS="60000"/>
</WALKER>
)";

// 5E11E700-0000-4000-8000-000000000001, the article.
const char* const kArticle = "00 E7 11 5E 00 00 00 40 80 00 00 00 00 00 00 01 ";
// C5B0115A-..., the demo's mailbox, and the welcome letter of key 1.
const char* const kPostBox = "C5 B0 11 5A 3E 0D 21 4F 8C 47 2E 6B 9D 0A 1F 01 ";
const char* const kWelcomeLetter = "00 E8 77 1E 00 00 00 40 80 00 00 00 00 00 00 01 ";

std::string Hex(const Bytes& bytes) {
  std::string hex;
  for (uint8_t b : bytes) {
    char text[4];
    std::snprintf(text, sizeof(text), "%02X ", b);
    hex += text;
  }
  return hex;
}

// The table dump the client loads, with only the herb's definition: its
// maximum amount abilities as given.
MapFiles DumpFiles(const std::vector<std::pair<int32_t, int32_t>>& amounts) { return ItemDumpFiles(30801, amounts); }

MapFiles VendorFiles(MapFiles files = {}) {
  files.emplace_back("walker.xml", kVendorWalkerXml);
  return files;
}

class WalkerVendorRoad {
 protected:
  explicit WalkerVendorRoad(const MapFiles& files)
      : m_kServer{kWalkerAccountsXml, kDemoRealmsXml, "", testserver::ServerLimits(),
                  [now = m_kNow] { return now->load(); }, files} {}
  void EnterMap() {
    ASSERT_TRUE(m_kServer.Started());
    Bytes entry, add, action, turn;
    ASSERT_TRUE(WalkToDemoMap(m_kClient, m_kServer.LoginAddress(), m_kServer.SwitchAddress(), m_kSession, m_kPlayer,
                              entry));
    ASSERT_TRUE(m_kClient.Next(m_kSession, add));
    ASSERT_EQ(TypeOf(add), 60);
    m_kMirelle = Hex(Slice(add, 6 + kUnitGuidAt, 16));
    ASSERT_TRUE(m_kClient.Next(m_kSession, action));
    ASSERT_TRUE(m_kClient.Next(m_kSession, turn));
  }
  Bytes Next(uint16_t type) {
    Bytes body;
    return m_kClient.NextOfType(m_kSession, type, body) ? body : Bytes();
  }
  void Send(const std::string& hex) { ASSERT_TRUE(m_kClient.Send(m_kSession, vtest::HexBytes(hex))); }
  // The shop up to the article's item record, with the pieces left.
  std::string Shop(int left) const {
    std::string zeros;
    for (int i = 0; i < 32; ++i) zeros += "00 ";
    std::string shop = "00 " + UnitBytes("Meadow herbs") + UnitBytes("Mirelle") + m_kMirelle + "00 00 00 00 " + zeros +
                       "00 00 00 00 01 00 00 00 ";
    if (left == 0) return shop + "00 00 00 00 ";
    shop += "01 00 00 00 " + std::string(kArticle) + "00 14 00 00 00 00 00 00 00 00 00 00 00 ";
    for (int i = 0; i < 28; ++i) shop += "00 ";
    char item[32];
    std::snprintf(item, sizeof(item), "51 78 00 00 %02X 00 00 ", left);
    return shop + kArticle + item;
  }
  // A shop packet checked up to the article's state byte, before its date.
  void ExpectShop(const Bytes& body, const std::string& expected) {
    const Bytes want = vtest::HexBytes(expected);
    ASSERT_GE(body.size(), want.size());
    EXPECT_EQ(Slice(body, 0, want.size()), want);
  }
  std::string PlayerHex() const { return Hex(GuidBytes(m_kPlayer)); }

  // The welcome letter's 100 copper into the purse.
  void TakeTheLettersMoney() {
    Send("86 3E 00 00 00 00 00 00 00 00 F8");
    Send("8A 3E " + std::string(kPostBox) + kWelcomeLetter + "08");
    EXPECT_EQ(Next(12441), vtest::HexBytes("99 30 " + PlayerHex() + "01 01 02 64 00 00 00 00 00 00 00"));
  }
  // A purchase of that many pieces, done.
  void Buy(int count) {
    char pieces[8];
    std::snprintf(pieces, sizeof(pieces), "%02X 00", count);
    Send("F2 3E " + m_kMirelle + kArticle + pieces);
  }

  std::shared_ptr<std::atomic<uint64_t>> m_kNow = std::make_shared<std::atomic<uint64_t>>(5000);
  RoadServer m_kServer;
  RoadClient m_kClient;
  Tesk::SESSION_KEY m_kSession;
  Kt::GUID m_kPlayer;
  std::string m_kMirelle;
};

class WalkerVendorTest : public WalkerVendorRoad, public testing::Test {
 protected:
  WalkerVendorTest() : WalkerVendorRoad(VendorFiles()) {}
  void SetUp() override { EnterMap(); }
};

TEST_F(WalkerVendorTest, TheHerbsAreBoughtWithTheLettersMoneyUntilNoneAreLeft) {
  // A second after her add: open (1), Mirelle, a shop (1), her title, Mirelle again as the shop.
  EXPECT_TRUE(m_kClient.Quiet(m_kSession));
  m_kNow->store(6000);
  EXPECT_EQ(Next(16174), vtest::HexBytes("2E 3F 01 " + m_kMirelle + "01 " + UnitBytes("Meadow herbs") + m_kMirelle));
  EXPECT_TRUE(m_kServer.Logged(" 0: the walker Mirelle keeps the shop \"Meadow herbs\" (16174 in 1000 ms)"));

  Send("37 3F " + m_kMirelle);
  ExpectShop(Next(16186), "3A 3F " + Shop(5));
  EXPECT_TRUE(m_kServer.Logged(" 16183: shop of Mirelle visited: 5 of item 30801 at 20 copper"));

  // No money yet: refused (2), nothing bought.
  Send("F2 3E " + m_kMirelle + kArticle + "03 00");
  EXPECT_EQ(Next(16117), vtest::HexBytes("F5 3E 02 " + std::string(kArticle) + "00 00"));
  EXPECT_TRUE(m_kServer.Logged(" 16114: purchase of 3 from Mirelle's shop refused: 60 copper asked, 0 copper held"));

  TakeTheLettersMoney();

  // Three for 60: the money left is 40, the pieces go into the bag.
  Send("F2 3E " + m_kMirelle + kArticle + "03 00");
  const Bytes change = Next(12348);
  EXPECT_FALSE(change.empty());
  EXPECT_EQ(Next(12441), vtest::HexBytes("99 30 " + PlayerHex() + "01 01 02 28 00 00 00 00 00 00 00"));
  EXPECT_EQ(Next(16117), vtest::HexBytes("F5 3E 00 " + std::string(kArticle) + "03 00"));
  EXPECT_TRUE(m_kServer.Logged(" 16114: purchase of 3 from Mirelle's shop: 60 copper paid, money 40 copper, item "
                               "30801 into (3, 0) (12348, 12441)"));
  Send("33 3F " + m_kMirelle);
  ExpectShop(Next(16182), "36 3F " + m_kMirelle + Shop(2));

  struct Refused {
    std::string body;
    const char* result;
    const char* logged;
  };
  for (const Refused& c :
       {Refused{m_kMirelle + kArticle + "03 00", "01", "purchase of 3 from Mirelle's shop refused: 2 left"},
        Refused{m_kMirelle + kArticle + "00 00", "01", "purchase of 0 from Mirelle's shop refused: 2 left"},
        Refused{m_kMirelle + kWelcomeLetter + "01 00", "01",
                "purchase of 1 from Mirelle's shop refused: no article 1E77E800-0000-4000-8000-000000000001 in the "
                "shop"}}) {
    Send("F2 3E " + c.body);
    const std::string answered = c.body.substr(m_kMirelle.size(), 48);
    EXPECT_EQ(Next(16117), vtest::HexBytes(std::string("F5 3E ") + c.result + " " + answered + "00 00")) << c.logged;
    EXPECT_TRUE(m_kServer.Logged(c.logged)) << c.logged;
  }

  // The last two for the last 40: the shop is empty.
  Send("F2 3E " + m_kMirelle + kArticle + "02 00");
  EXPECT_EQ(Next(16117), vtest::HexBytes("F5 3E 00 " + std::string(kArticle) + "02 00"));
  Send("33 3F " + m_kMirelle);
  EXPECT_EQ(Next(16182), vtest::HexBytes("36 3F " + m_kMirelle + Shop(0)));
  Send("3B 3F");
  EXPECT_TRUE(m_kServer.Logged(" 16187: shop left"));
}

TEST_F(WalkerVendorTest, AnotherPlayersShopIsRefusedAndAShortVisitClosesTheSession) {
  Send("37 3F " + PlayerHex());
  EXPECT_EQ(Next(16186), vtest::HexBytes("3A 3F 01"));
  EXPECT_TRUE(m_kServer.Logged(" 16183: shop visit of " + MB(m_kPlayer.str()) + " refused: no shop of that player"));
  Send("37 3F 00 E7 11 5E");
  EXPECT_TRUE(m_kClient.WaitClosed(m_kSession));
}

// The herb's maximum amount from the dump: 999 pieces by ability 5010 when
// 5014 is past 99999999, else 5014's; a purchase that fits goes onto the
// first stack, one that does not into the next free slot.
struct StackCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> amounts;
  bool stacks;
};

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class WalkerVendorStackTest : public WalkerVendorRoad, public testing::TestWithParam<StackCase> {
 protected:
  WalkerVendorStackTest() : WalkerVendorRoad(VendorFiles(DumpFiles(GetParam().amounts))) {}
  void SetUp() override { EnterMap(); }
};

TEST_P(WalkerVendorStackTest, TheSecondPurchaseGoesOntoTheFirstsStackWhenItFits) {
  TakeTheLettersMoney();
  Buy(3);
  QdItemChangeEvent first;
  ASSERT_TRUE(ReadOnlyItemChange(Next(12348), first));
  EXPECT_EQ(first.GetKind(), QdItemChangeEvent::kInserted);
  EXPECT_EQ(first.GetItemAfter().Pos(), SItemPos(3, 0));
  EXPECT_EQ(first.GetItemAfter().Count(), 3);
  EXPECT_EQ(Next(16117), vtest::HexBytes("F5 3E 00 " + std::string(kArticle) + "03 00"));

  Buy(2);
  QdItemChangeEvent second;
  ASSERT_TRUE(ReadOnlyItemChange(Next(12348), second));
  EXPECT_EQ(second.GetFlags(), 0x8u);  // the count changed
  EXPECT_EQ(Next(16117), vtest::HexBytes("F5 3E 00 " + std::string(kArticle) + "02 00"));
  if (GetParam().stacks) {
    EXPECT_EQ(second.GetKind(), QdItemChangeEvent::kChanged);
    EXPECT_EQ(second.GetItemBefore().Pos(), SItemPos(3, 0));
    EXPECT_EQ(second.GetItemBefore().Count(), 3);
    EXPECT_EQ(second.GetItemAfter().Pos(), SItemPos(3, 0));
    EXPECT_EQ(second.GetItemAfter().Count(), 5);
    EXPECT_EQ(second.GetItemAfter().ItemNo(), 30801);
    EXPECT_TRUE(m_kServer.Logged("purchase of 2 from Mirelle's shop: 40 copper paid, money 0 copper, item 30801 into "
                                 "(3, 0) (12348, 12441)"));
  } else {
    EXPECT_EQ(second.GetKind(), QdItemChangeEvent::kInserted);
    EXPECT_EQ(second.GetItemAfter().Pos(), SItemPos(3, 1));
    EXPECT_EQ(second.GetItemAfter().Count(), 2);
    EXPECT_TRUE(m_kServer.Logged("purchase of 2 from Mirelle's shop: 40 copper paid, money 0 copper, item 30801 into "
                                 "(3, 1) (12348, 12441)"));
  }
}

TEST(DemoItemAmountsTest, ABrokenDumpIsRefusedAndAnUnknownItemHoldsOnePiece) {
  vtest::TempDir folder;
  testserver::DemoItemAmounts amounts;
  std::string error;
  vtest::WriteFile(folder / "TB.BIN", "not a dump");
  vtest::WriteFile(folder / "TB2.BIN", "not a dump");
  EXPECT_FALSE(amounts.Load(folder.Path() + "/", error));
  EXPECT_EQ(error, folder.Path() + "/: the table dump cannot be read");
  EXPECT_EQ(amounts.MaxAmount(30801), 1);

  for (const auto& [name, text] : DumpFiles({{5014, 100000000}, {5010, 999}})) {
    vtest::WriteFile(folder / name.substr(std::string("../Table/").size()), text);
  }
  ASSERT_TRUE(amounts.Load(folder.Path() + "/", error)) << error;
  EXPECT_EQ(amounts.MaxAmount(30801), 999);
  EXPECT_EQ(amounts.MaxAmount(30802), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, WalkerVendorStackTest,
    testing::Values(StackCase{"HugeAmountCountsBy5010", {{5014, 100000000}, {5010, 999}}, true},
                    StackCase{"FiveFitExactly", {{5014, 5}}, true},
                    StackCase{"FourDoNotFit", {{5014, 4}}, false},
                    StackCase{"NoAmountHoldsOnePiece", {{5015, 3}}, false}),
    [](const testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roadtest
