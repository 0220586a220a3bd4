// The jewel constellation: the chain of rows around the viewed product,
// trimmed to six rows, a chain that comes back to itself, the history of
// the products viewed, and the check that a product has a constellation.
#include <gtest/gtest.h>

#include "client/features/community/tests/FriendTestSupport.h"
#include "client/features/chat/QdChatMgrClient.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/gemstore/QdGemStore.h"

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
// (none for 0).
std::string Product(int item, int order, int jewel) {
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
    FriendTest::TearDown();
  }
  // The products as a 17126 answer of type 15.
  void List(int count, const std::string& products) {
    char head[16];
    std::snprintf(head, sizeof(head), "%02X 00 00 00 ", count);
    Kt::Stream packet = friendtest::Packet(head + products + "0F 00 00 00");
    ASSERT_TRUE(store.RecvDefGemStoreList(packet));
  }
  XUI::CXUI_Wnd* UI() { return manager->FindActive(L"SFRM_JEWEL_CONSTELLATION")->GetControl(L"FRM_UI"); }
  int32_t SlotItem(int slot) {
    return Kept(UI()->GetControl(L"FRM_JEWEL" + std::to_wstring(slot))->GetControl(L"ICON_JEWEL"));
  }

  QdGemStore& store = QdGemStore::Instance();
};

TEST_F(GemStoreTreeTest, FourAncestorsAndTwoDescendantsShowInSixRows) {
  // 6 <- 7 <- 8 <- 9 <- 10 (viewed) <- 11 <- 12: each made from the next.
  List(7, Product(6, 1, 7) + Product(7, 2, 8) + Product(8, 3, 9) + Product(9, 4, 10) + Product(10, 5, 11) +
              Product(11, 6, 12) + Product(12, 7, 0));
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

TEST_F(GemStoreTreeTest, AChainThatComesBackEndsAndATopRowLeads) {
  List(2, Product(20, 1, 21) + Product(21, 2, 20));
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
  List(3, Product(30, 1, 0) + Product(31, 2, 0) + Product(32, 3, 0));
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
  List(2, Product(40, 1, 41) + Product(41, 2, 0));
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
  List(1, Product(30, 1, 0));
  EXPECT_TRUE(store.IsItemTree(30, 1));
  EXPECT_FALSE(store.IsItemTree(30, 2));
  EXPECT_TRUE(LastLineIs(L"no tree"));
  store.SetStoreType(14);
  const size_t before = Lines().size();
  EXPECT_FALSE(store.IsItemTree(30, 1));
  EXPECT_EQ(Lines().size(), before);
}

}  // namespace
