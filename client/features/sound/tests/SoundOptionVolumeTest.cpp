/*
 * Sets BGM_VOLUME in the SOUND section and checks that GetOptionVolume gives a hundredth of it, so
 * 7 becomes 0.07. A name without an option and a null name both give 0.
 */
#include <gtest/gtest.h>

#include "client/app/QdOption.h"
#include "client/features/sound/QdSoundMan.h"

namespace {

TEST(SoundOptionVolumeTest, TheOptionInHundredthsIsTheFactor) {
  QdOption& kOptions = QdOption::Instance();
  EXPECT_EQ(QdSoundMan::GetOptionVolume("NO_SUCH_VOLUME"), 0.0f);
  const struct {
    int32_t iValue;
    float fFactor;
  } akCases[] = {{50, 0.5f}, {100, 1.0f}, {0, 0.0f}, {7, 0.07f}};
  for (const auto& kCase : akCases) {
    kOptions.SetValue("SOUND", "BGM_VOLUME", kCase.iValue, nullptr);
    EXPECT_FLOAT_EQ(QdSoundMan::GetOptionVolume("BGM_VOLUME"), kCase.fFactor) << kCase.iValue;
  }
  EXPECT_EQ(QdSoundMan::GetOptionVolume(nullptr), 0.0f);
}

}  // namespace
