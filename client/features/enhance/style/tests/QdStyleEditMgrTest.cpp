/*
 * Runs the style window's script functions by name against a small layout and checks what they
 * leave behind. The fixture defines the items, makes a player of class 2 and gender 1, and puts a
 * logging scene and logging services in place. A test puts items in the bags, opens the window for
 * a kind, clicks through scripts, and compares the grid, the preview log, the message boxes or the
 * sent packets. The manager is a single instance, so the teardown has to close it after each test.
 */
#include "client/features/enhance/style/QdStyleEditMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/text/Stream.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/features/login/QdMyActorViewMgr.h"
#include "client/features/login/tests/QuietViewScene.h"
#include "client/features/party/tests/PartyTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/base/SUVInfo.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

// The ids must be those the manager looks up. The grid has one background and one icon for each of
// the 36 cells, the BUILD element makes the tabs CBTN_TAB0 to CBTN_TAB2, and the list uses the
// grid form as its element. The buttons sit directly in the window, since the handlers take a
// button's parent as the window.
std::string StyleWindows() {
  std::string grid;
  for (int i = 0; i < QdStyleEditMgr::kSlots; ++i) {
    grid += "<FORM ID=\"SFRM_ICON_BG" + std::to_string(i) + "\" W=\"4\" H=\"4\"/><ICON ID=\"ICN_ICON" +
            std::to_string(i) + "\" W=\"4\" H=\"4\"/>";
  }
  return "<XUI><FORM ID=\"STYLE_GRID\" W=\"200\" H=\"200\">" + grid +
         "</FORM><FORM ID=\"SFRM_STYLE_EDIT\" W=\"300\" H=\"300\">"
         "<CHECK_BUTTON ID=\"CBTN_TAB\" W=\"10\" H=\"10\"/>"
         "<BUILD ID=\"BLD_TAB\" TARGET_ID=\"CBTN_TAB\" X_COUNT=\"3\" Y_COUNT=\"1\" X_GAB=\"10\"/>"
         "<LIST ID=\"LST_ITEM\" Y=\"20\" W=\"200\" H=\"200\" ELEMENT_ID=\"STYLE_GRID\"/>"
         "<ICON ID=\"ICN_STYLE0\" W=\"4\" H=\"4\"/><ICON ID=\"ICN_STYLE1\" W=\"4\" H=\"4\"/>"
         "<ICON ID=\"ICN_STYLE2\" W=\"4\" H=\"4\"/><BUTTON ID=\"BTN_RESET\" W=\"4\" H=\"4\"/>"
         "<BUTTON ID=\"BTN_OK\" W=\"4\" H=\"4\"/><IMG ID=\"IMG_STYLE\" X=\"30\" Y=\"50\" W=\"4\" H=\"4\"/>"
         "</FORM></XUI>";
}

// The preview's scene: every model exists, the player's figure is copied
// in, and the equipment previews are logged.
class StyleScene : public QuietViewScene {
 public:
  bool CreateModel(const std::string&, XUI::CXUI_Wnd*, bool) override { return true; }
  bool HasModel(const std::string&) const override { return true; }
  bool FindActor(const Kt::GUID&, SActorViewSource&) const override { return true; }
  // Notes the copy and returns true in one step. HasCopy then answers yes for the character, but
  // not for a pet, until RemoveCopy.
  bool AddCopy(const std::string&, const Kt::GUID&, bool) override { return copied = true; }
  bool HasCopy(const std::string&, bool bPet) const override { return copied && !bPet; }
  void RemoveCopy(const std::string&, bool) override { copied = false; }
  bool CopyEquipment(const std::string&, const Kt::GUID&) override { return true; }
  bool CopyPetAppearance(const std::string&, const Kt::GUID&) override { return true; }
  bool PreviewEquip(const std::string&, int32_t itemNo, int32_t mode) override {
    log += "equip " + std::to_string(itemNo) + "/" + std::to_string(mode) + ";";
    return true;
  }
  bool PreviewItemColor(const std::string&, int32_t kind, int32_t itemNo) override {
    log += "colour " + std::to_string(kind) + "/" + std::to_string(itemNo) + ";";
    return true;
  }
  void EquipAllItems(const std::string&) override { log += "all;"; }

  bool copied = false;
  std::string log;
};

// Script services with a fixed clock and a readable tooltip log. The time 0x01020304 ends up as
// the bytes 04 03 02 01 in the packets, so whole packets can be compared.
class StampedServices : public QdUIScriptServices {
 public:
  bool SendPacket(const Kt::Stream& packet) override { return g_kNetwork.SendPacket(packet); }
  uint32_t ServerElapsedTime32() override { return 0x01020304u; }
  // Item 7000's icon is cell 5 of a 2 by 3 sheet; no other item has one.
  bool ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells) override {
    if (itemNo != 7000) return false;
    image = kSheet;
    cells = XUI::SUVInfo(2, 3, 5);
    return true;
  }
  void ShowItemRecordToolTip(const QdBase_Item& item, const POINT2& at, bool asText) override {
    tooltips += std::to_string(item.ItemNo()) + " x" + std::to_string(item.Count()) + " at " + std::to_string(at.x) +
                "," + std::to_string(at.y) + (asText ? " text;" : ";");
  }

  static constexpr XUI::ResourceHandle kSheet = 0x5EE7;
  std::string tooltips;
};

// Hair styles (kind 0) 7000.., faces (kind 1) 7100.., a kind-2 style 7200;
// 7300 is for the other gender, 7400 is no style item, 7500 fits no class
// but class 1.
class StyleEditTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    static const std::string windows = StyleWindows();
    Start(windows.c_str(), &QdStyleEditMgr::RegisterScript);
    std::vector<enhancetest::SItemDef> defs;
    // The pairs are ability number and value: 5019 must be 28 for a style item, 5020 is the kind,
    // 5005 the gender, 2024 the class mask and 5014 the usual count. A mask of 0x4 takes class 2,
    // 0x2 class 1 and 0x6 both.
    Define({{7000, {{5019, 28}, {5020, 0}, {5005, 3}, {2024, 0x4}, {5014, 3}}},
            {7001, {{5019, 28}, {5020, 0}, {5005, 1}, {2024, 0x4}}},
            {7100, {{5019, 28}, {5020, 1}, {5005, 3}, {2024, 0x6}}},
            {7101, {{5019, 28}, {5020, 1}, {5005, 3}, {2024, 0x6}}},
            {7200, {{5019, 28}, {5020, 2}, {5005, 3}, {2024, 0x4}}},
            {7300, {{5019, 28}, {5020, 0}, {5005, 2}, {2024, 0x4}}},
            {7400, {{5019, 27}, {5020, 0}, {5005, 3}, {2024, 0x4}}},
            {7500, {{5019, 28}, {5020, 0}, {5005, 3}, {2024, 0x2}}}},
           {});
    me = std::make_unique<partytest::TestPlayer>(L'1', L"Me");
    ASSERT_TRUE(QdPilotMan::Get().SetPlayerPilot(me->unit.GetID()));
    me->unit.SetClassOrLevelRaw(2, 2);
    me->unit.SetAbil(3, 1, false, false);
    QdMyActorViewMgr::Instance().SetScene(&scene);
    SetUIScriptServices(&services);
  }
  void TearDown() override {
    // Closing comes first, while the scene is still attached, because it deletes the preview
    // actor. The scene and the services are members of the fixture, so their pointers must be
    // taken back before it is destroyed.
    QdStyleEditMgr::CloseStyleUI();
    SetUIScriptServices(nullptr);
    QdMyActorViewMgr::Instance().SetScene(nullptr);
    QdPilotMan::Get().ClearPlayer();
    me.reset();
    EnhanceTest::TearDown();
  }

  // A failed assertion in here or in Take ends the helper, not the test that called it.
  void Give(int32_t itemNo, uint8_t bag, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(me->unit.GetInven()->GetContainer(bag, container), 0);
    ASSERT_EQ(container->AddItemDirect(item, SItemPos(bag, slot)), 0);
  }
  void Take(uint8_t bag, uint8_t slot) {
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(me->unit.GetInven()->GetContainer(bag, container), 0);
    // Overwriting the slot with an empty item takes the old one out.
    ASSERT_EQ(container->SetItemDirect(QdBase_Item(), SItemPos(bag, slot)), 0);
  }
  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_STYLE_EDIT"); }
  static XUI::CXUI_Wnd* Grid() {
    auto* list = dynamic_cast<XUI::CXUI_List*>(Window()->GetControl(L"LST_ITEM"));
    return list != nullptr && list->FirstItem() != nullptr ? list->FirstItem()->pWnd : nullptr;
  }
  static XUI::CXUI_Wnd* Icon(int i) { return Grid()->GetControl(L"ICN_ICON" + std::to_wstring(i)); }
  static int32_t ItemNoOf(const XUI::CXUI_Wnd* window) {
    int32_t itemNo = 0;
    return window->CopyCustomDataTo(&itemNo, sizeof itemNo) ? itemNo : 0;
  }
  // The grid's item numbers, up to the first empty slot.
  static std::vector<int32_t> Shown() {
    std::vector<int32_t> out;
    for (int i = 0; i < QdStyleEditMgr::kSlots && ItemNoOf(Icon(i)) != 0; ++i) out.push_back(ItemNoOf(Icon(i)));
    return out;
  }
  static bool Checked(int tab) {
    auto* check = dynamic_cast<XUI::CXUI_CheckButton*>(Window()->GetControl(L"CBTN_TAB" + std::to_wstring(tab)));
    return check != nullptr && check->GetCheckState();
  }

  std::unique_ptr<partytest::TestPlayer> me;
  StyleScene scene;
  StampedServices services;
};

TEST_F(StyleEditTest, TheGridListsTheFittingItemsOfTheKindInPositionOrder) {
  // Bag 2 is filled before bag 1, so the expected order must come from the positions, not from the
  // order of giving. The 40 faces exceed the 36 cells: all 20 of bag 1 fit, and the first 16 of
  // bag 2.
  for (uint8_t slot = 0; slot < 20; ++slot) Give(7100, 2, slot);
  for (uint8_t slot = 0; slot < 20; ++slot) Give(7101, 1, slot);
  Give(7000, 1, 30);
  Give(7001, 3, 1);
  Give(7300, 3, 2);
  Give(7400, 3, 3);
  Give(7500, 3, 4);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(1);
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(QdStyleEditMgr::Instance().IsOpen());
  EXPECT_TRUE(Checked(1));
  EXPECT_FALSE(Checked(0));
  std::vector<int32_t> expected(20, 7101);
  expected.insert(expected.end(), 16, 7100);
  EXPECT_EQ(Shown(), expected) << "bag 1 first, 36 of 40";
  SItemPos position;
  ASSERT_TRUE(Grid()->GetControl(L"SFRM_ICON_BG35")->CopyCustomDataTo(&position, sizeof position));
  // Cell 35 holds the 16th item of bag 2, whose slot is 35 - 20 = 15.
  EXPECT_EQ(position, SItemPos(2, 15));

  CallScript("StyleChangeTabControl", lwUIWnd(Window()->GetControl(L"CBTN_TAB0")));
  EXPECT_TRUE(Checked(0));
  EXPECT_FALSE(Checked(1));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{7000, 7001})) << "the other gender, no style and no class left out";
  EXPECT_EQ(ItemNoOf(Icon(2)), 0);
}

TEST_F(StyleEditTest, AMovedItemLeavesTheGridAndClassZeroSeesNothing) {
  Give(7000, 1, 0);
  Give(7000, 1, 1);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(0);
  ASSERT_EQ(Shown().size(), 2u);
  // The item moves from slot 0 to slot 5 with the window open. The maps still name slots 0 and 1:
  // slot 0 is now empty and slot 5 is unknown to them, so one item is left.
  Take(1, 0);
  Give(7000, 1, 5);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(0);
  EXPECT_EQ(Shown().size(), 1u) << "the maps are kept while the window is open";
  // The class is read at each fill, so a tab click is enough to see the change; class 0 is refused
  // whatever the mask.
  me->unit.SetClassOrLevelRaw(2, 0);
  CallScript("StyleChangeTabControl", lwUIWnd(Window()->GetControl(L"CBTN_TAB0")));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(StyleEditTest, ChoicesPreviewOnlyAndTheResetPutsTheOwnLookBack) {
  Give(7000, 1, 0);
  Give(7100, 1, 1);
  Give(7101, 1, 2);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(1);
  // The opening already dresses the preview in the character's own look, so its entries are
  // cleared first.
  scene.log.clear();
  CallScript("SelectStyleItem", lwUIWnd(Icon(0)));
  CallScript("SelectStyleItem", lwUIWnd(Icon(1)));
  EXPECT_EQ(QdStyleEditMgr::Instance().Chosen(1), 7101);
  EXPECT_EQ(ItemNoOf(Window()->GetControl(L"ICN_STYLE1")), 7101);
  EXPECT_EQ(scene.log, "equip 7100/1;equip 7100/0;all;equip 7101/1;equip 7101/0;all;");
  CallScript("StyleChangeTabControl", lwUIWnd(Window()->GetControl(L"CBTN_TAB0")));
  scene.log.clear();
  CallScript("SelectStyleItem", lwUIWnd(Icon(0)));
  EXPECT_EQ(scene.log, "colour 2/7000;equip 7000/1;equip 7000/0;all;") << "a hair style colours too";

  scene.log.clear();
  // The reset shows the starting look of all three kinds without storing it as a choice; kind 0
  // adds its colour call.
  CallScript("ClearStyleItem", lwUIWnd(Window()->GetControl(L"BTN_RESET")));
  EXPECT_EQ(QdStyleEditMgr::Instance().Chosen(0), 0);
  EXPECT_EQ(QdStyleEditMgr::Instance().Chosen(1), 0);
  EXPECT_EQ(ItemNoOf(Window()->GetControl(L"ICN_STYLE1")), 0);
  // The test actor wears nothing in parts 1, 2 and 4.
  EXPECT_EQ(scene.log, "colour 2/0;equip 0/1;equip 0/0;all;equip 0/1;equip 0/0;all;equip 0/1;equip 0/0;all;");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(StyleEditTest, TheConfirmationUsesEachChoiceStillInTheBags) {
  Give(7000, 1, 0);
  Give(7100, 1, 3);
  Give(7200, 2, 4);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(0);
  CallScript("SelectStyleItem", lwUIWnd(Icon(0)));
  CallScript("StyleChangeTabControl", lwUIWnd(Window()->GetControl(L"CBTN_TAB1")));
  CallScript("SelectStyleItem", lwUIWnd(Icon(0)));
  CallScript("StyleChangeTabControl", lwUIWnd(Window()->GetControl(L"CBTN_TAB2")));
  CallScript("SelectStyleItem", lwUIWnd(Icon(0)));
  // The hair style leaves the bags after it was chosen, so the confirmation answers it with text
  // 51208, while the other two are still sent.
  Take(1, 0);
  CallScript("SetChangeStyleConfirm", lwUIWnd(Window()->GetControl(L"BTN_OK")));
  EXPECT_EQ(Boxes(), "51208;");
  // After the two leading bytes come the bag and the slot, 1 and 3 for the face and 2 and 4 for
  // the kind-2 style, then the fixed time with its low byte first.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("86 30 01 03 04 03 02 01"),
                                                vtest::HexBytes("86 30 02 04 04 03 02 01")}));
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(StyleEditTest, ConfirmingNothingClosesAndTheWindowStaysRememberedUntilCloseStyleUI) {
  QdStyleEditMgr::Instance().OpenStyleEditWindow(2);
  ASSERT_NE(Window(), nullptr);
  CallScript("SetChangeStyleConfirm", lwUIWnd(Window()->GetControl(L"BTN_OK")));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Window(), nullptr);
  // This layout has no close event, so closing the window alone does not reset the manager.
  EXPECT_TRUE(QdStyleEditMgr::Instance().IsOpen()) << "closed without \"CloseStyleUI\": still remembered";
  CallScript("CloseStyleUI");
  EXPECT_FALSE(QdStyleEditMgr::Instance().IsOpen());
}

// The image takes the icon's sheet, cell and a 40-pixel cell size; an item
// without an icon leaves no image.
TEST_F(StyleEditTest, AStyleImageDrawsTheIconOfItsItem) {
  Give(7000, 1, 0);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(0);
  XUI::CXUI_Wnd* image = Window()->GetControl(L"IMG_STYLE");
  ASSERT_NE(image, nullptr);
  // The handler reads the number the image itself keeps, so the test can set it directly; the bags
  // play no part.
  const int32_t item = 7000;
  image->SetCustomData(&item, sizeof item);
  CallScript("DrawStyleItem", lwUIWnd(image));
  EXPECT_EQ(image->Image(), StampedServices::kSheet);
  EXPECT_EQ(image->UVInfo(), XUI::SUVInfo(2, 3, 5));
  // At 40 pixels a cell the sheet is 2 * 40 = 80 wide and 3 * 40 = 120 high.
  EXPECT_EQ(image->ImgSize().x, 80);
  EXPECT_EQ(image->ImgSize().y, 120);
  // Item 7001 is defined, but the test services have no icon for it.
  const int32_t iconless = 7001;
  image->SetCustomData(&iconless, sizeof iconless);
  CallScript("DrawStyleItem", lwUIWnd(image));
  EXPECT_EQ(image->Image(), XUI::ResourceHandle(0));
}

// One item of the kept number in the definition's usual count, shown at
// the icon's place; a number without a definition shows nothing.
TEST_F(StyleEditTest, AStyleIconsTooltipShowsItsItemInItsUsualCount) {
  Give(7000, 1, 0);
  QdStyleEditMgr::Instance().OpenStyleEditWindow(0);
  // The handler takes a window with a kept number, here a plain image instead of a grid icon.
  XUI::CXUI_Wnd* image = Window()->GetControl(L"IMG_STYLE");
  const int32_t item = 7000;
  image->SetCustomData(&item, sizeof item);
  CallScript("CallStyleItemToolTip", lwUIWnd(image));
  const POINT3INT at = image->TotalLocation();
  // The count of 3 comes from ability 5014 of the definition, while the bag holds just one.
  EXPECT_EQ(services.tooltips, "7000 x3 at " + std::to_string(at.x) + "," + std::to_string(at.y) + ";");
  const int32_t unknown = 9999;
  image->SetCustomData(&unknown, sizeof unknown);
  CallScript("CallStyleItemToolTip", lwUIWnd(image));
  EXPECT_EQ(services.tooltips, "7000 x3 at " + std::to_string(at.x) + "," + std::to_string(at.y) + ";");
}

}  // namespace
