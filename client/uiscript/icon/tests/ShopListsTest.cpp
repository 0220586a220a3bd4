/*
 * Runs the shop list functions against a small store and reads the results back from the windows
 * and from the requests sent. SetUp enters 1001 and 1002 twice, as CItemDef objects for the
 * look-ups made by the windows and as rows for the item definition manager, and then loads a
 * layout with both shop windows. The tests call the functions through scripts, where the windows
 * are known as emporia and jobShop. TearDown puts the process-wide tables, definitions and store
 * hook back to empty, since later tests in the same run share them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/icon/UIShopLists.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/store/QdStore.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

using uiscripttest::UIScriptTest;
using RequestBytes = std::vector<uint8_t>;

void AddString(DefTables& tables, int32_t number, const wchar_t* text) {
  tagTblDefStrings row;
  row.textNo = number;
  row.text = text;
  tabletest::At<tablepos::kDefStrings>(tables).emplace(tagTBL_KEY<int>(number), row);
}

class ShopListsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIShopLists::Install();
    UIScriptTest::SetUp();
    // Each text is its own number behind a T, so an expected string such as "T799583Mining" shows
    // which text was looked up.
    for (const int32_t number : {799501, 799583, 799584, 799585}) texts_.SetText(number, L"T" + std::to_wstring(number));
    // Goods: item number, group, price. 1004 is a job-skill material.
    const int32_t goods[][3] = {{1001, 0, 100}, {1002, 0, 7}, {1003, 1, 5}, {1004, 1, 5}, {1005, 1, 5}, {1006, 1, 5}};
    DefTables tables;
    uint8_t guid[16];
    // Sixteen different bytes, so a request with the GUID cut short or turned round would not
    // match.
    for (uint8_t i = 0; i < 16; ++i) guid[i] = static_cast<uint8_t>(0x10 + i);
    Kt::GUID storeGuid;
    std::memcpy(&storeGuid, guid, sizeof guid);
    store_.Reset(storeGuid);
    for (const auto& row : goods) {
      // The store's view shows one item of the definition's maximum amount.
      tagTblDefItemAbil& abil = abils_[tagTBL_KEY<int>(row[0])];
      abil.rowNo = row[0];
      abil.abilType[0] = 5014;
      abil.abilValue[0] = 1;
      tagTblDefItem item;
      item.m0[0] = row[0];
      // The ability row has the item's own number; this link is how the item gets its 5014 value
      // of 1.
      item.abilRows[0] = row[0];
      items_[tagTBL_KEY<int>(row[0])] = item;
      tagTblDefStore record;
      // Group, item and price go into the first three columns: the third entry becomes 1, 1003, 5.
      record.m20[0] = row[1];
      record.m20[1] = row[0];
      record.m20[2] = row[2];
      ASSERT_EQ(store_.AddGoods(record), 0);
    }
    // The windows read the definitions through the services; both are sold
    // one by one.
    sword_.SetNameNo(3710);
    potion_.SetNameNo(3711);
    for (CItemDef* def : {&sword_, &potion_}) def->SetAbil(5014, 1);
    script_.itemDefs = {{1001, &sword_}, {1002, &potion_}};
    tabletest::At<185>(tables)[1004] = tagTblDefTable185();
    AddString(tables, 3710, L"Sword");
    AddString(tables, 3711, L"Potion");
    // Job skills: 8810 and 8811 main kinds with names, 8812 tied, 8813 nameless.
    const int32_t skills[][2] = {{8810, 1}, {8811, 11}, {8812, 2}, {8813, 21}};
    for (const auto& skill : skills) {
      tagTblDefTable188 row;
      row.kind = skill[1];
      tabletest::At<188>(tables)[tagTBL_KEY<int>(skill[0])] = row;
    }
    // 8813 gets no string here, which is what makes it nameless.
    AddString(tables, 8810, L"Mining");
    AddString(tables, 8811, L"Fishing");
    AddString(tables, 8812, L"Tied");
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    // The hook captures this, so TearDown must replace it before the fixture goes away.
    UIOpenStore::Get().store = [this] { return &store_; };
    // LINE and TYPE_LINE are the patterns that the lists name as ELEMENT_ID. BLD_ICON repeats
    // InvIcon two times across, giving InvIcon0 and InvIcon1, and these two icons set the page
    // size the paging test counts with.
    LoadLayout(R"(<XUI>
        <FORM ID="LINE" W="100" H="20"><ICON ID="ICN_ITEM" W="20" H="20"/><FORM ID="FRM_ITEM_NAME" W="40" H="20"/>
          <FORM ID="FRM_BUY_MONEY" W="40" H="20"/><CHECK_BUTTON ID="CBTN_SELECT" W="20" H="20"/></FORM>
        <FORM ID="TYPE_LINE" W="100" H="20"/>
        <FORM ID="FRM_EMPORIA" W="200" H="200"><LIST ID="LIST_ITEMS" W="200" H="200" ELEMENT_ID="LINE"/></FORM>
        <FORM ID="FRM_SHOP_JOB" W="200" H="200"><FORM ID="SFRM_SHOP" W="200" H="200">
          <FORM ID="SFRM_ITEM_BG" W="200" H="200"><FORM ID="FRM_PAGE_NUM" W="50" H="20"/>
          <FORM ID="SFRM_SELECT_ITEMTYPE_LIST" W="100" H="100">
            <LIST ID="LST_SELECT_TYPE" W="100" H="100" ELEMENT_ID="TYPE_LINE"/></FORM>
          <FORM ID="SFRM_SDW" W="200" H="50"><FORM ID="FRM_ICON" W="200" H="50"><ICON ID="InvIcon" W="40" H="40"/>
            <BUILD ID="BLD_ICON" TARGET_ID="InvIcon" X_COUNT="2" Y_COUNT="1" X_GAB="44" Y_GAB="44"/></FORM></FORM>
        </FORM></FORM></FORM></XUI>)");
    emporia_ = Open(L"FRM_EMPORIA");
    jobShop_ = Open(L"FRM_SHOP_JOB");
    ASSERT_NE(emporia_, nullptr);
    ASSERT_NE(jobShop_, nullptr);
    Give("emporia", emporia_);
    Give("jobShop", jobShop_);
  }
  void TearDown() override {
    UIOpenStore::Get() = UIOpenStore();
    UIScriptLayer().shopViewGroup = 0;
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()));
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(CItemDefMgr::CONT_ROW(), CItemDefMgr::CONT_ABIL_ROW());
    UIScriptTest::TearDown();
  }
  XUI::CXUI_List* List(XUI::CXUI_Wnd* window) { return dynamic_cast<XUI::CXUI_List*>(window); }
  XUI::CXUI_Wnd* ItemBg() { return jobShop_->GetControl(L"SFRM_SHOP")->GetControl(L"SFRM_ITEM_BG"); }
  std::wstring PageText() { return ItemBg()->GetControl(L"FRM_PAGE_NUM")->Text(); }
  std::vector<uint32_t> IconKeys() {
    XUI::CXUI_Wnd* icons = ItemBg()->GetControl(L"SFRM_SDW")->GetControl(L"FRM_ICON");
    std::vector<uint32_t> keys;
    for (const wchar_t* id : {L"InvIcon0", L"InvIcon1"}) {
      auto* icon = dynamic_cast<XUI::CXUI_Icon*>(icons->GetControl(id));
      // 12345 marks an icon that was not found, so it cannot be taken for an empty one, whose key
      // is UINT32_MAX.
      keys.push_back(icon != nullptr ? icon->IconInfo().key : 12345u);
    }
    return keys;
  }

  CItemDef sword_;
  CItemDef potion_;
  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  // Type 2, the byte that follows the GUID in the purchase request.
  QdStore store_{2};
  XUI::CXUI_Wnd* emporia_ = nullptr;
  XUI::CXUI_Wnd* jobShop_ = nullptr;
};

// Group 0's goods, one line each with the item, its name and its price; the
// buy takes the first checked line's goods, and nothing without one.
TEST_F(ShopListsTest, TheEmporiaListShowsItsGoodsAndBuysTheCheckedLine) {
  RunScript("CallEmporiaShop(emporia) CallEmporiaShop(emporia)");
  XUI::CXUI_List* list = List(emporia_->GetControl(L"LIST_ITEMS"));
  ASSERT_EQ(list->VGetItemCount(), 2) << "the list is emptied first";
  const struct {
    int32_t itemNo;
    const wchar_t* name;
    const wchar_t* price;
  } lines[] = {{1001, L"Sword", L"coins 100"}, {1002, L"Potion", L"coins 7"}};
  XUI::tagListItem* line = list->FirstItem();
  for (const auto& expected : lines) {
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(lwUIWnd(line->pWnd->GetControl(L"ICN_ITEM")).GetCustomDataAsInt(), expected.itemNo);
    EXPECT_EQ(line->pWnd->GetControl(L"FRM_ITEM_NAME")->Text(), expected.name);
    EXPECT_EQ(line->pWnd->GetControl(L"FRM_BUY_MONEY")->Text(), expected.price);
    line = list->NextItem(line);
  }
  // Enough money for either line, so the empty result of the next call comes from the missing
  // check mark and not from the price.
  player_.SetAbil64(513, 1000, false, false);
  RunScript("DoBuyEmporiaShop(emporia)");
  EXPECT_TRUE(script_.sent.empty()) << "no line checked";
  // The second line is the potion; checking it rather than the first shows that the buy follows
  // the mark.
  line = list->NextItem(list->FirstItem());
  static_cast<XUI::CXUI_CheckButton*>(line->pWnd->GetControl(L"CBTN_SELECT"))->SetCheckState(true);
  RunScript("DoBuyEmporiaShop(emporia)");
  // 14203: store GUID 10..1F, type 2, 0, item 1002, count 1.
  RequestBytes expected = {0x7B, 0x37};
  for (uint8_t i = 0x10; i < 0x20; ++i) expected.push_back(i);
  // 1002 is 0x3EA, so it goes out as EA 03 00 00, low byte first, just as 14203 (0x377B) became 7B
  // 37.
  const RequestBytes tail = {0x02, 0x00, 0xEA, 0x03, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  expected.insert(expected.end(), tail.begin(), tail.end());
  EXPECT_EQ(script_.sent, std::vector<RequestBytes>{expected});
}

// The job-skill shop shows every goods entry and lists all types, then each
// main job skill with a name, under its kind's prefix.
TEST_F(ShopListsTest, TheJobSkillShopListsTheMainSkillsAsTypes) {
  RunScript("CallJobSkillShop(jobShop) CallJobSkillShop(jobShop)");
  EXPECT_EQ(UIScriptLayer().shopViewGroup, 1);
  // Both groups are in the view although shopViewGroup is 1: two goods of group 0 and four of
  // group 1.
  EXPECT_EQ(store_.GetItemCount(), 6u);
  XUI::CXUI_List* list = List(ItemBg()->GetControl(L"SFRM_SELECT_ITEMTYPE_LIST")->GetControl(L"LST_SELECT_TYPE"));
  std::vector<std::pair<std::wstring, int32_t>> shown;
  for (XUI::tagListItem* line = list->FirstItem(); line != nullptr; line = list->NextItem(line)) {
    shown.emplace_back(line->pWnd->Text(), lwUIWnd(line->pWnd).GetCustomDataAsInt());
  }
  // Kinds 1 and 11 take different prefixes, 799583 and 799584. 8812 has a name but kind 2, and
  // 8813 has kind 21 but no name, so neither gets a line.
  const std::vector<std::pair<std::wstring, int32_t>> expected = {
      {L"T799501", 0}, {L"T799583Mining", 8810}, {L"T799584Fishing", 8811}};
  EXPECT_EQ(shown, expected);
}

// Two icons a page over the five goods that are not job-skill items: pages
// past the last show the last, 0 keeps the page, an empty list "0 / 0".
TEST_F(ShopListsTest, TheLearnListIsPagedOverTheBuildersIcons) {
  // The script handler keeps the page numbers it is called with, for the check after the loop.
  RunScript("pages = {} function OnShopPageView(bg, page) pages[#pages + 1] = page end");
  store_.BuildAllItems();
  const struct {
    const char* call;
    const wchar_t* text;
    // The keys are places in the store's view, counted from 0. 1004 sits at 3 and is left out, so
    // places 0, 1, 2, 4 and 5 fill three pages of two, and the last page has one empty icon.
    std::vector<uint32_t> keys;
  } cases[] = {{"LearnFilter_JobSkillShop(true, 2)", L"2 / 3", {2, 4}},
               {"LearnFilter_JobSkillShop(true, 9)", L"3 / 3", {5, UINT32_MAX}},
               {"LearnFilter_JobSkillShop(true, 0)", L"3 / 3", {5, UINT32_MAX}},
               {"LearnFilter_JobSkillShop(false, 1)", L"1 / 3", {0, 1}}};
  // The order of the cases matters: page 0 shows 3 / 3 because the call before it ended on page 3.
  for (const auto& c : cases) {
    RunScript(c.call);
    EXPECT_EQ(PageText(), c.text) << c.call;
    EXPECT_EQ(IconKeys(), c.keys) << c.call;
  }
  EXPECT_TRUE(Is("#pages == 1 and pages[1] == 1")) << "only without the flag";
  // None of the goods is of type 7, so the view becomes empty and both icons must lose the keys of
  // the page shown before.
  store_.BuildItemsByType(7, 0);
  RunScript("LearnFilter_JobSkillShop(true, 1)");
  EXPECT_EQ(PageText(), L"0 / 0");
  EXPECT_EQ(IconKeys(), (std::vector<uint32_t>{UINT32_MAX, UINT32_MAX}));
}

}  // namespace
