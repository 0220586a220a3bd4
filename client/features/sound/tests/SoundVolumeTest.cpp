#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/features/sound/QdSoundMan.h"

namespace {

class SoundVolumeTest : public ::testing::Test {
 protected:
  void TearDown() override { QdSoundMan::Instance().Shutdown(); }
};

TEST_F(SoundVolumeTest, VolumesAreClampedKeptAndHandedToThePlayingSounds) {
  QdSoundMan& sound = QdSoundMan::Instance();
  sound.Init({});
  const struct {
    float fGiven;
    float fKept;
  } akCases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (const auto& kCase : akCases) {
    sound.SetBgmVolume(kCase.fGiven);
    sound.SetEffectVolume(kCase.fGiven * 0.5f);
    EXPECT_FLOAT_EQ(sound.GetBgmVolume(), kCase.fKept) << kCase.fGiven;
    EXPECT_FLOAT_EQ(sound.GetEffectVolume(), std::min(1.0f, std::max(0.0f, kCase.fGiven * 0.5f))) << kCase.fGiven;
    const std::vector<QdSoundMan::Request> kRequests = sound.TakeRequests();
    ASSERT_EQ(kRequests.size(), 2u);
    EXPECT_EQ(kRequests[0].kind, QdSoundMan::Request::BG_VOLUME);
    EXPECT_FLOAT_EQ(kRequests[0].volume, kCase.fKept);
    EXPECT_EQ(kRequests[1].kind, QdSoundMan::Request::EFFECT_VOLUME);
  }
}

TEST_F(SoundVolumeTest, BeforeTheSoundSystemIsUpNothingChanges) {
  QdSoundMan& sound = QdSoundMan::Instance();
  sound.SetBgmVolume(0.3f);
  sound.SetEffectVolume(0.3f);
  EXPECT_FLOAT_EQ(sound.GetBgmVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound.GetEffectVolume(), 1.0f);
  EXPECT_TRUE(sound.TakeRequests().empty());
}

}  // namespace
