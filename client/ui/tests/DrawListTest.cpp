#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

#include <string>
#include <vector>

#include "client/features/sound/QdMovieMgr.h"
#include "client/features/sound/tests/MovieManagerReset.h"
#include "client/ui/QdUIDrawList.h"
#include "client/ui/QdUIDrawObject.h"
#include "client/ui/tests/UISceneFixture.h"
#include "xui/base/STextDrawRecord.h"
#include "xui/text/CXUI_FontManager.h"
#include "testing/TempDir.h"
#include "client/ui/Qd2DString.h"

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
  EXPECT_EQ(list.Size(), 3u);
  list.Clear();
  EXPECT_FALSE(a.IsQueued());
  EXPECT_TRUE(list.Empty());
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
      ASSERT_TRUE(scene_->VRenderText(record));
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

TEST_F(TextPoolTest, TerminatingTheSceneDeletesItsPooledTexts) {
  Texts(4);
  DrawFrame();
  Texts(2);
  ASSERT_EQ(scene_->TextPoolSize(), 4u);
  scene_->Terminate();
  EXPECT_EQ(scene_->TextPoolSize(), 0u);
  EXPECT_EQ(scene_->TextPoolFree(), 0u);
  EXPECT_TRUE(scene_->GetDrawList().Empty());
}

// A movie that is active while it fades in to its player, which the test
// never reaches.
void StartFadingMovie() {
  vtest::TempDir kDir;
  char acPrevious[4096] = {};
  ASSERT_NE(::getcwd(acPrevious, sizeof acPrevious), nullptr);
  vtest::WriteFile(kDir / "movie.avi", "movie");
  vtest::WriteFile(kDir / "XML/movie.xml",
                   "<MOVIE><ITEM ID='m' TYPE='3' TIME='60' FADE_IN_TIME='60'>" + kDir / "movie.avi" + "</ITEM></MOVIE>");
  vtest::WriteFile(kDir / "bin/keep", "");
  ASSERT_EQ(::chdir((kDir / "bin").c_str()), 0);
  MovieManagerReset::Run();
  EXPECT_TRUE(QdMovieMgr::Instance().ParseXml("movie.xml"));
  EXPECT_TRUE(QdMovieMgr::Instance().Play("m"));
  EXPECT_EQ(::chdir(acPrevious), 0);
}

TEST_F(TextPoolTest, TextsThatAreNeverDrawnGoBackToTheirPool) {
  RunScript("function DrawUI() return false end");
  for (int frame = 0; frame < 100; ++frame) {
    Texts(3);
    DrawFrame();
  }
  EXPECT_EQ(scene_->TextPoolSize(), 3u);
  EXPECT_EQ(scene_->TextPoolFree(), 3u);

  StartFadingMovie();
  for (int frame = 0; frame < 10; ++frame) Texts(3);
  QdMovieMgr::Instance().Finish();
  EXPECT_TRUE(scene_->GetDrawList().Empty()) << "nothing is queued while a movie plays";
  EXPECT_EQ(scene_->TextPoolSize(), 3u);

  QdUIScene::DrawLevel() = 2;
  Texts(3);
  DrawFrame();
  QdUIScene::DrawLevel() = 3;
  EXPECT_EQ(scene_->TextPoolFree(), 3u);
}

}  // namespace

namespace {

class TextObjectTest : public uitest::UISceneTest {
 protected:
  // The left edge of the first quad of a text drawn at x = 64 with the flags.
  float DrawnLeft(const std::wstring& text, uint32_t flags, int32_t& width) {
    XUI::STextDrawRecord record;
    record.text = text;
    record.fontName = L"Font_Text";
    record.position = POINT3INT(64, 10, 0);
    record.fontFlags = flags;
    BeginFrame();
    renderer_.Log().Forget();
    scene_->VRenderText(record);
    const_cast<QdUIDrawList&>(scene_->GetDrawList()).Draw(&renderer_.Wrapper());
    scene_->ClearDrawList();
    EndFrame();
    Qd2DString measured(XUI::tagTextStyle{0, 0xFFFFFFFF, XUI::CXUI_FontManager::Instance().GetFont(L"Font_Text")},
                        text);
    width = measured.GetSize().x;
    const D3D9RecordingBackend::Draw& draw = renderer_.Log().Draws().at(0);
    float x = 0;
    std::memcpy(&x, draw.kVertices.data(), sizeof(x));
    return x;
  }
};

TEST_F(TextObjectTest, CentredTextsMoveByHalfTheirWidthAndRightAlignedByAllOfIt) {
  int32_t width = 0;
  EXPECT_EQ(DrawnLeft(L"Hello", 0, width), 63.5f);
  EXPECT_EQ(DrawnLeft(L"Hello", 0x10, width), 64 - width / 2 - 0.5f);
  EXPECT_EQ(DrawnLeft(L"Hello", 0x30, width), 64 - width - 0.5f) << "right wins over centre";
  // An odd width is halved toward zero.
  bool odd = false;
  for (const wchar_t* text : {L"i", L"l", L"H", L"Hi", L"W", L"ii"}) {
    const float left = DrawnLeft(text, 0x10, width);
    if (width % 2 == 0) continue;
    odd = true;
    EXPECT_EQ(left, 64 - (width - 1) / 2 - 0.5f) << width;
    break;
  }
  EXPECT_TRUE(odd);
}

}  // namespace
