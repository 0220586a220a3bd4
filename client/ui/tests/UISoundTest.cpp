#include <gtest/gtest.h>

#include <lua.hpp>

#include <vector>

#include "client/features/sound/QdSoundMan.h"
#include "client/script/QdScripting.h"
#include "client/ui/QdUISound.h"
#include "client/ui/tests/UISceneFixture.h"

namespace {

class UISoundTest : public uitest::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    QdSoundMan::Instance().Init({{"MyHome_Item_Spin", {0.7f, 10.0f, 50.0f}}});
    // The scene's registration reaches states opened after it.
    QdScripting::Terminate();
    ASSERT_TRUE(QdScripting::Init());
  }
  void TearDown() override {
    QdSoundMan::Instance().Shutdown();
    UISceneTest::TearDown();
  }
  bool Is(const std::string& expression) {
    const std::string text = "return " + expression;
    return QdScripting::DoBuffer(text.c_str(), text.size(), EScriptSource::Literal);
  }
};

TEST_F(UISoundTest, InterfaceSoundsPlayAtFixedDistancesWhateverTheTableSays) {
  EXPECT_TRUE(QdUISound::Instance().VPlayByPath(L"ui/click.wav"));
  EXPECT_TRUE(QdUISound::Instance().VPlayByID(L"MyHome_Item_Spin"));
  EXPECT_TRUE(QdUISound::Instance().VPlayByID(L"Missing"));
  const std::vector<QdSoundMan::Request> requests = QdSoundMan::Instance().TakeRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].kind, QdSoundMan::Request::PLAY_FILE);
  EXPECT_EQ(requests[0].name, "ui/click.wav");
  EXPECT_EQ(requests[0].type, 1);
  EXPECT_EQ(requests[0].minDistance, 80.0f);
  EXPECT_EQ(requests[0].maxDistance, 180.0f);
  EXPECT_EQ(requests[0].last, 1);
  EXPECT_EQ(requests[1].volume, 0.7f) << "volume 0 takes the table's";
  EXPECT_EQ(requests[1].minDistance, 80.0f);
}

TEST_F(UISoundTest, ScriptFunctionsAlwaysAnswerTrue) {
  EXPECT_TRUE(Is("PlaySound('') == true"));
  EXPECT_TRUE(Is("PlaySoundByID('MyHome_Item_Spin') == true"));
  EXPECT_TRUE(Is("StopSoundByID('Unknown') == true"));
  EXPECT_TRUE(Is("StopSoundByID('MyHome_Item_Spin') == true"));
  const std::vector<QdSoundMan::Request> requests = QdSoundMan::Instance().TakeRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].name, "") << "an empty name is asked for all the same";
  EXPECT_EQ(requests[2].kind, QdSoundMan::Request::STOP_ID);
}

}  // namespace
