// An item's icon layers shown as extra images of an image window: which
// layers come, in which order, with which cell and sheet size, and what is
// left when the item has none.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "client/uiscript/icon/UIAddResToImage.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/tests/RendererFixture.h"
#include "rules/items/CItemDef.h"
#include "testing/TempDir.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

using uiscripttest::UIScriptTest;

class AddResToImageTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // A 64 x 32 sheet: its size is what an extra image is given.
    vtest::WriteFile(dir_ / "layers.tga", vtest::TgaBytes(64, 32, std::string(64 * 32 * 4, '\x7F')));
    // Resource 20 the icon with layers A 21, B 22 (no row) and C 23; 30 an
    // icon without layers; 40 one whose only layer names no sheet.
    Row(20, {4, 2, 1, 21, 22, 23}, "layers.tga");
    Row(21, {4, 2, 5, 0, 0, 0}, "layers.tga");
    Row(23, {2, 1, 2, 0, 0, 0}, "layers.tga");
    Row(30, {4, 2, 3, 0, 0, 0}, "layers.tga");
    Row(40, {4, 2, 3, 41, 0, 0}, "layers.tga");
    Row(41, {1, 1, 1, 0, 0, 0}, "");
    Item(700, 20, layered_);
    Item(701, 30, plain_);
    Item(702, 40, unloadable_);
    LoadLayout(R"(<XUI><IMG ID="IMG_ITEM" W="40" H="40"/></XUI>)");
    image_ = dynamic_cast<XUI::CXUI_Image*>(Open(L"IMG_ITEM"));
    ASSERT_NE(image_, nullptr);
  }
  void TearDown() override {
    QdNifMan::Instance().DeleteAll();
    UIScriptTest::TearDown();
  }

  void Row(int32_t resNo, const std::array<int32_t, 6>& values, const char* sheet) {
    tagTblDefRes& row = script_.resourceRows[resNo];
    row.resNo = resNo;
    row.f2 = *sheet != 0 ? vtest::Wide(dir_ / sheet) : std::wstring();
    for (size_t k = 0; k < values.size(); ++k) row.f4[k] = values[k];
  }
  void Item(int32_t itemNo, int32_t resNo, CItemDef& definition) {
    definition.SetResNo(resNo);
    script_.itemDefs[itemNo] = &definition;
  }

  CItemDef layered_, plain_, unloadable_;
  XUI::CXUI_Image* image_ = nullptr;
};

// Layer A first, then C; B without a row of its own is skipped. Each carries
// its own row's cell and the loaded sheet's size.
TEST_F(AddResToImageTest, TheLayersWithRowsComeInOrderWithTheirCellsAndSheetSize) {
  ASSERT_TRUE(SetUIAddResToImage(image_, 700));
  const auto& layers = image_->Layers();
  ASSERT_EQ(layers.size(), 2u);
  const int32_t expected[2][3] = {{4, 2, 5}, {2, 1, 2}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(layers[i].cell.U, expected[i][0]) << i;
    EXPECT_EQ(layers[i].cell.V, expected[i][1]) << i;
    EXPECT_EQ(layers[i].cell.Index, expected[i][2]) << i;
    EXPECT_EQ(layers[i].imageSize.x, 64) << i;
    EXPECT_EQ(layers[i].imageSize.y, 32) << i;
  }
  // Asked again, the images are replaced, not added to.
  ASSERT_TRUE(SetUIAddResToImage(image_, 700));
  EXPECT_EQ(image_->Layers().size(), 2u);
}

// An item without layers, or whose layer's sheet cannot load, clears what
// the window showed and still succeeds; no window, item 0 and an item
// without a definition fail, the last logged and the old images gone.
TEST_F(AddResToImageTest, WhatTheItemLacksClearsTheImagesAndOnlyBadArgumentsFail) {
  struct Case {
    int32_t itemNo;
    bool result;
    bool logged;
  };
  const Case cases[] = {{701, true, false}, {702, true, false}, {999, false, true}};
  for (const Case& c : cases) {
    ASSERT_TRUE(SetUIAddResToImage(image_, 700));
    EXPECT_EQ(SetUIAddResToImage(image_, c.itemNo), c.result) << c.itemNo;
    EXPECT_TRUE(image_->Layers().empty()) << c.itemNo;
    EXPECT_EQ(TakeLog().find("[ASSERT](SetUIAddResToImage") != std::string::npos, c.logged) << c.itemNo;
  }
  ASSERT_TRUE(SetUIAddResToImage(image_, 700));
  EXPECT_FALSE(SetUIAddResToImage(image_, 0));
  EXPECT_FALSE(SetUIAddResToImage(nullptr, 700));
  EXPECT_EQ(image_->Layers().size(), 2u);
}

}  // namespace
