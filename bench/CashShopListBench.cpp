// The cash shop's best list over a 5,000-goods catalogue, every goods of the
// best group (each fill gathers and orders the whole group), against filling
// one page of the goods list from the same catalogue, in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "bench/BenchRatio.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/QdTextLookup.h"
#include "rules/tables/CashShopRecords.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr int32_t kGoods = 5000;
constexpr uint8_t kBestGroup = 6;
constexpr int32_t kBestCells = 5;
constexpr int32_t kPriceText = 403062;

// The best list's five cells and the goods list's ten built cells, with the
// gift and sale lists the list frame switches between.
std::string ShopLayout() {
  std::string kLayout = R"(<XUI><FORM ID="FRM_CASH_SHOP" W="600" H="400"><FORM ID="FRM_BEST" W="500" H="60">)";
  for (int32_t n = 0; n < kBestCells; ++n) {
    kLayout += "<FORM ID=\"FRM_BEST_ELE" + std::to_string(n) +
               R"(" W="100" H="60"><FORM ID="IMG_ICON" W="40" H="40"/><FORM ID="FRM_NAME_TEXT" W="90" H="10"/>)"
               R"(<FORM ID="FRM_CASH_TEXT" W="90" H="10"/></FORM>)";
  }
  return kLayout + R"(</FORM>
    <FORM ID="FRM_GOODS" W="300" H="300">
      <FORM ID="FRM_GOODS_ELE" W="300" H="20">
        <FORM ID="IMG_NEW" W="10" H="10"/><FORM ID="IMG_ICON" W="10" H="10"/><FORM ID="FRM_DAY" W="80" H="10"/>
        <FORM ID="FRM_INPUT0" W="50" H="10"/>
        <FORM ID="FRM_INPUT1" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM>
        <FORM ID="FRM_INPUT2" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM>
        <FORM ID="FRM_INPUT3" W="50" H="10"><CHECK_BUTTON ID="CBTN_DAY0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" W="10" H="10"/></FORM>
      </FORM>
      <BUILD ID="BLD_GOODS" TARGET_ID="FRM_GOODS_ELE" X_COUNT="2" Y_COUNT="5" X_GAB="150" Y_GAB="25"/>
    </FORM><FORM ID="FRM_GIFT" W="300" H="300"/><FORM ID="FRM_LIMITED" W="300" H="300"/>
  </FORM></XUI>)";
}

// Goods n: a seven- and a thirty-day article at 100 + n each, a picture,
// one item; display orders repeat every 97 goods so the ordering has work.
SCashShopRecord2 Goods(int32_t iNo) {
  SCashShopRecord2 kRecord;
  kRecord.iValue1 = iNo;
  kRecord.iValue2 = 1 + iNo % 60;
  kRecord.byValue1 = 1;
  kRecord.byValue2 = 1;
  kRecord.kText1 = L"goods.dds";
  kRecord.kText2 = L"goods " + std::to_wstring(iNo);
  kRecord.kText3 = L"line one\r\nline two";
  kRecord.byValue6 = kBestGroup;
  kRecord.wValue = static_cast<uint16_t>(iNo % 97);
  kRecord.kValues = {static_cast<uint64_t>(100000 + iNo) | uint64_t{1} << 32};
  for (uint8_t byPeriod : {7, 30}) {
    SCashShopBlockMap::Block kBlock{};
    kBlock[0] = byPeriod;
    const uint32_t uiPrice = 100 + static_cast<uint32_t>(iNo);
    for (int32_t i = 0; i < 4; ++i) kBlock[4 + i] = static_cast<uint8_t>(uiPrice >> (8 * i));
    kBlock[27] = 1;
    kRecord.kBlocks.kBlocks.emplace(SCashShopBlockMap::Key{1, byPeriod, 0, 0, 0}, kBlock);
  }
  return kRecord;
}

// The catalogue, the price text and the opened shop window, once; null when
// the window does not open.
XUI::CXUI_Wnd* PrepareShop() {
  static QdTextLookup s_kTexts;
  static XUI::CXUI_Wnd* const s_pkShop = []() -> XUI::CXUI_Wnd* {
    if (!XUI::CXUI_Manager::Instance().Reader().ParseText(ShopLayout())) return nullptr;
    CONT_CASHSHOP_TABLE2 kTable;
    for (int32_t i = 1; i <= kGoods; ++i) kTable.emplace(i, Goods(i));
    QdCashShop::Instance().Build(Kt::GUID::Create(), kTable, {});
    s_kTexts.SetText(kPriceText, L" cash");
    g_pkTT = &s_kTexts;
    return XUI::CXUI_Manager::Instance().Activate(L"FRM_CASH_SHOP", false, L"");
  }();
  return s_pkShop;
}

void BM_FillGoodsPage(benchmark::State& state) {
  XUI::CXUI_Wnd* pkShop = PrepareShop();
  if (pkShop == nullptr) {
    state.SkipWithError("the shop window could not be opened");
    return;
  }
  const auto& kGoodsMap = QdCashShop::Instance().Goods();
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    lwCashShop::FillGoodsList(pkShop, kGoodsMap, 0);
    benchmark::ClobberMemory();
  }
  bench::RecordBaseline("page", state, kTimer);
}

void BM_FillBestList(benchmark::State& state) {
  XUI::CXUI_Wnd* pkShop = PrepareShop();
  if (pkShop == nullptr) {
    state.SkipWithError("the shop window could not be opened");
    return;
  }
  bench::LoopTimer kTimer;
  for (auto _ : state) {
    lwCashShop::FillBestList(pkShop);
    benchmark::ClobberMemory();
  }
  bench::ReportRatio("page", state, kTimer);
}

BENCHMARK(BM_FillGoodsPage)->Repetitions(5);
BENCHMARK(BM_FillBestList)->Repetitions(5);

}  // namespace
