/*
 * Tests the coin changer, which buys store goods or makes items for coins. FillFromStore writes
 * the goods into the window's slots, SelectCoinItem ticks one slot and stores its item number in
 * the window, and SendBuyCoinItem reads that number, counts the coins and sends a request or
 * warns. SendCoinMaking does the same for a recipe. The fixture supplies item definitions, a store
 * and an inventory, and catches warnings and packets. Hooks, recipes and definitions are shared
 * state, so SetUp prepares them before any window is filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/uiscript/CoinChanger.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/UIScriptPlaceholders.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdBaseItemContainer.h"
#include "rules/store/QdStore.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using uiscripttest::UIScriptTest;

// 12345 is 0x3039, seen as the bytes 39 30 in the buy request.
constexpr int32_t kGoodsItem = 12345;

// The window with slots made by its builder from one slot template.
std::string CoinLayout(int slots) {
  // The builder copies the template once per slot and names the copies FRM_ITEM_VAL0,
  // FRM_ITEM_VAL1 and so on, which are the names Button looks up.
  return R"(<XUI><FORM ID="SFRM_COIN_CHANGER" W="200" H="200">
      <FORM ID="SLOT_TEMPLATE" W="20" H="20"><FORM ID="SFRM_TEXT" W="20" H="10"/><ICON ID="ICN_ITEM_ICON" W="10" H="10"/>
        <CHECK_BUTTON ID="CBTN_SELECT_ITEM" W="10" H="10"/></FORM>
      <BUILD ID="BLD_ITEM_VAL" TARGET_ID="SLOT_TEMPLATE" TRG_CUSTOME_ID="FRM_ITEM_VAL" X_COUNT=")" +
         std::to_string(slots) + R"(" Y_COUNT="1" X_GAB="20"/></FORM></XUI>)";
}

class CoinChangerTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // Coins stack: the inventory counts their amounts.
    AddItem(coinchanger::kCoinItemNo, {{5014, 100000000}, {5010, 999}});
    AddItem(kGoodsItem, {{5014, 3}});
    // Build reads both maps, so the coin and the goods have to be entered before this call.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
    store_.Reset(storeGuid_);
    // Both hooks capture this fixture, so they must not stay in place after it is gone; TearDown
    // replaces them with default ones.
    UIOpenStore::Get().store = [this] { return &store_; };
    CoinChangerSeams::Get().warn = [this](int32_t text) { warnings_.push_back(text); };
    // The table is shared between tests and starts empty here, so item numbers have no recipe
    // until a test adds one.
    coinchanger::RecipeTable().clear();
  }
  void TearDown() override {
    CoinChangerSeams::Get() = CoinChangerSeams();
    UIOpenStore::Get() = UIOpenStore();
    UIScriptTest::TearDown();
  }
  // Enters an item under the same key in both maps. The row also names its ability row by that
  // number.
  void AddItem(int32_t itemNo, std::initializer_list<std::pair<int32_t, int32_t>> abils) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, abils);
  }
  // Puts goods into the store at a price in coins. Unit and period describe a limited use time;
  // both are 0 when the goods have none.
  void AddGoods(int32_t itemNo, int32_t coins, uint8_t unit = 0, int32_t period = 0) {
    tagTblDefStore goods;
    goods.m20[1] = itemNo;
    goods.m20[5] = coins;
    goods.m44 = unit;
    goods.m45[0] = period;
    // A failed ASSERT leaves just this helper, not the calling test, and is allowed here because
    // the helper returns void.
    ASSERT_EQ(store_.AddGoods(goods), 0);
  }
  // Places a stack straight into a bag. Container and add call both report success as 0.
  void PutCoins(uint16_t count, uint8_t bag, uint8_t slot) {
    QdBase_Item coins;
    coins.SetItemNo(coinchanger::kCoinItemNo);
    coins.SetCount(count);
    Kt::GUID guid;
    // Gives each stack its own id from bag and slot: bag 2, slot 5 becomes 1205. This stays unique
    // while slots are below 100.
    guid.Data1 = 1000u + bag * 100u + slot;
    coins.Guid(guid);
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(player_.GetInven()->GetContainer(bag, container), 0);
    ASSERT_EQ(container->AddItemDirect(coins, SItemPos(bag, slot)), 0);
  }
  XUI::CXUI_Wnd* Window(int slots) {
    LoadLayout(CoinLayout(slots));
    XUI::CXUI_Wnd* window = Open(L"SFRM_COIN_CHANGER");
    // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
    // Callers still get the null pointer.
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Returns null for a slot that does not exist or has no check button, so a test can ask whether
  // the builder made it.
  static XUI::CXUI_CheckButton* Button(XUI::CXUI_Wnd* window, int slot) {
    XUI::CXUI_Wnd* frame = window->GetControl(L"FRM_ITEM_VAL" + std::to_wstring(slot));
    return frame != nullptr ? dynamic_cast<XUI::CXUI_CheckButton*>(frame->GetControl(L"CBTN_SELECT_ITEM")) : nullptr;
  }
  // The expected buy request: two id bytes, the 16 bytes of the store's id as they lie in memory,
  // the same 5 that store_ is built with, a 1, the item number 12345 and an amount of 1, both
  // numbers in 32 bits with the low byte first.
  std::vector<uint8_t> StoreBuy() const {
    std::vector<uint8_t> bytes = {0x7B, 0x37};
    const auto* guid = reinterpret_cast<const uint8_t*>(&storeGuid_);
    bytes.insert(bytes.end(), guid, guid + 16);
    for (uint8_t b : {0x05, 0x01, 0x39, 0x30, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}) bytes.push_back(b);
    return bytes;
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  Kt::GUID storeGuid_{"00112233-4455-6677-8899-AABBCCDDEEFF"};
  QdStore store_{5};
  std::vector<int32_t> warnings_;
};

}  // namespace

TEST_F(CoinChangerTest, TheFourNamesAreBuiltNotPlaceholders) {
  const std::vector<std::string> placeholders = PlaceholderNames();
  for (const char* name : {"GetCoinChangerResNo", "SelectCoinItem", "SendBuyCoinItem", "SendCoinMaking"}) {
    EXPECT_TRUE(Is(std::string("type(") + name + ") == 'function'")) << name;
    EXPECT_EQ(std::count(placeholders.begin(), placeholders.end(), name), 0) << name;
  }
}

TEST_F(CoinChangerTest, BuyingSendsTheStoreRequestWithCoinsOverAllBags) {
  XUI::CXUI_Wnd* window = Window(2);
  AddGoods(kGoodsItem, 7);
  Give("w", window);
  // The number normally stored by a selection is set by hand. The price is 7 and there are no
  // coins yet, so the call warns and sends nothing.
  RunScript("w:SetCustomDataAsInt(12345) SendBuyCoinItem(w)");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(warnings_, std::vector<int32_t>{550005});
  PutCoins(3, 1, 0);
  // Three coins in each of two bags make 6, one short of the price, and warn again.
  PutCoins(3, 2, 5);
  RunScript("SendBuyCoinItem(w)");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(warnings_.size(), 2u);
  // The seventh coin lies in a third bag, so the request goes out only if all three bags are
  // counted together.
  PutCoins(1, 3, 1);
  RunScript("SendBuyCoinItem(w)");
  ASSERT_EQ(script_.sent.size(), 1u);
  EXPECT_EQ(script_.sent[0], StoreBuy());
}

// An item no recipe makes needs no coins and asks for making number 0: the
// server decides.
TEST_F(CoinChangerTest, MakingSendsTheRecipeAndMakingZeroWithoutOne) {
  RunScript("SendCoinMaking(555)");
  EXPECT_TRUE(script_.sent.empty());
  EXPECT_EQ(warnings_, std::vector<int32_t>{550005}) << "no coin at all warns before the recipe is looked up";
  PutCoins(5, 1, 0);
  // The recipe costs 5 coins and 5 are held, so an exact amount is enough. Its last field, 123456,
  // is the making number.
  coinchanger::RecipeTable()[777] = SCoinRecipe{coinchanger::kCoinItemNo, 5, 777, 1, 123456};
  RunScript("SendCoinMaking(555)");
  RunScript("SendCoinMaking(777)");
  ASSERT_EQ(script_.sent.size(), 2u);
  // The four bytes from the eleventh on hold the making number. They are zero here, for an item
  // without a recipe; in the next packet they are 40 E2 01 00, which is 123456 with the low byte
  // first. The rest of the two packets is equal.
  const std::vector<uint8_t> unknown = {0xA5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(script_.sent[0], unknown);
  const std::vector<uint8_t> expected = {0xA5, 0x38, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0xE2,
                                         0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(script_.sent[1], expected);
  // At 6 coins this recipe is one more than the player has, so the count of sent packets stays at
  // 2 and a second warning appears.
  coinchanger::RecipeTable()[778] = SCoinRecipe{coinchanger::kCoinItemNo, 6, 778, 1, 5};
  RunScript("SendCoinMaking(778)");
  EXPECT_EQ(script_.sent.size(), 2u);
  EXPECT_EQ(warnings_, (std::vector<int32_t>{550005, 550005}));
  EXPECT_EQ(TakeLog().find("[CoinChanger]"), std::string::npos);
}

TEST_F(CoinChangerTest, StoreGoodsFillTheSlotsWithTheirUseTime) {
  // Three slots for two goods leave one slot to show what happens past the end of the store's
  // list.
  XUI::CXUI_Wnd* window = Window(3);
  AddGoods(kGoodsItem, 7, 2, 30);
  AddGoods(kGoodsItem, 9, 3, 600);
  coinchanger::FillFromStore();
  QdBase_Item limited;
  XUI::CXUI_Wnd* first = window->GetControl(L"FRM_ITEM_VAL0");
  ASSERT_TRUE(lwUIWnd(first->GetControl(L"ICN_ITEM_ICON")).GetCustomDataAsSItem(limited));
  EXPECT_EQ(limited.ItemNo(), kGoodsItem);
  // The count equals the 3 that SetUp gave the item for ability 5014; AddGoods sets none itself.
  EXPECT_EQ(limited.Count(), 3);
  // The time limit is checked as raw bytes and not through its accessors, so a change in how the
  // bits are packed shows up here.
  const uint64_t word = limited.EnchantInfo().Word2();
  const std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(&word), reinterpret_cast<const uint8_t*>(&word) + 8);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x00, 0x20, 0x0F, 0x01, 0x00, 0x00, 0x00}));
  // A unit the item cannot hold shows the goods without a limit.
  QdBase_Item unlimited;
  ASSERT_TRUE(lwUIWnd(window->GetControl(L"FRM_ITEM_VAL1")->GetControl(L"ICN_ITEM_ICON"))
                  .GetCustomDataAsSItem(unlimited));
  EXPECT_FALSE(unlimited.EnchantInfo().IsTimeLimit());
  EXPECT_EQ(TakeLog().find("[CoinChanger]"), std::string::npos) << "the fill leaves no trace";
  // The slot past the goods carries nothing.
  XUI::CXUI_Wnd* last = window->GetControl(L"FRM_ITEM_VAL2");
  EXPECT_TRUE(last->GetControl(L"SFRM_TEXT")->Text().empty());
  // Without stored data, the slot's button cannot be selected later.
  EXPECT_EQ(last->GetControl(L"CBTN_SELECT_ITEM")->GetCustomDataSize(), 0u);
}

// A selection unticks only the first ticked button of slots 0 to 7, even
// in a layout of more slots; the pressed one is ticked again.
TEST_F(CoinChangerTest, SelectingUnticksTheFirstTickedOfTheFirstEightSlots) {
  XUI::CXUI_Wnd* window = Window(10);
  ASSERT_NE(Button(window, 9), nullptr);
  struct Case {
    std::vector<int> ticked;
    int pressed;
    std::vector<int> tickedAfter;
  };
  // Slot 9 is beyond the first eight and stays ticked. Of 2 and 5 only 2 is cleared. Pressing the
  // ticked slot 3 clears it and ticks it again. With 8 and 1 ticked, 1 is cleared and 8 stays,
  // whatever order they are listed in.
  const Case cases[] = {
      {{9}, 0, {0, 9}},
      {{2, 5}, 0, {0, 5}},
      {{3}, 3, {3}},
      {{8, 1}, 6, {6, 8}},
  };
  int32_t itemNo = kGoodsItem;
  for (const Case& c : cases) {
    for (int i = 0; i < 10; ++i) {
      // All ten buttons are set anew, so no tick survives from the case before. They also get an
      // item number, because a button without one is ignored.
      Button(window, i)->SetCheckState(std::find(c.ticked.begin(), c.ticked.end(), i) != c.ticked.end());
      Button(window, i)->SetCustomData(&itemNo, sizeof itemNo);
    }
    // Emptied so that the number read back below must come from this selection.
    window->ClearCustomData();
    coinchanger::SelectCoinItem(lwUIWnd(Button(window, c.pressed)));
    std::vector<int> after;
    for (int i = 0; i < 10; ++i) {
      if (Button(window, i)->GetCheckState()) after.push_back(i);
    }
    EXPECT_EQ(after, c.tickedAfter) << "pressed " << c.pressed;
    int32_t stored = 0;
    EXPECT_TRUE(window->CopyCustomDataTo(&stored, sizeof stored));
    EXPECT_EQ(stored, kGoodsItem);
  }
  // A slot without goods ticks nothing.
  Button(window, 4)->ClearCustomData();
  coinchanger::SelectCoinItem(lwUIWnd(Button(window, 4)));
  EXPECT_FALSE(Button(window, 4)->GetCheckState());
}

// Without the builder the selection still unticks within the eight slots.
TEST_F(CoinChangerTest, SelectingWorksInAWindowWithoutTheBuilder) {
  LoadLayout(R"(<XUI><FORM ID="SFRM_COIN_CHANGER" W="200" H="200">
      <FORM ID="FRM_ITEM_VAL0" W="20" H="20"><CHECK_BUTTON ID="CBTN_SELECT_ITEM" W="10" H="10"/></FORM>
      <FORM ID="FRM_ITEM_VAL1" X="20" W="20" H="20"><CHECK_BUTTON ID="CBTN_SELECT_ITEM" W="10" H="10"/></FORM>
      </FORM></XUI>)");
  XUI::CXUI_Wnd* window = Open(L"SFRM_COIN_CHANGER");
  ASSERT_NE(window, nullptr);
  int32_t itemNo = kGoodsItem;
  // Pressing needs an item number on the pressed button; the ticked one is cleared without having
  // any.
  Button(window, 1)->SetCustomData(&itemNo, sizeof itemNo);
  Button(window, 0)->SetCheckState(true);
  coinchanger::SelectCoinItem(lwUIWnd(Button(window, 1)));
  EXPECT_FALSE(Button(window, 0)->GetCheckState());
  EXPECT_TRUE(Button(window, 1)->GetCheckState());
}

TEST_F(CoinChangerTest, ASlotTextIsCutToItsBuffer) {
  // The price "7" and a line break come before the label, 302 characters in all. The cut to 254
  // falls in the label, so the price survives.
  texts_.SetText(coinchanger::kPriceLabelText, std::wstring(300, L'c'));
  XUI::CXUI_Wnd* window = Window(1);
  AddGoods(kGoodsItem, 7);
  coinchanger::FillFromStore();
  const std::wstring& text = window->GetControl(L"FRM_ITEM_VAL0")->GetControl(L"SFRM_TEXT")->Text();
  EXPECT_EQ(text.size(), 254u);
  EXPECT_EQ(text.substr(0, 2), L"7\n");
}
