/*
 * Checks the plain list: where its items stand for a scroll value, how the buttons and the wheel
 * move that value, and how items are found, numbered and dropped. Tests put items in through Add,
 * then lay them out with VDisplay, send events with VPeekEvent or tick the list, and read the
 * result back from the list and its items' windows.
 */
#include <string>

#include "XuiFixture.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using xuitest::XuiTest;
using namespace XUI;

class ListTest : public XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(R"(<XUI>
      <FORM ID="ROW20" W="100" H="20"/>
      <FORM ID="ROW30" W="100" H="30"/>
      <FORM ID="ROW40" W="100" H="40"/>
      <FORM ID="ROW25" W="100" H="25"><SCRIPT ID="ON_L_BTN_DOWN">row</SCRIPT></FORM>
      <LIST ID="L" W="120" H="50" ITEM_X="5" ITEM_Y="10" BTN_UP="UP" BTN_DOWN="DOWN" BTN_MIDDLE="THUMB" WND_BAR="BAR"
            IS_ABSOLUTE_X="1" IS_ABSOLUTE_Y="1">
        <BUTTON ID="UP" X="110" Y="0" W="10" H="10"/>
        <BUTTON ID="DOWN" X="110" Y="40" W="10" H="10"/>
        <BUTTON ID="THUMB" X="110" Y="10" W="10" H="10"/>
        <FORM ID="BAR" W="6" H="1"/>
      </LIST>
    </XUI>)"));
    list = static_cast<CXUI_List*>(manager->Activate(L"L", false, L""));
    ASSERT_NE(list, nullptr);
  }

  // The template name doubles as the item's ID, which VFindItem later looks up. An assertion
  // failing in here ends this helper only, not the test that called it.
  void Add(const wchar_t* element) {
    list->SetElementID(element);
    ASSERT_NE(list->AddItem(element, 7), nullptr);
  }

  CXUI_List* list = nullptr;
};

TEST_F(ListTest, ItemsAreLaidOutFromTheScrollValue) {
  Add(L"ROW20");
  Add(L"ROW30");
  Add(L"ROW40");
  list->SetScrollValue(25);
  list->VDisplay();
  CXUI_Wnd* first = list->VGetItemAt(0)->pWnd;
  CXUI_Wnd* second = list->VGetItemAt(1)->pWnd;
  CXUI_Wnd* third = list->VGetItemAt(2)->pWnd;
  EXPECT_FALSE(first->VIsVisible());
  EXPECT_TRUE(second->VIsVisible());
  // An item's top is ITEM_Y plus the heights before it, less the scroll value: 10 + 20 - 25 = 5,
  // then 10 + 50 - 25 = 35. The first item ends at 5, above ITEM_Y, and is hidden.
  EXPECT_EQ(second->Location().y, 5);
  EXPECT_EQ(third->Location().y, 35);
  EXPECT_EQ(third->Location().x, 5);
  EXPECT_EQ(list->VGetItemAt(3), nullptr);
  std::vector<uint8_t> data;
  ASSERT_TRUE(first->GetCustomDataVector(data));
  EXPECT_EQ(data, (std::vector<uint8_t>{7, 0, 0, 0}));
}

TEST_F(ListTest, ButtonsStepByTheAverageItemHeightAndWheelByThree) {
  for (int i = 0; i < 4; ++i) Add(L"ROW25");
  EXPECT_EQ(list->VGetTotalItemHeight(), 100);
  Globals().mousePos = POINT3INT(115, 45, 0);
  int32_t left = BUTTON_LEFT;
  list->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  // 100 pixels over four items give a step of 25. The third press would reach 75 but stops at 100
  // - 50 = 50.
  EXPECT_EQ(list->GetScrollValue(), 25);
  list->VPeekEvent(MSG_BUTTON_UP, POINT3INT(), left);
  Globals().lastClickTime = 0;
  list->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  list->VPeekEvent(MSG_BUTTON_UP, POINT3INT(), left);
  Globals().lastClickTime = 0;
  list->VPeekEvent(MSG_BUTTON_DOWN, POINT3INT(), left);
  EXPECT_EQ(list->GetScrollValue(), 50) << "clamped to the overflow";
  Globals().mousePos = POINT3INT(50, 20, 0);
  int32_t none = 0;
  list->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(0, 0, 1), none);
  EXPECT_EQ(list->GetScrollValue(), 47);
}

TEST_F(ListTest, ItemsThatFitKeepTheListAtTheTop) {
  Add(L"ROW20");
  list->SetScrollValue(10);
  int32_t none = 0;
  list->VPeekEvent(MSG_MOUSE_MOVE, POINT3INT(), none);
  // The 20 pixels fit into the list, so the event pass sets the value back to 0.
  EXPECT_EQ(list->GetScrollValue(), 0);
  list->VDisplay();
  EXPECT_FALSE(list->GetControl(L"THUMB")->VIsVisible());
  EXPECT_EQ(list->GetControl(L"THUMB")->Location().y, 10);
}

TEST_F(ListTest, FindDeleteAndNumbering) {
  Add(L"ROW20");
  Add(L"ROW30");
  EXPECT_EQ(list->VFindItem(L"row20"), nullptr);
  tagListItem* first = list->VFindItem(L"ROW20");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(list->NextItem(first), list->VGetItemAt(1));
  tagListItem* second = list->VGetItemAt(1);
  EXPECT_EQ(list->DeleteItem(first), second);
  EXPECT_EQ(list->FirstItem(), second);
  EXPECT_EQ(list->VGetItemCount(), 1);
  list->VClearAllItem();
  EXPECT_TRUE(list->VIsEmpty());
  Add(L"ROW20");
  EXPECT_EQ(list->FirstItem()->iNo, 0);
  list->SetElementID(L"NOPE");
  tagListItem* empty = list->AddItem(L"x", 0);
  ASSERT_NE(empty, nullptr);
  // An unknown template still gives an item, so code that reads pWnd must be ready for null.
  EXPECT_EQ(empty->pWnd, nullptr);
}

TEST_F(ListTest, ClosedItemsAreDroppedAtTheTick) {
  Add(L"ROW20");
  Add(L"ROW30");
  list->FirstItem()->pWnd->VClose();
  // VClose leaves the item in the list; the tick is what takes it out.
  list->VTick(list->LastTickTime() + 1);
  EXPECT_EQ(list->VGetItemCount(), 1);
}

}  // namespace
