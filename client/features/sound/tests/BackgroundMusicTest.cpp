// Background music: one track of the list at a time, faded in and out over
// the scripts' times, locked while a movie plays.
#include <cstring>
#include <string>
#include <vector>

#include "client/features/sound/tests/SoundManFixture.h"

namespace {

// The lookup answers 2 s for the fade-in's name and 1 s for any other name, so the two fades have
// different lengths and a test that mixed them up would fail on the gain.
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
  const std::string kFirst = Wave("a.wav");
  ASSERT_TRUE(Sound().LoadBgSound(kFirst, 0.8f, 0, false));
  ASSERT_TRUE(Sound().LoadBgSound(Wave("b.wav"), 1.0f, 0, false));
  EXPECT_FALSE(Sound().LoadBgSound("", 1.0f, 0, false));
  // Drops the requests recorded so far, so that the checks below see only what PlayBgSound asks
  // for.
  SoundRequestRecorder::Take();
  // The refused load added no entry, so the list holds indices 0 and 1 and index 2 is one past its
  // end.
  Sound().PlayBgSound(2, false);
  EXPECT_TRUE(RequestKinds().empty()) << "two tracks in the list";
  Sound().PlayBgSound(0, false);
  EXPECT_EQ(RequestKinds(), std::vector<QdSoundMan::Request::Kind>{QdSoundMan::Request::PLAY_BG});
  NiAudioSource* pkMusic = SourceOf(kFirst);
  ASSERT_NE(pkMusic, nullptr);
  EXPECT_EQ(pkMusic->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.0f);
  // Update takes a point in time, not a step. At 1 s of the 2 s fade the gain is half of 0.8 *
  // 0.5, which is 0.2; at 2 s it is the whole 0.4.
  pkMusic->Update(1.0f);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.2f) << "half way through the fade-in";
  pkMusic->Update(2.0f);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.4f);
}

TEST_F(BackgroundMusicTest, IndicesOutsideTheListAndTheLockPlayNothing) {
  for (const char* pcName : {"a.wav", "b.wav", "c.wav"}) ASSERT_TRUE(Sound().LoadBgSound(Wave(pcName), 1, 0, false));
  SoundRequestRecorder::Take();
  Sound().PlayBgSound(5, false);
  Sound().PlayBgSound(-1, false);
  EXPECT_TRUE(RequestKinds().empty());
  Sound().SetBgSoundLock(true);
  // Index 0 is valid, so only the lock can keep this track silent.
  Sound().PlayBgSound(0, false);
  EXPECT_TRUE(RequestKinds().empty());
  EXPECT_NE(SourceOf(dir / "a.wav")->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_TRUE(Sound().PlayBgSoundByPath(Wave("d.wav"), 1, 0)) << "a path plays whatever the lock";
}

TEST_F(BackgroundMusicTest, ATrackFromTheFrontShiftsTheListAndStopFadesOutOnce) {
  ASSERT_TRUE(Sound().LoadBgSound(Wave("map.wav"), 1, 0, false));
  // The last argument puts the track at the front: script.wav becomes index 0 and map.wav moves to
  // index 1.
  ASSERT_TRUE(Sound().LoadBgSound(Wave("script.wav"), 0.5f, 0, true));
  Sound().PlayBgSound(0, false);
  NiPointer<NiAudioSource> spMusic = SourceOf(dir / "script.wav");
  ASSERT_NE(spMusic, nullptr);
  EXPECT_EQ(spMusic->GetStatus(), NiAudioSource::PLAYING) << "the front entry";
  EXPECT_NE(SourceOf(dir / "map.wav")->GetStatus(), NiAudioSource::PLAYING);
  // Completes the fade-in, so that the fade-out below starts from the full 0.5.
  spMusic->Update(2.0f);
  EXPECT_TRUE(Sound().StopBgSound(false));
  // The track is already on its way out, so a second stop finds nothing to do and returns false.
  EXPECT_FALSE(Sound().StopBgSound(false));
  // The fade-out starts at the application's time, 0 here.
  spMusic->Update(0.5f);
  // Half of the 1 s fade-out leaves 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(spMusic->GetGain(), 0.25f) << "half way out";
  spMusic->Update(1.0f);
  EXPECT_FLOAT_EQ(spMusic->GetGain(), 0.0f);
}

TEST_F(BackgroundMusicTest, TheSameFileByPathDoesNotRestartAnotherReplacesItAtOnce) {
  const std::string kFirst = Wave("first.wav");
  ASSERT_TRUE(Sound().PlayBgSoundByPath(kFirst, 1, 0));
  // The smart pointer keeps the first source readable after the second track has replaced it.
  NiPointer<NiAudioSource> spFirst = SourceOf(kFirst);
  ASSERT_NE(spFirst, nullptr);
  SoundRequestRecorder::Take();
  // False means that nothing new was started, not that the music is silent.
  EXPECT_FALSE(Sound().PlayBgSoundByPath(kFirst, 1, 0));
  EXPECT_TRUE(RequestKinds().empty()) << "not restarted";
  EXPECT_EQ(spFirst->GetStatus(), NiAudioSource::PLAYING);
  const std::string kSecond = Wave("second.wav");
  ASSERT_TRUE(Sound().PlayBgSoundByPath(kSecond, 1, 0));
  // No Update runs between the two plays, so the first track is cut off here and not faded out.
  EXPECT_NE(spFirst->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_EQ(SourceOf(kSecond)->GetStatus(), NiAudioSource::PLAYING);
}

TEST_F(BackgroundMusicTest, TheMusicVolumeIsClampedAndHoldsThePlayingTrack) {
  const std::string kMusic = Wave("a.wav");
  ASSERT_TRUE(Sound().PlayBgSoundByPath(kMusic, 0.5f, 0));
  SoundRequestRecorder::Take();
  const struct {
    float given, kept;
  } kCases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}};
  for (const auto& kCase : kCases) {
    Sound().SetBgmVolume(kCase.given);
    const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
    ASSERT_EQ(kRequests.size(), 1u);
    EXPECT_FLOAT_EQ(kRequests[0].volume, kCase.kept);
    // The gain is read without an Update: setting the volume acts on the track directly, although
    // its fade-in has only begun. The last case, 0.5 * 0.5 = 0.25, also shows that a volume of 0
    // does not stop the track for good.
    EXPECT_FLOAT_EQ(SourceOf(kMusic)->GetGain(), 0.5f * kCase.kept);
  }
}

TEST_F(BackgroundMusicTest, NothingPlaysBeforeTheManagerStarts) {
  // Once released, the manager answers loading, playing by path and stopping with false.
  Sound().Release();
  EXPECT_FALSE(Sound().LoadBgSound(Wave("a.wav"), 0.5f, 0, false));
  EXPECT_FALSE(Sound().PlayBgSoundByPath(Wave("a.wav"), 0.5f, 0));
  EXPECT_FALSE(Sound().StopBgSound(true));
}

}  // namespace
