#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/sound/QdMovieMgr.h"
#include "client/ui/QdUIDrawList.h"
#include "client/ui/QdUIDrawObject.h"
#include "client/ui/tests/UISceneFixture.h"
#include "xui/base/STextDrawRecord.h"

namespace {

class NamedDrawObject : public QdUIDrawObject {
 public:
  NamedDrawObject(std::string name, std::vector<std::string>& drawn) : name_(std::move(name)), drawn_(drawn) {}
  void Draw(QdRenderer*) override { drawn_.push_back(name_); }

 private:
  std::string name_;
  std::vector<std::string>& drawn_;
};

TEST(DrawListTest, TheObjectQueuedFirstIsDrawnLastAndDeletingOneUnqueuesIt) {
  std::vector<std::string> drawn;
  NamedDrawObject a("A", drawn), b("B", drawn), c("C", drawn);
  QdUIDrawList list;
  list.Add(&a, true);
  list.Add(&b, true);
  list.Add(&c, true);
  EXPECT_TRUE(b.IsQueued());
  list.Draw(nullptr);
  EXPECT_EQ(drawn, (std::vector<std::string>{"C", "B", "A"}));
  {
    NamedDrawObject gone("D", drawn);
    list.Add(&gone, true);
  }
  EXPECT_EQ(list.Objects().size(), 3u);
  list.Clear();
  EXPECT_FALSE(a.IsQueued());
  EXPECT_TRUE(list.Objects().empty());
}

TEST(DrawListTest, EmptyClipRectanglesMeanNoScissor) {
  struct Case {
    win32::RECT rect;
    bool empty;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, true},     {{-1, -1, -1, -1}, true}, {{10, 20, 5, 30}, true},
      {{10, 20, 30, 5}, true},  {{10, 10, 10, 10}, false}, {{-1, 0, 5, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right << ","
                                      << c.rect.bottom);
    EXPECT_EQ(QdUIDrawObject::IsEmptyRect(c.rect), c.empty);
  }
}

class TextPoolTest : public uitest::UISceneTest {
 protected:
  void Texts(int count) {
    for (int i = 0; i < count; ++i) {
      XUI::STextDrawRecord record;
      record.text = L"t" + std::to_wstring(i);
      record.fontName = L"Font_Text";
      ASSERT_TRUE(scene_->VDrawText(record));
    }
  }
};

TEST_F(TextPoolTest, PoolsGrowToTheLargestFrame) {
  Texts(2);
  DrawFrame();
  EXPECT_EQ(scene_->TextPoolSize(), 2u);
  Texts(5);
  DrawFrame();
  EXPECT_EQ(scene_->TextPoolSize(), 5u);
  EXPECT_EQ(scene_->TextPoolFree(), 5u);
}

TEST_F(TextPoolTest, TextsThatAreNeverDrawnGoBackToTheirPool) {
  RunScript("function DrawUI() return false end");
  for (int frame = 0; frame < 100; ++frame) {
    Texts(3);
    DrawFrame();
  }
  EXPECT_EQ(scene_->TextPoolSize(), 3u);
  EXPECT_EQ(scene_->TextPoolFree(), 3u);

  QdMovieMgr::Instance().Start();
  for (int frame = 0; frame < 10; ++frame) Texts(3);
  QdMovieMgr::Instance().Stop();
  EXPECT_TRUE(scene_->GetDrawList().Objects().empty()) << "nothing is queued while a movie plays";
  EXPECT_EQ(scene_->TextPoolSize(), 3u);

  QdUIScene::DrawLevel() = 2;
  Texts(3);
  DrawFrame();
  QdUIScene::DrawLevel() = 3;
  EXPECT_EQ(scene_->TextPoolFree(), 3u);
}

}  // namespace
