// The map's emitters: heard by the player's distance at the music volume,
// and lowering the music while the player is near those that do not mix.
#include <cstring>
#include <string>

#include "client/features/sound/tests/SoundManFixture.h"

namespace {

class EnvironmentSoundTest : public SoundManFixture {
 protected:
  void SetUp() override {
    SoundManFixture::SetUp();
    // The callback reads the member at each call, so a test moves the player by assigning
    // listener. Its return value says whether there is a player at all.
    Sound().SetListeningPoint([this](NiPoint3& kPoint) {
      kPoint = listener;
      return true;
    });
  }
  NiPoint3 listener = NiPoint3::ZERO;
};

TEST_F(EnvironmentSoundTest, AnEmitterIsFullUpToItsMinimumAndSilentFromItsMaximum) {
  Sound().SetBgmVolume(0.5f);
  const std::string kWind = Wave("wind.wav");
  ASSERT_TRUE(Sound().AddEnvSound(kWind.c_str(), 0.8f, 100.0f, 500.0f, NiPoint3::ZERO, false, 0, true));
  NiAudioSource* pkWind = SourceOf(kWind);
  ASSERT_NE(pkWind, nullptr);
  EXPECT_EQ(pkWind->GetStatus(), NiAudioSource::PLAYING);
  EXPECT_EQ(pkWind->GetLoopCount(), 0) << "loops for ever";
  // Between 100 and 500 the gain falls in a straight line: at 300 the factor is (500 - 300) / (500
  // - 100) = 0.5, which gives 0.8 * 0.5 * 0.5 = 0.2 with the music volume. Up to 100 it is 0.8 *
  // 0.5 = 0.4.
  const struct {
    float distance, gain;
  } kCases[] = {{50.0f, 0.4f}, {300.0f, 0.2f}, {500.0f, 0.0f}, {900.0f, 0.0f}};
  for (const auto& kCase : kCases) {
    listener = NiPoint3(0.0f, kCase.distance, 0.0f);
    // Moving the listener changes no gain by itself; the emitters follow at the next update.
    Sound().UpdateEnvSound(0.02f);
    EXPECT_FLOAT_EQ(pkWind->GetGain(), kCase.gain) << kCase.distance;
  }
  const std::string kRiver = Wave("river.wav");
  // With both distances at 200 the falloff has no width to divide by, so this case needs an answer
  // of its own.
  EXPECT_TRUE(Sound().AddEnvSound(kRiver.c_str(), 1, 200, 200, NiPoint3::ZERO, false, 0, true));
  listener = NiPoint3(0.0f, 100.0f, 0.0f);
  Sound().UpdateEnvSound(0.02f);
  EXPECT_FLOAT_EQ(SourceOf(kRiver)->GetGain(), 0.5f) << "equal distances: full below them";
  EXPECT_FALSE(Sound().AddEnvSound(nullptr, 1, 1, 2, NiPoint3::ZERO, false, 0, true));
  Sound().ClearEnvSound();
  EXPECT_EQ(SourceOf(kWind), nullptr) << "the emitters are gone";
  EXPECT_EQ(SourceOf(kRiver), nullptr);
}

TEST_F(EnvironmentSoundTest, EmittersThatDoNotMixDuckTheMusicByTheNearest) {
  const std::string kMusic = Wave("music.wav");
  ASSERT_TRUE(Sound().PlayBgSoundByPath(kMusic, 1.0f, 0));
  NiAudioSource* pkMusic = SourceOf(kMusic);
  ASSERT_NE(pkMusic, nullptr);
  Sound().UpdateEnvSound(0.02f);
  // The music has just started its fade-in at gain 0, and an update that ducks nothing must not
  // lift it.
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.0f) << "without emitters the fade-in is left alone";
  // Factors 0.3 and 0.7 at the origin; the mixing one is nearer still.
  ASSERT_TRUE(Sound().AddEnvSound(Wave("a.wav").c_str(), 1, 0, 100, NiPoint3(70, 0, 0), false, 0, false));
  ASSERT_TRUE(Sound().AddEnvSound(Wave("b.wav").c_str(), 1, 0, 100, NiPoint3(30, 0, 0), false, 0, false));
  ASSERT_TRUE(Sound().AddEnvSound(Wave("c.wav").c_str(), 1, 0, 100, NiPoint3(1, 0, 0), false, 0, true));
  // Each factor is the distance over the maximum: 70 / 100 = 0.7 and 30 / 100 = 0.3. The smallest
  // one counts, not their product 0.21, and the mixing emitter's 0.01 is ignored.
  Sound().UpdateEnvSound(0.02f);
  EXPECT_FLOAT_EQ(pkMusic->GetGain(), 0.3f);
}

// A random emitter plays once; finished, it starts again when its rate
// times the frame time beats a draw from 0 to 100, and only within range.
TEST_F(EnvironmentSoundTest, ARandomEmitterStartsAgainByItsRateWithinRange) {
  const struct {
    float probability, distance;
    bool again;
  } kCases[] = {{10000.0f, 50.0f, true}, {0.0f, 50.0f, false}, {10000.0f, 600.0f, false}};
  for (const auto& kCase : kCases) {
    Sound().ClearEnvSound();
    const std::string kBird = Wave("bird.wav", 100);
    ASSERT_TRUE(Sound().AddEnvSound(kBird.c_str(), 1, 100, 500, NiPoint3::ZERO, true, kCase.probability, true));
    NiAudioSource* pkBird = SourceOf(kBird);
    ASSERT_NE(pkBird, nullptr);
    EXPECT_EQ(pkBird->GetLoopCount(), 1);
    // Runs the device past the end of the short wave. Without this the first play would still be
    // going and would pass for a new start.
    SoundDevice::Get().AdvanceMs(200);
    listener = NiPoint3(kCase.distance, 0.0f, 0.0f);
    Sound().UpdateEnvSound(0.02f);
    EXPECT_EQ(pkBird->GetStatus() == NiAudioSource::PLAYING, kCase.again) << kCase.probability << " " << kCase.distance;
  }
}

TEST_F(EnvironmentSoundTest, WithoutAPlayerNothingIsUpdated) {
  // With no listening point the update leaves the emitter alone, so the gain stays at the 0.8 it
  // was added with.
  Sound().SetListeningPoint([](NiPoint3&) { return false; });
  const std::string kWind = Wave("wind.wav");
  ASSERT_TRUE(Sound().AddEnvSound(kWind.c_str(), 0.8f, 100.0f, 500.0f, NiPoint3::ZERO, false, 0, true));
  Sound().UpdateEnvSound(0.02f);
  EXPECT_FLOAT_EQ(SourceOf(kWind)->GetGain(), 0.8f);
}

}  // namespace
