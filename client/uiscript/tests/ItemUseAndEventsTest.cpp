/*
 * Covers what the script calls when items are used, dropped or displayed, together with the result
 * screen state, the notice check and the world event check. The use windows carry their input as
 * custom data: the item number on the window, the target position on ICN_TARGET and, for repairs,
 * the material number on ICN_MATERIAL. The button or icon handed to the script leads the function
 * to that data, and the outcome shows up as a packet in script_.sent or as a message box recorded
 * in Lua. Boxes and the cleared vectors separate one case from the next.
 */
#include <lua.hpp>

#include <string>
#include <vector>

#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/values/lwActor.h"
#include "base/text/ServiceRegion.h"
#include "base/text/Stream.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/units/CAbilObject.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class ItemUseAndEventsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(
        "<XUI><FORM ID=\"SFRM_ENCHANT_USE\" W=\"100\" H=\"100\"><ICON ID=\"ICN_TARGET\" W=\"40\" H=\"40\"/>"
        "<BUTTON ID=\"BTN_USE\" W=\"10\" H=\"10\"/></FORM>"
        "<FORM ID=\"SFRM_REPAIR_USE\" W=\"100\" H=\"100\"><ICON ID=\"ICN_TARGET\" W=\"40\" H=\"40\"/>"
        "<ICON ID=\"ICN_MATERIAL\" W=\"40\" H=\"40\"/><BUTTON ID=\"BTN_USE\" W=\"10\" H=\"10\"/></FORM>"
        "<FORM ID=\"FRM_ICON_VIEW\" X=\"20\" Y=\"30\" W=\"100\" H=\"100\"><ICON ID=\"ICN_ITEM\" X=\"5\" Y=\"6\" W=\"40\" "
        "H=\"40\"/><IMG ID=\"IMG_ITEM\" W=\"10\" H=\"10\"/></FORM></XUI>");
    // Records each box as number/flag, for example 1291/1, so that a test can compare refusals as
    // text.
    RunScript("boxes = {} function CommonMsgBoxByTextTable(n, flag) boxes[#boxes + 1] = n .. '/' .. tostring(flag) end");
    script_.hasInventory = true;
    // Ability 5019 tells the kinds apart: 75 passes as an enchant item and 77 as a repair
    // material, while item 300 has neither.
    enchantItem_.SetAbil(5019, 75);
    repairMaterial_.SetAbil(5019, 77);
    script_.itemDefs = {{100, &enchantItem_}, {200, &repairMaterial_}, {300, &other_}};
    // The packets name the used item by these positions, not by its number.
    script_.inventoryItems = {{100, SItemPos(2, 4)}, {200, SItemPos(3, 1)}, {300, SItemPos(2, 9)}};
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Opens a use window holding the used item and the target position.
  XUI::CXUI_Wnd* OpenUse(const wchar_t* id, int32_t itemNo, SItemPos target) {
    XUI::CXUI_Wnd* window = Open(id);
    window->SetCustomData(&itemNo, sizeof itemNo);
    window->GetControl(L"ICN_TARGET")->SetCustomData(&target, sizeof target);
    // The script gets the button, as a click would pass it, and not the window holding the data.
    Give("use", window->GetControl(L"BTN_USE"));
    return window;
  }
  // The common boxes opened since the last call, joined.
  std::string Boxes() {
    RunScript("joined = table.concat(boxes, ' ') boxes = {}");
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_getglobal(guard.GetState(), "joined");
    std::string text = lua_tostring(guard.GetState(), -1);
    lua_pop(guard.GetState(), 1);
    return text;
  }

  CAbilObject enchantItem_, repairMaterial_, other_;
};

TEST_F(ItemUseAndEventsTest, EnchantUseSendsUsedItemAndTargetOrSaysWhyNot) {
  // In the packet, 2F 45 is the number, 02 04 the place of item 100 and 01 03 the target. A
  // missing target gives 403076, a definition that is no enchant item 1291, and item 400, which
  // has no definition, 1290.
  const struct {
    int32_t itemNo;
    SItemPos target;
    const char* box;
    const char* sent;
  } cases[] = {
      {100, SItemPos(1, 3), "", "2F 45 02 04 01 03"},
      {100, SItemPos(), "403076/1", nullptr},
      {300, SItemPos(1, 3), "1291/1", nullptr},
      {400, SItemPos(1, 3), "1290/1", nullptr},
  };
  for (const auto& c : cases) {
    script_.sent.clear();
    XUI::CXUI_Wnd* window = OpenUse(L"SFRM_ENCHANT_USE", c.itemNo, c.target);
    RunScript("ClickEnchantItemUseButton(use)");
    EXPECT_EQ(Boxes(), c.box) << c.itemNo;
    if (c.sent != nullptr) {
      EXPECT_EQ(script_.sent, (std::vector<std::vector<uint8_t>>{vtest::HexBytes(c.sent)}));
      EXPECT_TRUE(window->IsClosed());
    } else {
      EXPECT_TRUE(script_.sent.empty()) << c.itemNo;
      EXPECT_FALSE(window->IsClosed());
    }
  }
  OpenUse(L"SFRM_ENCHANT_USE", 0, SItemPos(1, 3));
  RunScript("ClickEnchantItemUseButton(use) ClickEnchantItemUseButton(nil)");
  EXPECT_EQ(Boxes(), "") << "no item in use: nothing to say";
}

TEST_F(ItemUseAndEventsTest, RepairUseNeedsAMaterialOfItsKind) {
  // A missing material and a missing target share 403076; the enchant item gives 1289 as the wrong
  // kind, and 500, which has no definition, 1288.
  const struct {
    int32_t materialNo;
    SItemPos target;
    const char* box;
  } cases[] = {{200, SItemPos(7, 2), ""},
               {0, SItemPos(7, 2), "403076/1"},
               {200, SItemPos(), "403076/1"},
               {100, SItemPos(7, 2), "1289/1"},
               {500, SItemPos(7, 2), "1288/1"}};
  for (const auto& c : cases) {
    script_.sent.clear();
    XUI::CXUI_Wnd* window = OpenUse(L"SFRM_REPAIR_USE", 1, c.target);
    window->GetControl(L"ICN_MATERIAL")->SetCustomData(&c.materialNo, sizeof c.materialNo);
    RunScript("ClickRepairItemUseButton(use)");
    EXPECT_EQ(Boxes(), c.box) << c.materialNo;
    EXPECT_EQ(script_.sent.size(), *c.box == '\0' ? 1u : 0u) << c.materialNo;
  }
  script_.sent.clear();
  XUI::CXUI_Wnd* window = OpenUse(L"SFRM_REPAIR_USE", 1, SItemPos(7, 2));
  const int32_t material = 200;
  window->GetControl(L"ICN_MATERIAL")->SetCustomData(&material, sizeof material);
  RunScript("ClickRepairItemUseButton(use)");
  // 25 45 is the number, 03 01 the place of material 200 and 07 02 the item to repair.
  EXPECT_EQ(script_.sent, (std::vector<std::vector<uint8_t>>{vtest::HexBytes("25 45 03 01 07 02")}));
}

TEST_F(ItemUseAndEventsTest, IconsToolTipsAndResources) {
  XUI::CXUI_Wnd* view = Open(L"FRM_ICON_VIEW");
  XUI::CXUI_Wnd* icon = view->GetControl(L"ICN_ITEM");
  const SItemPos position(1, 5);
  icon->SetCustomData(&position, sizeof position);
  Give("icon", icon);
  Give("image", view->GetControl(L"IMG_ITEM"));
  RunScript("ItemSelfProcessIconToolTip(icon) ItemSelfProcessIconToolTip(image) ItemSelfProcessIconToolTip(nil)");
  // The tool tip is placed at the icon's position on screen, 20 + 5 and 30 + 6; the image and nil
  // add no call.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"ItemToolTip 1/5 at 25,36"}));

  XUI::SUVInfo cells;
  cells.U = 2;
  cells.V = 1;
  script_.icons[100] = {XUI::ResourceHandle(7), cells};
  // Two cells by one at 40 pixels make a picture of 80 by 40, and the factor 1.5 makes the window
  // 120 by 60. ImgSize keeps the unscaled size.
  RunScript("DrawIconToItemNo(image, 100, 1.5, Point2F(4, 6))");
  XUI::CXUI_Wnd* image = view->GetControl(L"IMG_ITEM");
  EXPECT_EQ(image->Width(), 120) << "two cells of 40, at one and a half times";
  EXPECT_EQ(image->Height(), 60);
  EXPECT_EQ(image->ImgSize().x, 80) << "an image laid out without a picture size draws only with one";
  EXPECT_EQ(image->ImgSize().y, 40);
  EXPECT_FLOAT_EQ(image->Scale(), 1.5f);
  EXPECT_FLOAT_EQ(image->ScaleCenterX(), 4.0f);
  EXPECT_FLOAT_EQ(image->ScaleCenterY(), 6.0f);
  RunScript("DrawIconToItemNo(icon, 100, 1, Point2F(0, 0))");
  EXPECT_EQ(icon->Width(), 40) << "only image windows take an icon";

  // Ability 2071 holds the resource number that leads to the path. Item 200 lacks it and the other
  // two numbers have no definition, so the script gets a string whose IsNil is true.
  enchantItem_.SetAbil(2071, 9001);
  script_.resourcePaths[9001] = L"drop/box.nif";
  EXPECT_TRUE(Is("TextOf(GetDropRes(100)) == 'drop/box.nif'"));
  EXPECT_TRUE(Is("GetDropRes(200):IsNil() and GetDropRes(-1):IsNil() and GetDropRes(506504708):IsNil()"));

  // The row of the item's own number fills a holder the script made.
  tagTblDefRes row;
  row.resNo = 100;
  row.f2 = L"icons/a.dds";
  row.xmlPath = L"items/a.xml";
  // The script counts the values from 1, so GetValue(1) reads f4[0]; 0 and 7 are out of range and
  // give 0.
  for (int i = 0; i < 6; ++i) row.f4[i] = i + 1;
  script_.resourceRows[100] = row;
  RunScript("r = ItemResData()");
  EXPECT_TRUE(Is("GetItemResData(100, r) and r:GetResNo() == 100 and TextOf(r:GetPath(1)) == 'icons/a.dds'"));
  EXPECT_TRUE(Is("TextOf(r:GetPath(2)) == 'items/a.xml' and r:GetValue(1) == 1 and r:GetValue(6) == 6"));
  EXPECT_TRUE(Is("r:GetValue(0) == 0 and r:GetValue(7) == 0 and r:GetPath(3):IsNil()"));
  EXPECT_TRUE(Is("not GetItemResData(200, ItemResData()) and not GetItemResData(506504708, ItemResData())"))
      << "no definition, or past the last item number";
}

TEST_F(ItemUseAndEventsTest, TheFirstResultScreenShowingTakesTheState) {
  script_.worldTime = 42.0f;
  script_.resultScreens = {{UIResultScreen::Boss, 1}, {UIResultScreen::Expedition, 1}};
  // Boss is served before Expedition, so 4 reaches Boss alone. The state read back is 0 even so;
  // it follows the change further down, where a mission screen takes the 6.
  EXPECT_TRUE(Is("CMP_STATE_CHANGE(4) == 0 and Get_CMP_STATE() == 0"));
  EXPECT_EQ(script_.resultScreens[UIResultScreen::Boss], 4);
  EXPECT_EQ(script_.resultScreens[UIResultScreen::Expedition], 1);
  // Setting 0 on the boss screen also finishes it, after the time that both changes record.
  RunScript("CMP_STATE_CHANGE(0)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"StateTime 1 42", "StateTime 1 42", "Finish 1"}));
  script_.resultScreens[UIResultScreen::Mission] = 1;
  script_.calls.clear();
  RunScript("CMP_STATE_CHANGE(0)");
  EXPECT_TRUE(Is("Get_CMP_STATE() == 0"));
  RunScript("CMP_STATE_CHANGE(6)");
  EXPECT_TRUE(Is("Get_CMP_STATE() == 6"));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"StateTime 0 42", "StateTime 0 42"})) << "a mission screen never ends here";
  script_.hasWorld = false;
  script_.calls.clear();
  RunScript("CMP_STATE_CHANGE(9)");
  EXPECT_TRUE(script_.calls.empty());
}

TEST_F(ItemUseAndEventsTest, NoticeCheckAndWorldEvents) {
  RunScript("CSNotifyCheck()");
  EXPECT_EQ(script_.sent, (std::vector<std::vector<uint8_t>>{vtest::HexBytes("6D 3F")}));
  script_.sent.clear();
  script_.groundAttr = 0x1;
  RunScript("CSNotifyCheck()");
  // The attribute bit alone stopped the call above; it is cleared so that the missing world alone
  // can stop the next one.
  script_.groundAttr = 0;
  script_.hasWorld = false;
  RunScript("CSNotifyCheck()");
  EXPECT_TRUE(script_.sent.empty());

  {
    // The actor class of the action library, which this program leaves out.
    QdScriptState::Lock guard(QdScriptState::Instance());
    // The class has to be registered before the push, which relies on it to give the value its
    // script methods.
    lua_tinker::AddClass<lwActor>(guard.GetState(), "Actor");
    lua_tinker::push(guard.GetState(), lwActor());
    lua_setglobal(guard.GetState(), "actor");
  }
  script_.actorIsPlayer = true;
  script_.actorPosition = NiPoint3(1.0f, 2.0f, 3.0f);
  script_.questStates = {{501, 2}, {502, 3}, {503, 3}};
  // Events and quests pair up by place, and the first event whose quest is in state 3 is sent: 501
  // is in 2, so 5 is passed over and 6 goes out. An event with no quest beside it needs none, as 7
  // and 8 show. 70000 does not fit the 16 bits the packet has for the event, and nothing is sent.
  // The position follows as three floats, 1, 2 and 3.
  const struct {
    const char* events;
    const char* quests;
    const char* sent;
  } cases[] = {
      {"7", "", "45 48 07 00 00 00 80 3F 00 00 00 40 00 00 40 40"},
      {"5/6/7", "501/502/503", "45 48 06 00 00 00 80 3F 00 00 00 40 00 00 40 40"},
      {"5/6/8", "501/501", "45 48 08 00 00 00 80 3F 00 00 00 40 00 00 40 40"},
      {"5/6", "501/504", nullptr},
      {"", "502", nullptr},
      {"70000", "", nullptr},
  };
  // The check goes out through the world events' own sender.
  ClientServicesRecorder client;
  for (const auto& c : cases) {
    client.sent.clear();
    RunScript(std::string("SendCheckWorldEvent(actor, WideString('") + c.events + "'), WideString('" + c.quests + "'))");
    EXPECT_EQ(client.sent, c.sent != nullptr ? std::vector<std::vector<uint8_t>>{vtest::HexBytes(c.sent)}
                                              : std::vector<std::vector<uint8_t>>{})
        << c.events << " " << c.quests;
  }
  EXPECT_TRUE(script_.sent.empty());
  script_.actorIsPlayer = false;
  client.sent.clear();
  RunScript("SendCheckWorldEvent(actor, WideString('7'), WideString(''))");
  EXPECT_TRUE(client.sent.empty());
}

TEST_F(ItemUseAndEventsTest, DroppedTargetsStayOnlyWhenTheUseFits) {
  XUI::CXUI_Wnd* enchant = OpenUse(L"SFRM_ENCHANT_USE", 100, SItemPos(1, 3));
  XUI::CXUI_Wnd* target = enchant->GetControl(L"ICN_TARGET");
  Give("target", target);
  script_.itemsAt[SItemPos(1, 3)] = {700, 1};
  RunScript("OnMouseUpEnchantItemUseIcon(target)");
  EXPECT_EQ(Boxes(), "");
  // The two bytes are the stored position; a size of 0 means the target was cleared.
  EXPECT_EQ(target->GetCustomDataSize(), 2u) << "the target stays";
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"CanUseEnchantItem 100 700"}));
  script_.enchantRefusal = 3201;
  RunScript("OnMouseUpEnchantItemUseIcon(target)");
  EXPECT_EQ(Boxes(), "3201/1");
  EXPECT_EQ(target->GetCustomDataSize(), 0u);

  const int region = Kt::TextServiceRegion();
  // In region 7 an item that takes no plus upgrade raises a warning in place of a box. The next
  // Boxes() expects just 2851, which also proves that no box was opened here.
  Kt::SetTextServiceRegion(7);
  script_.plusUpgradable = false;
  const SItemPos position(1, 3);
  // The refusal before cleared the icon, so the position is stored again for the next drop.
  target->SetCustomData(&position, sizeof position);
  RunScript("OnMouseUpEnchantItemUseIcon(target)");
  Kt::SetTextServiceRegion(region);
  EXPECT_EQ(script_.warnings.size(), 1u);
  EXPECT_EQ(target->GetCustomDataSize(), 0u);

  target->SetCustomData(&position, sizeof position);
  script_.itemsAt.clear();
  RunScript("OnMouseUpEnchantItemUseIcon(target)");
  EXPECT_EQ(Boxes(), "2851/1") << "nothing lies there";
  target->SetCustomData(&position, sizeof position);
  // The place is still empty, yet no 2851 appears: an unaccepted drop ends the handling before
  // that is looked at.
  script_.dropAccepted = false;
  RunScript("OnMouseUpEnchantItemUseIcon(target)");
  EXPECT_EQ(Boxes(), "");
  EXPECT_EQ(target->GetCustomDataSize(), 2u) << "nothing was dropped";
}

TEST_F(ItemUseAndEventsTest, RepairTargetsMustBeWornRepairableAndInRange) {
  XUI::CXUI_Wnd* repair = OpenUse(L"SFRM_REPAIR_USE", 1, SItemPos(7, 2));
  // The range this repair accepts, 10 to 30, which ability 2025 of the target is held against.
  Kt::Stream range(17700);
  range.Push(int32_t{10});
  range.Push(int32_t{30});
  repair->SetCustomDataAsPacket(range);
  XUI::CXUI_Wnd* target = repair->GetControl(L"ICN_TARGET");
  Give("target", target);
  CAbilObject worn, full, fixedOnly, tooHigh;
  // The four start alike, with 5014 at 100 and 2025 at 20 inside the range, so that a single
  // difference decides each refusal.
  for (CAbilObject* definition : {&worn, &full, &fixedOnly, &tooHigh}) {
    definition->SetAbil(5014, 100);
    definition->SetAbil(2025, 20);
  }
  fixedOnly.SetAbil(5009, 0x2000);
  tooHigh.SetAbil(2025, 31);
  script_.itemDefs = {{801, &worn}, {802, &full}, {803, &fixedOnly}, {804, &tooHigh}};
  // A count of 50 is below the 100 of 5014 and can be repaired; at 100 nothing is left to repair,
  // hence 1220. 31 lies just above the range's 30, and 805 has no definition.
  const struct {
    int32_t itemNo;
    uint16_t count;
    const char* box;
  } cases[] = {{801, 50, ""}, {802, 100, "1220/1"}, {803, 50, "1219/1"}, {804, 50, "22027/1"}, {805, 50, "460034/1"}};
  const SItemPos position(7, 2);
  for (const auto& c : cases) {
    target->SetCustomData(&position, sizeof position);
    script_.itemsAt[position] = {c.itemNo, c.count};
    RunScript("OnMouseUpRepairItemUseIcon(target)");
    EXPECT_EQ(Boxes(), c.box) << c.itemNo;
    EXPECT_EQ(target->GetCustomDataSize(), *c.box == '\0' ? 2u : 0u) << c.itemNo;
  }
}

}  // namespace
