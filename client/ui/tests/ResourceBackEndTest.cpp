/*
 * Checks how the UI scene makes and frees images, offscreen targets and icons. Plain images go
 * from a path to a handle, while icons go from a number, or from an item through its number, to a
 * sheet and a cell by way of the lookups a test installs with SetIconLookups. Drawn icons are read
 * back from the front of the draw list, other resources through their handle. The count of created
 * screen textures shows what is still held.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/ui/QdUIRenderedSpriteObject.h"
#include "client/ui/QdUISpritePoolObject.h"
#include "client/ui/QdUIUVSpriteObject.h"
#include "client/ui/tests/UISceneFixture.h"
#include "engine/scene/NiRefObject.h"
#include "platform/win32/MessageBox.h"
#include "xui/base/SDrawRecord.h"

namespace {

class ResourceBackEndTest : public uitest::UISceneTest {
 protected:
  // The file is named by its width alone, so two sheets of one width in the same test would share
  // a file.
  std::wstring Sheet(uint16_t width, uint16_t height) {
    const std::string path = dir_ / ("sheet" + std::to_string(width) + ".tga");
    vtest::WriteFile(path, vtest::TgaBytes(width, height, std::string(4u * width * height, '\x40')));
    return vtest::Wide(path);
  }
  // Icon numbers 7 (a 4-column sheet, cell 6) and 9 (5 columns, cell 7) of
  // a 256 x 256 sheet; item 500 shows icon 7.
  void IconTable() {
    // The lookups hold the path by value because they run after this function has returned. Cells
    // count from 1, so cell 6 of 4 columns, 7 of 5 and 8 of 6 all lie in the second column of the
    // second row: their texture offset equals the cell size, 40 or 48.
    const std::wstring sheet = Sheet(256, 256);
    scene_->SetIconLookups(
        [sheet](int32_t number, std::wstring& path, XUI::SUVInfo& cells) {
          path = sheet;
          if (number == 7) cells = XUI::SUVInfo(4, 4, 6);
          if (number == 9) cells = XUI::SUVInfo(5, 5, 7);
          if (number == 11) cells = XUI::SUVInfo(6, 6, 8);
          return number == 7 || number == 9 || number == 11;
        },
        [](int32_t item, int32_t& number) {
          number = 7;
          return item == 500;
        });
  }
  static const NiScreenTexture::ScreenRect& FirstRect(XUI::ResourceHandle handle) {
    return reinterpret_cast<QdUIDrawObject*>(handle)->GetScreenTexture()->GetScreenRect(0);
  }
  // Needs a list that is not empty, so check its size first.
  const NiScreenTexture::ScreenRect& QueuedRect() const {
    return scene_->GetDrawList().Front()->GetScreenTexture()->GetScreenRect(0);
  }
};

TEST_F(ResourceBackEndTest, ImagesComeFromTheTextureCacheAndGoWithTheirScreenTexture) {
  // The record of shown boxes is static, so boxes from earlier tests would otherwise count here.
  win32::MessageBox::ClearShown();
  EXPECT_FALSE(scene_->VPrepareResource(L""));
  EXPECT_EQ(scene_->VCreateResource(L""), 0u);
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
  // A missing file loads as the engine's error image.
  XUI::ResourceHandle missing = scene_->VCreateResource(vtest::Wide(dir_ / "missing.tga"));
  EXPECT_NE(missing, 0u);
  EXPECT_TRUE(win32::MessageBox::Shown().empty());
  EXPECT_TRUE(scene_->VReleaseResource(missing));

  const std::wstring path = Sheet(64, 64);
  EXPECT_TRUE(scene_->VPrepareResource(path));
  XUI::ResourceHandle a = scene_->VCreateResource(path), b = scene_->VCreateResource(path);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, a);
  EXPECT_EQ(reinterpret_cast<QdUIDrawObject*>(a)->GetScreenTexture()->GetTexture(),
            reinterpret_cast<QdUIDrawObject*>(b)->GetScreenTexture()->GetTexture());
  // Counts screen textures, not textures: both handles share one texture but own a screen texture
  // each, and the released missing image no longer counts.
  EXPECT_EQ(scene_->CreatedScreenTextureCount(), 2u);
  EXPECT_TRUE(scene_->VReleaseResource(a));
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(scene_->CreatedScreenTextureCount(), 1u);
  // No object has this address, so the release must not follow it as a pointer. It still returns
  // true and sets the handle to 0.
  XUI::ResourceHandle unknown = 12345;
  EXPECT_TRUE(scene_->VReleaseResource(unknown));
  EXPECT_EQ(unknown, 0u);
  EXPECT_EQ(scene_->CreatedScreenTextureCount(), 1u);
}

TEST_F(ResourceBackEndTest, OffscreenTargetsNeedASizeAndAnIdentifier) {
  EXPECT_EQ(scene_->VCreateOffscreen(POINT2(0, 32), 1, 0, 1.0f), 0u);
  EXPECT_EQ(scene_->VCreateOffscreen(POINT2(32, 32), -1, 0, 1.0f), 0u);
  // The colour gives only red, green and blue; alpha is the last argument, so the zero top byte
  // does not make the target invisible.
  XUI::ResourceHandle target = scene_->VCreateOffscreen(POINT2(64, 32), 3, 0x00FF0000, 0.5f);
  ASSERT_NE(target, 0u);
  auto* sprite = reinterpret_cast<QdUIRenderedSpriteObject*>(target);
  EXPECT_EQ(sprite->GetIdentifier(), 3);
  EXPECT_EQ(FirstRect(target).m_usPixWidth, 64u);
  EXPECT_EQ(FirstRect(target).m_kColor, NiColorA(1, 0, 0, 0.5f));
  EXPECT_EQ(scene_->CreatedScreenTextureCount(), 1u);
  EXPECT_TRUE(scene_->VReleaseResource(target));
  EXPECT_EQ(scene_->CreatedScreenTextureCount(), 0u);
}

TEST_F(ResourceBackEndTest, IconCellsAreAsLargeAsTheRectangleTheyFill) {
  IconTable();
  XUI::SIconRect zero;
  EXPECT_EQ(scene_->VCreateIconResource(zero), 0u);
  XUI::SIconRect icon;
  icon.resourceNo = 7;
  icon.left = 10;
  icon.top = 20;
  // Right and bottom belong to the rectangle: 49 - 10 + 1 = 40 pixels, which is also the cell
  // size, so the cell starts at texel 40.
  icon.right = 49;
  icon.bottom = 59;
  XUI::ResourceHandle handle = scene_->VCreateIconResource(icon);
  ASSERT_NE(handle, 0u);
  const NiScreenTexture::ScreenRect& rect = FirstRect(handle);
  EXPECT_EQ(rect.m_sPixLeft, 10);
  EXPECT_EQ(rect.m_sPixTop, 20);
  EXPECT_EQ(rect.m_usPixWidth, 40u);
  EXPECT_EQ(rect.m_usTexLeft, 40u);
  EXPECT_EQ(rect.m_usTexTop, 40u);
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "not queued by the back-end";
}

TEST_F(ResourceBackEndTest, RenderIconQueuesOnePoolObjectPerCall) {
  IconTable();
  struct Case {
    bool large;
    uint16_t size, tex;
  };
  // The large flag sets the cell to 48 even though 40 x 40 is passed, and the texture offset
  // follows it.
  for (const Case& c : {Case{false, 40, 40}, Case{true, 48, 48}}) {
    scene_->RenderIcon(9, POINT2(3, 4), c.large, 40, 40, false);
    ASSERT_EQ(scene_->GetDrawList().Size(), 1u);
    EXPECT_EQ(QueuedRect().m_usPixWidth, c.size);
    EXPECT_EQ(QueuedRect().m_usTexLeft, c.tex);
    EXPECT_EQ(QueuedRect().m_usTexTop, c.tex);
    scene_->ClearDrawList();
  }
  // New icons go to the front of the list, so this grey one, queued first, ends at the back. Five
  // calls have used icon 9 by the third of these, yet the pool holds 3: clearing the list frees
  // its objects for use again.
  scene_->RenderIcon(9, POINT2(0, 0), false, 40, 40, true);
  scene_->RenderIcon(9, POINT2(50, 0), false, 40, 40, false);
  scene_->RenderIcon(9, POINT2(100, 0), false, 40, 40, false);
  EXPECT_EQ(scene_->IconPoolSize(9), 3u);
  EXPECT_TRUE(scene_->GetDrawList().Back()->GetGrayScale());
  scene_->ClearDrawList();
  scene_->RenderIcon(99, POINT2(0, 0), false, 40, 40, false);
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

TEST_F(ResourceBackEndTest, IconRecordsCropAndTintTheCell) {
  IconTable();
  XUI::SDrawRecord record;
  record.position = POINT3INT(100, 200, 0);
  record.imageSize = POINT2(40, 40);
  // Unlike VRenderSprite, an icon's left crop also moves its position: x 100 + 10 = 110, width 40
  // - 10 = 30, texel 40 + 10 = 50. Here the colour's top byte does count, giving alpha 128/255.
  record.cut.left = 10;
  record.color = static_cast<int32_t>(0x80FFFFFF);
  record.alpha = 1.0f;
  scene_->RenderIcon(9, record);
  ASSERT_EQ(scene_->GetDrawList().Size(), 1u);
  EXPECT_EQ(QueuedRect().m_sPixLeft, 110);
  EXPECT_EQ(QueuedRect().m_usPixWidth, 30u);
  EXPECT_EQ(QueuedRect().m_usTexLeft, 50u);
  EXPECT_FLOAT_EQ(QueuedRect().m_kColor.a, 128.0f / 255.0f);
  scene_->ClearDrawList();
  // The crop is now as wide as the cell, so nothing is queued.
  record.cut.left = 40;
  scene_->RenderIcon(9, record);
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

TEST_F(ResourceBackEndTest, IconTexturesAndCoordinatesOfItems) {
  IconTable();
  EXPECT_EQ(scene_->GetIconTexture(501), nullptr);
  QdUIUVSpriteObject* sprite = scene_->GetIconTexture(500);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetUVInfo(), XUI::SUVInfo(4, 4, 6));
  NiTexture* texture = nullptr;
  float u = 0, v = 0, w = 0, h = 0;
  // Takes an icon number, not an item, and gives the cell as fractions of the 256-texel sheet.
  ASSERT_TRUE(scene_->GetIconUV(11, false, 40, 40, texture, u, v, w, h));
  EXPECT_EQ(u, 40.0f / 256.0f);
  EXPECT_EQ(v, 40.0f / 256.0f);
  EXPECT_EQ(w, 40.0f / 256.0f);
  EXPECT_EQ(h, 40.0f / 256.0f);
  EXPECT_FALSE(scene_->GetIconUV(99, false, 40, 40, texture, u, v, w, h));
}

// An item's icon row is read without loading its sheet, so a sheet that
// is not there still gives its path; an item without an icon gives none.
TEST_F(ResourceBackEndTest, AnItemsIconRowNamesItsSheetLoadedOrNot) {
  const std::wstring gone = vtest::Wide(dir_ / "gone.tga");
  scene_->SetIconLookups(
      [gone](int32_t number, std::wstring& path, XUI::SUVInfo& cells) {
        path = gone;
        cells = XUI::SUVInfo(4, 4, 6);
        return number == 7;
      },
      [](int32_t item, int32_t& number) {
        number = item == 500 ? 7 : 8;
        return item == 500 || item == 502;
      });
  struct Case {
    int32_t item;
    bool found;
  };
  // Both lookups must succeed. Item 501 fails at the first; 502 gets number 8, which the second
  // refuses although it has already filled in the path and cells.
  for (const Case& c : {Case{500, true}, Case{501, false}, Case{502, false}}) {
    SCOPED_TRACE(c.item);
    std::wstring path;
    XUI::SUVInfo cells;
    EXPECT_EQ(scene_->ItemIconRow(c.item, path, cells), c.found);
    if (c.found) {
      EXPECT_EQ(path, gone);
      EXPECT_EQ(cells, XUI::SUVInfo(4, 4, 6));
    }
  }
}

TEST_F(ResourceBackEndTest, AKnownIconNumberMakesNothingNew) {
  const std::wstring sheet = Sheet(64, 64);
  EXPECT_FALSE(scene_->AddIconRsc(3, L".", XUI::SUVInfo()));
  ASSERT_TRUE(scene_->AddIconRsc(3, sheet, XUI::SUVInfo(2, 2, 1)));
  // Counted after the first add, which may make objects of its own. The second add asks for
  // another cell of the same number, and must still succeed without leaving a new object.
  const uint32_t live = NiRefObject::GetLiveObjectCount();
  EXPECT_TRUE(scene_->AddIconRsc(3, sheet, XUI::SUVInfo(2, 2, 4)));
  EXPECT_EQ(NiRefObject::GetLiveObjectCount(), live);
}

}  // namespace
