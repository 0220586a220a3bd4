/*
 * Clicks entries of a gem store window from script and checks the selection marker along with the
 * calls that reach the script host. The marker image is the only memory of the selection: its
 * custom data says which entry is chosen and its position shows it. A second test covers the store
 * queries and trade requests.
 */
#include <string>
#include <vector>

#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class GemStoreGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(
        "<XUI><FORM ID=\"SFRM_GEM_STORE\" W=\"300\" H=\"300\"><IMG ID=\"IMG_SELECT\" W=\"200\" H=\"20\"/>"
        "<BUTTON ID=\"BTN_ITEM1\" X=\"10\" Y=\"40\" W=\"200\" H=\"20\"/>"
        "<BUTTON ID=\"BTN_ITEM2\" X=\"10\" Y=\"70\" W=\"200\" H=\"20\"/>"
        "<BUTTON ID=\"BTN_EMPTY\" X=\"10\" Y=\"100\" W=\"200\" H=\"20\"/></FORM></XUI>");
    store_ = Open(L"SFRM_GEM_STORE");
    // Button i carries i as its item number and i + 4 as its build index, so the two cannot be
    // mixed up: item2 is reported as 2 6.
    for (int32_t i = 1; i <= 2; ++i) {
      store_->GetControl(L"BTN_ITEM" + std::to_wstring(i))->SetCustomData(&i, sizeof i);
      store_->GetControl(L"BTN_ITEM" + std::to_wstring(i))->SetBuildIndex(i + 4);
      Give("item" + std::to_string(i), store_->GetControl(L"BTN_ITEM" + std::to_wstring(i)));
    }
    Give("empty", store_->GetControl(L"BTN_EMPTY"));
    select_ = store_->GetControl(L"IMG_SELECT");
    select_->VVisible(false);
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }

  XUI::CXUI_Wnd* store_ = nullptr;
  XUI::CXUI_Wnd* select_ = nullptr;
};

// Choosing another entry moves the marker to that button's y. Clicking the same entry again hides
// the marker and empties its data, so a third click selects afresh. A button without an item
// number causes no call.
TEST_F(GemStoreGlobalsTest, ASecondClickOnTheSelectedEntryDeselectsIt) {
  RunScript("ClickGemStoreListItem(item2)");
  EXPECT_TRUE(select_->VIsVisible());
  EXPECT_EQ(select_->Location().y, 70);
  RunScript("ClickGemStoreListItem(item1)");
  EXPECT_EQ(select_->Location().y, 40);
  RunScript("ClickGemStoreListItem(item1)");
  EXPECT_FALSE(select_->VIsVisible());
  EXPECT_EQ(select_->GetCustomDataSize(), 0u);
  RunScript("ClickGemStoreListItem(empty)");
  // The item number and the slot's build index; the marker keeps the slot.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SelectGemStoreEntry 2 6", "SelectGemStoreEntry 1 5",
                                                      "DeselectGemStoreEntry"}));
  RunScript("ClickGemStoreListItem(item1)");
  EXPECT_TRUE(select_->VIsVisible()) << "no entry selected: it selects again";
}

TEST_F(GemStoreGlobalsTest, TheStoreAnswersForItsGoods) {
  // Byte 7 of Data4 is the last pair of digits in the GUID's text, so this NPC matches the one
  // ending in 09 below.
  script_.defGemNpc.Data4[7] = 9;
  EXPECT_TRUE(Is("IsNotEmptyDefGemStore(GUID('00000000-0000-0000-0000-000000000009'), 4)"));
  EXPECT_TRUE(Is("not IsNotEmptyDefGemStore(GUID('00000000-0000-0000-0000-000000000009'), 5)"));
  // Lua stops at the first false operand, so the plain trade is asked for only because the tree
  // request returned true. It is recorded even though it returns false.
  EXPECT_TRUE(Is("GetGemStoreTitleMenu() == 12 and SendReqGemTradeTree() and not SendReqGemTrade()"));
  RunScript("ClearGemStoreData() GemStoreDrawIconImage(item1) GemStoreDrawIconTooltip(item2)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SendGemTrade tree", "SendGemTrade", "ClearGemStore",
                                                      "DrawGemStoreIconImage icon", "DrawGemStoreIconTooltip icon"}));
}

}  // namespace
