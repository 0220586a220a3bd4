/*
 * Checks that a label refuses an unregistered font without making a text object, and that later
 * texts reuse the object the first one made.
 */
#include "client/features/maps/tagMiniMapRenderText.h"

#include <gtest/gtest.h>

#include "client/ui/tests/TenPixelFont.h"
#include "client/ui/tests/UISceneFixture.h"
#include "xui/text/CXUI_FontManager.h"

namespace {

class MiniMapRenderTextTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // The font manager is a singleton that outlives each test, so the font is registered only when
    // it is not there yet.
    if (!XUI::CXUI_FontManager::Instance().GetFont(L"TenPixels"))
      XUI::CXUI_FontManager::Instance().RegisterFont(L"TenPixels", new uitest::TenPixelFont(L"TenPixels"));
  }
};

TEST_F(MiniMapRenderTextTest, LabelKeepsOneTextObjectAndNeedsAKnownFont) {
  tagMiniMapRenderText kLabel;
  EXPECT_FALSE(kLabel.SetStr(L"1", L"NoSuchFont", 0xFFFFFFFF));
  EXPECT_EQ(kLabel.spText, nullptr);
  ASSERT_TRUE(kLabel.SetStr(L"12", L"TenPixels", 0xFFFFFF00));
  Qd2DString* pkFirst = kLabel.spText.get();
  // Ten pixels a character: two characters measure 20 here, three measure 30 below.
  EXPECT_EQ(pkFirst->GetSize().x, 20);
  ASSERT_TRUE(kLabel.SetStr(L"A12", L"TenPixels", 0xFFFFFFFF));
  EXPECT_EQ(kLabel.spText.get(), pkFirst);
  EXPECT_EQ(kLabel.spText->GetSize().x, 30);
}

}  // namespace
