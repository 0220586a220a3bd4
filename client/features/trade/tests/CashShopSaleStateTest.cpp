#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "base/text/PackedTime.h"
#include "base/text/TextConvert.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr const char* kCellLayout = R"(<XUI>
  <FORM ID="FRM_LIMITED_ELE" W="200" H="60">
    <FORM ID="FRM_STATE" W="10" H="10"/><FORM ID="FRM_STATE_FINISH" W="10" H="10"/>
    <FORM ID="FRM_STATE_WAIT" W="10" H="10"/><FORM ID="FRM_STATE_SOLDOUT" W="10" H="10"/>
    <FORM ID="FRM_STATE_TIME" W="10" H="10"/><FORM ID="FRM_STATE_IMPEND" W="10" H="10"/>
    <FORM ID="FRM_STATE_HOT" W="10" H="10"/><FORM ID="FRM_STATE_SALE" W="10" H="10"/>
    <FORM ID="FRM_STATETITLE" W="50" H="10"/>
  </FORM>
</XUI>)";

const char* const kFrames[] = {"FRM_STATE_FINISH", "FRM_STATE_WAIT", "FRM_STATE_SOLDOUT", "FRM_STATE_TIME",
                               "FRM_STATE_IMPEND", "FRM_STATE_HOT",  "FRM_STATE_SALE"};

Kt::PackedTime At(int year, int month, int day, int hour, int minute) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  return Kt::PackedTime(time);
}

TEST(CashShopSaleStateTest, TheStateFollowsTheTimesAndTheCountsLeft) {
  const Kt::PackedTime now = At(2023, 1, 5, 13, 7);
  const Kt::PackedTime start = At(2023, 1, 1, 0, 0);
  const Kt::PackedTime end = At(2023, 1, 10, 0, 0);
  const Kt::PackedTime none;
  struct Case {
    const char* what;
    Kt::PackedTime start, end;
    int32_t total, remaining, state;
  };
  const Case cases[] = {
      {"a tenth left", start, end, 100, 10, 5},
      {"just over a tenth", start, end, 100, 11, 6},
      {"seventy left", start, end, 100, 70, 6},
      {"most left", start, end, 100, 71, 7},
      {"none left", start, end, 100, 0, 3},
      {"not counted", start, end, 0, 0, 7},
      {"not counted, some left", start, end, 0, 5, 7},
      {"ended", start, At(2023, 1, 5, 13, 0), 100, 50, 1},
      {"not begun", At(2023, 1, 6, 0, 0), end, 100, 50, 2},
      {"ends within the hour", start, At(2023, 1, 5, 14, 0), 100, 50, 4},
      {"ends in an hour and a minute", start, At(2023, 1, 5, 14, 8), 100, 50, 6},
      {"sold out in the last hour", start, At(2023, 1, 5, 14, 0), 100, 0, 3},
      {"the last hour needs a start", none, At(2023, 1, 5, 14, 0), 100, 100, 7},
      {"open", none, none, 100, 100, 7},
      {"a huge total", start, end, 2147483647, 2147483647, 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lwCashShop::SaleStateAt(now, c.start, c.end, c.total, c.remaining), c.state) << c.what;
  }
}

class CashShopSaleCellTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kCellLayout));
    cell = manager->Activate(L"FRM_LIMITED_ELE", false, L"");
    ASSERT_NE(cell, nullptr);
    texts.SetText(403262, L".");
    texts.SetText(3541, L"AM");
    texts.SetText(3542, L"PM");
    texts.SetText(3520, L"Limited");
  }
  // The shown state frames, the title and the kept state.
  std::string Shown() {
    std::string out;
    for (const char* id : kFrames) {
      if (cell->GetControl(UNI(id))->VIsVisible()) out += std::string(id) + " ";
    }
    int32_t state = -1;
    EXPECT_TRUE(cell->GetControl(L"FRM_STATE")->CopyCustomDataTo(&state, sizeof state));
    return out + "'" + MB(cell->GetControl(L"FRM_STATETITLE")->Text()) + "' " + std::to_string(state);
  }
  XUI::CXUI_Wnd* cell = nullptr;
};

TEST_F(CashShopSaleCellTest, OnlyTheStatesFrameShows) {
  lwCashShop::ShowSaleState(cell, 4);
  EXPECT_EQ(Shown(), "FRM_STATE_TIME 'Limited' 4");
  lwCashShop::ShowSaleState(cell, 2);
  EXPECT_EQ(Shown(), "FRM_STATE_WAIT '' 2");
  lwCashShop::ShowSaleState(cell, 7);
  EXPECT_EQ(Shown(), "FRM_STATE_SALE 'Limited' 7");
  lwCashShop::ShowSaleState(cell, 0);
  EXPECT_EQ(Shown(), "'' 0");
}

TEST_F(CashShopSaleCellTest, ASaleDateIsWrittenOnATwelveHourClock) {
  EXPECT_EQ(MB(lwCashShop::FormatSaleDate(At(2023, 1, 5, 13, 7))), "2023.01.05 PM 01:07");
  EXPECT_EQ(MB(lwCashShop::FormatSaleDate(At(2023, 1, 5, 9, 5))), "2023.01.05 AM 09:05");
  EXPECT_EQ(MB(lwCashShop::FormatSaleDate(At(2023, 11, 25, 12, 30))), "2023.11.25 PM 12:30");
  EXPECT_EQ(MB(lwCashShop::FormatSaleDate(At(2023, 1, 5, 0, 15))), "2023.01.05 AM 00:15");
  EXPECT_EQ(MB(lwCashShop::FormatSaleDate(Kt::PackedTime())), "");
}

}  // namespace
