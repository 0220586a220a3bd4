/*
 * Drives the accumulated experience cards from use to server answer in a test game: a held card is
 * used through the C++ entry or a script call, the sent bytes are compared, and a hand-written
 * answer is fed back in. The shared state is the player's inventory, whose card-in-use GUID
 * decides whether a use switches a card on or off, and the active windows, which the tests read
 * back by control name. The spending handlers learn the card from the clicked button, so the tests
 * press buttons of opened windows. Fill rates and result texts are checked separately, without a
 * window.
 */
#include "client/features/enhance/expcard/AccumExpCardWnd.h"

#include <gtest/gtest.h>

#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/features/enhance/expcard/QdUIData_ExpCard.h"
#include "client/script/ScriptCall.h"
#include "rules/items/ItemExtendRecords.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_AniBar.h"

namespace {

// FRM_TOGGLE_IMG is a child of the slot, while FRM_EXPCARD3 is the slot's sibling, because the
// overlay is looked up in the slot's parent. The 3 in its name has to match the build index that
// the overlay test gives the slot.
constexpr const char* kCardWindows = R"(<XUI>
<FORM ID="FRM_ACCUMULATION_EXPCARD" W="200" H="60"><ICON ID="ICN_EXPCARD" W="40" H="40"/>
  <FORM ID="FRM_ACCUM_RATE" X="40" W="40" H="20"/><ANI_BAR ID="ANI_ACCUM_RATE_IMG" Y="40" W="100" H="10"/></FORM>
<FORM ID="SFRM_ACCUMULATED_EXPCARD_USE" W="200" H="100"><ICON ID="ICN_EXP" W="40" H="40"/>
  <ICON ID="ICN_BOOK" X="40" W="40" H="40"/><BUTTON ID="BTN_USE" Y="60" W="40" H="20"/></FORM>
<FORM ID="SFRM_ACCUMULATED_EXPCARD_USE2" W="200" H="100"><FORM ID="SFRM_BG" W="200" H="60"/>
  <BUTTON ID="BTN_USE" Y="60" W="40" H="20"/></FORM>
<FORM ID="FRM_CARD_BAG" W="200" H="100"><FORM ID="FRM_SLOT" W="40" H="40"><FORM ID="FRM_TOGGLE_IMG" W="10" H="10"/></FORM>
  <FORM ID="FRM_EXPCARD3" X="40" W="40" H="20"/></FORM>
</XUI>)";

// Cards 9101 (pairing key 7, named) and 9102 (key 8); books 9203 (key 9),
// 9202 and 9201 (key 7).
constexpr int32_t kCard = 9101;
constexpr int32_t kOtherCard = 9102;

class AccumExpCardTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kCardWindows, &AccumExpCardWnd::RegisterScript);
    Texts({{50754, L"Spend %s with %I64d?"}, {50756, L"Gained %I64d"}});
    // In each definition ability 5019 holds the use kind, 59 for a card and 60 for a book, and
    // ability 563 the pairing key that ties a card to its books.
    Define({{kCard, {{5019, 59}, {563, 7}}}, {kOtherCard, {{5019, 59}, {563, 8}}}, {9201, {{5019, 60}, {563, 7}}},
            {9202, {{5019, 60}, {563, 7}}}, {9203, {{5019, 60}, {563, 9}}}},
           {{9201, "Sage Card"}});
  }

  // Gives the card a fresh GUID, since the card in use, the start holder and the window buttons
  // identify a card by GUID and not by slot. The slot lies in container 1, the one the tests'
  // positions name.
  Kt::GUID HoldCard(int32_t itemNo, uint8_t slot, int64_t value, int64_t maximum) {
    QdBase_Item card;
    card.SetItemNo(itemNo);
    card.SetCount(1);
    card.Guid(Kt::GUID::Create());
    SExpCardInfo info;
    info.value = value;
    info.maxValue = maximum;
    card.SetExtendData(info);
    Hold(card, slot);
    return card.Guid();
  }
  void HoldBook(int32_t itemNo, uint8_t slot) {
    QdBase_Item book;
    book.SetItemNo(itemNo);
    book.SetCount(1);
    Hold(book, slot);
  }

  Kt::GUID InUse() { return player.GetInven()->GetUsingExpCard(); }
  static XUI::CXUI_Wnd* Control(const wchar_t* window, const wchar_t* id) { return Active(window)->GetControl(id); }
  // Reads the item number from the icon's custom data; 0 stands for an icon whose data can't be
  // copied, so a missing item fails the comparison.
  static int32_t ItemNoOf(const XUI::CXUI_Wnd* icon) {
    int32_t itemNo = 0;
    return icon->CopyCustomDataTo(&itemNo, sizeof itemNo) ? itemNo : 0;
  }
  // Hides the base helper of the same name and binds it to the card handler. The bytes start with
  // the packet type in little-endian order, so 28 43 is 17192.
  static void Answer(const char* bytes) { EnhanceTest::Answer(&AccumExpCardWnd::RecvAccumulateExpCardPacket, bytes); }
};

TEST(AccumExpCardCodesTest, RatesAndResultTexts) {
  struct Rate {
    int64_t value, maximum;
    int32_t rate;
  };
  // 999 of 1000 is 99 because fractions are cut, and -5 of 1000 is 0 because the cut goes toward
  // zero. 3000 of 1000 stays 300, as nothing caps the rate at full, while results beyond 32 bits
  // stop at the type's limits. INT64_MAX of INT64_MAX must give 100, although a plain 64-bit
  // multiplication by 100 would overflow.
  for (const Rate& r : {Rate{999, 1000, 99}, Rate{1000, 1000, 100}, Rate{5, 0, 0}, Rate{5, -3, 0},
                        Rate{int64_t(1) << 40, int64_t(1) << 41, 50}, Rate{3000, 1000, 300},
                        Rate{INT64_MAX, 1, INT32_MAX}, Rate{INT64_MIN, 1, INT32_MIN},
                        Rate{INT64_MAX, INT64_MAX, 100}, Rate{-5, 1000, 0}}) {
    SExpCardInfo info;
    info.value = r.value;
    info.maxValue = r.maximum;
    EXPECT_EQ(AccumExpCardWnd::FillRate(info), r.rate) << r.value << "/" << r.maximum;
  }
  // 0x7FFF7E02 + 50000 is text 50000; the unreadable answer has its own.
  EXPECT_EQ(AccumExpCardWnd::ResultText(int32_t(0x80004152u)), 50000);
  // The plain offset would turn 0x80004005 into 49667, so this shows that the code is handled on
  // its own.
  EXPECT_EQ(AccumExpCardWnd::ResultText(int32_t(0x80004005u)), 33283);
  // Other codes aren't range-checked; the subtraction is unsigned and wraps.
  EXPECT_EQ(AccumExpCardWnd::ResultText(1), int32_t(1u - 0x7FFF7E02u));
}

TEST_F(AccumExpCardTest, UsingACardSwitchesItOnThenOff) {
  const Kt::GUID card = HoldCard(kCard, 3, 999, 1000);
  AccumExpCardWnd::UseAccumulateExpCard(SItemPos(1, 3));
  ASSERT_EQ(Sent().size(), 1u);
  // Type 17191, then the card's container 1 and slot 3.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("27 43 01 03"));
  Answer("28 43 00 00 00 00");
  EXPECT_EQ(InUse(), card);
  lwAccumlationExpCard::QdUIData_ExpCard* holder = nullptr;
  EXPECT_FALSE(QdUIDataMgr::Instance().Get(QdUIData_Base::EXP_CARD, holder)) << "the holder goes with the answer";
  XUI::CXUI_Wnd* rate = Control(L"FRM_ACCUMULATION_EXPCARD", L"FRM_ACCUM_RATE");
  EXPECT_EQ(rate->Text(), L"99");
  // Yellow marks a card below 100 percent; a full one turns green, as the overlay test shows.
  EXPECT_EQ(rate->FontColor(), 0xFFFFFF00u);
  EXPECT_EQ(Active(L"FRM_ACCUMULATION_EXPCARD")->Text(), L"Sage Card");
  EXPECT_EQ(ItemNoOf(Control(L"FRM_ACCUMULATION_EXPCARD", L"ICN_EXPCARD")), kCard);
  auto* bar = dynamic_cast<XUI::CXUI_AniBar*>(Control(L"FRM_ACCUMULATION_EXPCARD", L"ANI_ACCUM_RATE_IMG"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Max(), 100);
  EXPECT_EQ(bar->Now(), 99);

  AccumExpCardWnd::UseAccumulateExpCard(SItemPos(1, 3));
  ASSERT_EQ(Sent().size(), 2u);
  // Type 17193 goes out without a position, so the request doesn't name the card.
  EXPECT_EQ(Sent()[1], vtest::HexBytes("29 43")) << "the card that is on is switched off";
  Answer("2A 43 00 00 00 00");
  EXPECT_TRUE(InUse().IsNull());
  EXPECT_EQ(Active(L"FRM_ACCUMULATION_EXPCARD"), nullptr);
}

TEST_F(AccumExpCardTest, AFailedStartKeepsItsHolderAndShowsItsText) {
  const Kt::GUID card = HoldCard(kCard, 3, 10, 1000);
  AccumExpCardWnd::UseAccumulateExpCard(SItemPos(1, 3));
  // The result is 0x80004152 in little-endian order, which the offset turns into text 50000. The
  // answer after it carries just two of the result's four bytes.
  Answer("28 43 52 41 00 80");
  Answer("28 43 00 00");
  EXPECT_EQ(Boxes(), "50000;33283;") << "a result too short to read is the unreadable answer";
  EXPECT_TRUE(InUse().IsNull());
  lwAccumlationExpCard::QdUIData_ExpCard* holder = nullptr;
  ASSERT_TRUE(QdUIDataMgr::Instance().Get(QdUIData_Base::EXP_CARD, holder));
  EXPECT_EQ(holder->Card(), card);
}

TEST_F(AccumExpCardTest, AFullRefreshSwitchesTheCardOffOnTheClient) {
  const Kt::GUID card = HoldCard(kCard, 3, 1000, 1000);
  // The card is put in use directly in the inventory, so no request or open window precedes the
  // check.
  player.GetInven()->SetUsingExpCard(card);
  CallScript("CheckUsingExpCard");
  EXPECT_TRUE(InUse().IsNull());
  EXPECT_EQ(Active(L"FRM_ACCUMULATION_EXPCARD"), nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(chat.lines.size(), 1u) << "the full card's warning";
}

TEST_F(AccumExpCardTest, AFullCardIsSpentWithTheLowestBookOfItsKey) {
  const Kt::GUID card = HoldCard(kCard, 3, 1000, 1000);
  // The books lie so that slot order can't give the right answer: 9203 in slot 4 has another key,
  // 9202 in slot 5 fits, and 9201 in slot 6 fits with the lower number.
  HoldBook(9203, 4);
  HoldBook(9202, 5);
  HoldBook(9201, 6);
  AccumExpCardWnd::UseAccumulateExpCard(SItemPos(1, 3));
  EXPECT_TRUE(Sent().empty()) << "a full card is not switched on";
  ASSERT_NE(Active(L"SFRM_ACCUMULATED_EXPCARD_USE"), nullptr);
  EXPECT_EQ(ItemNoOf(Control(L"SFRM_ACCUMULATED_EXPCARD_USE", L"ICN_EXP")), kCard);
  EXPECT_EQ(ItemNoOf(Control(L"SFRM_ACCUMULATED_EXPCARD_USE", L"ICN_BOOK")), 9201);
  XUI::CXUI_Wnd* use = Control(L"SFRM_ACCUMULATED_EXPCARD_USE", L"BTN_USE");
  // The click handler receives just the button, so its owner GUID is what tells which card to
  // spend.
  EXPECT_EQ(use->OwnerGuid(), card);

  CallScript("OnClickFullAccumulateCardUseOK", lwUIWnd(use));
  EXPECT_EQ(Active(L"SFRM_ACCUMULATED_EXPCARD_USE"), nullptr);
  ASSERT_NE(Active(L"SFRM_ACCUMULATED_EXPCARD_USE2"), nullptr);
  EXPECT_EQ(Control(L"SFRM_ACCUMULATED_EXPCARD_USE2", L"SFRM_BG")->Text(), L"Spend Sage Card with 1000?");
  XUI::CXUI_Wnd* confirm = Control(L"SFRM_ACCUMULATED_EXPCARD_USE2", L"BTN_USE");
  CallScript("OnClickFullAccumulateCardUseRealOK", lwUIWnd(confirm));
  EXPECT_EQ(Active(L"SFRM_ACCUMULATED_EXPCARD_USE2"), nullptr);
  ASSERT_EQ(Sent().size(), 1u);
  // Type 17195, the card at container 1 slot 3, then the book at container 1 slot 6.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("2B 43 01 03 01 06"));

  // 1,234,567,890,123 as the 64-bit value.
  Answer("2C 43 00 00 00 00 CB 04 FB 71 1F 01 00 00");
  EXPECT_EQ(Boxes(), "Gained 1234567890123;");
  // Four of the value's eight bytes: no box claims a gain nobody read.
  Answer("2C 43 00 00 00 00 CB 04 FB 71");
  EXPECT_EQ(Boxes(), "Gained 1234567890123;");
}

// Card 9102 has key 8 and the held book key 7, so the use ends in text 50766 without a window. The
// second half opens the confirm window directly and gives its button an unknown GUID, as if the
// card had left the inventory meanwhile, which ends in text 50757.
TEST_F(AccumExpCardTest, ABookOfAnotherKeyIsNeverTakenAndAGoneCardIsSaid) {
  HoldCard(kOtherCard, 3, 1000, 1000);
  HoldBook(9201, 4);
  AccumExpCardWnd::UseAccumulateExpCard(SItemPos(1, 3));
  EXPECT_EQ(Active(L"SFRM_ACCUMULATED_EXPCARD_USE"), nullptr);
  EXPECT_EQ(Boxes(), "50766;");

  XUI::CXUI_Wnd* window = XUI::CXUI_Manager::Instance().Call(L"SFRM_ACCUMULATED_EXPCARD_USE2", true, L"");
  ASSERT_NE(window, nullptr);
  XUI::CXUI_Wnd* confirm = window->GetControl(L"BTN_USE");
  confirm->SetOwnerGuid(Kt::GUID::Create());
  CallScript("OnClickFullAccumulateCardUseRealOK", lwUIWnd(confirm));
  EXPECT_EQ(Boxes(), "50766;50757;");
  EXPECT_EQ(Active(L"SFRM_ACCUMULATED_EXPCARD_USE2"), nullptr) << "closed even when the card is gone";
  EXPECT_TRUE(Sent().empty());
}

// One slot control is refreshed with the card that is on, with another card and with a book, so
// each refresh has to replace what the one before it left behind.
TEST_F(AccumExpCardTest, TheBagSlotOverlayFollowsTheSlotsItem) {
  const Kt::GUID on = HoldCard(kCard, 3, 250, 1000);
  const Kt::GUID off = HoldCard(kOtherCard, 4, 1000, 1000);
  player.GetInven()->SetUsingExpCard(on);
  XUI::CXUI_Wnd* bag = XUI::CXUI_Manager::Instance().Call(L"FRM_CARD_BAG", false, L"");
  ASSERT_NE(bag, nullptr);
  XUI::CXUI_Wnd* slot = bag->GetControl(L"FRM_SLOT");
  // Build index 3 leads the lookup to FRM_EXPCARD3; it stays 3 even when the item shown comes from
  // another bag slot.
  slot->SetBuildIndex(3);
  XUI::CXUI_Wnd* toggle = slot->GetControl(L"FRM_TOGGLE_IMG");
  XUI::CXUI_Wnd* overlay = bag->GetControl(L"FRM_EXPCARD3");
  QdBase_Item item;
  ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 3), item), 0);
  // Hidden beforehand, so that only the refresh can have shown it.
  overlay->VVisible(false);
  AccumExpCardWnd::UpdateExpCardIconForm(slot, item, true, true);
  EXPECT_TRUE(toggle->VIsVisible());
  EXPECT_TRUE(overlay->VIsVisible());
  EXPECT_EQ(overlay->OwnerGuid(), on);
  CallScript("CheckExpCardPercentText", lwUIWnd(overlay));
  EXPECT_EQ(overlay->Text(), L"25");
  EXPECT_EQ(overlay->FontColor(), 0xFFFFFF00u);

  ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 4), item), 0);
  AccumExpCardWnd::UpdateExpCardIconForm(slot, item, true, true);
  EXPECT_FALSE(toggle->VIsVisible()) << "not the card that is on";
  EXPECT_EQ(overlay->OwnerGuid(), off);
  CallScript("CheckExpCardPercentText", lwUIWnd(overlay));
  EXPECT_EQ(overlay->Text(), L"100");
  EXPECT_EQ(overlay->FontColor(), 0xFF00FF00u);

  // A book isn't a card, so the overlay is emptied as well as hidden; leftover card data could let
  // the percent text show the previous card's rate.
  HoldBook(9201, 5);
  ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 5), item), 0);
  AccumExpCardWnd::UpdateExpCardIconForm(slot, item, true, true);
  EXPECT_FALSE(overlay->VIsVisible());
  EXPECT_TRUE(overlay->OwnerGuid().IsNull());
  EXPECT_EQ(overlay->GetCustomDataSize(), 0u);
  CallScript("CheckExpCardPercentText", lwUIWnd(overlay));
  EXPECT_EQ(overlay->Text(), L"") << "no card, no rate";
}

}  // namespace
