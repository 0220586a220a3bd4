// The jewel constellation: the chain of rows around the viewed product,
// built from the game tables' def stores of every NPC and trimmed to six
// rows, a chain that comes back to itself, the history of the products
// viewed, and the check that a listed product has a constellation.
#include <gtest/gtest.h>

#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/gemstore/QdGemStore.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"

namespace {

// The constellation window with its 30 slots, the top slot and the history.
std::string TreeLayout() {
  std::string xml = R"(<XUI><FORM ID="SFRM_JEWEL_CONSTELLATION" W="400" H="400"><FORM ID="SFRM_TAB_BG" W="200" H="20"/>
    <FORM ID="FRM_UI" W="400" H="380"><FORM ID="FRM_CENTER_ITEM" W="10" H="10"/><FORM ID="ICON_SLOT_TOP_BG" W="10" H="10"/>
    <FORM ID="FRM_TOP_JEWEL" W="40" H="40"><FORM ID="ICON_JEWEL" W="32" H="32"><FORM ID="FRM_ORDER_INDEX" W="1" H="1"/></FORM>
      <FORM ID="BTN_CURSOR" W="1" H="1"/><FORM ID="IMG_NO_ITEM" W="1" H="1"/><FORM ID="IMG_NUM_BG" W="1" H="1"/>
      <FORM ID="FRM_COUNT_TEXT" W="30" H="10"/></FORM>)";
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    xml += "<FORM ID=\"FRM_JEWEL" + n + "\" Y=\"" + std::to_string(50 + i / 5 * 50) + "\" W=\"40\" H=\"40\">" +
           "<FORM ID=\"ICON_JEWEL\" W=\"32\" H=\"32\"><FORM ID=\"FRM_ORDER_INDEX\" W=\"1\" H=\"1\"/></FORM>" +
           "<FORM ID=\"BTN_CURSOR\" W=\"1\" H=\"1\"/><FORM ID=\"IMG_NO_ITEM\" W=\"1\" H=\"1\"/>" +
           "<FORM ID=\"IMG_NUM_BG\" W=\"1\" H=\"1\"/><FORM ID=\"FRM_COUNT_TEXT\" W=\"30\" H=\"10\"/></FORM>" +
           "<FORM ID=\"FRM_ARROW" + n + "\" W=\"10\" H=\"6\"><FORM ID=\"IMG_UP_ARROW\" W=\"1\" H=\"1\"/>" +
           "<FORM ID=\"IMG_SIDE_ARROW\" W=\"1\" H=\"1\"/></FORM><FORM ID=\"ICON_SLOT_BG" + n + "\" W=\"40\" H=\"4\"/>";
  }
  xml += "</FORM>";
  for (int i = 0; i < 7; ++i) {
    xml += "<FORM ID=\"SFRM_HISTORY_SLOT_BG" + std::to_string(i) +
           "\" W=\"40\" H=\"40\"><FORM ID=\"ICON_JEWEL\" W=\"32\" H=\"32\"><FORM ID=\"FRM_ORDER_INDEX\" W=\"1\" H=\"1\"/>"
           "</FORM></FORM>";
  }
  return xml + "</FORM></XUI>";
}

// A def-store product of type 15: item, order index, and its first jewel
// (none for 0), which costs 2.
struct SProduct {
  int item;
  int order;
  int jewel;
};

// The product as the 17126 answer lists it.
std::string Listed(const SProduct& kProduct) {
  const int item = kProduct.item, order = kProduct.order, jewel = kProduct.jewel;
  char hex[160];
  if (jewel == 0) {
    std::snprintf(hex, sizeof(hex), "%02X 00 00 00 0F 00 00 00 %02X 00 00 00 0F 00 00 00 %02X 00 00 00 01 00 00 00 "
                  "00 00 00 00 ", item, order, order);
  } else {
    std::snprintf(hex, sizeof(hex), "%02X 00 00 00 0F 00 00 00 %02X 00 00 00 0F 00 00 00 %02X 00 00 00 01 00 00 00 "
                  "01 00 00 00 %02X 00 00 00 02 00 ", item, order, order, jewel);
  }
  return hex;
}

// The products as the game tables' def stores hold them, the first half
// sold by NPC 7 and the rest by NPC 8.
void PutInTables(const std::vector<SProduct>& kProducts) {
  DefTables kTables;
  for (size_t i = 0; i < kProducts.size(); ++i) {
    tagTblDefTable113& kStore = tabletest::At<113>(kTables)[friendtest::GuidOf(i < kProducts.size() / 2 ? L'7' : L'8')];
    tagTblDefTable113ElemKey kKey;
    kKey.f1[0] = kProducts[i].item;
    kKey.f1[1] = 15;
    kKey.f1[2] = kProducts[i].order;
    tagTblDefTable113Elem& kValue = kStore.elems[kKey];
    kValue.f1[0] = 15;
    kValue.f1[1] = kProducts[i].order;
    kValue.f1[2] = 1;
    if (kProducts[i].jewel != 0) {
      tagTblDefTable113ElemElem kCost;
      kCost.m0 = kProducts[i].jewel;
      kCost.m4 = 2;
      kValue.f4.push_back(kCost);
    }
  }
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
}

int32_t Kept(XUI::CXUI_Wnd* pkWnd) {
  int32_t iValue = 0;
  return pkWnd != nullptr && pkWnd->CopyCustomDataTo(&iValue, sizeof(iValue)) ? iValue : 0;
}

class GemStoreTreeTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(TreeLayout().c_str()));
    texts.SetText(790121, L"%d/%d");
    texts.SetText(798830, L"no tree");
    QdChatMgrUtil::ChatFilterAdd(1, QdChatMgrClient::MODE_WARNING, L"LST_ALL");
  }
  void TearDown() override {
    store.Clear();
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    FriendTest::TearDown();
  }
  // The products as a 17126 answer of type 15.
  void List(const std::vector<SProduct>& kProducts) {
    char head[16];
    std::snprintf(head, sizeof(head), "%02X 00 00 00 ", static_cast<int>(kProducts.size()));
    std::string products;
    for (const SProduct& kProduct : kProducts) products += Listed(kProduct);
    Kt::Stream packet = friendtest::Packet(head + products + "0F 00 00 00");
    ASSERT_TRUE(store.RecvDefGemStoreList(packet));
  }
  // The same products listed and in the game tables.
  void Offer(const std::vector<SProduct>& kProducts) {
    List(kProducts);
    PutInTables(kProducts);
  }
  XUI::CXUI_Wnd* UI() { return manager->FindActive(L"SFRM_JEWEL_CONSTELLATION")->GetControl(L"FRM_UI"); }
  int32_t SlotItem(int slot) {
    return Kept(UI()->GetControl(L"FRM_JEWEL" + std::to_wstring(slot))->GetControl(L"ICON_JEWEL"));
  }

  QdGemStore& store = QdGemStore::Instance();
};

TEST_F(GemStoreTreeTest, FourAncestorsAndTwoDescendantsShowInSixRows) {
  // 6 <- 7 <- 8 <- 9 <- 10 (viewed) <- 11 <- 12: each made from the next.
  Offer({{6, 1, 7}, {7, 2, 8}, {8, 3, 9}, {9, 4, 10}, {10, 5, 11}, {11, 6, 12}, {12, 7, 0}});
  store.SetItemTree(10, 5);
  ASSERT_NE(manager->FindActive(L"SFRM_JEWEL_CONSTELLATION"), nullptr);
  // Rows 7, 8, 9, 10, 11, 12: the first jewel of each row is the next row.
  const int32_t expected[] = {8, 9, 10, 11, 12, 0};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(SlotItem(row * 5), expected[row]) << row;
  EXPECT_FALSE(UI()->GetControl(L"FRM_TOP_JEWEL")->GetControl(L"ICON_JEWEL")->VVisibleFlag());
  XUI::CXUI_Wnd* fifteen = UI()->GetControl(L"FRM_JEWEL15");
  EXPECT_EQ(fifteen->GetControl(L"FRM_COUNT_TEXT")->Text(), L"0/2");
  EXPECT_EQ(Kept(fifteen->GetControl(L"ICON_JEWEL")->GetControl(L"FRM_ORDER_INDEX")), 6);
  EXPECT_TRUE(UI()->GetControl(L"FRM_ARROW15")->GetControl(L"IMG_UP_ARROW")->VVisibleFlag());
  EXPECT_FALSE(UI()->GetControl(L"FRM_ARROW15")->GetControl(L"IMG_SIDE_ARROW")->VVisibleFlag());
  // The viewed product's row: the centre marker above the fourth row.
  EXPECT_EQ(UI()->GetControl(L"FRM_CENTER_ITEM")->Location().y,
            UI()->GetControl(L"FRM_JEWEL15")->Location().y - 4 - 6);
}

// Choosing a def-store product in the store window builds its tree under
// the order index drawn beside its slot.
TEST_F(GemStoreTreeTest, ChoosingADefStoreProductBuildsItsTree) {
  ASSERT_TRUE(Load("<XUI><FORM ID='FRM_GEM_STORE' W='300' H='300'><FORM ID='ICON_SLOT0' W='32' H='32'/>"
                   "<FORM ID='ICON_SLOT_COUNT0' W='32' H='12'/><FORM ID='ICON_SLOT_ORDER_INDEX0' W='32' H='12'/>"
                   "</FORM></XUI>"));
  Offer({{6, 1, 7}, {7, 2, 0}});
  XUI::CXUI_Wnd* pkStore = manager->FindActive(L"FRM_GEM_STORE");
  ASSERT_NE(pkStore, nullptr);
  ASSERT_EQ(Kept(pkStore->GetControl(L"ICON_SLOT_ORDER_INDEX0")), 1);
  EXPECT_EQ(manager->FindActive(L"SFRM_JEWEL_CONSTELLATION"), nullptr);
  store.SelectEntry(6, 0);
  ASSERT_NE(manager->FindActive(L"SFRM_JEWEL_CONSTELLATION"), nullptr);
}

// The NPC's list names only the viewed product; the rows come from every
// NPC's def store of the game tables: 50 made from 51, made from 52. A
// product of another store type made from 51 is no parent.
TEST_F(GemStoreTreeTest, TheRowsComeFromTheGameTablesNotTheList) {
  List({{51, 2, 52}});
  PutInTables({{50, 1, 51}, {51, 2, 52}, {52, 3, 0}});
  {
    DefTables kTables;
    tagTblDefTable113ElemKey kKey;
    kKey.f1[0] = 49;
    kKey.f1[1] = 16;
    tagTblDefTable113ElemElem kCost;
    kCost.m0 = 51;
    tabletest::At<113>(kTables)[friendtest::GuidOf(L'6')].elems[kKey].f4.push_back(kCost);
    // Added before the others in table order: NPC 6 comes first.
    for (const auto& kStore : Kt::TSingleton<CTableDataManager>::Instance().Table<113>()) {
      tabletest::At<113>(kTables)[kStore.first] = kStore.second;
    }
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), kTables));
  }
  store.SetItemTree(51, 2);
  // The top row (50 alone), 50 (made from 51), 51 (from 52), 52 (nothing).
  XUI::CXUI_Wnd* top = UI()->GetControl(L"FRM_TOP_JEWEL");
  EXPECT_EQ(Kept(top->GetControl(L"ICON_JEWEL")), 50);
  EXPECT_EQ(Kept(top->GetControl(L"ICON_JEWEL")->GetControl(L"FRM_ORDER_INDEX")), 1);
  EXPECT_EQ(SlotItem(5), 51);
  EXPECT_EQ(SlotItem(10), 52);
  EXPECT_EQ(Kept(UI()->GetControl(L"FRM_JEWEL10")->GetControl(L"ICON_JEWEL")->GetControl(L"FRM_ORDER_INDEX")), 3);
  EXPECT_EQ(SlotItem(15), 0);
  // Nothing in the tables: no rows, whatever the list holds.
  Kt::TSingleton<CTableDataManager>::Instance().Clear();
  store.SetItemTree(51, 2);
  EXPECT_EQ(SlotItem(5), 0);
  EXPECT_FALSE(top->GetControl(L"ICON_JEWEL")->VVisibleFlag());
}

TEST_F(GemStoreTreeTest, AChainThatComesBackEndsAndATopRowLeads) {
  Offer({{20, 1, 21}, {21, 2, 20}});
  store.SetItemTree(20, 1);
  XUI::CXUI_Wnd* top = UI()->GetControl(L"FRM_TOP_JEWEL");
  EXPECT_EQ(Kept(top->GetControl(L"ICON_JEWEL")), 21);
  EXPECT_TRUE(top->GetControl(L"ICON_JEWEL")->VVisibleFlag());
  // The top row, 21 (made from 20), 20 (made from 21).
  EXPECT_EQ(SlotItem(0), 0);
  EXPECT_EQ(SlotItem(5), 20);
  EXPECT_EQ(SlotItem(10), 21);
  EXPECT_EQ(SlotItem(15), 0);
}

TEST_F(GemStoreTreeTest, TheHistoryKeepsTheProductsViewedBefore) {
  Offer({{30, 1, 0}, {31, 2, 0}, {32, 3, 0}});
  store.SetItemTree(30, 1);
  store.SetItemTree(31, 2);
  store.SetItemTree(32, 3);
  const std::deque<std::pair<int32_t, int32_t>> expected{{30, 1}, {31, 2}};
  EXPECT_EQ(store.GetHistory(), expected);
  XUI::CXUI_Wnd* window = manager->FindActive(L"SFRM_JEWEL_CONSTELLATION");
  EXPECT_EQ(Kept(window->GetControl(L"SFRM_HISTORY_SLOT_BG1")->GetControl(L"ICON_JEWEL")), 31);
  EXPECT_EQ(Kept(window->GetControl(L"SFRM_HISTORY_SLOT_BG2")->GetControl(L"ICON_JEWEL")), 0);
  // Closed, the next view starts a new history.
  manager->Close(L"SFRM_JEWEL_CONSTELLATION");
  manager->VDisplay();
  store.SetItemTree(30, 1);
  EXPECT_TRUE(store.GetHistory().empty());
}

TEST_F(GemStoreTreeTest, AnInventoryChangeRedrawsOnlyAnOpenConstellation) {
  Offer({{40, 1, 41}, {41, 2, 0}});
  store.SetItemTree(40, 1);
  XUI::CXUI_Wnd* count = UI()->GetControl(L"FRM_JEWEL5")->GetControl(L"FRM_COUNT_TEXT");
  count->VSetText(L"stale");
  store.RefreshItemTree();
  EXPECT_EQ(count->Text(), L"0/2");
  manager->Close(L"SFRM_JEWEL_CONSTELLATION");
  manager->VDisplay();
  store.RefreshItemTree();
  EXPECT_EQ(manager->FindActive(L"SFRM_JEWEL_CONSTELLATION"), nullptr);
}

TEST_F(GemStoreTreeTest, OnlyListedProductsOfTheConstellationStoresHaveOne) {
  List({{30, 1, 0}});
  EXPECT_TRUE(store.IsItemTree(30, 1));
  EXPECT_FALSE(store.IsItemTree(30, 2));
  EXPECT_TRUE(LastLineIs(L"no tree"));
  store.SetStoreType(14);
  const size_t before = Lines().size();
  EXPECT_FALSE(store.IsItemTree(30, 1));
  EXPECT_EQ(Lines().size(), before);
}

}  // namespace
