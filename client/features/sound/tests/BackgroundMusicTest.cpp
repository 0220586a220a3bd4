// Background music: one track of the list at a time, faded in and out over
// the scripts' times, locked while a movie plays.
#include <cstring>
#include <string>

#include "client/features/sound/tests/SoundManFixture.h"

namespace {

class BackgroundMusicTest : public SoundManFixture {
 protected:
  void SetUp() override {
    SoundManFixture::SetUp();
    Sound().SetScriptSeconds(
        [](const char* pcName) { return std::strcmp(pcName, "GetBgSoundFadeInTime") == 0 ? 2.0f : 1.0f; });
  }
};

TEST_F(BackgroundMusicTest, AListedTrackFadesInToItsVolumeTimesTheMusicVolume) {
  Sound().SetBgmVolume(0.5f);
  ASSERT_TRUE(Sound().LoadBgSound(Wave("a.wav"), 0.8f, 0, false));
  ASSERT_TRUE(Sound().LoadBgSound(Wave("b.wav"), 1.0f, 0, false));
  EXPECT_FALSE(Sound().LoadBgSound("", 1.0f, 0, false));
  EXPECT_EQ(Sound().GetBgSoundCount(), 2u);
  Sound().PlayBgSound(0, false);
  NiAudioSource* pkMusic = Sound().GetCurrentBgSound();
  ASSERT_NE(pkMusic, nullptr);
  EXPECT_EQ(pkMusic->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.0f);
  pkMusic->Update(1.0f);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.2f) << "half way through the fade-in";
  pkMusic->Update(2.0f);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.4f);
}

TEST_F(BackgroundMusicTest, IndicesOutsideTheListAndTheLockPlayNothing) {
  for (const char* pcName : {"a.wav", "b.wav", "c.wav"}) ASSERT_TRUE(Sound().LoadBgSound(Wave(pcName), 1, 0, false));
  Sound().PlayBgSound(5, false);
  Sound().PlayBgSound(-1, false);
  EXPECT_EQ(Sound().GetCurrentBgSound(), nullptr);
  Sound().SetBgSoundLock(true);
  Sound().PlayBgSound(0, false);
  EXPECT_EQ(Sound().GetCurrentBgSound(), nullptr);
  EXPECT_TRUE(Sound().PlayBgSoundByPath(Wave("d.wav"), 1, 0)) << "a path plays whatever the lock";
}

TEST_F(BackgroundMusicTest, ATrackFromTheFrontShiftsTheListAndStopFadesOutOnce) {
  ASSERT_TRUE(Sound().LoadBgSound(Wave("map.wav"), 1, 0, false));
  ASSERT_TRUE(Sound().LoadBgSound(Wave("script.wav"), 0.5f, 0, true));
  Sound().PlayBgSound(0, false);
  NiPointer<NiAudioSource> spMusic = Sound().GetCurrentBgSound();
  ASSERT_NE(spMusic, nullptr);
  EXPECT_NE(spMusic->GetFilename().find("SCRIPT.WAV"), std::string::npos);
  spMusic->Update(2.0f);
  EXPECT_TRUE(Sound().StopBgSound(false));
  EXPECT_FALSE(Sound().StopBgSound(false));
  // The fade-out starts at the application's time, 0 here.
  spMusic->Update(0.5f);
  EXPECT_FLOAT_EQ(spMusic->GetGain(), 0.25f) << "half way out";
  spMusic->Update(1.0f);
  EXPECT_FLOAT_EQ(spMusic->GetGain(), 0.0f);
}

TEST_F(BackgroundMusicTest, TheSameFileByPathDoesNotRestartAnotherReplacesItAtOnce) {
  const std::string kFirst = Wave("first.wav");
  ASSERT_TRUE(Sound().PlayBgSoundByPath(kFirst, 1, 0));
  NiPointer<NiAudioSource> spFirst = Sound().GetCurrentBgSound();
  EXPECT_FALSE(Sound().PlayBgSoundByPath(kFirst, 1, 0));
  EXPECT_EQ(Sound().GetCurrentBgSound(), spFirst);
  ASSERT_TRUE(Sound().PlayBgSoundByPath(Wave("second.wav"), 1, 0));
  EXPECT_NE(spFirst->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_NE(Sound().GetCurrentBgSound(), spFirst);
}

TEST_F(BackgroundMusicTest, TheMusicVolumeIsClampedAndHoldsThePlayingTrack) {
  ASSERT_TRUE(Sound().PlayBgSoundByPath(Wave("a.wav"), 0.5f, 0));
  const struct {
    float given, kept;
  } kCases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
  for (const auto& kCase : kCases) {
    Sound().SetBgmVolume(kCase.given);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), kCase.kept);
    EXPECT_FLOAT_EQ(Sound().GetCurrentBgSound()->GetGain(), 0.5f * kCase.kept);
  }
}

TEST_F(BackgroundMusicTest, NothingPlaysBeforeTheManagerStarts) {
  Sound().Release();
  EXPECT_FALSE(Sound().LoadBgSound(Wave("a.wav"), 0.5f, 0, false));
  EXPECT_FALSE(Sound().PlayBgSoundByPath(Wave("a.wav"), 0.5f, 0));
  EXPECT_FALSE(Sound().StopBgSound(true));
}

}  // namespace
