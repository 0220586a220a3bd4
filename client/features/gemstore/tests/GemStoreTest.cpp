// The gem store: its product lists (17122, 17126) read whole, the class
// filter before paging, the CP-store flag, the trade answers, the
// affordability checks and their cost slots, the trade requests and the
// program's installation of the packets and the scripts' calls.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/app/tests/ProgramInstallScope.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/gemstore/GemStoreInstall.h"
#include "client/features/gemstore/QdGemStore.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/player/QdPlayer.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/widgets/CXUI_Image.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::Sent;

// BLD_SLOT makes ICON_SLOT0 and ICON_SLOT1, so a page holds two products in either window. Only
// FRM_GEM_STORE has a pager, a selection marker, a CP field and jewel slots, so tests of costs and
// page turns need a list that opens that one.
constexpr const char* kStoreLayout = R"(<XUI>
  <FORM ID="FRM_GEM_STORE" W="300" H="300">
    <FORM ID="ICON_SLOT" W="32" H="32"/>
    <BUILD ID="BLD_SLOT" TARGET_ID="ICON_SLOT" X_COUNT="2" Y_COUNT="1" X_GAB="40"/>
    <FORM ID="FRM_PAGE" W="200" H="20"><FORM ID="BTN_NEXT" W="10" H="10"/><FORM ID="BTN_NUM" W="10" H="10"/></FORM>
    <FORM ID="IMG_SELECT" W="32" H="32"/>
    <FORM ID="FRM_CP" W="60" H="20"/>
    <FORM ID="FRM_JEWEL0" W="60" H="20"><FORM ID="ICON_JEWEL" W="16" H="16"/></FORM>
    <FORM ID="FRM_JEWEL1" W="60" H="20"><FORM ID="ICON_JEWEL" W="16" H="16"/></FORM>
  </FORM>
  <FORM ID="FRM_CP_STORE" W="300" H="300">
    <FORM ID="ICON_SLOT" W="32" H="32"/>
    <BUILD ID="BLD_SLOT" TARGET_ID="ICON_SLOT" X_COUNT="2" Y_COUNT="1" X_GAB="40"/>
  </FORM>
</XUI>)";

// Items 100..104 of inventory kind 1 (104 none) and their class masks:
// class 3 may use all but 102.
void DefineItems() {
  CItemDefMgr::CONT_ROW kItems;
  CItemDefMgr::CONT_ABIL_ROW kAbils;
  for (const int32_t iItemNo : {100, 101, 102, 103, 104}) {
    tagTblDefItem kRow;
    kRow.m0[0] = iItemNo;
    kRow.abilRows[0] = iItemNo;
    // The mask has one bit per class: 0x8 is 1 << 3 for class 3, 0x4 is 1 << 2 for class 2.
    kRow.m45[0] = iItemNo == 102 ? 0x4 : 0x8;
    kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
    kAbils[tagTBL_KEY<int>(iItemNo)] = AbilRowOf<tagTblDefItemAbil>(iItemNo, {{5015, iItemNo == 104 ? 0 : 1}});
  }
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
}

// Reads back the item number a slot or icon keeps. A missing window and a window without a number
// both give 0, so 0 means no item in the checks below.
int32_t SlotNumber(XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  return pkWnd != nullptr && pkWnd->CopyCustomDataTo(&iValue, sizeof(iValue)) ? iValue : 0;
}

// Runs the store singleton against a player and pilot owned by the fixture. Store, item
// definitions and registry pointer outlive a single test, so TearDown has to put each of them
// back.
class GemStoreTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kStoreLayout));
    DefineItems();
    // The format of the cost slots, held before needed: none of 4 held reads "0/4".
    texts.SetText(790121, L"%d/%d");
    for (int32_t number : {790123, 790124, 790125, 700127, 460058, 20023}) {
      // Each text spells its own number, so a check on a line shows which text was chosen.
      texts.SetText(number, L"T" + std::to_wstring(number));
    }
    // Class 3, the one the item masks of DefineItems are laid out for.
    player.SetClassOrLevelRaw(2, 3);
    QdChatMgrUtil::ChatFilterAdd(1, QdChatMgrClient::MODE_WARNING, L"LST_ALL");
    pilot.unit = &player;
    registry.pilot = &pilot;
    IPilotRegistry::SetCurrent(&registry);
  }
  void TearDown() override {
    // The registry is a member of the fixture; the global pointer to it has to go before the
    // fixture does.
    IPilotRegistry::SetCurrent(nullptr);
    store.Reset();
    // Empties the shared item definitions so that no later test finds items 100 to 104.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    FriendTest::TearDown();
  }
  // Feeds one handler from a hex string. Each call builds its own stream, so a handler that stops
  // halfway leaves no bytes behind for the next.
  bool Offer(bool (QdGemStore::*handler)(Kt::Stream&), const std::string& hex) {
    Kt::Stream packet = friendtest::Packet(hex);
    return (store.*handler)(packet);
  }
  XUI::CXUI_Wnd* Store(const wchar_t* id) { return manager->FindActive(id); }

  QdGemStore& store = QdGemStore::Instance();
  QdPlayer player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
};

// Products 100 (CP 5, jewel 900 x 2), 101 (no cost), 102 (CP 7) and 103
// (CP 0, last: the store is no CP store).
const std::string kGemList =
    "04 00 00 00 "
    "64 00 00 00 05 00 00 00 01 00 00 00 84 03 00 00 02 00 "
    "65 00 00 00 00 00 00 00 00 00 00 00 "
    "66 00 00 00 07 00 00 00 00 00 00 00 "
    "67 00 00 00 00 00 00 00 00 00 00 00";

TEST_F(GemStoreTest, TheLastProductDecidesTheStoreAndTheClassFilterComesBeforePaging) {
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList, kGemList));
  // 100 and 102 cost CP, but 103 comes last with CP 0 and settles it.
  EXPECT_FALSE(store.IsCPStore());
  // 102 is left out because its mask lacks the bit of class 3; 100, 101 and 103 stay.
  EXPECT_EQ(store.GetGemStoreItems().size(), 3u);
  EXPECT_EQ(store.GetGemStoreItems().count(102), 0u);
  XUI::CXUI_Wnd* window = Store(L"FRM_GEM_STORE");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Store(L"FRM_CP_STORE"), nullptr);
  // Three products at two to a page need two pages, the second holding 103 alone.
  EXPECT_EQ(store.GetPageControl().GetMaxPage(), 2);
  EXPECT_EQ(SlotNumber(window->GetControl(L"ICON_SLOT0")), 100);
  EXPECT_EQ(SlotNumber(window->GetControl(L"ICON_SLOT1")), 101);

  // The last one costs CP: a CP store.
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList,
                    "01 00 00 00 64 00 00 00 05 00 00 00 00 00 00 00"));
  EXPECT_TRUE(store.IsCPStore());
  EXPECT_NE(Store(L"FRM_CP_STORE"), nullptr);
}

// A list cut short replaces the old one with the products read before the
// break, and the store is drawn with them.
TEST_F(GemStoreTest, AListCutShortKeepsTheProductsReadBeforeIt) {
  // A full list goes in first, so that an empty store afterwards proves the old products were
  // dropped.
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList, kGemList));
  // Two products announced in the bytes of one: the count check fails.
  EXPECT_TRUE(Offer(&QdGemStore::RecvGemStoreList, "02 00 00 00 64 00 00 00 05 00 00 00 00 00 00 00"));
  // Two products need at least 2 x 8 = 16 bytes and 12 follow the count, so reading ends before
  // the first product. The handler still returns true.
  EXPECT_TRUE(store.GetGemStoreItems().empty());
  // Product 100 whole, then 101 with five jewels announced and none sent.
  EXPECT_TRUE(Offer(&QdGemStore::RecvGemStoreList,
                    "02 00 00 00 64 00 00 00 05 00 00 00 00 00 00 00 65 00 00 00 00 00 00 00 05 00 00 00"));
  // Here 24 bytes follow the count and pass the check for two products. 101 then fails at its
  // jewel count, before it is put into the map, so not even its item number is kept.
  ASSERT_EQ(store.GetGemStoreItems().size(), 1u);
  EXPECT_EQ(store.GetGemStoreItems().count(100), 1u);
  // 100 is now the last product kept and costs 5 CP, which makes this a CP store with its own
  // window.
  XUI::CXUI_Wnd* window = Store(L"FRM_CP_STORE");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(SlotNumber(window->GetControl(L"ICON_SLOT0")), 100);
  // A def-store list without its store type: type 0.
  EXPECT_TRUE(Offer(&QdGemStore::RecvDefGemStoreList, "00 00 00 00"));
  EXPECT_TRUE(store.GetDefStoreItems().empty());
}

TEST_F(GemStoreTest, ADefStoreKeepsOnlyProductsOfTheAnsweredType) {
  // 100 of type 15 order 2 (count 3, one cost 900 x 4), 101 of type 15
  // order 1, 103 of type 16; the answer's type 15.
  ASSERT_TRUE(Offer(&QdGemStore::RecvDefGemStoreList,
                    "03 00 00 00 "
                    "64 00 00 00 0F 00 00 00 02 00 00 00 0F 00 00 00 02 00 00 00 03 00 00 00 "
                    "01 00 00 00 84 03 00 00 04 00 "
                    "65 00 00 00 0F 00 00 00 01 00 00 00 0F 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 "
                    "67 00 00 00 10 00 00 00 01 00 00 00 10 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 "
                    "0F 00 00 00"));
  // The store type comes after the products in the packet and replaces the one set before.
  EXPECT_EQ(store.GetStoreType(), 15);
  // 103 is of type 16 and is dropped, though it was read whole.
  ASSERT_EQ(store.GetDefStoreItems().size(), 2u);
  // The map orders by item number first, so begin() is 100 even though 101 has the lower order
  // index and is drawn before it.
  const auto& first = store.GetDefStoreItems().begin()->second;
  ASSERT_EQ(first.kCosts.size(), 1u);
  EXPECT_EQ(first.kCosts[0].uiItemNo, 900u);
  EXPECT_EQ(first.kCosts[0].usAmount, 4);
  // Drawn by order index: 101 first, 100 with its count.
  XUI::CXUI_Wnd* window = Store(L"FRM_GEM_STORE");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(store.GetPageControl().GetMaxPage(), 1);
  // The check also fills the cost slots, which the next lines rely on: none of the 4 jewels 900 is
  // held, so the slot reads "0/4" with a grey icon.
  EXPECT_EQ(store.CheckDefGemTrade(100, 2), QdGemStore::kShortOfJewels);
  EXPECT_EQ(window->GetControl(L"FRM_JEWEL0")->Text(), L"0/4");
  EXPECT_TRUE(window->GetControl(L"FRM_JEWEL0")->GetControl(L"ICON_JEWEL")->GrayScale());
  EXPECT_EQ(SlotNumber(window->GetControl(L"FRM_JEWEL0")->GetControl(L"ICON_JEWEL")), 900);
  EXPECT_EQ(store.CheckDefGemTrade(101, 1), QdGemStore::kAffordable);
  // 101 costs nothing, so its check has to blank the slot the check of 100 filled.
  EXPECT_EQ(window->GetControl(L"FRM_JEWEL0")->Text(), L"");
  // 103 never entered the store, and a product that is not there gives no verdict either way.
  EXPECT_EQ(store.CheckDefGemTrade(103, 1), QdGemStore::kNothingToCheck);
}

TEST_F(GemStoreTest, TradeAnswersWarnByResult) {
  struct Case {
    const char* hex;
    const wchar_t* line;
  };
  // The bytes are little-endian: "01 44 00 80" is 0x80004401, and the two others end in 4402 and
  // 4403.
  const Case cases[] = {{"01 44 00 80", L"T790123"}, {"02 44 00 80", L"T790124"}, {"03 44 00 80", L"T790125"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Offer(&QdGemStore::RecvTradeResult, c.hex));
    EXPECT_TRUE(LastLineIs(c.line)) << c.hex;
  }
  // The value 1 is none of the three results: the packet is accepted and no line is added.
  const size_t before = Lines().size();
  ASSERT_TRUE(Offer(&QdGemStore::RecvTradeResult, "01 00 00 00"));
  EXPECT_EQ(Lines().size(), before);
  // Two bytes cannot fill the four-byte result, so the handler reports failure.
  EXPECT_FALSE(Offer(&QdGemStore::RecvTradeResult, "01 00"));
}

TEST_F(GemStoreTest, ATradeIsCheckedBeforeItIsAsked) {
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList, kGemList));
  // The request names the NPC, so it has to be set before a trade is asked.
  store.SetNpc(friendtest::GuidOf(L'7'), false);
  // Jewels short in a gem store.
  player.GetInven()->SetMoney(5);
  EXPECT_FALSE(store.RequestTrade(100, 0));
  EXPECT_TRUE(LastLineIs(L"T790125"));
  EXPECT_EQ(Store(L"FRM_GEM_STORE")->GetControl(L"FRM_JEWEL0")->Text(), L"0/2");
  // 555 is not in the list, so there is nothing to check and nothing to ask for.
  EXPECT_FALSE(store.RequestTrade(555, 0));
  // Covers both refusals above: neither put a packet on the wire.
  EXPECT_TRUE(Sent().empty());
  // Nothing short: 17123 with the NPC and the item.
  ASSERT_TRUE(store.RequestTrade(101, 0));
  ASSERT_EQ(Sent().size(), 1u);
  // E3 42 is 0x42E3, the packet number 17123, and 65 is item 101. The order index passed to
  // RequestTrade is not part of this packet.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("E3 42 " + friendtest::Guid("77") + "65 00 00 00"));
}

// The warning lines of the window layer.
class WarnServices : public QdUIScriptServices {
 public:
  // Text, level and flag are joined with slashes, so one comparison checks all three.
  void AddWarnData(const std::wstring& text, int32_t level, int32_t flag) override {
    lines.push_back(text + L"/" + std::to_wstring(level) + L"/" + std::to_wstring(flag));
  }
  std::vector<std::wstring> lines;
};

TEST_F(GemStoreTest, ShortCPAndJewelsShortInACPStoreAreTheWindowLayersWarningTexts) {
  WarnServices services;
  // Puts the former services back on every way out, a failed ASSERT included. It must be declared
  // after services: locals go in reverse order, so the pointer is restored before the object it
  // points to is gone. It must also come before the call that swaps them, as saved is read when it
  // is built.
  struct Restore {
    QdUIScriptServices* saved = &UIScriptServices();
    ~Restore() { SetUIScriptServices(saved); }
  } restore;
  SetUIScriptServices(&services);
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList, kGemList));
  store.SetNpc(friendtest::GuidOf(L'7'), false);
  player.GetInven()->SetMoney(4);  // 5 CP short (the player's ability 103)
  // Product 100 is short of both, 4 of 5 CP and 0 of 2 jewels. Only the CP text appears, so the CP
  // verdict comes before the jewels.
  EXPECT_FALSE(store.RequestTrade(100, 0));
  // The last product (101) costs CP: a CP store, and CP enough but no jewels.
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList,
                    "02 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00 "
                    "65 00 00 00 05 00 00 00 01 00 00 00 84 03 00 00 02 00"));
  ASSERT_TRUE(store.IsCPStore());
  // 5 now meets the CP cost of 101 exactly, which counts as enough and lets the check go on to the
  // jewels.
  player.GetInven()->SetMoney(5);
  EXPECT_FALSE(store.RequestTrade(101, 0));
  // In a CP store missing jewels give text 460058 in the window layer, where a gem store gives
  // 790125 in the chat. Each refusal adds one line, at level 1 with flag 0.
  EXPECT_EQ(services.lines, (std::vector<std::wstring>{L"T700127/1/0", L"T460058/1/0"}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GemStoreTest, TheTitleMenuNamesItsStoreTypes) {
  // 0, 1, 10, 15 and 17 name themselves. 6, 18 and -1 stand for types between, above and below the
  // named ones and fall back to 2.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {6, 2}, {10, 10}, {15, 15}, {17, 17}, {18, 2}, {-1, 2}};
  for (const auto& [type, menu] : cases) {
    store.SetStoreType(type);
    EXPECT_EQ(store.GetTitleMenu(), menu) << type;
  }
}

TEST_F(GemStoreTest, ASelectedProductShowsItsCostsAndAPageTurnDropsTheSelection) {
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList, kGemList));
  // One less than product 100 costs, so that its CP is shown as short.
  player.GetInven()->SetMoney(4);
  XUI::CXUI_Wnd* window = Store(L"FRM_GEM_STORE");
  store.SelectEntry(100, 0);
  // The CP cost of 5 reads "50" in this field, and the colour below is opaque red because the
  // player is short.
  EXPECT_EQ(window->GetControl(L"FRM_CP")->Text(), L"50");
  EXPECT_EQ(window->GetControl(L"FRM_CP")->FontColor(), 0xFFFF0000u);
  EXPECT_EQ(window->GetControl(L"FRM_JEWEL0")->Text(), L"0/2");
  XUI::CXUI_Wnd* marker = window->GetControl(L"IMG_SELECT");
  // Shown by hand, as otherwise the later check that a page turn hides it would prove nothing.
  marker->VVisible(true);
  XUI::CXUI_Wnd* pager = window->GetControl(L"FRM_PAGE");
  // The first page's group start plus the number button's index 0: no
  // change, the selection stays.
  store.TurnPage(QdGemStore::EPageTurn::Clicked, pager->GetControl(L"BTN_NUM"));
  EXPECT_TRUE(marker->VVisibleFlag());
  store.TurnPage(QdGemStore::EPageTurn::JumpNext, pager->GetControl(L"BTN_NEXT"));
  // Pages count from 0, so 1 is the second and last page.
  EXPECT_EQ(store.GetPageControl().GetCurrentPage(), 1);
  EXPECT_FALSE(marker->VVisibleFlag());
  // The page turn drops the costs of the selected product together with the marker.
  EXPECT_EQ(window->GetControl(L"FRM_JEWEL0")->Text(), L"");
  // 103 opens the second page. Had the filter run after paging, 102 would have taken up a place on
  // it.
  EXPECT_EQ(SlotNumber(window->GetControl(L"ICON_SLOT0")), 103);
  // The page has one product, so the second slot must lose the 101 it kept from the first page.
  EXPECT_EQ(SlotNumber(window->GetControl(L"ICON_SLOT1")), 0);
  store.DeselectEntry();
}

// An icon texture of 4 x 2 cells for every item, and the tooltips asked.
class IconServices : public QdUIScriptServices {
 public:
  bool ItemIconImage(int32_t itemNo, XUI::ResourceHandle& image, XUI::SUVInfo& cells) override {
    // Item number 0 has no icon, which lets the test below reach the branch without an image.
    if (itemNo == 0) return false;
    image = 7;
    cells = XUI::SUVInfo(4, 2, 3);
    return true;
  }
  // Keeps the item number and the x position of each tooltip asked for.
  void ShowItemNoToolTip(int32_t itemNo, const POINT2& at) override { tips.emplace_back(itemNo, at.x); }
  std::vector<std::pair<int32_t, int32_t>> tips;
};

TEST_F(GemStoreTest, AKeptItemNumberDrawsItsIconAndTooltip) {
  IconServices services;
  SetUIScriptServices(&services);
  struct Restore {
    // Clears the pointer to the local services before they go out of scope, even after a failed
    // ASSERT.
    ~Restore() { SetUIScriptServices(nullptr); }
  } restore;
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList, kGemList));
  XUI::CXUI_Wnd* icon = Store(L"FRM_GEM_STORE")->GetControl(L"ICON_SLOT0");
  QdGemStore::DrawIconImage(icon);
  EXPECT_EQ(icon->Image(), XUI::ResourceHandle(7));
  EXPECT_EQ(icon->UVInfo().Index, 3);
  // The image is sized so that one cell fills the 32 x 32 icon: 4 columns make it 128 wide and 2
  // rows make it 64 high.
  EXPECT_EQ(icon->ImgSize().x, 32 * 4);
  EXPECT_EQ(icon->ImgSize().y, 32 * 2);
  QdGemStore::DrawIconTooltip(icon);
  ASSERT_EQ(services.tips.size(), 1u);
  EXPECT_EQ(services.tips[0].first, 100);
  // No item: no image.
  XUI::CXUI_Wnd* empty = Store(L"FRM_GEM_STORE")->GetControl(L"FRM_CP");
  QdGemStore::DrawIconImage(empty);
  EXPECT_TRUE(empty->ImgName().empty());
  // A null window has to be accepted; the call passes if it returns.
  QdGemStore::DrawIconImage(nullptr);
}

// Image slots take the shown item's overlay images: what a slot showed
// before is replaced (items 100..103 have no icon rows, so none is left);
// a slot whose item fails the class check, or that has no product, keeps
// its own.
TEST_F(GemStoreTest, ImageSlotsTakeTheShownItemsOverlayImages) {
  // Three slots with count and order index fields of the same numbering, one more slot than either
  // list below has products.
  ASSERT_TRUE(Load(R"(<XUI><FORM ID="FRM_IMAGE_STORE" W="300" H="300">
    <IMG ID="ICON_SLOT" W="32" H="32"/><FORM ID="ICON_SLOT_COUNT" W="32" H="10"/>
    <FORM ID="ICON_SLOT_ORDER_INDEX" W="32" H="10"/>
    <BUILD ID="BLD_SLOT" TARGET_ID="ICON_SLOT" X_COUNT="3" Y_COUNT="1" X_GAB="40"/>
    <BUILD ID="BLD_COUNT" TARGET_ID="ICON_SLOT_COUNT" X_COUNT="3" Y_COUNT="1" X_GAB="40"/>
    <BUILD ID="BLD_ORDER" TARGET_ID="ICON_SLOT_ORDER_INDEX" X_COUNT="3" Y_COUNT="1" X_GAB="40"/>
  </FORM></XUI>)"));
  XUI::CXUI_Wnd* window = manager->Activate(L"FRM_IMAGE_STORE", false, std::wstring());
  ASSERT_NE(window, nullptr);
  std::vector<XUI::CXUI_Image*> slots;
  for (int32_t i = 0; i < 3; ++i) {
    auto* slot = dynamic_cast<XUI::CXUI_Image*>(window->GetControl(L"ICON_SLOT" + std::to_wstring(i)));
    ASSERT_NE(slot, nullptr) << i;
    slots.push_back(slot);
  }
  // Gives every slot exactly one old layer. After a draw, no layer means the slot was taken over
  // and one layer means it was left alone.
  const auto seed = [&slots] {
    for (XUI::CXUI_Image* slot : slots) {
      slot->ClearImages();
      ASSERT_TRUE(slot->AddImage(L"old.tga", 64, 32, 4, 2, 1));
    }
  };
  // Gem list 100 and 105 (no definition, so no class passes): slot 0 shows
  // 100, slot 1 nothing, slot 2 has no product.
  ASSERT_TRUE(Offer(&QdGemStore::RecvGemStoreList,
                    "02 00 00 00 64 00 00 00 05 00 00 00 00 00 00 00 69 00 00 00 05 00 00 00 00 00 00 00"));
  // Seeding comes after the list has been received and right before the draw, so the layers
  // checked are the work of this one draw.
  seed();
  ASSERT_TRUE(store.DrawGemStorePage(*window));
  EXPECT_EQ(SlotNumber(slots[0]), 100);
  EXPECT_TRUE(slots[0]->Layers().empty());
  EXPECT_EQ(SlotNumber(slots[1]), 0);
  EXPECT_EQ(slots[1]->Layers().size(), 1u) << "the class check fails";
  EXPECT_EQ(slots[2]->Layers().size(), 1u) << "no product for the slot";
  // Def store of type 15: 101 at order 1, 100 at order 2.
  ASSERT_TRUE(Offer(&QdGemStore::RecvDefGemStoreList,
                    "02 00 00 00 "
                    "64 00 00 00 0F 00 00 00 02 00 00 00 0F 00 00 00 02 00 00 00 01 00 00 00 00 00 00 00 "
                    "65 00 00 00 0F 00 00 00 01 00 00 00 0F 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 "
                    "0F 00 00 00"));
  seed();
  ASSERT_TRUE(store.DrawDefStorePage(*window));
  // The page goes by order index, not by item number: 101 with index 1 comes before 100 with index
  // 2.
  EXPECT_EQ(SlotNumber(slots[0]), 101);
  EXPECT_EQ(SlotNumber(slots[1]), 100);
  EXPECT_TRUE(slots[0]->Layers().empty());
  EXPECT_TRUE(slots[1]->Layers().empty());
  EXPECT_EQ(slots[2]->Layers().size(), 1u);
}

// Adds the program's installation to the store fixture, so packets and script calls take the way
// they take in the running client.
class GemStoreInstallTest : public GemStoreTest {
 protected:
  void TearDown() override {
    // The script services' port to the store is removed before the base fixture resets the store.
    QdClientUIScriptServices::InstallGemStorePort(nullptr);
    GemStoreTest::TearDown();
  }
  ProgramInstallScope installed;
};

TEST_F(GemStoreInstallTest, TheProgramHandsThePacketsAndScriptCallsToTheStore) {
  InstallGemStore();
  Kt::Stream list = friendtest::Packet(kGemList);
  ASSERT_NE(Ports().Receiver(EPacketReceiver::GemStoreList), nullptr);
  Ports().Receiver(EPacketReceiver::GemStoreList)(17122, list);
  // The same list and count as in the direct test, now reached through the installed receiver.
  EXPECT_EQ(store.GetGemStoreItems().size(), 3u);
  Kt::Stream result = friendtest::Packet("02 44 00 80");
  Ports().Receiver(EPacketReceiver::GemStorePageResult)(17128, result);
  EXPECT_TRUE(LastLineIs(L"T790124"));
  QdClientUIScriptServices services;
  // The type set through the services has to come back through both getters; 15 is also a type the
  // title menu names.
  services.SetGemStoreType(15);
  EXPECT_EQ(services.GemStoreType(), 15);
  EXPECT_EQ(services.GemStoreTitleMenu(), 15);
  services.SetGemStoreNpc(friendtest::GuidOf(L'7'), true);
  EXPECT_EQ(store.GetNpc(), friendtest::GuidOf(L'7'));
  services.ClearGemStore();
  EXPECT_TRUE(store.GetGemStoreItems().empty());
  // Clearing through the services puts the store type back from 15 to 0, the gem store.
  EXPECT_EQ(services.GemStoreType(), 0);
  // The store is empty, so there is no product to trade and the request is refused.
  EXPECT_FALSE(services.SendGemTrade(false));
}

// The window scripts ask whether an NPC's def store of the game tables
// offers a type: NPC 7 sells item 100 of type 4 and item 101 of type 9
// (order 2), NPC 8 nothing.
TEST_F(GemStoreInstallTest, TheScriptsAskTheTablesDefStoreWhetherItOffersAType) {
  InstallGemStore();
  DefTables kTables;
  // Filled straight into the table under NPC 7; the key carries item number, store type and order
  // index, in that order.
  tagTblDefTable113& kStore = tabletest::At<113>(kTables)[friendtest::GuidOf(L'7')];
  tagTblDefTable113ElemKey kKey;
  kKey.f1[0] = 100;
  kKey.f1[1] = 4;
  kStore.elems[kKey] = tagTblDefTable113Elem();
  kKey.f1[0] = 101;
  kKey.f1[1] = 9;
  kKey.f1[2] = 2;
  kStore.elems[kKey] = tagTblDefTable113Elem();
  // The bare lookup inserts NPC 8 with an empty store. NPC 9 gets no entry, so the cases cover
  // both a store without products and an NPC without a store.
  tabletest::At<113>(kTables)[friendtest::GuidOf(L'8')];
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  QdClientUIScriptServices services;
  const struct {
    wchar_t npc;
    int32_t type;
    // Types 2 and 100 guard against reading the wrong key field: 2 is the order index of item 101
    // and 100 is an item number, and neither may pass for a store type.
    bool offered;
  } kCases[] = {{L'7', 4, true}, {L'7', 9, true}, {L'7', 2, false}, {L'7', 100, false}, {L'8', 4, false},
                {L'9', 4, false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(services.DefGemStoreHasMenu(friendtest::GuidOf(c.npc), c.type), c.offered)
        << static_cast<char>(c.npc) << " " << c.type;
  }
  // The tables are a singleton too; cleared here so that later tests do not find NPC 7's products.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
}

}  // namespace
