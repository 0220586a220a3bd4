/*
 * Drives the custom item selector through its script handlers and compares raw bytes: the request
 * a list line stores, the copy a click puts on the OK button, and what OK then sends, asks or
 * hands to another window. The fixture plugs recording ports into the global feature ports, so an
 * opened window shows up as a text such as "rate-up 2/6". Each test either opens the selector and
 * clicks a line, or goes through PressOk, which writes a request straight onto OK. The ports and
 * the script services' state live in the fixture and must be reset between table cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text/Stream.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/UIScriptLibrary.h"
#include "client/uiscript/icon/UICustomItemsSelector.h"
#include "client/uiscript/icon/tests/RecordingPetPort.h"
#include "client/uiscript/icon/tests/RecordingPlusUpgradePort.h"
#include "client/uiscript/icon/tests/RecordingRarityUpgradePort.h"
#include "client/uiscript/icon/tests/RecordingShiftPort.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/CItemDef.h"
#include "rules/items/SItemPos.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using uiscripttest::UIScriptTest;
using UICustomItemsSelector::SelectorRequest;
using Bytes = std::vector<uint8_t>;

// Records the rate-up choice alone. The other openers do nothing, so a wrong call to one of them
// would show up as a missing "rate-up" entry, not as an entry of its own.
class RecordingRateUpMix : public IUIItemMixPort {
 public:
  void OpenCommonMixer(const SItemPos&) override {}
  void OpenMixCreator(const SItemPos&) override {}
  void DropMixCreatorRecipe(const SItemPos&) override {}
  void OpenCardMixer(const SItemPos&) override {}
  void ChooseMixCreatorRateUp(const SItemPos& position) override {
    calls.push_back("rate-up " + std::to_string(position.x) + "/" + std::to_string(position.y));
  }
  std::vector<std::string> calls;
};

class CustomItemsSelectorTest : public UIScriptTest {
 protected:
  void SetUp() override {
    InstallUIScriptLibrary();
    UICustomItemsSelector::Install();
    UIScriptTest::SetUp();
    LoadLayoutWithYesNoBox(R"(<FORM ID="LINE" W="200" H="40">
          <IMG ID="IMG_ICON" W="40" H="40"><CHECK_BUTTON ID="CBTN_ITEM_SELECT" W="10" H="10"/></IMG>
          <FORM ID="SFRM_ITEM_NAME" W="100" H="20"/></FORM>
        <FORM ID="SFRM_USE_CUSTOM_ITEMS_SELECTER" W="300" H="200">
          <LIST ID="LIST_CUSTOM_ITEMS" W="200" H="120" ELEMENT_ID="LINE"/><BUTTON ID="BTN_OK" W="40" H="20"/></FORM>)");
    for (const int32_t number : {2907, 2922, 21}) texts_.SetText(number, L"T" + std::to_wstring(number));
    // Replaces the script's message box with one that appends its number and a semicolon, so a
    // test can check both which boxes came and how many: one box 2851 leaves "2851;".
    RunScript("boxes = '' function CommonMsgBoxByTextTable(n, p) boxes = boxes .. n .. ';' end");
    // Appears in the plain use packet as its last four bytes, low byte first: 45 23 01 00.
    script_.serverTime32 = 0x12345;
    script_.hasInventory = true;
    script_.itemDefs = {{700, &custom_}};
    // Item 700 lies at a different position for each lookup, 2/6 here and 5/1 in the next one, so
    // the position in a sent packet tells which lookup the selector used.
    script_.itemsOutsideSafes = {{700, SItemPos(2, 6)}};
    script_.inventoryItems = {{700, SItemPos(5, 1)}};
    FeaturePorts().plusUpgrade = &plus_;
    FeaturePorts().rarityUpgrade = &rarity_;
    FeaturePorts().enhancement = &shift_;
    FeaturePorts().itemMixing = &mix_;
    FeaturePorts().pets = &pets_;
  }
  // The ports are members of this fixture, so the global pointers are cleared before they are
  // destroyed. The windows are released before the base fixture is torn down.
  void TearDown() override {
    FeaturePorts() = UIFeaturePorts();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Looks the selector up afresh on each call, because tests close and reopen it. Null when it is
  // not active.
  XUI::CXUI_List* List() {
    XUI::CXUI_Wnd* selector = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_USE_CUSTOM_ITEMS_SELECTER");
    return selector != nullptr ? dynamic_cast<XUI::CXUI_List*>(selector->GetControl(L"LIST_CUSTOM_ITEMS")) : nullptr;
  }
  XUI::CXUI_Wnd* Ok() {
    XUI::CXUI_Wnd* selector = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_USE_CUSTOM_ITEMS_SELECTER");
    return selector != nullptr ? selector->GetControl(L"BTN_OK") : nullptr;
  }
  // The selector opened, the request put on its OK button and pressed.
  void PressOk(const SelectorRequest& request) {
    // Opening with a harmless one-item list gives a live OK button; the request written below then
    // replaces whatever it held, so no line has to be clicked. A failed assertion leaves this
    // helper only, and the calling test runs on.
    UICustomItemsSelector::CallUseCustomItemsSelector({{700, 1}}, 0, {}, {});
    ASSERT_NE(Ok(), nullptr);
    Kt::Stream stream;
    request.WriteTo(stream);
    Ok()->SetCustomDataAsPacket(stream);
    Give("ok", Ok());
    RunScript("OnOKUseCustomTypeItem(ok)");
  }
  static bool SelectorOpen() {
    XUI::CXUI_Wnd* selector = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_USE_CUSTOM_ITEMS_SELECTER");
    // A window that can still be found but is marked closed counts as not open.
    return selector != nullptr && !selector->IsClosed();
  }
  static Bytes Data(const XUI::CXUI_Wnd& window) {
    std::vector<uint8_t> data;
    window.GetCustomDataVector(data);
    return data;
  }
  static XUI::CXUI_CheckButton* Check(XUI::CXUI_Wnd& line) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(line.GetControl(L"IMG_ICON")->GetControl(L"CBTN_ITEM_SELECT"));
  }
  // A single EE byte stands for "no box", which keeps it apart from a box that is there but
  // carries no request and so gives an empty vector.
  Bytes BoxRequest() {
    XUI::CXUI_Wnd* box = XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27");
    return box != nullptr ? Data(*box) : Bytes{0xEE};
  }

  CItemDef custom_;
  icontest::RecordingPlusUpgradePort plus_;
  icontest::RecordingRarityUpgradePort rarity_;
  icontest::RecordingShiftPort shift_;
  RecordingRateUpMix mix_;
  icontest::RecordingPetPort pets_;
};

// One line per item number in ascending order, each holding its request;
// a shorter list on the next call loses its last lines.
TEST_F(CustomItemsSelectorTest, EachLineHoldsItsRequestItemAndCount) {
  UICustomItemsSelector::CallUseCustomItemsSelector({{700, 3}, {600, 1}}, 1, {{"INV_TYPE", 2}}, {});
  ASSERT_NE(List(), nullptr);
  ASSERT_EQ(List()->VGetItemCount(), 2);
  XUI::CXUI_Wnd& first = *List()->FirstItem()->pWnd;
  // mode 1, item 600, one number "INV_TYPE" = 2, no texts.
  const Bytes request = {0x01, 0x00, 0x00, 0x00, 0x58, 0x02, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                         0x08, 0x00, 0x00, 0x00, 'I', 0x00, 'N', 0x00, 'V', 0x00, '_', 0x00,
                         'T', 0x00, 'Y', 0x00, 'P', 0x00, 'E', 0x00, 0x02, 0x00, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00};
  // Numbers are four bytes, low byte first: 600 is 0x258, hence 58 02 00 00. The 8 before the name
  // counts characters, not bytes, so 16 bytes of two-byte characters follow it.
  EXPECT_EQ(Data(first), request);
  // The icon keeps the bare item number, apart from the line's full request, and its text is the
  // count: 1 for item 600, 3 for item 700.
  EXPECT_EQ(Data(*first.GetControl(L"IMG_ICON")), (Bytes{0x58, 0x02, 0x00, 0x00}));
  EXPECT_EQ(first.GetControl(L"IMG_ICON")->Text(), L"1");
  EXPECT_EQ(first.GetControl(L"SFRM_ITEM_NAME")->Text(), L"Item600");
  XUI::CXUI_Wnd& second = *List()->NextItem(List()->FirstItem())->pWnd;
  EXPECT_EQ(second.GetControl(L"IMG_ICON")->Text(), L"3");

  // The line that remains must be rewritten too: mode 0, item 700 (0x2BC), then zero numbers and
  // zero texts, 16 bytes with nothing left of the earlier "INV_TYPE".
  UICustomItemsSelector::CallUseCustomItemsSelector({{700, 3}}, 0, {}, {});
  ASSERT_EQ(List()->VGetItemCount(), 1);
  EXPECT_EQ(Data(*List()->FirstItem()->pWnd), (Bytes{0x00, 0x00, 0x00, 0x00, 0xBC, 0x02, 0x00, 0x00,
                                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// A click ticks only its line and hands the line's request to OK, whose
// press closes the selector and asks before the request goes.
TEST_F(CustomItemsSelectorTest, TheClickedLineIsTheOneOkCarriesOut) {
  custom_.SetAbil(5019, 15);
  UICustomItemsSelector::CallUseCustomItemsSelector({{600, 1}, {700, 1}}, 1, {{"INV_TYPE", 2}}, {});
  XUI::CXUI_Wnd& first = *List()->FirstItem()->pWnd;
  XUI::CXUI_Wnd& second = *List()->NextItem(List()->FirstItem())->pWnd;
  // Ticks the first line by hand, in both of the check button's states, so that the click on the
  // second line has something to clear.
  Check(first)->SetCheckState(true);
  Check(first)->SetSelected(true);
  // The click handler is given the icon, not the line, and has to reach the line's request from
  // there.
  Give("icon", second.GetControl(L"IMG_ICON"));
  RunScript("OnClickCustomTypeItem(icon)");
  EXPECT_FALSE(Check(first)->GetCheckState() || Check(first)->IsSelected());
  EXPECT_TRUE(Check(second)->GetCheckState() && Check(second)->IsSelected());
  EXPECT_EQ(Data(*Ok()), Data(second));

  Give("ok", Ok());
  // The request has no "CallYesNoBox" number, so the packet waits as the box's custom data and
  // nothing is sent yet.
  RunScript("OnOKUseCustomTypeItem(ok)");
  EXPECT_FALSE(SelectorOpen());
  EXPECT_TRUE(script_.sent.empty());
  // 16331: the kind 2, then the position 2/6.
  EXPECT_EQ(BoxRequest(), (Bytes{0xCB, 0x3F, 0x02, 0x00, 0x00, 0x00, 0x02, 0x06}));
}

// What OK does by the request's mode and the item's custom type, without
// the question.
TEST_F(CustomItemsSelectorTest, OkCarriesOutTheRequestOfItsCustomType) {
  const struct {
    const char* name;
    int32_t mode, customType;
    std::map<std::string, int32_t> numbers;
    std::map<std::string, std::wstring> texts;
    std::vector<Bytes> sent;
    std::vector<std::string> windows;
  } cases[] = {
      // The plain use goes once.
      {"mode 0", 0, 15, {}, {}, {{0x86, 0x30, 0x02, 0x06, 0x45, 0x23, 0x01, 0x00}}, {}},
      {"15 with a kind", 1, 15, {{"INV_TYPE", 3}}, {}, {{0xCB, 0x3F, 0x03, 0x00, 0x00, 0x00, 0x02, 0x06}}, {}},
      {"130 without a kind", 1, 130, {}, {}, {}, {}},
      // 16146: 0, the position, the name "Ab", the grade.
      {"vendor shop", 1, 7, {{"SHOP_GRADE", 3}}, {{"SHOP_NAME", L"Ab"}},
       {{0x12, 0x3F, 0x00, 0x02, 0x06, 0x02, 0x00, 0x00, 0x00, 'A', 0x00, 'b', 0x00, 0x03}}, {}},
      {"vendor shop without a name", 1, 7, {{"SHOP_GRADE", 3}}, {}, {}, {}},
      {"protection for the plus upgrade", 1, 49, {{"CALL_UI", 1}}, {}, {}, {"protection 2/6"}},
      {"insurance for the rarity upgrade", 1, 49, {{"CALL_UI", 2}}, {}, {}, {"insurance 2/6"}},
      {"rate-up for the enchant shift", 1, 49, {{"CALL_UI", 4}}, {}, {}, {"rate-up 700"}},
      {"rate-up for the mix creator", 1, 62, {}, {}, {}, {"rate-up 2/6"}},
      {"pet care slot 2", 1, 58, {{"Index", 2}}, {}, {}, {"feed 2/6 2"}},
      {"pet care slot 5", 1, 58, {{"Index", 5}}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    // The recorders add up over calls, so without clearing them a case would also see the results
    // of those before it.
    script_.sent.clear();
    plus_.calls.clear();
    rarity_.calls.clear();
    shift_.calls.clear();
    mix_.calls.clear();
    pets_.calls.clear();
    custom_.SetAbil(5019, c.customType);
    std::map<std::string, int32_t> numbers = c.numbers;
    // A zero here suppresses the question, so the outcome can be read at once from the sent
    // packets and the ports.
    numbers["CallYesNoBox"] = 0;
    PressOk(SelectorRequest{c.mode, 700, numbers, c.texts});
    EXPECT_EQ(script_.sent, c.sent) << c.name;
    // Joins the calls of all five ports. A case expects at most one, so a call to the wrong window
    // or a second call breaks the comparison.
    std::vector<std::string> windows = plus_.calls;
    for (const auto* more : {&rarity_.calls, &shift_.calls, &mix_.calls, &pets_.calls}) {
      windows.insert(windows.end(), more->begin(), more->end());
    }
    EXPECT_EQ(windows, c.windows) << c.name;
    EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"), nullptr) << c.name;
  }
}

// The enchant shift's special rate-up item counts as a protection item
// while the shift waits for it; a pet item is looked for in the safes too.
TEST_F(CustomItemsSelectorTest, TheShiftsRateUpAndPetItemsAreFoundWhereTheyLie) {
  // Type 3 has no case of its own, as the next test shows; it is the shift's awaited item number
  // 700 that makes this request reach the shift.
  custom_.SetAbil(5019, 3);
  shift_.rateUpItem = 700;
  PressOk(SelectorRequest{1, 700, {{"CALL_UI", 4}, {"CallYesNoBox", 0}}, {}});
  EXPECT_EQ(shift_.calls, std::vector<std::string>{"rate-up 700"});

  custom_.SetAbil(5019, 41);
  // The packet carries 5/1, the position from the inventory lookup, where the same mode without
  // "Pet_Item" gave 2/6. Mode 0 sends at once even though the request does not switch the question
  // off.
  PressOk(SelectorRequest{0, 700, {{"Pet_Item", 1}}, {}});
  EXPECT_EQ(script_.sent, std::vector<Bytes>{(Bytes{0x86, 0x30, 0x05, 0x01, 0x45, 0x23, 0x01, 0x00})});
}

// A type without a case still asks, empty, where type 51 asks nothing;
// nothing chosen, an item not held or an unreadable request end after the
// selector closes.
TEST_F(CustomItemsSelectorTest, OkEndsQuietlyOrAsksWithNothingToSend) {
  // Type 51 comes first, while no box has been opened yet; after the type 3 press a leftover box
  // would hide the difference.
  custom_.SetAbil(5019, 51);
  PressOk(SelectorRequest{1, 700, {}, {}});
  EXPECT_EQ(BoxRequest(), Bytes{0xEE}) << "no box for type 51";
  custom_.SetAbil(5019, 3);
  PressOk(SelectorRequest{1, 700, {}, {}});
  EXPECT_EQ(BoxRequest(), Bytes{});
  // Removes the box type 3 opened, so the last check of this test can only find a box opened by
  // the presses below.
  XUI::CXUI_Manager::Instance().ReleaseAllControl();

  PressOk(SelectorRequest{1, 0, {}, {}});
  script_.itemsOutsideSafes.clear();
  PressOk(SelectorRequest{0, 700, {}, {}});
  // The two presses above, one with item 0 and one with an item no longer held, raise one message
  // between them.
  EXPECT_TRUE(Is("boxes == '2851;'"));
  UICustomItemsSelector::CallUseCustomItemsSelector({{700, 1}}, 0, {}, {});
  // A count of numbers far beyond the bytes left.
  const Bytes hostile = {0x00, 0x00, 0x00, 0x00, 0xBC, 0x02, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x7F};
  // Sets the raw bytes directly, since a request written by WriteTo would carry a count that
  // matches its content. This one announces 0x7FFFFFFF numbers and then ends.
  Ok()->SetCustomDataVector(hostile);
  Give("ok", Ok());
  RunScript("OnOKUseCustomTypeItem(ok)");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_FALSE(SelectorOpen());
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"), nullptr);
}

}  // namespace
