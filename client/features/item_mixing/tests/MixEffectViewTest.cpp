#include <gtest/gtest.h>

#include "client/features/item_mixing/MixEffectView.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/world/render/tests/RendererFixture.h"

namespace {

class MixEffectViewTest : public ::testing::Test {
 protected:
  ~MixEffectViewTest() override { QdUIModelContainer::Instance().Clear(); }

  vtest::ClientRenderer renderer{64, 64, false};
};

// The enhancement windows share one view: the first makes it with its zoom
// range and zoom, the others find it as it is.
TEST_F(MixEffectViewTest, TheSharedViewIsMadeOnceWithItsZoom) {
  ASSERT_TRUE(renderer.IsReady());
  MixEffectView::Init();
  QdUIModel* view = QdUIModelContainer::Instance().FindUIModel(MixEffectView::kViewName);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Size(), POINT2(230, 230));
  EXPECT_EQ(view->ZoomMin(), -300.0f);
  EXPECT_EQ(view->ZoomMax(), 300.0f);
  EXPECT_EQ(view->OrthoZoom(), 210.0f);
  MixEffectView::Init();
  EXPECT_EQ(QdUIModelContainer::Instance().FindUIModel(MixEffectView::kViewName), view);
  EXPECT_EQ(view->OrthoZoom(), 210.0f);
}

}  // namespace
