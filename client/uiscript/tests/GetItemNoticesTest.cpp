#include <cstring>
#include <string>
#include <vector>

#include "client/uiscript/UIGetItemNotices.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class GetItemNoticesTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="FRM_GET_ITEM" X="10" Y="300" W="100" H="40">
        <ICON ID="ICON" W="40" H="40"/><FORM ID="FRM_MSG" W="60" H="20"/></FORM>
      <FORM ID="FRM_GET_ITEM2" W="100" H="40"><ICON ID="ICN_ITEM" X="10" Y="4" W="40" H="40"/></FORM></XUI>)");
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
};

// The notice keeps the y it first had for a y of 0; its icon holds the item
// number and it closes after the alive time.
TEST_F(GetItemNoticesTest, TheNoticeShowsTheItemAtItsFirstY) {
  UIGetItemNotices::CallGetItemWnd(L"Got it", 0x01020304, 5000, 120);
  XUI::CXUI_Wnd* notice = XUI::CXUI_Manager::Instance().FindActive(L"FRM_GET_ITEM");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Location().y, 120);
  EXPECT_EQ(notice->Location().x, 10);
  EXPECT_EQ(notice->GetControl(L"FRM_MSG")->Text(), L"Got it");
  std::vector<uint8_t> data;
  notice->GetControl(L"ICON")->GetCustomDataVector(data);
  EXPECT_EQ(data, (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(notice->AliveTime(), 5000u);
  UIGetItemNotices::CallGetItemWnd(L"Again", 7, 3000, 0);
  EXPECT_EQ(notice->Location().y, 300) << "the y of the first use";
}

// Every "%s" names the item; an item without a name string gets the text
// of a missing one.
TEST_F(GetItemNoticesTest, TheSecondNoticeNamesTheItem) {
  UIGetItemNotices::CallGetItemWnd2(L"%s for %s", 424242);
  XUI::CXUI_Wnd* notice = XUI::CXUI_Manager::Instance().FindActive(L"FRM_GET_ITEM2");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->Text(), L"Null wszString for Null wszString");
  std::vector<uint8_t> data;
  EXPECT_TRUE(notice->GetControl(L"ICN_ITEM")->GetCustomDataVector(data));
  EXPECT_FALSE(data.empty());
}

// The icon slot, whatever its kind of window, shows the item's icon in its
// cells of 40 pixels at one and a half times: 80 x 40 scaled to 120 x 60,
// where the slot stood.
TEST_F(GetItemNoticesTest, TheSecondNoticeShowsTheItemsIcon) {
  script_.icons[424242] = {XUI::ResourceHandle(7), XUI::SUVInfo(2, 1, 1)};
  UIGetItemNotices::CallGetItemWnd2(L"%s", 424242);
  XUI::CXUI_Wnd* icon = XUI::CXUI_Manager::Instance().FindActive(L"FRM_GET_ITEM2")->GetControl(L"ICN_ITEM");
  EXPECT_EQ(icon->Image(), XUI::ResourceHandle(7));
  EXPECT_EQ(icon->UVInfo(), XUI::SUVInfo(2, 1, 1));
  EXPECT_EQ(icon->Width(), 120);
  EXPECT_EQ(icon->Height(), 60);
  EXPECT_EQ(icon->Location(), POINT3INT(10, 4, 0)) << "the scaling does not move it";
  EXPECT_FLOAT_EQ(icon->Scale(), 1.5f);
}

}  // namespace
