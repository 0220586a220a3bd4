#include <string>
#include <vector>

#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using uiscripttest::UIScriptTest;

// Only the extension-bar option, with applies and saves counted.
class ExtendOption : public UIOptionAccess {
 public:
  int32_t GetValue(const std::string& group, const std::string& key) override {
    return group == "SAVE_INFO" && key == "SHOW_EXTEND_QUICK_SLOT" ? value : 0;
  }
  std::string GetText(const std::string&, const std::string&) override { return {}; }
  int32_t GetDefaultValue(const std::string&, const std::string&) override { return 0; }
  std::string GetDefaultText(const std::string&, const std::string&) override { return {}; }
  void SetValue(const std::string& group, const std::string& key, int32_t v, const char*) override {
    if (group == "SAVE_INFO" && key == "SHOW_EXTEND_QUICK_SLOT") value = v;
  }
  void SetSysValue(const std::string&, const std::string&, int32_t, const char*) override {}
  void ApplyConfig() override { ++applies; }
  bool ApplyKeySet() override { return false; }
  void CancelConfig() override {}
  void CancelKeySet() override {}
  void DefaultConfig() override {}
  void DefaultKeySet() override {}
  bool Save(bool send) override {
    saves += send ? 100 : 1;
    return true;
  }
  int32_t GetBoundKey(int32_t) override { return 0; }
  bool IsDisplayHelmet() override { return false; }
  void SetDisplayHelmet(bool) override {}

  int32_t value = 0;
  int applies = 0;
  int saves = 0;
};

class QuickSlotGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    std::string buttons;
    for (int i = 0; i < 4; ++i) buttons += "<CHECK_BUTTON ID=\"CBTN_BAG" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
    LoadLayout(
        "<XUI><FORM ID=\"SFRM_SAFE\" W=\"100\" H=\"100\">" + buttons +
        "</FORM><FORM ID=\"SFRM_GUILD_INVENTORY\" W=\"100\" H=\"100\">" + buttons +
        "</FORM><FORM ID=\"SFRM_PAGE\" W=\"100\" H=\"100\"><FORM ID=\"FRM_TIME\" W=\"50\" H=\"10\"/></FORM>"
        "<FORM ID=\"Inv\" X=\"30\" Y=\"40\" W=\"100\" H=\"120\"/><FORM ID=\"FRM_ADD_BAG\" W=\"50\" H=\"50\"/></XUI>");
    script_.options = &option_;
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  std::vector<bool> Checked(XUI::CXUI_Wnd* window) {
    std::vector<bool> states;
    for (int i = 0; i < 4; ++i) {
      states.push_back(
          dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_BAG" + std::to_wstring(i)))->GetCheckState());
    }
    return states;
  }

  ExtendOption option_;
};

TEST_F(QuickSlotGlobalsTest, PagesWrapAndAreSent) {
  const struct {
    int32_t page;
    int32_t direction;
    int32_t answer;
    int32_t newPage;
  } cases[] = {{5, 1, 1, 0}, {0, -1, 6, 5}, {2, 7, 4, 3}, {3, 0, 0, 3}};
  for (const auto& c : cases) {
    script_.sent.clear();
    script_.quickSlotPage = c.page;
    EXPECT_TRUE(Is("ChangeQuickSlotViewPage(" + std::to_string(c.direction) + ") == " + std::to_string(c.answer)));
    EXPECT_EQ(script_.quickSlotPage, c.newPage);
    EXPECT_EQ(script_.sent.size(), c.direction != 0 ? 1u : 0u);
  }
  script_.quickSlotPage = 5;
  script_.sent.clear();
  RunScript("ChangeQuickSlotViewPage(1)");
  EXPECT_EQ(script_.sent, (std::vector<std::vector<uint8_t>>{vtest::HexBytes("47 30 00")}));
  EXPECT_TRUE(Is("GetQuickSlotViewPage() == 1"));
  script_.hasQuickSlots = false;
  EXPECT_TRUE(Is("GetQuickSlotViewPage() == 0 and ChangeQuickSlotViewPage(1) == 0"));
  script_.quickSlots[3] = 10101;
  script_.quickSlots[4] = 0;
  EXPECT_TRUE(Is("IsQuickSkillSlotActive(3) and not IsQuickSkillSlotActive(4) and not IsQuickSkillSlotActive(9)"));
  script_.player = nullptr;
  EXPECT_TRUE(Is("not IsQuickSkillSlotActive(3) and GetQuickSlotViewPage() == 0"));
}

TEST_F(QuickSlotGlobalsTest, ExtensionBarOptionIsAppliedAndSaved) {
  EXPECT_TRUE(Is("GetExtendSlotView() == false"));
  RunScript("SetExtendSlotView(true)");
  EXPECT_TRUE(Is("GetExtendSlotView() == true"));
  EXPECT_EQ(option_.applies, 1);
  EXPECT_EQ(option_.saves, 1) << "saved without sending";
}

TEST_F(QuickSlotGlobalsTest, SafePagesSelectTheirButtonAndKind) {
  XUI::CXUI_Wnd* safe = Open(L"SFRM_SAFE");
  Give("safe", safe);
  const struct {
    int32_t group;
    std::vector<bool> checked;
    const char* setUp;
  } cases[] = {{0, {true, false, false, false}, "SetUpSafeView 5"},
               {5, {false, true, false, false}, "SetUpSafeView 17"},
               {3, {false, false, false, true}, "SetUpSafeView 14"},
               {8, {false, false, false, false}, "SetUpSafeView 0"}};
  for (const auto& c : cases) {
    script_.calls.clear();
    RunScript("ChangeCashBoxViewGroup(safe, " + std::to_string(c.group) + ")");
    EXPECT_EQ(Checked(safe), c.checked) << c.group;
    EXPECT_EQ(script_.calls, (std::vector<std::string>{c.setUp})) << c.group;
  }
  XUI::CXUI_Wnd* guild = Open(L"SFRM_GUILD_INVENTORY");
  script_.calls.clear();
  RunScript("ChangeGuildInvViewGroup(2)");
  EXPECT_EQ(Checked(guild), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"GuildInventoryView 22"}));
}

TEST_F(QuickSlotGlobalsTest, RentalTimeLeftOfAPage) {
  texts_.SetText(2904, L"%dd %dh %dm");
  texts_.SetText(2908, L"forever");
  XUI::CXUI_Wnd* page = Open(L"SFRM_PAGE");
  Give("time", page->GetControl(L"FRM_TIME"));
  const struct {
    int32_t kind;
    int64_t seconds;
    bool refresh;
    const wchar_t* text;
  } cases[] = {{5, 0, false, L"forever"},
               {12, 2 * 86400 + 3 * 3600 + 4 * 60 + 59, false, L"2d 3h 4m"},
               {13, -50, false, L"0d 0h 0m"},
               {14, -50, true, L"unchanged"}};
  for (const auto& c : cases) {
    page->SetCustomData(&c.kind, sizeof c.kind);
    script_.rentalSeconds[c.kind] = c.seconds;
    page->GetControl(L"FRM_TIME")->VSetText(L"unchanged");
    script_.calls.clear();
    RunScript(std::string("DrawInvRemainTime(time, ") + (c.refresh ? "true" : "false") + ")");
    EXPECT_EQ(page->GetControl(L"FRM_TIME")->Text(), c.text) << c.kind;
  }
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetUpSafeView 14"}));
}

TEST_F(QuickSlotGlobalsTest, AdditionalBagTogglesUnderTheInventory) {
  Open(L"Inv");
  RunScript("CallSafeAdditionUI('FRM_ADD_BAG', false)");
  XUI::CXUI_Wnd* bag = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ADD_BAG");
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Location().x, 30);
  EXPECT_EQ(bag->Location().y, 160);
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetUpAdditionalBag"}));
  RunScript("CallSafeAdditionUI('FRM_ADD_BAG', false) CallSafeAdditionUI(nil, true)");
  EXPECT_TRUE(bag->IsClosed());
}

}  // namespace
