#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/uiscript/icon/UIItemLink.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SEnchantInfo.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using uiscripttest::UIScriptTest;

QdBase_Item LinkedItem(int32_t itemNo, bool sealA, bool sealB) {
  QdBase_Item item;
  item.SetItemNo(itemNo);
  item.SetCount(1);
  SEnchantInfo enchant;
  enchant.SetSealMarkA(sealA);
  enchant.SetSealMarkB(sealB);
  item.SetEnchantInfo(enchant);
  return item;
}

class ItemLinkTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI><FORM ID="ChatBar" W="400" H="30"><EDIT ID="EDT_CHAT" W="300" H="20"/></FORM></XUI>)");
    XUI::CXUI_Wnd* bar = Open(L"ChatBar");
    ASSERT_NE(bar, nullptr);
    edit_ = dynamic_cast<XUI::CXUI_Edit*>(bar->GetControl(L"EDT_CHAT"));
    ASSERT_NE(edit_, nullptr);
    XUI::CXUI_Edit::SetEditingEdit(edit_);
    texts_.SetText(4097, L"FF000097");
    texts_.SetText(4099, L"FF000099");
    texts_.SetText(4100, L"ff000100");
    flagged_.SetTypeMask(32);
    script_.itemDefs = {{700, &plain_}, {701, &flagged_}};
  }
  void TearDown() override {
    XUI::CXUI_Edit::SetEditingEdit(nullptr);
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }

  XUI::CXUI_Edit* edit_ = nullptr;
  CItemDef plain_;
  CItemDef flagged_;
};

// The name in brackets follows the typed text; the block starts where the
// text ended and carries the position; the colour by the rarity grade (a
// sealed mark B fixed, else the grade's text, type flag 32 its own).
TEST_F(ItemLinkTest, AnItemIsLinkedInItsGradesColourAfterTheTypedText) {
  struct Case {
    int32_t itemNo;
    bool sealA;
    bool sealB;
    uint32_t color;
  };
  const Case cases[] = {{700, false, false, 0xFF000100},
                        {700, true, false, 0xFF000099},
                        {701, false, false, 0xFF000097},
                        {701, false, true, 0xFFEDCA88}};
  for (const Case& c : cases) {
    edit_->SetEditText(L"hi ", false);
    InsertItemLink(LinkedItem(c.itemNo, c.sealA, c.sealB), SItemPos(2, 5));
    const std::wstring name = L"[Named" + std::to_wstring(c.itemNo) + L"]";
    EXPECT_EQ(edit_->EditText(), L"hi " + name);
    ASSERT_EQ(edit_->TextBlocks().size(), 1u);
    const XUI::CXUI_Edit::stTextBlock& block = edit_->TextBlocks().front();
    EXPECT_EQ(block.iPos, 3u);
    EXPECT_EQ(block.kText, name);
    EXPECT_EQ(block.dwColor, c.color) << c.itemNo << " " << c.sealA << c.sealB;
    EXPECT_EQ(block.pData, (std::vector<uint8_t>{0x02, 0x05}));
  }
}

// A link that does not fit the edit's limit, an item without a definition
// or no focused edit change nothing.
TEST_F(ItemLinkTest, NothingIsLinkedWithoutRoomADefinitionOrAnEdit) {
  edit_->SetLimit(13);
  edit_->SetEditText(L"hello", false);
  InsertItemLink(LinkedItem(700, false, false), SItemPos(2, 5));
  EXPECT_EQ(edit_->EditText(), L"hello") << "5 + 10 > 13";
  edit_->SetLimit(15);
  InsertItemLink(LinkedItem(999, false, false), SItemPos(2, 5));
  EXPECT_EQ(edit_->EditText(), L"hello");
  XUI::CXUI_Edit::SetEditingEdit(nullptr);
  InsertItemLink(LinkedItem(700, false, false), SItemPos(2, 5));
  EXPECT_EQ(edit_->EditText(), L"hello");
  XUI::CXUI_Edit::SetEditingEdit(edit_);
  InsertItemLink(LinkedItem(700, false, false), SItemPos(2, 5));
  EXPECT_EQ(edit_->EditText(), L"hello[Named700]") << "exactly fits";
  EXPECT_TRUE(script_.sent.empty());
}

// An item the names give none for, or an edit with a negative limit, gets
// no link (not an empty "[]").
TEST_F(ItemLinkTest, NothingIsLinkedWithoutANameOrWithANegativeLimit) {
  edit_->SetEditText(L"hi", false);
  script_.unnamedItems = {700};
  InsertItemLink(LinkedItem(700, false, false), SItemPos(2, 5));
  EXPECT_EQ(edit_->EditText(), L"hi");
  script_.unnamedItems.clear();
  edit_->SetLimit(-1);
  InsertItemLink(LinkedItem(700, false, false), SItemPos(2, 5));
  EXPECT_EQ(edit_->EditText(), L"hi");
  EXPECT_TRUE(edit_->TextBlocks().empty());
}

}  // namespace
