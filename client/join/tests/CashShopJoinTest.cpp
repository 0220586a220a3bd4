// The program's installation reads the cash-shop types in the start-up step
// of the cash shop's tables, the catalogue packet builds the category trees
// and the shop window chooses its categories in them.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/app/QdStartUpRegistry.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/features/cashshop/QdCSTypeTable.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/QdCashShopMileage.h"
#include "client/features/cashshop/QdCashShopPreview.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/tagCashShopCategory.h"
#include "client/join/ClientJoin.h"
#include "client/net/state/CashShopTables.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"

namespace {

class CashShopJoinTest : public XmlFolderTest {
 protected:
  void TearDown() override {
    CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
    kTables.SetCashShopTable1({});
    kTables.SetCashShopTable2({});
    kTables.SetCashShopTable3({});
    QdCashShopCatalogue::Instance().OnBuild(Kt::GUID());
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().SetBonusMileage(nullptr);
    QdCashShop::Instance().SetStaticTypes(nullptr);
    QdCashShop::Instance().SetPreview(nullptr);
    QdCSTypeTable::Instance().Clear();
    XmlFolderTest::TearDown();
  }

  // The program's parts install once a run: a scope kept before them
  // would take them away from the tests after.
  bool joined = (JoinClientParts(), true);
  ProgramInstallScope installed;
};

TEST_F(CashShopJoinTest, StartUpReadsTheTypesAndTheCataloguePacketBuildsTheTrees) {
  JoinClientParts();
  WriteXml("CSTypeToItemNo.xml", "<CS_TYPE_TO_ITEMNO><TYPE KEY='2' TTW='901'/></CS_TYPE_TO_ITEMNO>");
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP5_TABLES, "test");
  EXPECT_EQ(QdCSTypeTable::Instance().GetCSTypeTextNo(2), 901);

  // GUID, not compressed, 21 bytes: top category 5 ("c", 15 + 2 bytes), no
  // articles, no limited goods.
  const vtest::Bytes kBytes = vtest::HexBytes(
      "11111111111111111111111111111111 00 21000000 "
      "01000000 05000000 00 00 00000000 00000000 00 01000000 6300 00000000 00000000");
  Kt::Stream kPacket;
  kPacket.Push(kBytes.data(), kBytes.size());
  Recv_CashShopTables(kPacket);
  ASSERT_EQ(QdCashShopCatalogue::Instance().GetCashShopCategories().size(), 1u);
  EXPECT_EQ(QdCashShopCatalogue::Instance().GetMileageMallCategories().front().kName, L"c");

  // The shop window's top tab chooses in the catalogue's tree.
  tagCashShopCategory kTop;
  ASSERT_TRUE(QdCashShop::Instance().GetTopCategory(0, kTop));
  EXPECT_EQ(kTop.kName, L"c");
  EXPECT_EQ(QdCashShopCatalogue::Instance().GetSelectedCategoryIndex(), 0);
}

// The shop's purchase dialogs total the basket with the regions' bonus.
TEST_F(CashShopJoinTest, TheBasketTotalTakesTheCataloguesBonusMileage) {
  JoinClientParts();
  EXPECT_EQ(QdCashShop::Instance().GetBonusMileage(), &QdCashShopMileage::CalcBonusMileage);
}

// The shop window's preview tries goods on in the fitting room.
TEST_F(CashShopJoinTest, ThePreviewIsTheFittingRooms) {
  JoinClientParts();
  EXPECT_EQ(QdCashShop::Instance().GetPreview(), &QdCashShopPreview::Instance());
}

// A purchase outside the shop finds its goods through the types read at
// start-up: type 3's key 1 names item 30301, which goods 104 delivers.
TEST_F(CashShopJoinTest, TheStaticPurchaseLooksUpTheTypesReadAtStartUp) {
  JoinClientParts();
  WriteXml("CSTypeToItemNo.xml",
           "<CS_TYPE_TO_ITEMNO><TYPE KEY='3' TTW='0'><ITEM KEY='1' ITEM_NO='30301'/></TYPE></CS_TYPE_TO_ITEMNO>");
  QdStartUpRegistry::Instance().Run(QdStartUpRegistry::STEP5_TABLES, "test");
  SCashShopRecord2 kGoods;
  kGoods.iValue1 = 104;
  kGoods.kValues = {30301 | (uint64_t{1} << 32)};
  QdCashShop::Instance().Build(Kt::GUID(), {{104, kGoods}}, {});
  EXPECT_EQ(QdCashShop::Instance().GetStaticGoodsNo(3, 1), 104);
  EXPECT_EQ(QdCashShop::Instance().GetStaticGoodsNo(3, 2), 0);
}

}  // namespace
