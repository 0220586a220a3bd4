// The cash shop's catalogue built from a 5,000-article, 60-category table
// set (OnBuild: both category trees, display-order keys), against copying
// its three tables alone.
#include <benchmark/benchmark.h>

#include <string>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "bench/BenchRatio.h"
#include "client/features/cashshop/QdCashShopCatalogue.h"
#include "rules/tables/CTableDataManager.h"

namespace {

// Measures building the catalogue against copying the tables it is built from. InstallCatalogue
// puts made-up tables into the CTableDataManager singleton once, and both benchmarks call it
// first, so either can run alone. The copy run leaves its time under "copy" for the build run to
// divide by.
constexpr int32_t kTopCategories = 12;
constexpr int32_t kCategories = 60;
constexpr int32_t kArticles = 5000;

// Keys 1 to 12 are top categories with zero in iValue1. The others carry a key from 1 to 12 there,
// so it names an existing top category: 13 gives 1 + 13 % 12 = 2, and 60 gives 1.
SCashShopRecord1 Category(int32_t iKey) {
  SCashShopRecord1 kRecord;
  const bool bTop = iKey <= kTopCategories;
  kRecord.byValue1 = bTop ? 0 : 1;
  kRecord.byValue2 = static_cast<uint8_t>(iKey);
  kRecord.iValue1 = bTop ? 0 : 1 + iKey % kTopCategories;
  kRecord.kText = L"category " + std::to_wstring(iKey);
  return kRecord;
}

// Cash articles, every fifth a mileage one, each with two prices.
SCashShopRecord2 Article(int32_t iNo) {
  SCashShopRecord2 kRecord;
  kRecord.iValue1 = iNo;
  // Spreads the articles over categories 1 to 60: article 59 goes to 60 and article 60 back to 1.
  kRecord.iValue2 = 1 + iNo % kCategories;
  kRecord.kText2 = L"article " + std::to_wstring(iNo);
  kRecord.kText3 = L"line one\r\nline two";
  kRecord.wValue = static_cast<uint16_t>(iNo);
  // Two numbers in one 64-bit value: 100000 + iNo in the low half and 1 in the high half.
  kRecord.kValues = {static_cast<uint64_t>(100000 + iNo) | uint64_t{1} << 32};
  for (uint8_t byPeriod : {7, 30}) {
    SCashShopBlockMap::Block kBlock{};
    kBlock[0] = byPeriod;
    kBlock[4] = 100;
    kBlock[26] = iNo % 5 == 0 ? 1 : 0;
    kBlock[27] = 1;
    // The period is part of the key, so the 7 and 30 blocks both stay in the map; with equal keys
    // emplace would drop the second.
    kRecord.kBlocks.kBlocks.emplace(SCashShopBlockMap::Key{1, byPeriod, 0, 0, 0}, kBlock);
  }
  return kRecord;
}

void InstallCatalogue() {
  static const bool s_bInstalled = [] {
    CONT_CASHSHOP_TABLE1 kCategoryTable;
    for (int32_t i = 1; i <= kCategories; ++i) kCategoryTable.emplace(i, Category(i));
    CONT_CASHSHOP_TABLE2 kArticleTable;
    for (int32_t i = 1; i <= kArticles; ++i) kArticleTable.emplace(i, Article(i));
    CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
    kTables.SetCashShopTable1(std::move(kCategoryTable));
    kTables.SetCashShopTable2(std::move(kArticleTable));
    kTables.SetCashShopTable3({});
    return true;
  }();
  benchmark::DoNotOptimize(s_bInstalled);
}

void BM_CopyCatalogueTables(benchmark::State& state) {
  InstallCatalogue();
  const CTableDataManager& kTables = Kt::TSingleton<CTableDataManager>::Instance();
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    // Made and destroyed within the iteration, so the baseline includes freeing the copies.
    CONT_CASHSHOP_TABLE1 kCategories = kTables.GetCashShopTable1();
    CONT_CASHSHOP_TABLE2 kArticleTable = kTables.GetCashShopTable2();
    CONT_CASHSHOP_TABLE3 kLimited = kTables.GetCashShopTable3();
    benchmark::DoNotOptimize(kArticleTable.size() + kCategories.size() + kLimited.size());
  }
  bench::RecordBaseline("copy", state, kTimer);
}
BENCHMARK(BM_CopyCatalogueTables);

void BM_BuildCatalogue(benchmark::State& state) {
  InstallCatalogue();
  // Made outside the loop, so creating the identifier is not timed.
  const Kt::GUID kCatalogue = Kt::GUID::Create();
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    QdCashShopCatalogue::Instance().OnBuild(kCatalogue);
    benchmark::DoNotOptimize(QdCashShopCatalogue::Instance().GetCashShopCategories().size());
  }
  bench::ReportRatio("copy", state, kTimer);
}
BENCHMARK(BM_BuildCatalogue);

}  // namespace
