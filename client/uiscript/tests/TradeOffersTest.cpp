/*
 * Checks trading by making: how many makings the bag allows, how amounts step, which offers are
 * kept, what the request packets hold and how the convert form shows it all. The state under test
 * travels as raw little-endian bytes in a window's custom data, which the tests write through Slot
 * or the row and read back through DataOf. The bag belongs to the fixture's player unit, while the
 * making and item tables are shared and must be cleared after each test. Sent packets and tooltip
 * calls are read from the service double script_.
 */
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/uiscript/UITradeForms.h"
#include "client/uiscript/UITradeOffers.h"
#include "client/uiscript/tests/MakingTestSupport.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemMakingDefMgr.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/tagListItem.h"

namespace {

using uiscripttest::UIScriptTest;
using TradeBytes = std::vector<uint8_t>;

constexpr int32_t kItemA = 700;
constexpr int32_t kItemB = 800;

// Adds makings, stacking items and the trade windows to the script fixture. The base SetUp must
// run first, since LoadLayout and the script calls depend on what it installs.
class TradeOffersTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // 55: 2 A and 3 B; 56: A in two slots, 2 and 3; 9001: 3 payment items;
    // 57: a slot that needs nothing beside 2 B.
    uiscripttest::InstallMakings({{55, {{kItemA, 2}, {kItemB, 3}}},
                                  {56, {{kItemA, 2}, {kItemA, 3}}},
                                  {57, {{kItemA, 0}, {kItemB, 2}}},
                                  {9001, {{UITradeForms::kPaymentItemNo, 3}}}});
    // The bag helper places counts such as 7 or 10 in one slot, so the three items used here are
    // defined as stacking.
    uiscripttest::DefineStackingItems({kItemA, kItemB, UITradeForms::kPaymentItemNo});
    script_.player = &player_;
    // The double starts without an inventory, and requests are refused in that state.
    script_.hasInventory = true;
    LoadLayout(R"(<XUI><FORM ID="ROW" W="100" H="20"><FORM ID="SFRM_COUNT" W="20" H="10"/></FORM>
      <FORM ID="FRM_ITEM_CONVERT" W="200" H="200"><LIST ID="LIST_TRADE_LIST" W="200" H="100" ELEMENT_ID="ROW"/>
        <FORM ID="SFRM_COUNT_PAY" W="20" H="10"/><FORM ID="SFRM_COUNT" W="20" H="10"/></FORM>
      <FORM ID="SFRM_UNSEAL" W="100" H="100"><FORM ID="SFRM_COUL_COUNT" W="20" H="10"/>
        <FORM ID="SFRM_SCROLL_COUNT" W="20" H="10"/><BUTTON ID="BTN_OK" W="20" H="10"/></FORM></XUI>)");
  }
  void TearDown() override {
    // The tables outlive a test, so they are emptied here. The windows are released before the
    // base takes away the services and texts.
    uiscripttest::ClearItemTables();
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // A slot window holding the record bytes.
  XUI::CXUI_Wnd* Slot(const TradeBytes& bytes) {
    XUI::CXUI_Wnd* slot = Open(L"ROW");
    // Replaces the whole record, so a test may also hand over data that is too short.
    slot->SetCustomDataVector(bytes);
    Give("slot", slot);
    return slot;
  }
  // Fills the convert form; its only row.
  bool OpenConvertForm(XUI::CXUI_Wnd*& form, XUI::CXUI_Wnd*& row) {
    // The update itself opens the form, which is why the form is looked up among the active
    // windows afterwards.
    RunScript("UpdateItem_Convert()");
    form = XUI::CXUI_Manager::Instance().FindActive(L"FRM_ITEM_CONVERT");
    if (form == nullptr) return false;
    auto* list = static_cast<XUI::CXUI_List*>(form->GetControl(L"LIST_TRADE_LIST"));
    // More or fewer rows than one count as a failure, so callers can rely on row being the sole
    // offer of the location. On failure form may already be set while row is not.
    if (list == nullptr || list->VGetItemCount() != 1) return false;
    row = list->FirstItem()->pWnd;
    return true;
  }
  TradeBytes DataOf(const XUI::CXUI_Wnd* window) {
    TradeBytes bytes;
    window->GetCustomDataVector(bytes);
    return bytes;
  }
};

// A material met twice counts only what its first slot left; a slot that
// needs nothing does not limit the making.
TEST_F(TradeOffersTest, TheMostMakingsTheMaterialsAllow) {
  uiscripttest::PutBagItem(player_, kItemA, 7, 3, 0);
  uiscripttest::PutBagItem(player_, kItemB, 10, 3, 1);
  // Making 55 takes 2 A and 3 B. 7 A give 7 / 2 = 3 and 10 B give 10 / 3 = 3, so the answer is 3;
  // the second argument is a ceiling, which cuts it to 2.
  EXPECT_TRUE(Is("GetCanMaxTradeMaking(55, 10) == 3 and GetCanMaxTradeMaking(55, 2) == 2"));
  // The slot asking for 0 A is passed over, and 10 B at 2 each allow 5.
  EXPECT_TRUE(Is("GetCanMaxTradeMaking(57, 10) == 5"));
  EXPECT_TRUE(Is("GetCanMaxTradeMaking(99, 10) == 1")) << "no definition";
  // A now stands at 7 + 3 = 10. The first slot of making 56 can use all of it for five makings at
  // 2 each, which leaves 0 for the second slot that needs 3.
  uiscripttest::PutBagItem(player_, kItemA, 3, 3, 2);
  EXPECT_TRUE(Is("GetCanMaxTradeMaking(56, 10) == 0")) << "the first slot takes all ten";
  script_.player = nullptr;
  // Without a player the answer is 1, the same as for a making without a definition.
  EXPECT_TRUE(Is("GetCanMaxTradeMaking(55, 10) == 1"));
}

// The amount wraps: past the maximum to 0, below 0 to the maximum. The
// record is the offer (1001, 55), the amount and the flag.
TEST_F(TradeOffersTest, StepsWrapAtBothEnds) {
  uiscripttest::PutBagItem(player_, kItemA, 7, 3, 0);
  uiscripttest::PutBagItem(player_, kItemB, 10, 3, 1);
  // Four-byte fields, low byte first: 0xE9 0x03 is 1001, 0x37 is 55 and the amount is 3. The
  // thirteenth byte is the flag, here 1.
  XUI::CXUI_Wnd* slot = Slot({0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01});
  // The bag allows 3, so 3 + 1 runs past the maximum and becomes 0. The step also clears the flag.
  RunScript("IncItem_ConvertItemWnd(slot, 1)");
  EXPECT_EQ(DataOf(slot), (TradeBytes{0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  RunScript("IncItem_ConvertItemWnd(slot, -1)");
  EXPECT_EQ(DataOf(slot), (TradeBytes{0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00}));
  RunScript("IncItem_ConvertItemWnd(slot, -1)");
  EXPECT_EQ(DataOf(slot)[8], 0x02);
  // Two bytes cannot fill the 13-byte record. The step starts from zeros and writes a full record
  // back, with amount 1 at byte 8.
  slot = Slot({0xE9, 0x03});
  RunScript("IncItem_ConvertItemWnd(slot, 1)");
  TradeBytes stepped(13, 0x00);
  stepped[8] = 0x01;
  EXPECT_EQ(DataOf(slot), stepped) << "short data reads as an empty offer, whose maximum is 1";
}

// Offers are kept once each, empty ones and unreadable GUIDs not at all.
TEST_F(TradeOffersTest, OffersAreRegisteredOnce) {
  // The offer with item 0 is answered with true although it is not kept: the list below holds one
  // entry, the 1001 offer.
  EXPECT_TRUE(Is("AddItem_ConvertItem(1, 0, 5)"));
  EXPECT_TRUE(Is("AddItem_ConvertItem(1, 1001, 55)"));
  EXPECT_TRUE(Is("not AddItem_ConvertItem(1, 1001, 55)"));
  EXPECT_EQ(UIScriptLayer().convertOffers[1].size(), 1u);
  // The second call repeats the first. The last two differ in item number, so they are dropped for
  // their GUID and their zero count and not as duplicates.
  RunScript("AddSoulStoneTradeItem('00010203-0405-0607-0809-0A0B0C0D0E0F', 2, 11, 12, 3) "
            "AddSoulStoneTradeItem('00010203-0405-0607-0809-0A0B0C0D0E0F', 2, 11, 12, 3) "
            "AddSoulStoneTradeItem('not a guid', 2, 21, 12, 3) "
            "AddSoulStoneTradeItem('00010203-0405-0607-0809-0A0B0C0D0E0F', 2, 31, 12, 0)");
  ASSERT_EQ(UIScriptLayer().soulStoneOffers[2].size(), 1u);
  EXPECT_EQ(UIScriptLayer().soulStoneOffers[2][0].itemNo, 11);
  // The location's list comes first, even for an offer that is not kept.
  TakeLog();
  RunScript("AddSoulStoneTradeItem('not a guid', 7, 21, 12, 3)");
  // count and at are used because operator[] would itself create the list whose presence is being
  // checked.
  ASSERT_EQ(UIScriptLayer().soulStoneOffers.count(7), 1u);
  EXPECT_TRUE(UIScriptLayer().soulStoneOffers.at(7).empty());
  EXPECT_EQ(TakeLog(), "");
}

// 14501: one making request {0, number, count, 0} and two empty positions.
TEST_F(TradeOffersTest, TheUnsealingScrollIsMadeThroughItsMaking) {
  // A count of 0 sends nothing, so a single packet is expected.
  RunScript("SendTradeUnsealingScroll(3) SendTradeUnsealingScroll(0)");
  // 0xA5 0x38 is 14501, followed by a four-byte 1 for the number of requests. The 13-byte request
  // holds 0, 9001 (0x29 0x23), the count 3 and a zero byte; the last four bytes are the two
  // positions.
  const TradeBytes expected = {0xA5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x29, 0x23,
                               0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(script_.sent, std::vector<TradeBytes>{expected});
  Give("unseal", Open(L"SFRM_UNSEAL"));
  RunScript("UpdateTradeUnselingScroll(unseal, 4)");
  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().FindActive(L"SFRM_UNSEAL");
  // Making 9001 needs 3 payment items, so 4 scrolls need 4 * 3 = 12.
  EXPECT_EQ(window->GetControl(L"SFRM_COUL_COUNT")->Text(), L"12");
  EXPECT_EQ(window->GetControl(L"SFRM_SCROLL_COUNT")->Text(), L"4");
  // The button carries the count as four bytes.
  EXPECT_EQ(DataOf(window->GetControl(L"BTN_OK")), (TradeBytes{0x04, 0x00, 0x00, 0x00}));
}

// The request records: the making's number and the count between two zero
// fields; the soul-stone offer's 28 bytes and the count. Without the
// player's inventory each is refused and cleared.
TEST_F(TradeOffersTest, RequestsAreBuiltOnlyForAPlayerWithAnInventory) {
  SItemMakingInfo making;
  ASSERT_TRUE(Kt::TSingleton<QdControlDefMgr>::Instance().GetItemMakingDefMgr().GetMakingInfo(making, 55));
  SMakingRequest convert;
  ASSERT_TRUE(UITradeOffers::BuildConvertRequest(making, convert, 4));
  const auto* bytes = reinterpret_cast<const uint8_t*>(&convert);
  EXPECT_EQ(TradeBytes(bytes, bytes + sizeof convert),
            (TradeBytes{0, 0, 0, 0, 0x37, 0, 0, 0, 0x04, 0, 0, 0, 0}));
  SSoulStoneOffer offer;
  ASSERT_TRUE(offer.guid.Set(std::string("00010203-0405-0607-0809-0A0B0C0D0E0F")));
  offer.itemNo = 11;
  offer.materialNo = 12;
  offer.materialCount = 3;
  SSoulStoneRequest soulStone;
  ASSERT_TRUE(UITradeOffers::BuildSoulStoneRequest(offer, soulStone, 2));
  bytes = reinterpret_cast<const uint8_t*>(&soulStone);
  // The first 16 bytes are the GUID, compared separately below. The rest is item 11, material 12,
  // material count 3 and the request count 2.
  EXPECT_EQ(TradeBytes(bytes + 16, bytes + sizeof soulStone),
            (TradeBytes{0x0B, 0, 0, 0, 0x0C, 0, 0, 0, 0x03, 0, 0, 0, 0x02, 0, 0, 0}));
  EXPECT_EQ(soulStone.offer.guid, offer.guid);
  script_.hasInventory = false;
  EXPECT_FALSE(UITradeOffers::BuildConvertRequest(making, convert, 4));
  // The record was filled by the successful call above, so the zeros show that a refusal clears
  // old values.
  EXPECT_EQ(convert.makingNo, 0);
  EXPECT_EQ(convert.count, 0);
  script_.hasInventory = true;
  script_.player = nullptr;
  EXPECT_FALSE(UITradeOffers::BuildSoulStoneRequest(offer, soulStone, 2));
  EXPECT_TRUE(soulStone.offer.guid.IsNull());
  EXPECT_EQ(soulStone.count, 0);
}

// The form opens on location 1 with every count 0; a row keeps its count
// within what the bag allows, the pay turns red when the bag holds too few,
// and a sent row shows 0 at the next refresh.
TEST_F(TradeOffersTest, TheConvertFormShowsItsLocationsRowsAndPrice) {
  // ItemDef answers null for a number missing from this map. The player unit serves here as the
  // ability object for both items.
  for (const int32_t itemNo : {kItemA, UITradeForms::kPaymentItemNo}) script_.itemDefs[itemNo] = &player_;
  uiscripttest::PutBagItem(player_, kItemA, 7, 3, 0);
  uiscripttest::PutBagItem(player_, kItemB, 10, 3, 1);
  uiscripttest::PutBagItem(player_, UITradeForms::kPaymentItemNo, 5, 3, 2);
  // The offers come from this script function, which the form's update runs. Location 1 offers
  // making 55 and location 2 making 57.
  RunScript("InitItem_ConvertTable = function() AddItem_ConvertItem(1, 1001, 55) AddItem_ConvertItem(2, 1002, 57) end");
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* row = nullptr;
  ASSERT_TRUE(OpenConvertForm(form, row));
  EXPECT_EQ(DataOf(row), (TradeBytes{0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  // The form's record is the location as four bytes and then one flag byte.
  EXPECT_EQ(DataOf(form), (TradeBytes{0x01, 0x00, 0x00, 0x00, 0x00}));
  // Nine chosen, three allowed.
  row->SetCustomDataVector({0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00});
  RunScript("UpdateItem_Convert()");
  // The 9 is cut to min(7 / 2, 10 / 3) = 3.
  EXPECT_EQ(row->GetControl(L"SFRM_COUNT")->Text(), L"3");
  // Three makings at 2 each cost 6. The bag holds 5 payment items, shown by the form's own count,
  // so the price is red.
  EXPECT_EQ(form->GetControl(L"SFRM_COUNT_PAY")->Text(), L"-6");
  EXPECT_EQ(form->GetControl(L"SFRM_COUNT_PAY")->FontColor(), 0xFFFF3413u);
  EXPECT_EQ(form->GetControl(L"SFRM_COUNT")->Text(), L"5");
  Give("row", row);
  // The request takes the corrected 3 from the row's data, not the 9 written earlier.
  RunScript("SendItem_Convert(row)");
  const TradeBytes request = {0xA5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x37, 0x00,
                              0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(script_.sent, std::vector<TradeBytes>{request});
  RunScript("UpdateItem_Convert()");
  EXPECT_EQ(row->GetControl(L"SFRM_COUNT")->Text(), L"0") << "sent once";
  // Changing the location also sets the flag byte to 1.
  RunScript("SetItem_ConvertLocation(2)");
  EXPECT_EQ(DataOf(form), (TradeBytes{0x02, 0x00, 0x00, 0x00, 0x01}));
  RunScript("SetItem_ConvertLocation(7)");
  EXPECT_EQ(DataOf(form), (TradeBytes{0x02, 0x00, 0x00, 0x00, 0x01})) << "a location without offers";
}

// A row whose text does not take the material's name and count is not
// filled and costs nothing.
TEST_F(TradeOffersTest, ARowWhoseTextDoesNotFormatCostsNothing) {
  for (const int32_t itemNo : {kItemA, UITradeForms::kPaymentItemNo}) script_.itemDefs[itemNo] = &player_;
  uiscripttest::PutBagItem(player_, kItemA, 7, 3, 0);
  uiscripttest::PutBagItem(player_, kItemB, 10, 3, 1);
  // The text takes the material's name first and its count second. Item700 comes from the double's
  // ItemName and 2 from making 55.
  texts_.SetText(400459, L"%s x%d");
  RunScript("InitItem_ConvertTable = function() AddItem_ConvertItem(1, 1001, 55) end");
  XUI::CXUI_Wnd* form = nullptr;
  XUI::CXUI_Wnd* row = nullptr;
  ASSERT_TRUE(OpenConvertForm(form, row));
  EXPECT_EQ(row->Text(), std::wstring(L"Item700 x2"));
  row->SetCustomDataVector({0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00});
  RunScript("UpdateItem_Convert()");
  // Two makings at 2 each cost 4.
  EXPECT_EQ(form->GetControl(L"SFRM_COUNT_PAY")->Text(), L"-4");
  // With the two conversions swapped the arguments no longer fit. The row keeps its old text, and
  // its amount of 2 adds nothing to the price.
  texts_.SetText(400459, L"%d x%s");
  RunScript("UpdateItem_Convert()");
  EXPECT_EQ(row->Text(), std::wstring(L"Item700 x2")) << "the row stays as it was";
  EXPECT_EQ(form->GetControl(L"SFRM_COUNT_PAY")->Text(), L"0");
}

// A slot's tooltip shows the item its parent offers; a parent without an
// offer shows none.
TEST_F(TradeOffersTest, ASlotsTooltipShowsItsParentsItem) {
  XUI::CXUI_Wnd* form = Open(L"FRM_ITEM_CONVERT");
  XUI::CXUI_Wnd* pay = form->GetControl(L"SFRM_COUNT_PAY");
  pay->VSetLocation(4, 6, true);
  Give("pay", pay);
  // The form has no custom data yet, so its child has no item to show.
  RunScript("CallItem_ConvertToolTip(pay)");
  EXPECT_TRUE(script_.calls.empty());
  form->SetCustomDataVector({0xE9, 0x03, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  // The form now holds offer 1001, and the tooltip is placed at the child's own position, 4,6.
  RunScript("CallItem_ConvertToolTip(pay)");
  Give("none", nullptr);
  // With a null window the tooltip is still shown, at 0,0.
  RunScript("CallSimpleItemToolTip(none, 5)");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"SimpleItemToolTip 1001 at 4,6", "SimpleItemToolTip 5 at 0,0"}));
}

}  // namespace
