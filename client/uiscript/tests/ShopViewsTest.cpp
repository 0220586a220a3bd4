/*
 * Checks how the open store's view is filtered by group and class mask, and how the bag window's
 * tabs follow the chosen group. SetUp puts the same five items into the item definitions and the
 * store, then opens a bag with four tabs. The tests change the filter through script globals and
 * read the result back from the store with Shown and from the check buttons with TickedTab. Group
 * and mask are kept between calls, so the order of the calls within a test matters.
 */
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/store/QdStore.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using uiscripttest::UIScriptTest;

// One bag tab of the title: its frame and its check button.
std::string ShopTab(const char* frame, const char* button) {
  return std::string("<FORM ID=\"") + frame + "\" W=\"20\" H=\"20\"><CHECK_BUTTON ID=\"" + button +
         "\" W=\"20\" H=\"20\"/></FORM>";
}

class ShopViewsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // Goods: item number, group, class mask.
    const struct {
      int32_t itemNo;
      int32_t group;
      int32_t mask;
    } goods[] = {{101, 1, 1}, {102, 1, 2}, {301, 3, 1}, {501, 5, 1}, {401, 4, 2}};
    for (const auto& entry : goods) {
      tagTblDefItem row;
      // The item row and the store record are tied together by the item number: the class mask
      // sits on the item, the group on the store record.
      row.m0[0] = entry.itemNo;
      row.m45[0] = entry.mask;
      items_[tagTBL_KEY<int>(entry.itemNo)] = row;
      tagTblDefStore record;
      record.m20[0] = entry.group;
      record.m20[1] = entry.itemNo;
      // A failed assertion here leaves SetUp at once, before the definitions are built and the bag
      // is opened.
      ASSERT_EQ(store_.AddGoods(record), 0);
    }
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    // The lambda captures this fixture, which is why TearDown replaces the whole UIOpenStore
    // before the fixture goes away.
    UIOpenStore::Get().store = [this] { return &store_; };
    LoadLayout("<XUI><FORM ID=\"Inv\" W=\"200\" H=\"200\"><FORM ID=\"SFRM_TITLE\" W=\"200\" H=\"20\">" +
               ShopTab("SFRM_EQUIP_BG", "CBTN_EQUIP") + ShopTab("SFRM_CONSUM_BG", "CBTN_CONSUM") +
               ShopTab("SFRM_ETC_BG", "CBTN_ETC") + ShopTab("SFRM_CASH_BG", "CBTN_CASH") + "</FORM></FORM></XUI>");
    bag_ = Open(L"Inv");
  }
  void TearDown() override {
    UIOpenStore::Get() = UIOpenStore();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  std::vector<int32_t> Shown() const {
    std::vector<int32_t> numbers;
    for (size_t i = 0; i < store_.GetItemCount(); ++i) numbers.push_back(store_.GetItem(i)->ItemNo());
    return numbers;
  }
  // The ticked tab, as its index; -1 when none or more than one.
  int TickedTab() {
    const wchar_t* tabs[][2] = {{L"SFRM_EQUIP_BG", L"CBTN_EQUIP"},
                                {L"SFRM_CONSUM_BG", L"CBTN_CONSUM"},
                                {L"SFRM_ETC_BG", L"CBTN_ETC"},
                                {L"SFRM_CASH_BG", L"CBTN_CASH"}};
    int ticked = -1;
    for (int i = 0; i < 4; ++i) {
      auto* button = static_cast<XUI::CXUI_CheckButton*>(
          bag_->GetControl(L"SFRM_TITLE")->GetControl(tabs[i][0])->GetControl(tabs[i][1]));
      // Check state and selection have to agree on each button; a tab that has only one of the two
      // counts as a failure.
      if (button->GetCheckState() != button->IsSelected()) return -1;
      // A second ticked tab turns the index into -2, which no later tab can turn back into a valid
      // index. With tabs 0 and 1 ticked, the value goes 0, then -2, and the method returns -1.
      if (button->GetCheckState()) ticked = ticked == -1 ? i : -2;
    }
    return ticked < 0 ? -1 : ticked;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  QdStore store_;
  XUI::CXUI_Wnd* bag_ = nullptr;
};

// Each group shows its goods and its bag tab: 4 the consumables, 5 the cash
// bag (its goods shown, the view then at 3), every other the equipment.
TEST_F(ShopViewsTest, TheGroupFiltersTheGoodsAndTicksItsBagTab) {
  // Group 2 has no goods, so it proves that an empty result still ticks the equipment tab. Group 5
  // shows 501 but leaves the stored view group at 3.
  const struct {
    int32_t group;
    std::vector<int32_t> shown;
    int tab;
    int32_t viewGroup;
  } cases[] = {{1, {101, 102}, 0, 1}, {2, {}, 0, 2}, {3, {301}, 0, 3}, {4, {401}, 1, 4}, {5, {501}, 3, 3}};
  for (const auto& c : cases) {
    RunScript("ChangeShopViewGroup(" + std::to_string(c.group) + ")");
    EXPECT_EQ(Shown(), c.shown) << c.group;
    EXPECT_EQ(TickedTab(), c.tab) << c.group;
    // The script counts the bag tabs from 1: group 5 ticks tab 3, so the view group is 4.
    EXPECT_TRUE(Is("GetInvViewGroup() == " + std::to_string(c.tab + 1))) << c.group;
    EXPECT_EQ(UIScriptLayer().shopViewGroup, c.viewGroup) << c.group;
  }
  // Setting the mask filters again by the stored group, which is 3 by now, so 301 replaces the 501
  // shown before.
  RunScript("ChangeShopViewSubOrder('0')");
  EXPECT_EQ(Shown(), std::vector<int32_t>{301}) << "after group 5 the view filters group 3";
}

// The class mask narrows the group's goods; 0 lets all through.
TEST_F(ShopViewsTest, TheSubOrderMaskNarrowsTheGroup) {
  RunScript("ChangeShopViewGroup(1)");
  // Item 101 has mask 1 and item 102 has mask 2, so mask 2 leaves only 102.
  EXPECT_TRUE(Is("ChangeShopViewSubOrder('2')"));
  EXPECT_EQ(Shown(), std::vector<int32_t>{102});
  RunScript("ChangeShopViewGroup(1)");
  EXPECT_EQ(Shown(), std::vector<int32_t>{102}) << "the mask stays";
  // This is 2^64 - 1, a mask with all 64 bits set. It is passed as a string because a double
  // cannot hold that value exactly.
  EXPECT_TRUE(Is("ChangeShopViewSubOrder('18446744073709551615')"));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{101, 102}));
  UIOpenStore::Get() = UIOpenStore();
  EXPECT_FALSE(Is("ChangeShopViewSubOrder('0')")) << "no open store";
}

// A filter line's custom data is the group; 0 shows every goods entry.
TEST_F(ShopViewsTest, AJobSkillFilterLineShowsItsGroup) {
  // The bag window serves as the filter line, since only its custom data matters here.
  Give("line", bag_);
  RunScript("line:SetCustomDataAsInt(3)");
  EXPECT_TRUE(Is("SelectFilter_JobSkillShop(line)"));
  EXPECT_EQ(Shown(), std::vector<int32_t>{301});
  RunScript("line:SetCustomDataAsInt(0)");
  EXPECT_TRUE(Is("SelectFilter_JobSkillShop(line)"));
  // All five goods of SetUp are back, whatever their group or mask.
  EXPECT_EQ(Shown().size(), 5u);
}

}  // namespace
