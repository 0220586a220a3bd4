/*
 * Follows the music and effect volumes to the two places where they show: the gain of live sources
 * and the recorded requests. A playing effect, a listed track and a track played by path each
 * react differently. The fixture starts both volumes at 1, which the expected gains rely on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "client/features/sound/tests/SoundManFixture.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"

namespace {

using SoundVolumeTest = SoundManFixture;

TEST_F(SoundVolumeTest, VolumesAreClampedKeptAndHandedToThePlayingEffects) {
  Table({{"bell", 1.0f, 10.0f, 20.0f, Wave("bell.wav")}});
  NiPointer<NiAudioSource> spBell = Sound().PlayAudioSourceByID(0, "bell", 0, 0, 0, nullptr, nullptr, 0);
  ASSERT_NE(spBell, nullptr);
  SoundRequestRecorder::Take();
  const struct {
    float fGiven;
    float fKept;
  } akCases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (const auto& kCase : akCases) {
    Sound().SetBgmVolume(kCase.fGiven);
    // Half the value goes to the effects so that the two volumes cannot be confused: 1.5 is kept
    // as 1 for the music, while the effects get 0.75.
    Sound().SetEffectVolume(kCase.fGiven * 0.5f);
    const float fEffect = std::clamp(kCase.fGiven * 0.5f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(spBell->GetGain(), fEffect) << kCase.fGiven;
    const std::vector<QdSoundMan::Request> kRequests = SoundRequestRecorder::Take();
    ASSERT_EQ(kRequests.size(), 2u);
    EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::BG_VOLUME);
    EXPECT_FLOAT_EQ(kRequests[0].volume, kCase.fKept);
    EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::EFFECT_VOLUME);
    EXPECT_FLOAT_EQ(kRequests[1].volume, fEffect) << kCase.fGiven;
  }
}

// The effect volume reaches every source but the listed music; music played
// by path only takes it too, until the music volume is applied again.
TEST_F(SoundVolumeTest, TheEffectVolumeLeavesTheListedMusicAlone) {
  const std::string kListed = Wave("listed.wav");
  ASSERT_TRUE(Sound().LoadBgSound(kListed, 0.5f, 0, false));
  Sound().PlayBgSound(0, true);
  NiAudioSource* pkListed = SourceOf(kListed);
  ASSERT_NE(pkListed, nullptr);
  // Only that the gain stays the same matters here, so it is read and not worked out.
  const float fListedGain = pkListed->GetGain();
  Sound().SetEffectVolume(0.3f);
  EXPECT_FLOAT_EQ(pkListed->GetGain(), fListedGain);
  const std::string kByPath = Wave("by_path.wav");
  ASSERT_TRUE(Sound().PlayBgSoundByPath(kByPath, 0.5f, 0));
  NiAudioSource* pkByPath = SourceOf(kByPath);
  ASSERT_NE(pkByPath, nullptr);
  Sound().SetEffectVolume(0.3f);
  EXPECT_FLOAT_EQ(pkByPath->GetGain(), 0.3f);
  // The track goes from the effect volume of 0.3 back to the 0.5 it was played with, at a music
  // volume of 1.
  Sound().SetBgmVolume(1.0f);
  EXPECT_FLOAT_EQ(pkByPath->GetGain(), 0.5f);
}

TEST_F(SoundVolumeTest, BeforeTheSoundSystemIsUpNothingChanges) {
  Table({{"bell", 1.0f, 10.0f, 20.0f, Wave("bell.wav")}});
  NiPointer<NiAudioSource> spBell = Sound().PlayAudioSourceByID(0, "bell", 0, 0, 0, nullptr, nullptr, 0);
  ASSERT_NE(spBell, nullptr);
  SoundRequestRecorder::Take();
  // The pointer keeps the source alive past the release, so its gain can show that 0.3 never
  // reached it.
  Sound().Release();
  Sound().SetBgmVolume(0.3f);
  Sound().SetEffectVolume(0.3f);
  EXPECT_FLOAT_EQ(spBell->GetGain(), 1.0f) << "no source takes the volume";
  EXPECT_TRUE(SoundRequestRecorder::Take().empty());
}

}  // namespace
