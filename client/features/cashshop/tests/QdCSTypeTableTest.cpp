/*
 * Checks how a type and key from CSTypeToItemNo.xml lead to an item, to a substitute key and to a
 * catalogue article. Each test writes the file, has the shared type table parse it and compares
 * the lookups. Which items have definitions matters for the substitute keys.
 */
#include "client/features/cashshop/QdCSTypeTable.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/book/tests/XmlFolderTest.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/cashshop/tests/CashShopTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"

namespace {

// Type 5 named by text 790 (its second ITEM of key 42 ignored, a later TYPE
// 5 replacing the first), type 6 whose key 1 has an undefined item, and a
// type outside the table.
constexpr const char* kTypes = R"(<CS_TYPE_TO_ITEMNO>
  <TYPE KEY="5" TTW="1"><ITEM KEY="1" ITEM_NO="1"/></TYPE>
  <TYPE KEY="5" TTW="790"><ITEM KEY="42" ITEM_NO="700"/><ITEM KEY="42" ITEM_NO="701"/><item KEY="43" ITEM_NO="9"/></TYPE>
  <TYPE KEY="6"><ITEM KEY="3" ITEM_NO="101"/><ITEM KEY="1" ITEM_NO="555"/><ITEM KEY="2" ITEM_NO="100"/></TYPE>
  <TYPE KEY="15" TTW="3"><ITEM KEY="1" ITEM_NO="100"/></TYPE>
  <TYPE KEY="-1" TTW="3"/>
</CS_TYPE_TO_ITEMNO>
<CS_TYPE_TO_ITEMNO><TYPE KEY="11" TTW="12"><ITEM ITEM_NO="101"/></TYPE></CS_TYPE_TO_ITEMNO>)";

// Only 100 and 101 get definitions, so 555 and 700 are items the table can name but the game does
// not know.
void DefineItems() {
  CItemDefMgr::CONT_ROW kItems;
  for (const int32_t iItemNo : {100, 101}) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, {});
}

class QdCSTypeTableTest : public XmlFolderTest {
 protected:
  void SetUp() override {
    XmlFolderTest::SetUp();
    catalogue.SetUp();
    DefineItems();
  }
  // Undoes SetUp in reverse order. The catalogue's TearDown also clears the shared type table,
  // which the next test expects to find empty.
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    catalogue.TearDown();
    XmlFolderTest::TearDown();
  }

  // Used as a helper member, not run as a test: the overrides and the using line make the
  // protected members callable, and TestBody is there because a gtest Test is abstract without it.
  class Catalogue : public cashshoptest::CatalogueTest {
   public:
    using CatalogueTest::Build;
    void SetUp() override { CatalogueTest::SetUp(); }
    void TearDown() override { CatalogueTest::TearDown(); }
    void TestBody() override {}
  } catalogue;
};

TEST_F(QdCSTypeTableTest, TypesMapTheirKeysToItems) {
  QdCSTypeTable& kTable = QdCSTypeTable::Instance();
  EXPECT_EQ(kTable.GetCSTypeKey(5, 42), -1) << "no table yet";
  EXPECT_FALSE(kTable.ParseCSTypeToItemNo()) << "no file";
  WriteXml("CSTypeToItemNo.xml", kTypes);
  ASSERT_TRUE(kTable.ParseCSTypeToItemNo());
  // Key 1 of type 5 went with the replaced TYPE, and key 43 sits in a lower-case item element,
  // which is not read. Type 11 comes from the second root element, and its ITEM without a KEY
  // counts as key 0.
  struct Case {
    int32_t iType;
    int32_t iKey;
    int32_t iItemNo;
  } const kItems[] = {{5, 42, 700}, {5, 1, 0}, {5, 43, 0}, {6, 3, 101}, {6, 1, 555}, {11, 0, 101}, {15, 1, 0}, {-1, 0, 0}};
  for (const Case& kCase : kItems) {
    EXPECT_EQ(kTable.GetCSTypeItemNo(kCase.iType, kCase.iKey), kCase.iItemNo) << kCase.iType << "/" << kCase.iKey;
  }
  EXPECT_EQ(kTable.GetCSTypeTextNo(5), 790);
  EXPECT_EQ(kTable.GetCSTypeTextNo(6), 0);
  EXPECT_EQ(kTable.GetCSTypeTextNo(15), 0);
  // Here the third number is the expected key: -1 when the key's own item is defined, else a key
  // of the type whose item is, else the key asked for. Type 6 key 1 leads to the undefined 555, so
  // key 2 with item 100 is the answer; type 5 has only the undefined 700, so 42 comes back.
  const Case kKeys[] = {{6, 2, -1}, {6, 1, 2}, {5, 42, 42}, {11, 1, 0}, {11, 0, -1}, {20, 9, 9}};
  for (const Case& kCase : kKeys) {
    EXPECT_EQ(kTable.GetCSTypeKey(kCase.iType, kCase.iKey), kCase.iItemNo) << kCase.iType << "/" << kCase.iKey;
  }
  WriteXml("CSTypeToItemNo.xml", "<CS_TYPE_TO_ITEMNO");
  EXPECT_FALSE(kTable.ParseCSTypeToItemNo());
  EXPECT_EQ(kTable.GetCSTypeItemNo(5, 42), 700) << "a file that does not load keeps the table";
}

TEST_F(QdCSTypeTableTest, ATypesArticleIsItsShownSingleItemArticle) {
  WriteXml("CSTypeToItemNo.xml", kTypes);
  ASSERT_TRUE(QdCSTypeTable::Instance().ParseCSTypeToItemNo());
  CONT_CASHSHOP_TABLE2 kArticles{
      {30, cashshoptest::Article(30, 1, {700}, {})},      // an outfit set
      {31, cashshoptest::Article(31, 1, {700}, {})},      // hidden
      {32, cashshoptest::Article(32, 1, {700, 1}, {})},   // two contents
      {33, cashshoptest::Article(33, 1, {700}, {})},
      {34, cashshoptest::Article(34, 1, {700}, {})},
  };
  // With 30, 31 and 32 ruled out, both 33 and 34 fit, and the lower number is expected.
  kArticles[30].byValue5 = 3;
  kArticles[31].byValue4 = 1;
  catalogue.Build({}, std::move(kArticles));
  QdCashShopCatalogue& kCatalogue = QdCashShopCatalogue::Instance();
  EXPECT_EQ(kCatalogue.FindArticleNoByCSType(5, 42), 33);
  EXPECT_EQ(kCatalogue.FindArticleNoByCSType(5, 41), 0);
  // Type 6 key 3 does name an item, 101, but no article sells it.
  EXPECT_EQ(kCatalogue.FindArticleNoByCSType(6, 3), 0);
}

}  // namespace
