// The market lines' item icons, the experience-card mark beside them and
// the item tooltips of lines, own-shop articles and sold entries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/text/Stream.h"
#include "client/features/tooltips/tests/TooltipTestForms.h"
#include "client/features/tooltips/tests/TooltipTestItems.h"
#include "client/features/tooltips/tests/TooltipTestPlayer.h"
#include "client/features/tooltips/tests/TooltipTestTexts.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketIcons.h"
#include "client/features/trade/lwVendor.h"
#include "client/features/trade/tagMarketSaleEntry.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/uiscript/IUIEnhanceItemPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/icon/tests/RecordingOverlayPort.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_ToolTip.h"

namespace {

using markettest::GuidOf;

// All three are registered by the fixture with the item definition manager. What sets kNoIcon
// apart in the icon tests is that IconServices returns no image for it.
constexpr int32_t kSword = 30;
constexpr int32_t kCard = 31;
constexpr int32_t kNoIcon = 32;

// Icons of two cells across and one down for every item but kNoIcon.
class IconServices : public TooltipTestPlayer {
 public:
  bool ItemIconImage(int32_t iItemNo, XUI::ResourceHandle& kImage, XUI::SUVInfo& kCells) override {
    // Returning before the assignments leaves both out-parameters as the caller passed them, so a
    // drawing that ignored the result would have no cells to go by.
    if (iItemNo == kNoIcon) return false;
    kImage = 7;
    // This pair is where the expected sizes come from: a 40 by 40 icon drawn with two cells across
    // and one down has to end up 80 by 40.
    kCells.U = 2;
    kCells.V = 1;
    return true;
  }
};

class MarketIconTest : public ::testing::Test {
 protected:
  MarketIconTest() : texts({40002, 40003, 4000, 50300}) {
    // A constructor can only use EXPECT_ checks, because a fatal assertion needs a void function
    // to return from. A failure here is recorded and the set-up goes on; the steps that must stop
    // a test are in SetUp.
    EXPECT_TRUE(LoadTooltipDefStrings());
    items.Add(kSword, 500, 2);
    items.Add(kCard, 500, 4, {{5019, 59}});
    items.Add(kNoIcon, 500, 4);
    // Must follow the Add calls, since the item code under test looks items up in this shared
    // manager and not in the fixture's own collection.
    items.BuildInto(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr());
    services.player = &player;
    SetUIScriptServices(&services);
  }
  ~MarketIconTest() override {
    // The global pointer refers to a member of this fixture, so it is reset before that member is
    // destroyed. The definition manager is a singleton and would otherwise carry the three items
    // into the next test.
    SetUIScriptServices(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
  }
  void SetUp() override {
    ASSERT_TRUE(xuitest::InitProgramManager());
    ASSERT_TRUE(LoadTooltipTestForms());
    // The numbers here are the base of the expected tooltip places: left edge 100, width 300, top
    // 50, and the icon 5 further in. Changing them means changing those expectations.
    ASSERT_TRUE(Windows().Reader().ParseText(R"(<XUI>
      <FORM ID="MKT_LINE" X="100" Y="50" W="300" H="30">
        <IMG ID="IMG_ICON" X="5" Y="0" W="40" H="40"/><FORM ID="FRM_EXPCARD" W="10" H="10" IS_VISIBLE="0"/>
      </FORM></XUI>)"));
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
    line = Windows().Activate(L"MKT_LINE", false, L"");
    ASSERT_NE(line, nullptr);
    // The cast gives null both for a missing control and for one that is no image; the assertion
    // below covers either.
    icon = dynamic_cast<XUI::CXUI_Image*>(line->GetControl(L"IMG_ICON"));
    ASSERT_NE(icon, nullptr);
    QdMarket::Instance().Clear();
  }
  void TearDown() override {
    QdMarket::Instance().Clear();
    // Put back by hand because the tab test writes this field of the singleton directly.
    QdMarket::Instance().m_byCurTab = 0;
    Windows().CloseAll();
    Windows().VDisplay();
  }
  static XUI::CXUI_Manager& Windows() { return XUI::CXUI_Manager::Instance(); }
  static QdBase_Item ItemOf(int32_t iItemNo, const char* pcGuid = "00") {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    kItem.Guid(GuidOf(pcGuid));
    return kItem;
  }
  // Gives a window its item in the form the icon and tooltip functions read back: the item's
  // packet bytes as the window's custom data, not a pointer to the item.
  static void Hold(XUI::CXUI_Wnd* pkWnd, const QdBase_Item& kItem) {
    Kt::Stream kPacked;
    kItem.WriteToPacket(kPacked);
    pkWnd->SetCustomDataAsPacket(kPacked);
  }
  // The open item tooltip's place; (-1, -1) when none is open.
  static std::wstring ToolTipText() {
    // Unlike ToolTipAt this does not ask whether the window is closing, so text alone does not
    // prove an open tooltip. The test that reads it checks the place first.
    XUI::CXUI_Wnd* pkTip = Windows().FindActive(L"TOOLTIP2");
    return pkTip != nullptr ? pkTip->Text() : L"";
  }
  static std::pair<int32_t, int32_t> ToolTipAt() {
    XUI::CXUI_Wnd* pkTip = Windows().FindActive(L"TOOLTIP2");
    const auto* pkOpen = dynamic_cast<XUI::CXUI_ToolTip*>(pkTip);
    // The null test comes first because it covers a missing window as well as one of another type,
    // and the calls after it dereference the pointer. A tooltip still in the window list but about
    // to close counts as none.
    if (pkOpen == nullptr || pkTip->IsClosed() || pkOpen->ClosePending()) return {-1, -1};
    return {pkTip->Location().x, pkTip->Location().y};
  }

  TooltipTestTexts texts;
  TooltipTestItems items;
  FakeUnit player;
  IconServices services;
  XUI::CXUI_Wnd* line = nullptr;
  XUI::CXUI_Image* icon = nullptr;
};

TEST_F(MarketIconTest, TheItemNumberRecordGivesTheIconItsCells) {
  // Item 30 (1E) in the first four bytes of twelve.
  const uint8_t abyRecord[12] = {0x1E, 0, 0, 0, 1, 0, 0, 0, 1, 4, 0, 0};
  icon->SetCustomData(abyRecord, sizeof(abyRecord));
  lwMarketIcons::DrawIconImage(lwUIWnd(icon));
  EXPECT_EQ(icon->Width(), 80);
  EXPECT_EQ(icon->Height(), 40);
  // A record of another size names no item: the image is cleared.
  icon->SetCustomData(abyRecord, 4);
  // The first drawing left the icon 80 wide. Starting again from 40 shows that the second drawing
  // applied no cells.
  icon->VSetSize(POINT2(40, 40), false);
  lwMarketIcons::DrawIconImage(lwUIWnd(icon));
  EXPECT_EQ(icon->Width(), 40);
}

// The market and vendor icons hand their item to the enhancement windows'
// card overlay (no build index, no toggle); the market only once the icon
// is drawn, the vendor also for an empty item.
TEST_F(MarketIconTest, AnIconsItemGoesToTheCardOverlay) {
  icontest::OverlayRecorder kMarks;
  // The port is global and the recorder local, so the kept pointer has to go back at the end. The
  // checks in between are all EXPECT_, which do not return; an ASSERT_ could leave the global
  // pointing at a destroyed recorder.
  IUIEnhanceItemPort* const pkKept = FeaturePorts().enhanceItems;
  FeaturePorts().enhanceItems = &kMarks;
  struct Case {
    int32_t itemNo;
    int32_t width;
    bool drawn;
  };
  for (const Case& kCase : {Case{kCard, 80, true}, Case{kSword, 80, true}, Case{kNoIcon, 40, false}}) {
    // Emptied each round, so the comparison sees the marks of this item alone.
    kMarks.drawn.clear();
    icon->VSetSize(POINT2(40, 40), false);
    Hold(icon, ItemOf(kCase.itemNo));
    lwMarketIcons::DrawMarketItemIcon(lwUIWnd(icon));
    EXPECT_EQ(icon->Width(), kCase.width) << kCase.itemNo;
    const std::vector<std::wstring> kExpected =
        kCase.drawn ? std::vector<std::wstring>{L"IMG_ICON " + std::to_wstring(kCase.itemNo)} : std::vector<std::wstring>{};
    EXPECT_EQ(kMarks.drawn, kExpected) << "market " << kCase.itemNo;
  }
  // Zero selects a cleared item, which is still packed and attached to the icon. The vendor passes
  // it on, and the recorder notes "IMG_ICON 0".
  for (const int32_t iItemNo : {kCard, kSword, 0}) {
    kMarks.drawn.clear();
    Hold(icon, iItemNo != 0 ? ItemOf(iItemNo) : QdBase_Item{QdBase_Item::Cleared{}});
    lwVendor::DrawVendorItemIcon(lwUIWnd(icon));
    EXPECT_EQ(kMarks.drawn, std::vector<std::wstring>{L"IMG_ICON " + std::to_wstring(iItemNo)}) << "vendor " << iItemNo;
  }
  kMarks.drawn.clear();
  // No data at all differs from a cleared item: here the overlay must not be called.
  icon->ClearCustomData();
  lwVendor::DrawVendorItemIcon(lwUIWnd(icon));
  EXPECT_TRUE(kMarks.drawn.empty()) << "a vendor icon without an item";
  FeaturePorts().enhanceItems = pkKept;
}

TEST_F(MarketIconTest, ALinesItemTooltipOpensBesideTheLine) {
  // The item sits on the line itself this time, since the line and not its icon is handed to the
  // tooltip function.
  Hold(line, ItemOf(kSword));
  lwMarketIcons::OnOverMarketItemToolTip(lwUIWnd(line));
  // 100 + 300 across, level with the line.
  EXPECT_EQ(ToolTipAt(), std::make_pair(400, 50));
  EXPECT_NE(ToolTipText().find(L"Sword"), std::wstring::npos);
}

TEST_F(MarketIconTest, AnOwnArticleOrSoldEntrysTooltipFollowsTheTab) {
  QdMarket& kMarket = QdMarket::Instance();
  tagShopArticle kArticle;
  // 0A exists only in the own shop and 0B only in the sale list. A tooltip therefore shows which
  // of the two containers the current tab made the code search.
  kArticle.kItemGuid = GuidOf("0A");
  kArticle.kItem = ItemOf(kSword, "0A");
  kMarket.m_kMyShop.Insert(kArticle);
  tagMarketSaleEntry kSold;
  kSold.kArticle.kItemGuid = GuidOf("0B");
  kSold.kArticle.kItem = ItemOf(kCard, "0B");
  kMarket.m_kSaleList[GuidOf("0B")] = kSold;
  struct Case {
    int32_t tab;
    const char* guid;
    std::pair<int32_t, int32_t> at;
  };
  // The icon stands at 100 + 5 across.
  const std::pair<int32_t, int32_t> kIcon(105, 50);
  const std::pair<int32_t, int32_t> kNone(-1, -1);
  // The registration tab finds 0A and misses 0B, the sale list tab the reverse, and the shop list
  // and search tabs open nothing even for a GUID the shop holds.
  for (const Case& kCase : {Case{lwMarket::TAB_SHOP_LIST, "0A", kNone}, Case{lwMarket::TAB_SEARCH, "0A", kNone},
                            Case{lwMarket::TAB_SALE_LIST, "0A", kNone}, Case{lwMarket::TAB_SALE_REG, "0A", kIcon},
                            Case{lwMarket::TAB_SALE_REG, "0B", kNone}, Case{lwMarket::TAB_SALE_LIST, "0B", kIcon}}) {
    // Removes the previous round's tooltip, but the line and the cursor go with it. Both are
    // activated again, and the icon is looked up on the new line because the fixture's icon
    // pointer belongs to the old one.
    Windows().CloseAll();
    Windows().VDisplay();
    ASSERT_NE(Windows().Activate(L"Cursor", false, L""), nullptr);
    line = Windows().Activate(L"MKT_LINE", false, L"");
    const Kt::GUID kGuid = GuidOf(kCase.guid);
    // The line carries the bare GUID while the function receives the icon, so the lookup has to go
    // from the icon to the line that holds it.
    line->SetCustomData(&kGuid, sizeof(kGuid));
    kMarket.m_byCurTab = static_cast<uint8_t>(kCase.tab);
    lwMarketIcons::DrawMarketItemTooltip(lwUIWnd(line->GetControl(L"IMG_ICON")));
    EXPECT_EQ(ToolTipAt(), kCase.at) << kCase.tab << kCase.guid;
  }
}

}  // namespace
