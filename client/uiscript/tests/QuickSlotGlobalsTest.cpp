/*
 * Tests the script globals around the quick slot bar and the storage windows: turning pages, the
 * extension bar and its saved option, tab selection, rental time texts and job skill marks. The
 * fake host records packets in sent and other client actions in calls as text, and the tests clear
 * these lists so that a comparison sees the latest step alone. ExtendOption stands in for the
 * option store and keeps a single value in memory. The second fixture adds the real bar layout and
 * the chat window, because showing the extension bar also moves the chat.
 */
#include <string>
#include <vector>

#include "client/uiscript/UIOptionAccess.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "rules/units/CAbilObject.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

using uiscripttest::UIScriptTest;

// Only the extension-bar option, with applies and saves counted.
class ExtendOption : public UIOptionAccess {
 public:
  // Any other option reads as 0, so a wrong group or key shows up as an extension bar that stays
  // off.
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
    // One counter tells the two kinds of save apart: a local save adds 1 and a sending one adds
    // 100, so exactly 1 means one save that was not sent.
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
    // Both storage forms get the same four button names, CBTN_BAG0 to CBTN_BAG3, which lets
    // Checked work on either window.
    for (int i = 0; i < 4; ++i) buttons += "<CHECK_BUTTON ID=\"CBTN_BAG" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
    LoadLayout(
        "<XUI><FORM ID=\"SFRM_SAFE\" W=\"100\" H=\"100\">" + buttons +
        "</FORM><FORM ID=\"SFRM_GUILD_INVENTORY\" W=\"100\" H=\"100\">" + buttons +
        "</FORM><FORM ID=\"SFRM_PAGE\" W=\"100\" H=\"100\"><FORM ID=\"FRM_TIME\" W=\"50\" H=\"10\"/></FORM>"
        "<FORM ID=\"Inv\" X=\"30\" Y=\"40\" W=\"100\" H=\"120\"/><FORM ID=\"FRM_ADD_BAG\" W=\"50\" H=\"50\"/></XUI>");
    // The host keeps a plain pointer. option_ belongs to the fixture and therefore outlives the
    // test body and TearDown.
    script_.options = &option_;
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  std::vector<bool> Checked(XUI::CXUI_Wnd* window) {
    std::vector<bool> states;
    for (int i = 0; i < 4; ++i) {
      auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_BAG" + std::to_wstring(i)));
      // A check button keeps its selected and checked states apart; a tab change has to set both,
      // so a mismatch fails here whatever list the caller expects.
      EXPECT_EQ(button->IsSelected(), button->GetCheckState()) << "the selected tab is checked and selected";
      states.push_back(button->GetCheckState());
    }
    return states;
  }

  ExtendOption option_;
};

TEST_F(QuickSlotGlobalsTest, PagesWrapAndAreSent) {
  // Pages are stored as 0 to 5, but the answer counts from 1: leaving page 5 forwards stores 0 and
  // answers 1. From page 2 a direction of 7 ends on 3. Direction 0 answers 0, keeps the page and
  // sends nothing.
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
  // The last byte is the new page counted from 0, not the 1 that the script gets back.
  EXPECT_EQ(script_.sent, (std::vector<std::vector<uint8_t>>{vtest::HexBytes("47 30 00")}));
  EXPECT_TRUE(Is("GetQuickSlotViewPage() == 1"));
  script_.hasQuickSlots = false;
  // Since real pages are answered as 1 to 6, 0 is free to mean that there are no quick slots.
  EXPECT_TRUE(Is("GetQuickSlotViewPage() == 0 and ChangeQuickSlotViewPage(1) == 0"));
  // Position 3 holds a skill, position 4 holds 0, and position 9 has no entry at all; the last two
  // both count as inactive.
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
  // The group number is neither the button's index nor the kind passed on: group 5 checks button 1
  // and sets up kind 17. The unknown group 8 clears the four buttons and sets up kind 0.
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
  // The guild window has its own mapping: here group 2 checks button 1, as group 5 does for the
  // other storage window.
  RunScript("ChangeGuildInvViewGroup(2)");
  EXPECT_EQ(Checked(guild), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"GuildInventoryView 22"}));
}

TEST_F(QuickSlotGlobalsTest, RentalTimeLeftOfAPage) {
  texts_.SetText(2904, L"%dd %dh %dm");
  texts_.SetText(2908, L"forever");
  XUI::CXUI_Wnd* page = Open(L"SFRM_PAGE");
  Give("time", page->GetControl(L"FRM_TIME"));
  // Kind 5 with 0 seconds has no end. For kind 12 the 59 odd seconds are dropped, and for kind 13
  // a negative rest is shown as zeros. With refresh set, the expired kind 14 leaves the text alone
  // and sets up the view again.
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
    // The kind is kept in the page's custom data, while the script passes the time label inside
    // it, so the function has to reach the page from the label.
    page->SetCustomData(&c.kind, sizeof c.kind);
    script_.rentalSeconds[c.kind] = c.seconds;
    page->GetControl(L"FRM_TIME")->VSetText(L"unchanged");
    script_.calls.clear();
    RunScript(std::string("DrawInvRemainTime(time, ") + (c.refresh ? "true" : "false") + ")");
    EXPECT_EQ(page->GetControl(L"FRM_TIME")->Text(), c.text) << c.kind;
  }
  // calls is emptied at the start of each case, so this sees the last case only.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetUpSafeView 14"}));
}

TEST_F(QuickSlotGlobalsTest, AdditionalBagTogglesUnderTheInventory) {
  Open(L"Inv");
  RunScript("CallSafeAdditionUI('FRM_ADD_BAG', false)");
  XUI::CXUI_Wnd* bag = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ADD_BAG");
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Location().x, 30);
  // The bag sits directly under the inventory: its y of 40 plus its height of 120, at the same x
  // of 30.
  EXPECT_EQ(bag->Location().y, 160);
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SetUpAdditionalBag"}));
  // The first call closes the bag because it is already open; the nil name is ignored and must not
  // raise a script error.
  RunScript("CallSafeAdditionUI('FRM_ADD_BAG', false) CallSafeAdditionUI(nil, true)");
  EXPECT_TRUE(bag->IsClosed());
}

// The bar, its extension and the chat output, each bar with two icons made
// by its builder.
class QuickSlotExtensionTest : public QuickSlotGlobalsTest {
 protected:
  void SetUp() override {
    QuickSlotGlobalsTest::SetUp();
    // The builder turns QUICK into QUICK0 and QUICK1, the names that Icon looks up. Bar and
    // extension use the same names, so an icon is always fetched through its holder.
    const std::string icons =
        "<ICON ID=\"QUICK\" W=\"10\" H=\"10\"><FORM ID=\"FRM_TOGGLE_IMG\" W=\"5\" H=\"5\"/></ICON>"
        "<BUILD ID=\"BLD_QUICK\" TARGET_ID=\"QUICK\" X_COUNT=\"2\" Y_COUNT=\"1\" X_GAB=\"20\"/>";
    LoadLayout("<XUI><FORM ID=\"QuickInv\" X=\"300\" Y=\"700\" W=\"400\" H=\"40\"><FORM ID=\"FRM_BG\" W=\"400\" "
               "H=\"40\"><BUTTON ID=\"BTN_OPEN_EX_SLOT\" W=\"9\" H=\"9\"/><BUTTON ID=\"BTN_CLOSE_EX_SLOT\" W=\"9\" "
               "H=\"9\"/><FORM ID=\"FRM_ICON\" W=\"400\" H=\"40\">" +
               icons + "</FORM></FORM></FORM><FORM ID=\"QuickInvEx\" W=\"400\" H=\"44\">" + icons +
               "</FORM><FORM ID=\"ChatOut\" X=\"300\" Y=\"600\" W=\"384\" H=\"100\"/></XUI>");
    bar_ = Open(L"QuickInv");
    background_ = bar_->GetControl(L"FRM_BG");
    // The chat's default place. Its top of 669 is the base for the heights expected below.
    script_.chatRect = UIRect{0, 669, 384, 120};
  }
  // Null until the extension bar has been opened once; after that a hidden bar is still found, so
  // its visibility has to be checked separately.
  XUI::CXUI_Wnd* Extension() { return XUI::CXUI_Manager::Instance().FindActive(L"QuickInvEx"); }
  bool Shown(const wchar_t* button) { return background_->GetControl(button)->VIsVisible(); }
  // Icon i of a bar holder: its key and whether its mark shows.
  XUI::CXUI_Icon* Icon(XUI::CXUI_Wnd* holder, int i) {
    return dynamic_cast<XUI::CXUI_Icon*>(holder->GetControl(L"QUICK" + std::to_wstring(i)));
  }
  void SetKey(XUI::CXUI_Wnd* holder, int i, uint32_t key) {
    // The record is copied and written back whole, so the icon's other fields keep their values
    // when the key changes.
    XUI::CXUI_Icon::IconRecord record = Icon(holder, i)->IconInfo();
    record.key = key;
    Icon(holder, i)->SetIconInfo(record);
  }
  bool Marked(XUI::CXUI_Wnd* holder, int i) { return Icon(holder, i)->GetControl(L"FRM_TOGGLE_IMG")->VIsVisible(); }

  XUI::CXUI_Wnd* bar_ = nullptr;
  XUI::CXUI_Wnd* background_ = nullptr;
};

TEST_F(QuickSlotExtensionTest, TheExtensionBarFollowsItsOptionAndLiftsTheChat) {
  script_.groundAttr = 0x80;
  // On ground with this attribute neither call opens the bar, and the passed true does not flip
  // the option either.
  RunScript("CallQuickSlotEx(true) ReCallQuickSlotEx()");
  EXPECT_EQ(Extension(), nullptr) << "no quick slots on this ground";
  EXPECT_EQ(option_.value, 0);

  script_.groundAttr = 0;
  // true flips the saved option and then shows the result; false, used further down, only lays
  // things out again for the present option.
  RunScript("CallQuickSlotEx(true)");
  ASSERT_NE(Extension(), nullptr);
  EXPECT_EQ(option_.value, 1);
  EXPECT_TRUE(Extension()->VIsVisible());
  EXPECT_FALSE(Shown(L"BTN_OPEN_EX_SLOT"));
  EXPECT_TRUE(Shown(L"BTN_CLOSE_EX_SLOT"));
  // The chat's bottom (300, 700) is where the bar stands: the default place,
  // above the extension bar.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"LayOutChat 0 625 384 120 keep"}));

  script_.calls.clear();
  RunScript("CallQuickSlotEx(true)");
  EXPECT_EQ(option_.value, 0);
  EXPECT_FALSE(Extension()->VIsVisible());
  EXPECT_TRUE(Shown(L"BTN_OPEN_EX_SLOT"));
  EXPECT_FALSE(Shown(L"BTN_CLOSE_EX_SLOT"));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"LayOutChat 0 669 384 120 keep"}));

  script_.calls.clear();
  // The chat's bottom is now at 500 and no longer touches the bar's 700, so it counts as moved by
  // the player. The call then passes that bottom left corner (300, 500) without "keep", and the
  // option stays as it was.
  XUI::CXUI_Manager::Instance().FindActive(L"ChatOut")->VSetLocation(300, 400, false);
  RunScript("CallQuickSlotEx(false)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"LayOutChat 300 500 384 120"})) << "moved away: it stays there";

  script_.calls.clear();
  // While the chat is held, the layout is skipped entirely.
  script_.chatHeld = true;
  RunScript("CallQuickSlotEx(false)");
  EXPECT_TRUE(script_.calls.empty());
}

TEST_F(QuickSlotExtensionTest, RecallingShowsTheSavedState) {
  option_.value = 1;
  RunScript("ReCallQuickSlotEx()");
  ASSERT_NE(Extension(), nullptr);
  EXPECT_TRUE(Extension()->VIsVisible());
  EXPECT_TRUE(Shown(L"BTN_CLOSE_EX_SLOT"));
  EXPECT_FALSE(Shown(L"BTN_OPEN_EX_SLOT"));
  EXPECT_EQ(option_.value, 1) << "recalling never flips the option";
  option_.value = 0;
  script_.calls.clear();
  RunScript("ReCallQuickSlotEx()");
  EXPECT_TRUE(script_.calls.empty()) << "a hidden bar moves no chat";
  EXPECT_TRUE(Shown(L"BTN_OPEN_EX_SLOT"));
  EXPECT_FALSE(Shown(L"BTN_CLOSE_EX_SLOT"));
  // Both buttons are needed: with one missing, neither recalling nor toggling goes ahead.
  background_->RemoveChild(L"BTN_OPEN_EX_SLOT");
  RunScript("ReCallQuickSlotEx() CallQuickSlotEx(true)");
  EXPECT_EQ(option_.value, 0) << "a bar without its buttons is left alone";
}

TEST_F(QuickSlotExtensionTest, JobSkillMarksFollowTheSkillInEachSlot) {
  XUI::CXUI_Wnd* extension = Open(L"QuickInvEx");
  XUI::CXUI_Wnd* icons = background_->GetControl(L"FRM_ICON");
  ASSERT_NE(Icon(icons, 1), nullptr);
  ASSERT_NE(Icon(extension, 1), nullptr);
  // An icon's key is its slot position: 0 and 1 on the bar, 8 and 9 on the extension.
  SetKey(icons, 0, 0);
  SetKey(icons, 1, 1);
  SetKey(extension, 0, 8);
  SetKey(extension, 1, 9);
  // The marks start hidden, so one that shows later was switched on by the script.
  for (XUI::CXUI_Wnd* holder : {icons, extension}) {
    for (int i = 0; i < 2; ++i) Icon(holder, i)->GetControl(L"FRM_TOGGLE_IMG")->VVisible(false);
  }
  script_.quickSlots = {{0, 7001}, {1, 7002}, {8, 7001}};  // position 9 unreadable
  CAbilObject job;
  // Ability 12000 is what tells a job skill from a plain one; 7001 has it and 7002 does not.
  job.SetAbil(12000, 1);
  CAbilObject plain;
  script_.skillDefs = {{7001, &job}, {7002, &plain}};

  // The skill is looked up slot by slot, so 7001 is marked in both places it occupies, slots 0 and
  // 8.
  RunScript("SetJobSkillTogleState(7001, true)");
  EXPECT_TRUE(Marked(icons, 0));
  EXPECT_TRUE(Marked(extension, 0));
  // Skill 0 must not match the slot at position 9 that cannot be read, or its icon would be
  // marked.
  RunScript("SetJobSkillTogleState(7002, true) SetJobSkillTogleState(0, true)");
  EXPECT_TRUE(Marked(icons, 1));
  EXPECT_FALSE(Marked(extension, 1)) << "an unreadable slot holds no skill";
  // Switching off checks each slot's skill definition, so the mark on 7002 stays.
  RunScript("TogleOffAllJobSkillQuicIcon()");
  EXPECT_FALSE(Marked(icons, 0));
  EXPECT_FALSE(Marked(extension, 0));
  EXPECT_TRUE(Marked(icons, 1)) << "not a job skill";
  script_.player = nullptr;
  RunScript("SetJobSkillTogleState(7001, true)");
  EXPECT_FALSE(Marked(icons, 0));
}

}  // namespace
