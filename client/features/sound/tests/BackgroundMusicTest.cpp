#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/QdClientSwitches.h"
#include "client/features/sound/QdSoundMan.h"

namespace {

class BackgroundMusicTest : public ::testing::Test {
 protected:
  void SetUp() override { QdSoundMan::Instance().Init({}); }
  void TearDown() override {
    QdSoundMan::Instance().Shutdown();
    ClientSwitches().bSound = true;
  }

  // "stop" and "play <path> <volume>" in order.
  static std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const QdSoundMan::Request& request : QdSoundMan::Instance().TakeRequests()) {
      if (request.kind == QdSoundMan::Request::STOP_BG) out.push_back("stop");
      if (request.kind == QdSoundMan::Request::PLAY_BG)
        out.push_back("play " + request.name + " " + std::to_string(static_cast<int>(request.volume * 100)));
    }
    return out;
  }
};

TEST_F(BackgroundMusicTest, AnEntryOfTheListReplacesThePlayingMusic) {
  QdSoundMan& sound = QdSoundMan::Instance();
  EXPECT_TRUE(sound.LoadBgSound("bgm/a.ogg", 0.5f));
  EXPECT_TRUE(sound.LoadBgSound("bgm/b.ogg", 1.0f));
  EXPECT_FALSE(sound.LoadBgSound("", 1.0f));
  EXPECT_EQ(sound.GetBgSoundCount(), 2u);
  sound.PlayBgSound(1);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"stop", "play bgm/b.ogg 100"}));
  for (int32_t index : {-1, 2}) sound.PlayBgSound(index);
  EXPECT_TRUE(Requests().empty()) << "indices outside the list";
  ClientSwitches().bSound = false;
  sound.PlayBgSound(0);
  EXPECT_TRUE(Requests().empty()) << "sound off";
}

TEST_F(BackgroundMusicTest, APathPlaysAtOnceAndStopEndsTheMusic) {
  QdSoundMan& sound = QdSoundMan::Instance();
  EXPECT_TRUE(sound.PlayBgSoundByPath("bgm/c.ogg", 0.25f));
  EXPECT_FALSE(sound.PlayBgSoundByPath("", 0.25f));
  sound.StopBgSound();
  EXPECT_EQ(Requests(), (std::vector<std::string>{"stop", "play bgm/c.ogg 25", "stop"}));
  sound.Shutdown();
  EXPECT_FALSE(sound.LoadBgSound("bgm/a.ogg", 0.5f)) << "before Init";
  EXPECT_FALSE(sound.PlayBgSoundByPath("bgm/a.ogg", 0.5f));
}

}  // namespace
