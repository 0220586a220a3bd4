/*
 * Feeds the catalogue with hand-made rows and records message boxes as text. Category and Article
 * make the rows, Build installs them in the shared table manager and then has the catalogue build
 * itself, and Boxes gives the messages raised since SetUp. Tables, catalogue and box list outlive
 * a single test, so TearDown empties them and puts the former message box hook back.
 */
#include "client/features/cashshop/tests/CashShopTestSupport.h"

#include "base/memory/TSingleton.h"
#include "client/features/cashshop/QdCSTypeTable.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "client/features/trade/QdCashShop.h"
#include "rules/tables/CTableDataManager.h"

namespace cashshoptest {

namespace {

// Stands in for the real box: it stores "caption|text" and returns 0 at once, so a test never
// waits for a click.
int RecordBox(const char* pcText, const char* pcCaption, unsigned int) {
  Boxes().push_back(std::string(pcCaption) + "|" + pcText);
  return 0;
}

// Writes the low byte first on any host: 0x01020304 becomes 04 03 02 01 from uiAt on.
void PutI32(SCashShopBlockMap::Block& kBlock, size_t uiAt, uint32_t uiValue) {
  for (size_t i = 0; i < 4; ++i) kBlock[uiAt + i] = static_cast<uint8_t>(uiValue >> (8 * i));
}

void InstallTables(CONT_CASHSHOP_TABLE1 kCategories, CONT_CASHSHOP_TABLE2 kArticles) {
  CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  kTables.SetCashShopTable1(std::move(kCategories));
  kTables.SetCashShopTable2(std::move(kArticles));
  kTables.SetCashShopTable3({});
}

}  // namespace

std::vector<std::string>& Boxes() {
  static std::vector<std::string> s_kBoxes;
  return s_kBoxes;
}

SCashShopRecord1 Category(uint8_t byLevel, uint8_t byOrder, int32_t iTopParent, int32_t iSubParent,
                          const std::wstring& kName) {
  SCashShopRecord1 kRecord;
  kRecord.byValue1 = byLevel;
  kRecord.byValue2 = byOrder;
  kRecord.iValue1 = iTopParent;
  kRecord.iValue2 = iSubParent;
  kRecord.kText = kName;
  return kRecord;
}

SCashShopRecord2 Article(int32_t iNo, int32_t iCategory, std::initializer_list<int32_t> kItems,
                         std::initializer_list<Price> kPrices) {
  SCashShopRecord2 kRecord;
  kRecord.iValue1 = iNo;
  kRecord.iValue2 = iCategory;
  kRecord.kText2 = L"article " + std::to_wstring(iNo);
  // The item number fills the low 32 bits and the count of 1 the high ones: item 700 becomes
  // 0x1000002BC.
  for (const int32_t iItem : kItems) kRecord.kValues.push_back(static_cast<uint32_t>(iItem) | uint64_t{1} << 32);
  for (const Price& kPrice : kPrices) {
    // The key takes only the low byte of the period, so 1 and 257 give the same key; the block
    // keeps all 32 bits.
    const SCashShopBlockMap::Key kKey{kPrice.byUnit, static_cast<uint8_t>(kPrice.iPeriod), 0, 0, 0};
    SCashShopBlockMap::Block kBlock{};
    PutI32(kBlock, 0, static_cast<uint32_t>(kPrice.iPeriod));
    PutI32(kBlock, 4, kPrice.dwPrice);
    PutI32(kBlock, 8, kPrice.dwSalePrice);
    kBlock[24] = kPrice.bySale;
    kBlock[26] = kPrice.byMileage;
    kBlock[27] = kPrice.byUnit;
    kRecord.kBlocks.kBlocks.emplace(kKey, kBlock);
  }
  return kRecord;
}

void CatalogueTest::SetUp() {
  m_pfnSavedBox = NiGetMessageBoxHook();
  NiSetMessageBoxHook(&RecordBox);
  Boxes().clear();
}

void CatalogueTest::TearDown() {
  InstallTables({}, {});
  // Must follow the emptying of the tables, as the catalogue is built from them.
  QdCashShopCatalogue::Instance().OnBuild(Kt::GUID());
  QdCashShop::Instance().Clear();
  QdCSTypeTable::Instance().Clear();
  NiSetMessageBoxHook(m_pfnSavedBox);
  Boxes().clear();
}

void CatalogueTest::Build(CONT_CASHSHOP_TABLE1 kCategories, CONT_CASHSHOP_TABLE2 kArticles) {
  InstallTables(std::move(kCategories), std::move(kArticles));
  Kt::GUID kCatalogue;
  kCatalogue.Generate();
  QdCashShopCatalogue::Instance().OnBuild(kCatalogue);
}

}  // namespace cashshoptest
