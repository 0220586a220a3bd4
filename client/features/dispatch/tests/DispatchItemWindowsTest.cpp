#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/dispatch/DispatchInstall.h"
#include "client/features/dispatch/DispatchItemWindows.h"
#include "client/features/dispatch/DispatchWindows.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchReport.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/trade/QdCashShop.h"
#include "client/net/state/CashShopTables.h"
#include "client/net/state/StoreOpen.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "base/memory/TSingleton.h"
#include "rules/store/QdStore.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The store-open packet after its type: kind, store GUID, then one goods
// row of 53 bytes (row number, GUID, tab, item, two unused, CP price, coin
// price, a flag byte, two more numbers).
const char* kCoinStore =
    "00"                                               // kind 0: the goods choose the window
    "11111111111111111111111111111111"                 // store GUID
    "01000000"                                         // one goods row
    "07000000" "22222222222222222222222222222222"      // row 7, its GUID
    "01000000" "39300000" "00000000" "00000000"        // tab 1, item 12345
    "00000000" "1E000000"                              // no CP price, 30 coins
    "00" "00000000" "00000000";

class WindowsRecorder : public DispatchWindows {
 public:
  void OpenCoinChanger() override {
    ++coinChangerOpened;
    DispatchWindows::OpenCoinChanger();
  }
  int coinChangerOpened = 0;
};

class ReportRecorder : public IDispatchReport {
 public:
  void AddLogMessage(const SChatLog&, const std::wstring&, bool, int32_t, bool, bool, bool) override {}
  void AddModeLogMessage(const std::wstring&, uint8_t, bool, bool) override {}
  void AddLogMessageTT(int32_t, const SChatLog&) override {}
  void AddNoticeLine(const std::wstring&, uint8_t) override {}
  void ShowMsgBoxLogTT(int32_t) override {}
  void AddWarnData(const std::wstring&, int32_t level, bool) override { levels.push_back(level); }
  void PlayUISound(const std::wstring&) override {}
  void PlayPlayerSound(const std::wstring&) override {}
  std::vector<int32_t> levels;
};

class DispatchItemWindowsTest : public ::testing::Test {
 protected:
  DispatchItemWindowsTest() {
    InstallDispatchPorts();
    Ports().windows = &windows;
    Ports().report = &report;
  }
  ~DispatchItemWindowsTest() override {
    Ports() = DispatchPorts();
    CoinChangerSeams::Get() = CoinChangerSeams();
    DispatchItemWindows::OpenStore().Reset(Kt::GUID());
  }
  static void Receive(const std::string& hex) {
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    Recv_StoreOpen(packet);
  }

  WindowsRecorder windows;
  ReportRecorder report;
};

// The program's windows port switches the shop's goods view of the open
// store (without a bag window no tab is chosen and the group stays).
TEST(DispatchShopViewTest, TheInstalledWindowsPortSwitchesTheShopView) {
  InstallDispatchPorts();
  ASSERT_NE(Ports().windows, nullptr);
  Ports().windows->ChangeShopViewGroup(5);
  EXPECT_EQ(UIScriptLayer().shopViewGroup, 5);
  Ports() = DispatchPorts();
  ResetUIScriptLayer();
  UIOpenStore::Get() = UIOpenStore();
  CoinChangerSeams::Get() = CoinChangerSeams();
}

// The installed port stands the gain notice at the y it is handed (held on
// the screen, so -100 is its top edge), and at the window's own y for 0.
TEST(DispatchGetItemTest, TheInstalledWindowsPortPlacesTheNoticeAtItsY) {
  struct Case {
    int32_t y;
    int32_t expected;
  };
  const Case cases[] = {{384, 384}, {-100, 0}, {0, 300}};
  InstallDispatchPorts();
  ASSERT_NE(Ports().windows, nullptr);
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(
      R"(<XUI><FORM ID="FRM_GET_ITEM" X="10" Y="300" W="100" H="40"><ICON ID="ICON" W="40" H="40"/>
        <FORM ID="FRM_MSG" W="60" H="20"/></FORM></XUI>)"));
  for (const Case& c : cases) {
    Ports().windows->ShowGetItemWnd(L"Got it", 7, 5000, c.y);
    XUI::CXUI_Wnd* notice = XUI::CXUI_Manager::Instance().FindActive(L"FRM_GET_ITEM");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Location().y, c.expected) << "y " << c.y;
    EXPECT_EQ(notice->AliveTime(), 5000u);
  }
  XUI::CXUI_Manager::Instance().ReleaseAllControl();
  Ports() = DispatchPorts();
  ResetUIScriptLayer();
}

}  // namespace

TEST_F(DispatchItemWindowsTest, AStoreOfCoinGoodsOpensTheCoinChangerOverTheOpenStore) {
  Receive(kCoinStore);
  EXPECT_EQ(windows.coinChangerOpened, 1);
  const QdStore* store = UIOpenStore::Find();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store, &DispatchItemWindows::OpenStore());
  tagTblDefStore goods;
  ASSERT_EQ(store->GetGoods(12345, goods), 0);
  EXPECT_EQ(QdStore::GoodsCoin(goods), 30);
  EXPECT_EQ(Ports().itemWindow->GetTabGoodsCount(1), 1);
}

TEST_F(DispatchItemWindowsTest, AGoodsListCutShortLeavesTheStoreEmpty) {
  std::string cut = kCoinStore;
  cut.replace(34, 8, "02000000");  // two rows announced, one sent
  Receive(cut);
  EXPECT_EQ(windows.coinChangerOpened, 0);
  EXPECT_TRUE(DispatchItemWindows::OpenStore().GetGoodsList().empty());
}

TEST_F(DispatchItemWindowsTest, TheCoinChangersWarningIsAWarningLine) {
  ASSERT_TRUE(CoinChangerSeams::Get().warn);
  CoinChangerSeams::Get().warn(coinchanger::kTooFewCoinsText);
  EXPECT_EQ(report.levels, (std::vector<int32_t>{1}));
}

// Empties the cash-shop tables and the shop when a test ends.
struct CatalogueReset {
  ~CatalogueReset() {
    CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
    tables.SetCashShopTable1({});
    tables.SetCashShopTable2({});
    tables.SetCashShopTable3({});
    QdCashShopCatalogue::Instance().OnBuild(Kt::GUID());
    QdCashShop::Instance().Clear();
  }
};

// The catalogue's block, uncompressed: top category 1 named "c", goods 101
// (category 1, named "a", item 30301 once, one article of seven days at
// 200), no limited sales.
TEST_F(DispatchItemWindowsTest, TheCatalogueBuildsTheCashShopWhoseTypeIsTheShopMode) {
  CatalogueReset reset;
  const std::string block =
      "01000000" "01000000" "00" "00" "00000000" "00000000" "00" "01000000" "6300"  // category 1
      "01000000" "65000000"
      "65000000" "01000000" "000000" "00000000" "01000000" "6100" "00000000"  // numbers, layout, texts
      "00" "00" "00000000" "00000000" "00000000" "00" "0000"                  // flags, sale times, order
      "01000000" "5D760000" "01000000"                                        // item 30301 once
      "01000000" "01" "07000000"                                              // an article of 7 days:
      "07000000" "C8000000" "00000000" "00000000" "00000000" "00000000" "00000001"
      "00000000";
  char size[9];
  std::snprintf(size, sizeof size, "%02X000000", static_cast<unsigned>(block.size() / 2));
  const vtest::Bytes bytes = vtest::HexBytes(std::string(32, 'C') + "00" + size + block);
  Kt::Stream packet;
  packet.Push(bytes.data(), bytes.size());
  Recv_CashShopTables(packet);
  QdCashShop& shop = QdCashShop::Instance();
  tagCashShopGoods goods;
  ASSERT_TRUE(shop.FindGoods(101, goods));
  EXPECT_EQ(goods.kName, L"a");
  ASSERT_EQ(goods.kArticles.size(), 1u);
  EXPECT_EQ(goods.kArticles.begin()->second.BuyPrice(), 200u);
  EXPECT_NE(shop.GetCatalogueGuid(), Kt::GUID());
  const std::vector<SCashCategory>& tabs = QdCashShopCatalogue::Instance().GetCashShopCategories();
  ASSERT_EQ(tabs.size(), 1u);
  EXPECT_EQ(tabs.front().kName, L"c");
  EXPECT_EQ(tabs.front().kArticles.size(), 1u);
  EXPECT_TRUE(QdCashShopCatalogue::Instance().GetMileageMallCategories().front().kArticles.empty());
  shop.SetShopType(3);
  EXPECT_EQ(Ports().itemWindow->GetShopMode(), 3);
}

// A block cut short or with a repeated price key still installs what it
// holds and rebuilds the shop: the article's prices end at the repeated
// key (the first kept), a price count the bytes cannot hold leaves the
// article without prices, a table whose count they cannot hold stays empty.
TEST_F(DispatchItemWindowsTest, ACutOrOddCatalogueInstallsWhatItHoldsAndRebuilds) {
  CatalogueReset reset;
  const std::string category = "01000000" "01000000" "00" "00" "00000000" "00000000" "00" "01000000" "6300";
  const std::string article =
      "01000000" "65000000"
      "65000000" "01000000" "000000" "00000000" "01000000" "6100" "00000000"
      "00" "00" "00000000" "00000000" "00000000" "00" "0000"
      "01000000" "5D760000" "01000000";
  const std::string price200 = "01" "07000000" "07000000" "C8000000" "00000000" "00000000" "00000000" "00000000" "00000001";
  const std::string price300 = "01" "07000000" "07000000" "2C010000" "00000000" "00000000" "00000000" "00000000" "00000001";
  struct Case {
    const char* what;
    std::string block;
    size_t categories, articles, prices;
    uint32_t firstPrice;
  };
  const Case cases[] = {
      {"a repeated price key", category + article + "02000000" + price200 + price300 + "00000000", 1, 1, 1, 200},
      {"prices cut short", category + article + "02000000" + price200 + price300.substr(0, 20), 1, 1, 0, 0},
      {"cut after the categories", category + "01000000", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Kt::Stream nothing;  // no guid: an empty catalogue
    Recv_CashShopTables(nothing);
    char size[9];
    std::snprintf(size, sizeof size, "%02X000000", static_cast<unsigned>(c.block.size() / 2));
    const vtest::Bytes bytes = vtest::HexBytes(std::string(32, 'C') + "00" + size + c.block);
    Kt::Stream packet;
    packet.Push(bytes.data(), bytes.size());
    Recv_CashShopTables(packet);
    CTableDataManager& tables = Kt::TSingleton<CTableDataManager>::Instance();
    EXPECT_EQ(tables.GetCashShopTable1().size(), c.categories) << c.what;
    const CONT_CASHSHOP_TABLE2 articles = tables.GetCashShopTable2();
    ASSERT_EQ(articles.size(), c.articles) << c.what;
    QdCashShop& shop = QdCashShop::Instance();
    EXPECT_NE(shop.GetCatalogueGuid(), Kt::GUID()) << c.what << ": rebuilt";
    EXPECT_EQ(QdCashShopCatalogue::Instance().GetCashShopCategories().size(), c.categories) << c.what;
    if (c.articles == 0) continue;
    EXPECT_EQ(articles.at(101).kBlocks.kBlocks.size(), c.prices) << c.what;
    EXPECT_EQ(articles.at(101).kText2, L"a") << c.what;
    if (c.prices == 0) continue;
    tagCashShopGoods goods;
    ASSERT_TRUE(shop.FindGoods(101, goods)) << c.what;
    ASSERT_EQ(goods.kArticles.size(), c.prices) << c.what;
    EXPECT_EQ(goods.kArticles.begin()->second.BuyPrice(), c.firstPrice) << c.what;
  }
}
