#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/QdScripting.h"
#include "client/ui/tests/UISceneFixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Cursor.h"

namespace {

class HooksTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    WriteXml("UIPath.xml", "<PATH><FILE>Windows.xml</FILE></PATH>");
    WriteXml("Windows.xml", R"(<XUI><FORM ID="SFRM_REPAIR" X="500" Y="500" W="10" H="10"/>
                                     <FORM ID="SFRM_DELETE_ITEM" X="600" Y="500" W="10" H="10"/></XUI>)");
    ASSERT_TRUE(ParseUI("<UI/>"));
  }
  bool Is(const std::string& expression) {
    const std::string text = "return " + expression;
    return QdScripting::DoBuffer(text.c_str(), text.size(), EScriptSource::Literal);
  }
  // Drops the held icon of the group and key at (5, 5), outside every window.
  bool Drop(int32_t group, uint32_t key, int32_t left = 1, int32_t right = 0) {
    XUI::tagIconRecord icon;
    icon.group = group;
    icon.key = key;
    POINT2 point(5, 5);
    return QdUIScene::OnDropIconToNowhere(&XUI::CXUI_Cursor::Instance(), &point, &icon, left, right);
  }
};

TEST_F(HooksTest, EventScriptsRunInTheirWindowsEnvironment) {
  RunScript("env_set = 0 function UI_SetEnv(wnd) env_set = env_set + 1 end");
  EXPECT_TRUE(QdUIScene::ScriptCallback("ran_script = true return true", nullptr));
  EXPECT_TRUE(Is("ran_script == true and env_set == 1"));
  EXPECT_FALSE(QdUIScene::ScriptCallback("", nullptr));
  EXPECT_TRUE(Is("env_set == 1"));
}

TEST_F(HooksTest, DroppedItemsAreRefusedByOpenWindowsOrOfferedForDeletion) {
  struct Case {
    const char* name;
    bool trading, bound, repairOpen;
    int32_t warning;
  };
  const Case cases[] = {
      {"trading", true, false, true, 400732},
      {"repair window open", false, true, true, 1223},
      {"bound", false, true, false, 790314},
      {"free to delete", false, false, false, 0},
  };
  services_.itemNo = 900;
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services_.trading = c.trading;
    services_.boundItem = c.bound;
    services_.warnings.clear();
    if (c.repairOpen) {
      manager.Activate(L"SFRM_REPAIR", false, L"");
    } else {
      manager.Close(L"SFRM_REPAIR");
      manager.VDisplay();  // a closed window leaves the active list
    }
    XUI::CXUI_Cursor::Instance().SetCursorState(0);
    EXPECT_TRUE(Drop(1, 4));
    if (c.warning != 0) {
      EXPECT_EQ(services_.warnings, std::vector<int32_t>{c.warning});
    } else {
      EXPECT_TRUE(services_.warnings.empty());
      XUI::CXUI_Wnd* window = manager.FindActive(L"SFRM_DELETE_ITEM");
      ASSERT_NE(window, nullptr);
      std::vector<uint8_t> data;
      ASSERT_TRUE(window->GetCustomDataVector(data));
      EXPECT_EQ(data, (std::vector<uint8_t>{1, 4}));
    }
  }
  services_.inventory = false;
  EXPECT_FALSE(Drop(1, 4)) << "no inventory: the icon stays";
}

TEST_F(HooksTest, QuickSlotDropsClearTheirPosition) {
  services_.quickSlotPage = 2;
  EXPECT_TRUE(Drop(101, 3));
  EXPECT_TRUE(Drop(101, 12));
  EXPECT_EQ(services_.quickSlotsCleared, (std::vector<int32_t>{19, 0x34}));
  XUI::CXUI_Cursor::Instance().SetCursorState(2);
  EXPECT_TRUE(Drop(101, 3, 0, 1)) << "a right press in a special state only drops";
  EXPECT_EQ(services_.quickSlotsCleared.size(), 2u);
  EXPECT_EQ(XUI::CXUI_Cursor::Instance().CursorState(), 0);
}

TEST_F(HooksTest, ItemLinksFromChatAreReadCheckedAndShortOnesShowNothing) {
  // GUID, item 900, count 2, state 0, no date, no optional blocks.
  std::vector<uint8_t> item(16, 0);
  for (uint8_t byte : {0x84, 0x03, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) item.push_back(byte);
  XUI::StylePropertyList parts;
  parts.push_back({L"IT", L"", item});
  EXPECT_FALSE(QdUIScene::OnTextLinkClick(nullptr, 1, L"", parts, false));
  EXPECT_EQ(services_.tooltips, std::vector<std::wstring>{L"item 900 x2"});
  parts.front().kData.resize(20);
  parts.push_back({L"XX", L"", item});
  QdUIScene::OnTextLinkClick(nullptr, 1, L"", parts, false);
  EXPECT_EQ(services_.tooltips.size(), 1u);
}

TEST_F(HooksTest, KeysWithoutABindingStayThemselves) {
  services_.bindings[1030] = 77;
  EXPECT_EQ(QdUIScene::TranslateKey(30), 77);
  EXPECT_EQ(QdUIScene::TranslateKey(31), 31);
}

TEST_F(HooksTest, WindowsBoundToAPlaceCloseOnceThePlayerLeavesIt) {
  RunScript("closed = {} function CloseUI(id) closed[#closed + 1] = id end");
  EXPECT_TRUE(scene_->RegistPositionBoundWnd(L"NPC_TALK", L"CloseUI", NiPoint3(0, 0, 0), 160.0f));
  EXPECT_FALSE(scene_->RegistPositionBoundWnd(L"NPC_TALK", L"CloseUI", NiPoint3(5, 0, 0), 160.0f));
  EXPECT_TRUE(scene_->RegistPositionBoundWnd(L"SILENT", L"", NiPoint3(0, 0, 0), 50.0f));
  EXPECT_TRUE(scene_->RegistPositionBoundWnd(L"DONE", L"CloseUI", NiPoint3(0, 0, 0), 1000.0f));
  EXPECT_TRUE(scene_->MarkPositionBoundWndDone(L"DONE"));
  EXPECT_FALSE(scene_->MarkPositionBoundWndDone(L"NONE"));
  services_.player = NiPoint3(100, 0, 0);
  scene_->Update(1.0f, 0.016f);
  EXPECT_EQ(scene_->PositionBoundWndCount(), 1u);
  EXPECT_TRUE(Is("#closed == 0"));
  services_.player = NiPoint3(0, 200, 0);
  scene_->Update(1.0f, 0.016f);
  EXPECT_EQ(scene_->PositionBoundWndCount(), 0u);
  EXPECT_TRUE(Is("closed[1] == 'NPC_TALK'"));
}

TEST_F(HooksTest, AWindowBoundWhereThePlayerStandsHoldsForOneHundredSixtyUnits) {
  RunScript("closed = {} function CloseUI(id) closed[#closed + 1] = id end");
  services_.player = NiPoint3(1000, 0, 0);
  EXPECT_TRUE(scene_->RegistPositionBoundWnd(L"SHOP", L"CloseUI"));
  services_.player = NiPoint3(1159, 0, 0);
  scene_->Update(1.0f, 0.016f);
  EXPECT_EQ(scene_->PositionBoundWndCount(), 1u);
  services_.player = NiPoint3(1160, 0, 0);
  scene_->Update(1.0f, 0.016f);
  EXPECT_EQ(scene_->PositionBoundWndCount(), 0u);
  EXPECT_TRUE(Is("closed[1] == 'SHOP'"));
}

}  // namespace
