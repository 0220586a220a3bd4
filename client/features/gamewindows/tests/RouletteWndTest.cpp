// The item roulette: its candidates from the reward's bag group, the spin,
// the slow-down and the result on a hand clock, and the stop.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/gamewindows/QdFormRouletteWnd.h"
#include "client/script/RuntimeGlobals.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/items/tests/ItemBagRowsOf.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/tests/XuiFixture.h"

namespace {

// A global, because the clock is handed over as a plain function pointer, which can carry no
// state. A test moves time by writing here before it draws a frame.
float g_fRouletteClock = 0.0f;
float RouletteClock() { return g_fRouletteClock; }

// Icons of the items that have one (handle = item number), and the stop
// the mission result is asked for.
class RouletteServices : public QdUIScriptServices {
 public:
  // Returning the item number as the image handle lets a test compare the renderer's images with
  // item numbers directly. A refused item leaves both outputs untouched.
  bool ItemIconImage(int32_t iItemNo, XUI::ResourceHandle& kImage, XUI::SUVInfo& kCells) override {
    if (iconless.count(iItemNo) != 0) return false;
    kImage = static_cast<XUI::ResourceHandle>(iItemNo);
    kCells = XUI::SUVInfo(4, 2, 3);
    return true;
  }
  void StopMissionRoulettes() override { ++resultStops; }
  // Only the keys count, since the lookup asks whether the number is present; an entry set to
  // false would refuse the icon as well.
  std::map<int32_t, bool> iconless;
  int resultStops = 0;
};

constexpr int32_t kGroup = 30;
constexpr int32_t kWon = 500;

// Item 500 (look 1) won from group 30 of bags 7 and 8. Bag 7: 500 itself,
// 501 (look 2), 502 (look 1 as the won item), 503 (no definition), 504 (no
// icon); bag 8: 505 (look 2 as 501), 506 (look 4). Bag 9 of the group does
// not exist.
class RouletteWndTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    RuntimeGlobals::SetApplicationClock(&RouletteClock);
    g_fRouletteClock = 100.0f;
    SetUIScriptServices(&services);
    services.iconless[504] = true;
    CItemDefMgr::CONT_ROW items;
    // 503 is left out on purpose, so its bag entry has no definition. 600 is defined but lies in
    // no bag, which lets a test offer it as a won item.
    for (const auto& [iItemNo, iLook] : std::map<int32_t, int32_t>{
             {500, 1}, {501, 2}, {502, 1}, {504, 3}, {505, 2}, {506, 4}, {600, 5}}) {
      tagTblDefItem row;
      row.m0[0] = iItemNo;
      row.m0[2] = iLook;
      items[tagTBL_KEY<int>(iItemNo)] = row;
    }
    Defs().GetItemDefMgr().Build(items, {});
    BuildBags({{7, {500, 501, 502, 503, 504}}, {8, {505, 506}}});
  }
  // The managers are singletons that outlive the test, so their rows are emptied here. The
  // services pointer goes back to null before the fixture member it points to is destroyed.
  void TearDown() override {
    Defs().GetItemBagMgr().Clear();
    Defs().GetItemDefMgr().Build({}, {});
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    SetUIScriptServices(nullptr);
    RuntimeGlobals::SetApplicationClock(nullptr);
    XuiTest::TearDown();
  }
  static QdControlDefMgr& Defs() { return Kt::TSingleton<QdControlDefMgr>::Instance(); }

  // Each bag from level 1, one element per item, all drawable.
  void BuildBags(const std::map<int32_t, std::vector<int32_t>>& kBags) {
    DefTables tables;
    tabletest::At<54>(tables)[tagTBL_KEY<int>(kGroup)] = BagSlotsOf<tagTblDefTable054>(kGroup, 7, {7, 8, 9});
    CItemBagMgr::CONT_BAG bags;
    CItemBagMgr::CONT_BAG_ELEMENTS elements;
    CONT_DEF_SUCCESS_RATE_CONTROL rates;
    CItemBagMgr::CONT_COUNT_CONTROL counts;
    for (const auto& [iBagNo, kItems] : kBags) {
      tagTblDefTable046 kRow;
      // The copy has no bound of its own: a bag list must fit in the row's slot array.
      std::copy(kItems.begin(), kItems.end(), kRow.m0);
      elements[tagTBL_KEY<int>(iBagNo)] = kRow;
      tagTblDefTable042 kRates = BagRatesOf(100, {});
      tagTblDefTable045 kCounts = BagCountsOf({});
      for (size_t i = 0; i < kItems.size(); ++i) {
        // Rates and counts are written as packed 16-bit values, so slot i begins at byte 2 x i;
        // the fourth item, i = 3, goes to bytes 6 and 7. Copying bytes avoids relying on the
        // declared element type.
        const int16_t sOne = 1;
        std::memcpy(reinterpret_cast<uint8_t*>(kRates.m4) + 2 * i, &sOne, sizeof sOne);
        std::memcpy(reinterpret_cast<uint8_t*>(&kCounts.value[1]) + 2 * i, &sOne, sizeof sOne);
      }
      rates[tagTBL_KEY<int>(iBagNo)] = kRates;
      counts[tagTBL_KEY<int>(iBagNo)] = kCounts;
      tagTblDefTable008 kBand;
      kBand.value[0] = iBagNo;
      kBand.value[1] = iBagNo;
      kBand.value[2] = iBagNo;
      kBand.value[3] = 1;
      bags[itembag::BagKey(iBagNo, 1)] = kBand;
    }
    tabletest::At<tablepos::kDefSuccessRateControl>(tables) = rates;
    // A failed assertion here leaves only this helper. After a failure within SetUp the test body
    // is skipped, but a test that calls BuildBags itself runs on with the failure recorded.
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    CItemBagMgr::CONT_MONEY_CONTROL money;
    money[tagTBL_KEY<int>(1)] = BagMoneyOf(0, 0, 0);
    CItemBagMgr::CONT_CONTAINER containers;
    containers[tagTBL_KEY<int>(1)] = BagSlotsOf<tagTblDefTable049>(1, 7, {});
    ASSERT_TRUE(Defs().GetItemBagMgr().Build({}, bags, elements, rates, counts, money, containers));
  }

  static QdBase_Item Item(int32_t iItemNo, uint16_t usCount) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(usCount);
    return kItem;
  }
  static std::vector<int32_t> ItemNos(const QdFormRouletteWnd& kWnd) {
    std::vector<int32_t> kNos;
    for (const auto& kEntry : kWnd.Entries()) kNos.push_back(kEntry.iItemNo);
    return kNos;
  }
  // One frame at the time; the icon it drew, 0 for none.
  XUI::ResourceHandle FrameAt(QdFormRouletteWnd& kWnd, float fNow) {
    // The image count before the draw tells a new icon from one left by an earlier frame. If a
    // frame draws several images, the last one is returned.
    g_fRouletteClock = fNow;
    const size_t uiBefore = renderer.images.size();
    kWnd.VDisplay();
    return renderer.images.size() > uiBefore ? renderer.images.back() : 0;
  }
  // Frames of 0.05 s from the fill up to the time; the icons drawn.
  std::vector<XUI::ResourceHandle> RunTo(QdFormRouletteWnd& kWnd, float fFrom, float fTo) {
    std::vector<XUI::ResourceHandle> kDrawn;
    // The small allowance keeps the last frame in when the repeated additions of 0.05 land
    // slightly above the end. From 0.05 to 0.25 this gives five frames, at clock times 100.05 to
    // 100.25.
    for (float t = fFrom; t <= fTo + 1e-4f; t += 0.05f) kDrawn.push_back(FrameAt(kWnd, 100.0f + t));
    return kDrawn;
  }

  RouletteServices services;
};

// Of the seven bag items two remain beside the won one: 502 repeats look 1, 503 and 504 cannot be
// shown, and 505 repeats look 2, which 501 has already taken.
TEST_F(RouletteWndTest, TheWonItemComesFirstThenOneCandidateOfEachOtherLook) {
  QdFormRouletteWnd kWnd;
  ASSERT_TRUE(kWnd.SetRoulette(kGroup, Item(kWon, 3), 4));
  EXPECT_EQ(ItemNos(kWnd), (std::vector<int32_t>{500, 501, 506}));
  EXPECT_EQ(kWnd.Entries()[0].iCount, 3) << "the won item keeps its count";
  EXPECT_EQ(kWnd.Entries()[1].iCount, 1);
  EXPECT_EQ(kWnd.Entries()[2].iDrawIndex, -1);
  EXPECT_EQ(kWnd.Current(), -1);
}

TEST_F(RouletteWndTest, ARefusedFillLeavesTheRouletteAsItWas) {
  QdFormRouletteWnd kWnd;
  ASSERT_TRUE(kWnd.SetRoulette(kGroup, Item(kWon, 1), 1));
  // Set after the first fill, so that 600, which does have a definition, is refused for its
  // missing icon alone.
  services.iconless[600] = true;
  struct Case {
    const char* what;
    int32_t group;
    QdBase_Item item;
  };
  const Case aCases[] = {{"group 0", 0, Item(kWon, 1)},
                         {"no item number", kGroup, Item(0, 1)},
                         {"no count", kGroup, Item(kWon, 0)},
                         {"no icon", kGroup, Item(600, 1)}};
  // All cases share one window, so a refusal that changed the entries even partly would show in
  // the check that follows it.
  for (const Case& kCase : aCases) {
    EXPECT_FALSE(kWnd.SetRoulette(kCase.group, kCase.item, 1)) << kCase.what;
    EXPECT_EQ(ItemNos(kWnd), (std::vector<int32_t>{500, 501, 506})) << kCase.what;
  }
}

TEST_F(RouletteWndTest, AGroupWithoutRowSpinsTheWonItemAlone) {
  QdFormRouletteWnd kWnd;
  ASSERT_TRUE(kWnd.SetRoulette(77, Item(kWon, 1), 1));
  EXPECT_EQ(ItemNos(kWnd), (std::vector<int32_t>{500}));
  // With one entry both the fast spin and the slow-down can only pick index 0. The run goes on to
  // 9.5 s, past the end of the spin, so the finished state can be checked too.
  for (XUI::ResourceHandle kDrawn : RunTo(kWnd, 0.05f, 9.5f)) EXPECT_EQ(kDrawn, XUI::ResourceHandle(500));
  EXPECT_TRUE(kWnd.IsFinished());
}

// Fast spin: a new entry at every frame past 0.043 s, in list order. The
// slow-down index is 2 x (1 - cos(ln(7.59 / (t - 3.4 + 0.29)))): 5.0 s ->
// k 0.821 -> entry 1; 8.0 s -> k 0.095 -> entry 0.
TEST_F(RouletteWndTest, ItSpinsFastSlowsDownAndStopsOnTheWonItem) {
  QdFormRouletteWnd kWnd;
  g_fRouletteClock = 100.0f;
  ASSERT_TRUE(kWnd.SetRoulette(kGroup, Item(kWon, 2), 1));
  // The 0.05 s step is longer than the 0.043 s an entry lasts, so each frame moves on by one. The
  // first frame shows entry 0, and after 506 the list wraps round to 500.
  EXPECT_EQ(RunTo(kWnd, 0.05f, 0.25f), (std::vector<XUI::ResourceHandle>{500, 501, 506, 500, 501}));
  RunTo(kWnd, 0.3f, 4.95f);
  // The index is cut, not rounded: 2 x 0.821 = 1.64 gives entry 1, item 501, where rounding would
  // give 506. At 8.0 s, 2 x 0.095 = 0.19 gives entry 0.
  EXPECT_EQ(FrameAt(kWnd, 105.0f), XUI::ResourceHandle(501));
  EXPECT_EQ(FrameAt(kWnd, 108.0f), XUI::ResourceHandle(500));
  EXPECT_FALSE(kWnd.IsFinished());
  // The won item becomes the window's custom data only when the spin has finished, so a reader
  // finds nothing while it still turns.
  EXPECT_EQ(kWnd.GetCustomDataSize(), 0u);
  EXPECT_EQ(FrameAt(kWnd, 109.25f), XUI::ResourceHandle(500));
  EXPECT_TRUE(kWnd.IsFinished());
  // The won item's packet form: its 16-byte GUID, item 500, count 2.
  std::vector<uint8_t> kData;
  ASSERT_TRUE(kWnd.GetCustomDataVector(kData));
  // Low byte first: 0xf4 + 0x01 x 256 = 500 in four bytes, then the count 2 in two bytes.
  const std::vector<uint8_t> kNumberAndCount = {0xf4, 0x01, 0x00, 0x00, 0x02, 0x00};
  ASSERT_GE(kData.size(), 16 + kNumberAndCount.size());
  EXPECT_EQ(std::vector<uint8_t>(kData.begin() + 16, kData.begin() + 22), kNumberAndCount);
  const XUI::SDrawRecord& kRecord = renderer.sprites.back();
  EXPECT_EQ(kRecord.uv, XUI::SUVInfo(4, 2, 3)) << "the icon's own cells";
  EXPECT_FLOAT_EQ(kRecord.alpha, 1.0f);
  kWnd.VVisible(false);
  EXPECT_EQ(FrameAt(kWnd, 109.3f), XUI::ResourceHandle(0)) << "hidden: nothing drawn";
}

TEST_F(RouletteWndTest, WithTwoEntriesTheSlowDownShowsTheWonItemAtOnce) {
  QdFormRouletteWnd kWnd;
  // Bag 8 is gone after this second build, though the group's row still names it, so 501 is the
  // only candidate left.
  BuildBags({{7, {501}}});
  ASSERT_TRUE(kWnd.SetRoulette(kGroup, Item(kWon, 1), 1));
  ASSERT_EQ(ItemNos(kWnd).size(), 2u);
  RunTo(kWnd, 0.05f, 4.85f);
  // The factor is one less than the number of entries, here 1. At 4.95 s k is about 0.85, which is
  // cut to index 0, the won item.
  EXPECT_EQ(FrameAt(kWnd, 104.95f), XUI::ResourceHandle(500));
}

TEST_F(RouletteWndTest, AStopBeforeTheStartAsksTheResultScreenAndAfterItEndsTheSpin) {
  QdFormRouletteWnd kWnd;
  g_fRouletteClock = 100.0f;
  ASSERT_TRUE(kWnd.SetRoulette(kGroup, Item(kWon, 1), 1));
  FrameAt(kWnd, 100.05f);
  // Before MarkStarted a stop is passed on to the services and this window's own spin is left
  // alone; after it, the stop acts on the spin and the services are not asked again.
  kWnd.Stop();
  EXPECT_EQ(services.resultStops, 1);
  EXPECT_NE(FrameAt(kWnd, 100.1f), XUI::ResourceHandle(0));
  EXPECT_FALSE(kWnd.IsFinished()) << "this roulette goes on";
  kWnd.MarkStarted();
  kWnd.Stop();
  EXPECT_EQ(services.resultStops, 1);
  // The second stop moved the spin to 9.0 s, so 0.1 s later it stands at 9.1 s. The frame at
  // 100.35 brings it to 9.25 s, past the end.
  FrameAt(kWnd, 100.2f);
  EXPECT_FALSE(kWnd.IsFinished()) << "9.1 s: still slowing down";
  EXPECT_EQ(FrameAt(kWnd, 100.35f), XUI::ResourceHandle(500));
  EXPECT_TRUE(kWnd.IsFinished());
  // After the result a stop replays the last 0.2 s, ending on the same item.
  kWnd.Stop();
  FrameAt(kWnd, 100.4f);
  EXPECT_EQ(FrameAt(kWnd, 100.6f), XUI::ResourceHandle(500));
}

TEST_F(RouletteWndTest, ClearEmptiesTheRouletteAndACopyKeepsItsState) {
  QdFormRouletteWnd kWnd;
  g_fRouletteClock = 100.0f;
  ASSERT_TRUE(kWnd.SetRoulette(kGroup, Item(kWon, 1), 1));
  kWnd.MarkStarted();
  RunTo(kWnd, 0.05f, 0.1f);
  // The clone is owned here through its base type; the cast then proves that VClone made a
  // roulette and not a plain window.
  std::unique_ptr<XUI::CXUI_Wnd> pkCopy(kWnd.VClone());
  auto* pkRoulette = dynamic_cast<QdFormRouletteWnd*>(pkCopy.get());
  ASSERT_NE(pkRoulette, nullptr);
  EXPECT_EQ(ItemNos(*pkRoulette), ItemNos(kWnd));
  EXPECT_EQ(pkRoulette->Current(), kWnd.Current());
  EXPECT_TRUE(pkRoulette->IsStarted());
  // Puts the spin past its end, so the next frame finishes it and stores the won item. Without
  // that result the checks after Clear would pass on a window that had nothing to empty.
  kWnd.SetElapsed(9.5f);
  FrameAt(kWnd, 100.15f);
  ASSERT_GT(kWnd.GetCustomDataSize(), 0u);
  kWnd.Clear();
  EXPECT_TRUE(kWnd.Entries().empty());
  EXPECT_EQ(kWnd.GetCustomDataSize(), 0u);
  EXPECT_FALSE(kWnd.IsStarted());
  EXPECT_FALSE(kWnd.IsFinished());
  EXPECT_EQ(FrameAt(kWnd, 100.2f), XUI::ResourceHandle(0));
}

}  // namespace
