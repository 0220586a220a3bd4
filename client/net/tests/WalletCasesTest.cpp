// Money, points, the store, the cash-shop tables and the use of an item by
// its number.
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <string>

#include "base/files/tests/PackFixture.h"
#include "base/memory/TSingleton.h"
#include "client/net/state/CashShopTables.h"
#include "client/net/tests/DispatchTestSupport.h"
#include "rules/items/QdBase_Item.h"
#include "client/script/ServerTimeSequence.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/PacketOrder.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using nettest::FilledGuid;
using nettest::PutGuid;

// The uncompressed table data, with one row for each of the three cash-shop tables, under the keys
// 7, 9 and 3.
const char kCashShopBlockFixture[] = "rules/tables/tests/data/cashshop_block.hex";

// The largest single allocation made while watching (the test build's
// allocator tells every allocation to a hook).
class LargestAllocation {
 public:
  LargestAllocation() {
    // A static local installs the hooks once, however many watches are made; a zero result means
    // that they could not be installed.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree) != 0;
    EXPECT_TRUE(installed);
    largest_ = 0;
    watching_ = true;
  }
  ~LargestAllocation() { watching_ = false; }
  size_t Bytes() const { return largest_; }

 private:
  static void OnAllocate(const volatile void*, size_t size) {
    if (!watching_) return;
    size_t seen = largest_;
    // Raises the maximum without a lock. When another thread stored first, the failed exchange
    // reloads seen, so the loop ends as soon as the stored value is at least size.
    while (size > seen && !largest_.compare_exchange_weak(seen, size)) {
    }
  }
  static void OnFree(const volatile void*) {}

  static inline std::atomic<bool> watching_{false};
  static inline std::atomic<size_t> largest_{0};
};

// The size field is written as given and not taken from the block, so a test can announce a size
// that its bytes do not have.
vtest::Bytes CashShopPacket(bool compressed, uint32_t size, const vtest::Bytes& block) {
  vtest::Bytes body;
  PutGuid(body, FilledGuid(0x5C));
  body.push_back(compressed ? 1 : 0);
  vtest::PutU32(body, size);
  body.insert(body.end(), block.begin(), block.end());
  return body;
}

// The reason byte comes first, then the difference in eight bytes for money or four for points. A
// negative difference travels as two's complement: -3 in four bytes is 0xFFFFFFFD.
vtest::Bytes WalletValues(uint8_t reason, int64_t difference, bool wide) {
  vtest::Bytes body{reason};
  if (wide) {
    vtest::PutU64(body, static_cast<uint64_t>(difference));
  } else {
    vtest::PutU32(body, static_cast<uint32_t>(difference));
  }
  return body;
}

class WalletCasesTest : public nettest::DispatchTest {
 protected:
  // The tables live in a singleton that outlasts the test, so rows left here would be counted by
  // CashShopRows in the next one.
  void TearDown() override {
    CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
    tables.SetCashShopTable1({});
    tables.SetCashShopTable2({});
    tables.SetCashShopTable3({});
    SetMaps({});
    DispatchTest::TearDown();
  }

  // The map table with rows for the map numbers, named by text 12.
  void SetMaps(std::initializer_list<int32_t> maps) {
    // The rows go through the packet form and back, so they reach the manager by way of
    // DataFromPacket and not by a setter.
    DefTables tables;
    for (int32_t mapNo : maps) {
      tagTblDefMap& row = tables.At<16>()[tagTBL_KEY<int>(mapNo)];
      row.mapNo = mapNo;
      row.f2[2] = 12;
    }
    Kt::Stream stream;
    PushPacketTables(tables, stream);
    Kt::TSingleton<CTableDataManager>::Instance().DataFromPacket(stream);
  }

  static size_t CashShopRows() {
    const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
    return tables.GetCashShopTable1().size() + tables.GetCashShopTable2().size() + tables.GetCashShopTable3().size();
  }
};

TEST_F(WalletCasesTest, MoneyChangesByReasonAndSign) {
  Text(700052, L"lost %s");
  Text(700048, L"got %s");
  Text(700053, L"paid %s");
  Texts({9014, 9015});
  Dispatch(12358, WalletValues(7, -150, true));
  Dispatch(12358, WalletValues(29, -20, true));
  Dispatch(12358, WalletValues(30, 20, true));
  // A difference of 0 leaves no trace: four packets give only three chat lines. The amounts are
  // shown without their sign, since the text itself says lost, paid or got.
  Dispatch(12358, WalletValues(7, 0, true));
  EXPECT_EQ(ports.Log(), "chat30(lost $150|0,0,1,0,0) | uisound(BuySell_Coin) | warn(T9014|0,0) | "
                         "chat30(paid $20|0,0,1,0,0) | uisound(BuySell_Coin) | warn(T9015|0,0) | "
                         "chat30(got $20|0,0,1,0,0)");
}

TEST_F(WalletCasesTest, PointsAreShownTenTimesOver) {
  Text(700128, L"+%s");
  Text(700129, L"-%s");
  Dispatch(12372, WalletValues(7, 3, false));
  // Reason 28 shows a gain even for -3 and reason 29 a loss even for 3, while reason 7 follows the
  // sign. The number shown is the absolute difference times ten, so 3 becomes 30.
  Dispatch(12372, WalletValues(28, -3, false));
  Dispatch(12372, WalletValues(7, -3, false));
  Dispatch(12372, WalletValues(29, 3, false));
  EXPECT_EQ(ports.Log(), "chat30(+30|0,0,1,0,0) | chat30(+30|0,0,1,0,0) | chat30(-30|0,0,1,0,0) | "
                         "chat30(-30|0,0,1,0,0)");
}

TEST_F(WalletCasesTest, MoneyTextThatDoesNotFitItsValueShowsNothing) {
  // The other money texts take their amount through %s. With %d the format does not match the
  // value, and the line is dropped instead of being shown wrongly.
  Text(700048, L"got %d");
  Dispatch(12358, WalletValues(28, 5, true));
  EXPECT_EQ(ports.Log(), "");
}

TEST_F(WalletCasesTest, StoreKindsPickTheirWindowAndTabs) {
  nettest::FakeActor actor(ports.log, "me", FilledGuid(1));
  actor.pos = POINT3(4, 5, 0);
  nettest::TestUnit unit;
  nettest::FakePilot pilot(ports.log, FilledGuid(1), &unit);
  pilot.actor = &actor;
  ports.playerPilot = &pilot;
  // Only tab 3 has goods, so tab 1 has to be hidden and tab 3 has to end up both checked and
  // selected.
  ports.tabGoods = {{3, 2}};
  Dispatch(14202, {2});
  XUI::CXUI_Wnd* shop = OpenWindow(L"FRM_SHOP");
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->GetControl(L"CBTN_TAB1")->VIsVisible());
  EXPECT_TRUE(shop->GetControl(L"CBTN_TAB3")->VIsVisible());
  auto* shownTab = static_cast<XUI::CXUI_CheckButton*>(shop->GetControl(L"CBTN_TAB3"));
  EXPECT_TRUE(shownTab->GetCheckState());
  EXPECT_TRUE(shownTab->IsSelected()) << "the shown tab is the group's selected one";
  EXPECT_FALSE(static_cast<XUI::CXUI_CheckButton*>(shop->GetControl(L"CBTN_TAB1"))->IsSelected());
  Dispatch(14202, {3});
  EXPECT_NE(OpenWindow(L"SFRM_EMPORIA_STORE"), nullptr);
  // With coin goods, kind 0 reads the store and ends at the coin changer, without the distance
  // watch that the two windows before it got at the actor's place 4:5.
  ports.coinGoods = true;
  Dispatch(14202, {0});
  EXPECT_EQ(ports.Log(), "readstore(2) | shopgroup(3) | actionbydist(FRM_SHOP,CloseUI,4:5) | readstore(3) | "
                         "actionbydist(SFRM_EMPORIA_STORE,CloseUI,4:5) | readstore(0) | coinchanger");
}

TEST_F(WalletCasesTest, CashShopBlockReadsTheSamePlainAndCompressed) {
  const vtest::Bytes block = vtest::Fixture(kCashShopBlockFixture);
  Dispatch(4002, CashShopPacket(false, static_cast<uint32_t>(block.size()), block));
  const CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
  EXPECT_EQ(tables.GetCashShopTable1().at(7).kText, L"AB");
  EXPECT_EQ(tables.GetCashShopTable2().at(9).kText3, L"Y");
  EXPECT_EQ(tables.GetCashShopTable3().at(3).iValue2, 2);
  // Table 1 is emptied first, so the row under key 7 can only come back from the compressed
  // packet.
  Kt::TSingleton<CTableDataManager>::Instance().SetCashShopTable1({});
  Dispatch(4002, CashShopPacket(true, static_cast<uint32_t>(block.size()), pack_fixture::ZlibStored(block)));
  EXPECT_EQ(tables.GetCashShopTable1().at(7).kText, L"AB");
  EXPECT_EQ(tables.GetCashShopTable2().at(9).kValues, std::vector<uint64_t>{42});
  EXPECT_EQ(ports.Log(), "buildcashshop(5C) | buildcashshop(5C)");
}

TEST_F(WalletCasesTest, BlocksThatDoNotInflateKeepTheTablesACutBlockIsReadAsFarAsItGoes) {
  const vtest::Bytes block = vtest::Fixture(kCashShopBlockFixture);
  Dispatch(4002, CashShopPacket(false, static_cast<uint32_t>(block.size()), block));
  ASSERT_EQ(CashShopRows(), 3u);
  ports.log.clear();

  // Three ways to fail follow: a size far above the data, a damaged stream, and a size one byte
  // above what the stream yields.
  Dispatch(4002, CashShopPacket(true, 0xFFFFFFFF, pack_fixture::ZlibStored(block)));
  vtest::Bytes corrupt = pack_fixture::ZlibStored(block);
  // A zlib stream ends with its Adler-32 checksum, so this damages the checksum and leaves the
  // data bytes intact.
  corrupt.back() ^= 0xFF;
  Dispatch(4002, CashShopPacket(true, static_cast<uint32_t>(block.size()), corrupt));
  Dispatch(4002, CashShopPacket(true, static_cast<uint32_t>(block.size()) + 1, pack_fixture::ZlibStored(block)));
  EXPECT_EQ(CashShopRows(), 3u) << "a block that does not inflate leaves the old tables";
  EXPECT_EQ(ports.Log(), "") << "and the shop is not rebuilt";

  // A block cut short is read as far as it goes, installed and built.
  const vtest::Bytes cut(block.begin(), block.end() - 4);
  // The announced size matches the shortened block, so only the content is incomplete. The four
  // lost bytes cost one row of the three.
  Dispatch(4002, CashShopPacket(false, static_cast<uint32_t>(cut.size()), cut));
  EXPECT_EQ(CashShopRows(), 2u);
  EXPECT_EQ(ports.Log(), "buildcashshop(5C)");
  ports.log.clear();

  // A limit of 16 bytes refuses the same compressed block that is accepted under the usual limit.
  SetCashShopBlockLimit(16);
  Dispatch(4002, CashShopPacket(true, static_cast<uint32_t>(block.size()), pack_fixture::ZlibStored(block)));
  EXPECT_EQ(ports.Log(), "") << "the limit is a setting";
  // The limit is not part of the fixture and would stay at 16 for later tests.
  SetCashShopBlockLimit(64u << 20);
}

// 25 bytes cannot inflate to 64 MiB: the block is refused before anything
// of that size is allocated.
TEST_F(WalletCasesTest, ACompressedBlockLargerThanItsBytesCanGiveIsNotAllocated) {
  size_t largest = 0;
  {
    LargestAllocation watch;
    EXPECT_TRUE(DispatchFixture("packet_4002_size_past_the_bytes.hex"));
    // Read inside the scope, so that allocations made by the expectations below do not count.
    largest = watch.Bytes();
  }
  EXPECT_LT(largest, 64u << 10);
  EXPECT_EQ(CashShopRows(), 0u);
  EXPECT_EQ(ports.Log(), "");
}

TEST_F(WalletCasesTest, ItemUseByNumberAsksWithThePositionAndTheServerTime) {
  // Fixing both values makes the stamp in the sent packet predictable.
  ServerTimeSequence::SetLast(0);
  ServerTimeSequence::SetFrameTime(7000);
  Text(400986, L"no %s");
  Texts({790401, 790332});
  nettest::TestUnit unit;
  unit.SetID(FilledGuid(1));
  nettest::FakePilot pilot(ports.log, FilledGuid(1), &unit);
  ports.playerPilot = &pilot;
  ItemDefRows({{500, 13, 0, 0, {{535, 77}}}, {501, 13, 0, 0, {}}});
  vtest::Bytes body;
  PutGuid(body, FilledGuid(1));
  vtest::PutU32(body, 500);
  // The same body is dispatched three times while the state around it changes: first without the
  // item, then with it at position (2, 4), then with a map row as well.
  Dispatch(150, body);
  QdBase_Item item;
  item.SetItemNo(500);
  item.SetCount(1);
  ASSERT_EQ(unit.GetInven()->SetItemDirect(item, SItemPos(2, 4)), 0);
  Dispatch(150, body);
  // 77 is the value in the definition row of item 500, so the map it names now exists.
  SetMaps({77});
  Dispatch(150, body);
  vtest::Bytes other;
  PutGuid(other, FilledGuid(1));
  vtest::PutU32(other, 501);
  Dispatch(150, other);
  vtest::Bytes stranger;
  // This guid is not the pilot's. Five dispatches in all leave three warnings and one sent packet.
  PutGuid(stranger, FilledGuid(2));
  vtest::PutU32(stranger, 500);
  Dispatch(150, stranger);
  EXPECT_EQ(ports.Log(), "warn(no Gold|1,0) | warn(T790332|1,0) | warn(T790332|1,0)");
  ASSERT_EQ(ports.sent.size(), 1u);
  const vtest::Bytes sent = ports.sent[0].Data();
  // The packet was copied before this, so the clock can go back to zero for later tests. In the
  // expected bytes 58 1B is 0x1B58, which is 7000.
  ServerTimeSequence::SetFrameTime(0);
  ServerTimeSequence::SetLast(0);
  EXPECT_EQ(sent, vtest::HexBytes("97 00 02 04 58 1B 00 00")) << "151, position (2, 4), the request stamp 7000";
}

}  // namespace
