/*
 * Runs the two script calls that offer to enlarge the inventory, CallExtendInvMessageBox and
 * ExtendInvSafeSlot, against a scripted inventory. The first takes the inventory kind from the
 * button's custom data, the second takes a page number and reads the item number from the window's
 * custom data. A call that finds its item opens a yes/no box whose custom data is the request, so
 * the tests compare those bytes and check that nothing has been sent. Refusals and shop offers go
 * through Lua stubs that append to the global 'said'.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text/ServiceRegion.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UIInvExtendQuestions.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/CItemDef.h"
#include "rules/items/SItemPos.h"
#include "testing/Fixture.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;
using Bytes = std::vector<uint8_t>;

class InvExtendQuestionsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UIInvExtendQuestions::Install();
    UIScriptTest::SetUp();
    LoadLayoutWithYesNoBox(R"(<FORM ID="SFRM_BAG" W="100" H="100"><BUTTON ID="BTN_EXTEND" W="10" H="10"/></FORM>)");
    bag_ = Open(L"SFRM_BAG");
    Give("extend", bag_->GetControl(L"BTN_EXTEND"));
    Give("bag", bag_);
    texts_.SetText(406131, L"Extend #TYPE#?");
    texts_.SetText(406135, L"the second bag");
    texts_.SetText(406138, L"safe page ");
    texts_.SetText(406104, L"Open page %d with %d more slots?");
    texts_.SetText(406108, L"kept as it is");
    // The stubs stand in for the message box and the cash shop and only write down their
    // arguments. Message 406109 becomes "406109;", and a shop offer with 5 and 2 becomes "shop
    // 5/2;".
    RunScript("said = '' function CommonMsgBoxByTextTable(n, p) said = said .. n .. ';' end "
              "function OnCallStaticCashItemBuy(a, b) said = said .. 'shop ' .. a .. '/' .. b .. ';' end");
    // The region is process-wide, so the old value is kept here and put back in TearDown;
    // otherwise it would carry over into later tests.
    region_ = Kt::TextServiceRegion();
    Kt::SetTextServiceRegion(1);
    script_.hasInventory = true;
    script_.serverTime32 = 0x12345;
    // Ability 5019 matches the key that customTypeItems lists the item under: 63 for bag items, 64
    // for safe items. Ability 5020 is the bag kind the item fits, so 900 serves kind 2 and 901
    // does not. Ability 5023 is the number of slots added: 4 is accepted with a room of 8 and
    // refused with a room of 3.
    bagItem_.SetAbil(5019, 63);
    bagItem_.SetAbil(5020, 2);
    bagItem_.SetAbil(5023, 4);
    safeItem_.SetAbil(5019, 64);
    safeItem_.SetAbil(5023, 6);
    otherBagItem_.SetAbil(5019, 63);
    otherBagItem_.SetAbil(5020, 3);
    // The table holds pointers to the fixture's members, so the definitions must outlive SetUp.
    script_.itemDefs = {{900, &bagItem_}, {901, &otherBagItem_}, {910, &safeItem_}};
    script_.itemsAt = {{SItemPos(2, 5), {900, 1}}, {SItemPos(3, 1), {901, 1}}, {SItemPos(2, 7), {910, 2}}};
    // Each kind maps to its room for more slots and its extension mark. Kinds 13 and 14 have the
    // same room and differ only in the mark, which is what makes ExtendInvSafeSlot refuse page 3.
    script_.extensions = {{2, {8, 0}}, {5, {6, 1}}, {13, {6, 1}}, {14, {6, 0}}};
  }
  void TearDown() override {
    Kt::SetTextServiceRegion(region_);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  void SetKind(int32_t kind) { bag_->GetControl(L"BTN_EXTEND")->SetCustomData(&kind, sizeof kind); }
  static XUI::CXUI_Wnd* Box() { return XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"); }
  static Bytes Held(XUI::CXUI_Wnd& window) {
    Bytes data;
    window.GetCustomDataVector(data);
    return data;
  }
  // Whether the boxes and offers since the last call were these; starts
  // afresh.
  bool Said(const std::string& expected) {
    // The expected text is pasted between single quotes in Lua, so it must not contain one itself.
    const bool same = Is("said == '" + expected + "'");
    RunScript("said = ''");
    return same;
  }

  XUI::CXUI_Wnd* bag_ = nullptr;
  CItemDef bagItem_;
  CItemDef otherBagItem_;
  CItemDef safeItem_;
  int region_ = 0;
};

// One fitting item is asked about, its request held by the box until yes:
// the plain use for a bag, the page extension for the safe and its pages.
TEST_F(InvExtendQuestionsTest, OneFittingItemIsAskedAboutWithItsRequest) {
  // The first case lists both 900 and 901, yet only 900 fits kind 2, so a single item is left and
  // the box opens instead of the selector.
  const struct {
    int32_t kind;
    std::map<int32_t, std::map<int32_t, int32_t>> items;
    const wchar_t* message;
    Bytes held;
  } cases[] = {
      // 12422: bag 2 slot 5, time 0x12345.
      {2, {{63, {{900, 1}, {901, 1}}}}, L"Extend the second bag?", vtest::HexBytes("86 30 02 05 45 23 01 00")},
      // 16273: bag 2 slot 7, kind 13 as four bytes.
      {13, {{64, {{910, 2}}}}, L"Extend safe page 3?", vtest::HexBytes("91 3F 02 07 0D 00 00 00")},
      {5, {{64, {{910, 2}}}}, L"Extend safe page 1?", vtest::HexBytes("91 3F 02 07 05 00 00 00")},
  };
  for (const auto& c : cases) {
    script_.customTypeItems = c.items;
    SetKind(c.kind);
    RunScript("CallExtendInvMessageBox(extend)");
    XUI::CXUI_Wnd* box = Box();
    ASSERT_NE(box, nullptr) << c.kind;
    EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), c.message);
    EXPECT_EQ(Held(*box), c.held) << c.kind;
    EXPECT_TRUE(script_.sent.empty()) << "sent only on yes";
    EXPECT_TRUE(Said(""));
    box->VClose();
  }
}

// Here no box may open: the call does nothing, offers the shop, opens the selector or shows a
// refusal. An item for another bag counts as no item.
TEST_F(InvExtendQuestionsTest, OtherKindsNoItemsOrSeveralItemsTakeOtherRoads) {
  const struct {
    const char* name;
    int32_t kind;
    std::map<int32_t, std::map<int32_t, int32_t>> items;
    const char* said;
    std::vector<std::string> calls;
  } cases[] = {
      {"a guild page", 17, {{63, {{900, 1}}}, {64, {{910, 2}}}}, "", {}},
      {"no item", 2, {}, "shop 5/2;", {}},
      {"only another bag's item", 2, {{63, {{901, 1}}}}, "shop 5/2;", {}},
      {"several page items", 12, {{64, {{910, 2}, {911, 1}}}}, "", {"Selector 1 910x2 911x1 CallYesNoBox=0 INV_TYPE=12"}},
      {"room too small", 2, {{63, {{900, 1}}}}, "406109;", {}},
  };
  for (const auto& c : cases) {
    script_.calls.clear();
    script_.customTypeItems = c.items;
    // This overwrites the room of kind 2 and is not undone, so the case has to stay last; a later
    // case of kind 2 would be refused as well.
    if (std::string(c.name) == "room too small") script_.extensions[2] = {3, 0};
    SetKind(c.kind);
    RunScript("CallExtendInvMessageBox(extend)");
    EXPECT_TRUE(Said(c.said)) << c.name;
    EXPECT_EQ(script_.calls, c.calls) << c.name;
    EXPECT_EQ(Box(), nullptr) << c.name;
  }
  RunScript("CallExtendInvMessageBox(nil)");
  // Kind 2 still has room for only 3 slots and item 900 is still listed, so with an inventory this
  // call would say "406109;". Silence shows that the inventory is checked first.
  script_.hasInventory = false;
  SetKind(2);
  RunScript("CallExtendInvMessageBox(extend)");
  EXPECT_TRUE(Said("")) << "without the inventory nothing is offered";
}

// Page 2 is kind 13: the box asks with 3 and 6, keeps the cancel text and
// the request, and the window that asked closes.
TEST_F(InvExtendQuestionsTest, ASafePageExtensionAsksByPageAndClosesTheWindow) {
  const int32_t itemNo = 910;
  bag_->SetCustomData(&itemNo, sizeof itemNo);
  RunScript("ExtendInvSafeSlot(bag, 2)");
  XUI::CXUI_Wnd* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetControl(L"FRM_MESSAGE")->Text(), L"Open page 3 with 6 more slots?");
  // 16271: bag 2 slot 7, kind 13.
  EXPECT_EQ(Held(*box), vtest::HexBytes("8F 3F 02 07 0D 00 00 00"));
  std::wstring cancelData;
  box->GetControl(L"BTN_CANCEL")->GetCustomDataAsStr(cancelData);
  EXPECT_EQ(cancelData, L"kept as it is");
  EXPECT_TRUE(bag_->IsClosed());
  EXPECT_TRUE(script_.sent.empty());
}

// A page past the rental pages names its kind the same way: page 4 is 15.
TEST_F(InvExtendQuestionsTest, ALaterPageAsksForItsKind) {
  const int32_t itemNo = 910;
  bag_->SetCustomData(&itemNo, sizeof itemNo);
  // SetUp gives kind 15 no entry; without this one page 4 asks nothing, as the next test shows.
  script_.extensions[15] = {6, 1};
  RunScript("ExtendInvSafeSlot(bag, 4)");
  XUI::CXUI_Wnd* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Held(*box), vtest::HexBytes("8F 3F 02 07 0F 00 00 00"));
}

TEST_F(InvExtendQuestionsTest, ASafePageNotExtendedYetOrWithoutItsKindAsksNothing) {
  const int32_t itemNo = 910;
  bag_->SetCustomData(&itemNo, sizeof itemNo);
  RunScript("ExtendInvSafeSlot(bag, 3)");
  EXPECT_TRUE(Said("406109;")) << "kind 14 has no extension mark";
  // A kind with no entry stays silent, unlike kind 14, which has an entry but no mark and gets the
  // refusal. The largest int32 covers a page number that cannot be raised any further without
  // overflowing.
  for (const char* call : {"ExtendInvSafeSlot(bag, 4)", "ExtendInvSafeSlot(bag, -1)", "ExtendInvSafeSlot(nil, 0)",
                           "ExtendInvSafeSlot(bag, 2147483647)"}) {
    RunScript(call);
    EXPECT_TRUE(Said("")) << call;
  }
  // Item 999 has neither a definition nor a place in the bags, so no box opens and the asking
  // window stays open.
  const int32_t missing = 999;
  bag_->SetCustomData(&missing, sizeof missing);
  RunScript("ExtendInvSafeSlot(bag, 0)");
  EXPECT_EQ(Box(), nullptr);
  EXPECT_FALSE(bag_->IsClosed());
}

}  // namespace
