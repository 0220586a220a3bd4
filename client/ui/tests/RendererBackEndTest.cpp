/*
 * Checks what the UI scene makes of a sprite call: which rectangle of the image's screen texture a
 * draw record fills, and when the image enters the draw list. A test makes an image handle, passes
 * it to VRenderSprite with a record and an index kept by the caller, then reads the rectangle back
 * through the handle. The scene writes the rectangle's number into that index, so it must be
 * passed again to change the same rectangle.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/ui/QdUISpriteObject.h"
#include "client/ui/tests/UISceneFixture.h"
#include "xui/base/SDrawRecord.h"

namespace {

class RendererBackEndTest : public uitest::UISceneTest {
 protected:
  // Writes a white image named after its size and loads it. Calling it again with the same size
  // rewrites the same file but gives a new handle, so each case of a loop can read rectangle 0 as
  // its own.
  XUI::ResourceHandle Image(uint16_t width, uint16_t height) {
    const std::string path = dir_ / ("image" + std::to_string(width) + "x" + std::to_string(height) + ".tga");
    vtest::WriteFile(path, vtest::TgaBytes(width, height, std::string(4u * width * height, '\xFF')));
    const XUI::ResourceHandle handle = scene_->VCreateResource(vtest::Wide(path));
    EXPECT_NE(handle, 0u);
    return handle;
  }
  static XUI::SDrawRecord Record(int32_t x, int32_t y, int32_t w, int32_t h, int32_t imageW, int32_t imageH) {
    XUI::SDrawRecord record;
    record.position = POINT3INT(x, y, 0);
    record.cellSize = POINT2(w, h);
    record.imageSize = POINT2(imageW, imageH);
    return record;
  }
  // A handle is the address of its sprite object, so the cast holds only for a live handle made by
  // VCreateResource.
  static NiScreenTexture& Screen(XUI::ResourceHandle handle) {
    return *reinterpret_cast<QdUISpriteObject*>(handle)->GetScreenTexture();
  }
  size_t Queued() const { return scene_->GetDrawList().Size(); }
};

TEST_F(RendererBackEndTest, WindowsSharingAnImageOwnARectangleEachAndQueueItOnce) {
  XUI::ResourceHandle image = Image(64, 64);
  // -1 asks for a new rectangle. Each window keeps its own number, so three windows add three
  // rectangles to the one queued image.
  int32_t indices[3] = {-1, -1, -1};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(scene_->VRenderSprite(image, indices[i], Record(10 * i, 0, 8, 8, 64, 64), true));
  EXPECT_EQ(indices[0], 0);
  EXPECT_EQ(indices[1], 1);
  EXPECT_EQ(indices[2], 2);
  EXPECT_EQ(Screen(image).GetNumScreenRects(), 3u);
  EXPECT_EQ(Queued(), 1u);
  EXPECT_EQ(Screen(image).GetScreenRect(2).m_sPixLeft, 20);
}

TEST_F(RendererBackEndTest, StaleAndDroppedIndicesBecomeNewRectangles) {
  XUI::ResourceHandle image = Image(64, 64);
  int32_t first = -1, second = -1, third = -1;
  scene_->VRenderSprite(image, first, Record(0, 0, 8, 8, 64, 64), true);
  scene_->VRenderSprite(image, second, Record(10, 0, 8, 8, 64, 64), true);
  scene_->VRenderSprite(image, third, Record(20, 0, 8, 8, 64, 64), true);
  // -2 drops the image's rectangles and starts over: the three are gone and the new one is number
  // 0.
  int32_t reset = -2;
  ASSERT_TRUE(scene_->VRenderSprite(image, reset, Record(30, 0, 8, 8, 64, 64), true));
  EXPECT_EQ(reset, 0);
  EXPECT_EQ(Screen(image).GetNumScreenRects(), 1u);
  // The other windows still hold 1 and 2, past the image's one rectangle.
  ASSERT_TRUE(scene_->VRenderSprite(image, third, Record(20, 0, 8, 8, 64, 64), true));
  EXPECT_EQ(third, 1);
  int32_t wild = -7;
  ASSERT_TRUE(scene_->VRenderSprite(image, wild, Record(40, 0, 8, 8, 64, 64), true));
  EXPECT_EQ(wild, 2);
  EXPECT_EQ(Screen(image).GetScreenRect(1).m_sPixLeft, 20);
}

TEST_F(RendererBackEndTest, CellsCropsAndMirroredSizesPickTheTexturePart) {
  struct Case {
    const char* name;
    XUI::SDrawRecord record;
    int16_t x;
    uint16_t w, tx, ty;
  };
  // Cells count from 1 along the rows. 128 x 64 in 4 x 2 cells gives 32 x 32 each, and cell 6 is
  // the second of the second row, at texel (32, 32).
  auto cell = [](int32_t u, int32_t v, int32_t index) {
    XUI::SDrawRecord record = Record(5, 6, 32, 32, 128, 64);
    record.uv = XUI::SUVInfo(u, v, index);
    return record;
  };
  // A negative width takes the right end of the image: 30 texels from 100 - 30 = 70, placed at 10
  // + 70 = 80, where they would stand in the whole image.
  XUI::SDrawRecord mirrored = Record(10, 0, -30, 20, 100, 20);
  XUI::SDrawRecord leftCrop = Record(10, 0, 40, 20, 100, 20);
  leftCrop.cut.left = 15;
  XUI::SDrawRecord noGrid = Record(0, 0, 16, 16, 64, 64);
  noGrid.uv = XUI::SUVInfo(0, 0, 1);
  const Case cases[] = {
      {"U 4, V 2, cell 6 of 128 x 64", cell(4, 2, 6), 5, 32, 32, 32},
      {"width -30 of 100: the right part, kept in place", mirrored, 80, 30, 70, 0},
      {"left crop moves the texture, not the position", leftCrop, 10, 25, 15, 0},
      {"no grid is one cell", noGrid, 0, 16, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XUI::ResourceHandle image = Image(128, 64);
    int32_t index = -1;
    ASSERT_TRUE(scene_->VRenderSprite(image, index, c.record, true));
    const NiScreenTexture::ScreenRect& rect = Screen(image).GetScreenRect(0);
    EXPECT_EQ(rect.m_sPixLeft, c.x);
    EXPECT_EQ(rect.m_usPixWidth, c.w);
    EXPECT_EQ(rect.m_usTexLeft, c.tx);
    EXPECT_EQ(rect.m_usTexTop, c.ty);
  }
}

TEST_F(RendererBackEndTest, ACropThatLeavesNothingChangesNothing) {
  XUI::ResourceHandle image = Image(64, 64);
  XUI::SDrawRecord record = Record(0, 0, 20, 20, 64, 64);
  // Cuts away all 20 pixels of the width. The call must fail before it changes anything, so the
  // grey flag set in the same record must not reach the image either.
  record.cut.right = 20;
  record.grayscale = true;
  int32_t index = -1;
  EXPECT_FALSE(scene_->VRenderSprite(image, index, record, true));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Screen(image).GetNumScreenRects(), 0u);
  EXPECT_FALSE(reinterpret_cast<QdUISpriteObject*>(image)->GetGrayScale());
  record.cut.right = -5;  // not a crop
  EXPECT_TRUE(scene_->VRenderSprite(image, index, record, true));
}

TEST_F(RendererBackEndTest, AlphaIsClampedAndColourStaysUntilChanged) {
  XUI::ResourceHandle image = Image(64, 64);
  XUI::SDrawRecord record = Record(0, 0, 20, 20, 64, 64);
  int32_t index = -1;
  record.alpha = 1.5f;
  scene_->VRenderSprite(image, index, record, true);
  EXPECT_EQ(Screen(image).GetScreenRect(0).m_kColor.a, 1.0f);
  record.alpha = -0.2f;
  // The rectangle's alpha is the record's alpha clamped to 0..1, not the top byte of the colour:
  // 0x80FF0000 gives alpha 0 here and 1 below, in neither case 128/255.
  record.color = static_cast<int32_t>(0x80FF0000);
  record.colorChanged = true;
  scene_->VRenderSprite(image, index, record, true);
  EXPECT_EQ(Screen(image).GetScreenRect(0).m_kColor, NiColorA(1, 0, 0, 0));
  record.colorChanged = false;
  record.color = -1;
  // Cleared so that the flags read below come from the next call alone, which changes neither
  // place nor size.
  Screen(image).ClearChangeFlags();
  record.alpha = 1.0f;
  scene_->VRenderSprite(image, index, record, true);
  EXPECT_EQ(Screen(image).GetScreenRect(0).m_kColor, NiColorA(1, 0, 0, 1));
  EXPECT_EQ(Screen(image).GetChangeFlags(), NiScreenTexture::COLOR_MASK) << "an alpha change rebuilds the colours";
}

TEST_F(RendererBackEndTest, AnImageIsDrawnByWhicheverWindowShowsItAndHidesTheOthersRectangles) {
  XUI::ResourceHandle image = Image(64, 64);
  int32_t first = -1, second = -1;
  scene_->VRenderSprite(image, first, Record(0, 0, 8, 8, 64, 64), true);
  scene_->VRenderSprite(image, second, Record(20, 0, 8, 8, 64, 64), true);
  BeginFrame();
  scene_->ClearDrawList();
  // Next frame only the second window shows: it queues the image, and the
  // first window's rectangle is not drawn.
  scene_->VRenderSprite(image, second, Record(20, 0, 8, 8, 64, 64), true);
  EXPECT_EQ(Queued(), 1u);
  scene_->GetDrawList().Front()->Draw(&renderer_.Wrapper());
  // A hidden rectangle keeps its slot with width 0, so the numbers held by both windows stay good.
  EXPECT_EQ(Screen(image).GetScreenRect(0).m_usPixWidth, 0u);
  EXPECT_EQ(Screen(image).GetScreenRect(1).m_usPixWidth, 8u);
  scene_->ClearDrawList();
  // When the first window shows again its rectangle comes back.
  scene_->VRenderSprite(image, first, Record(0, 0, 8, 8, 64, 64), true);
  EXPECT_EQ(Screen(image).GetScreenRect(0).m_usPixWidth, 8u);
  scene_->ClearDrawList();
  EndFrame();
}

TEST_F(RendererBackEndTest, RenderTargetsTakeListsOnlyWhenThereIsSomethingToDo) {
  XUI::ResourceHandle target = scene_->VCreateOffscreen(POINT2(64, 32), 1, 0xFFFFFF, 1.0f);
  ASSERT_NE(target, 0u);
  XUI::ResourceHandle none = 0;
  BeginFrame();
  EXPECT_FALSE(scene_->VRenderListToTarget(none, {}, true));
  EXPECT_FALSE(scene_->VRenderListToTarget(target, {}, false));
  // Drops the calls logged so far, so the one Clear counted belongs to the target. Clearing counts
  // as work even with an empty list.
  renderer_.Log().Forget();
  EXPECT_TRUE(scene_->VRenderListToTarget(target, {}, true));
  EXPECT_EQ(renderer_.Log().Count("Clear"), 1u);
  EXPECT_FALSE(scene_->VRenderArrayToTarget(target, nullptr, 0, false));
  EXPECT_TRUE(scene_->VInvalidateTarget(target));
  EXPECT_FALSE(scene_->VInvalidateTarget(none, 0));
  XUI::ResourceHandle image = Image(64, 64);
  // The dereferenced pointer gives the call a changeable index that lives until the statement
  // ends.
  EXPECT_FALSE(scene_->VUpdateSprite(none, image, *std::make_unique<int32_t>(-1), Record(0, 0, 8, 8, 64, 64)));
  EndFrame();
}

}  // namespace
