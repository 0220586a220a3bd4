// The program's sound: the manager starts over the platform sound layer,
// silent without an output device; world and effect sounds reach it.
#include <gtest/gtest.h>

#include "client/app/QdClientSound.h"
#include "client/app/QdClientWorldServices.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/scene/NiAVObject.h"
#include "platform/sound/SoundDevice.h"

namespace {

class ClientSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundDevice::Get().Reset();
    QdEffectSound::SetCurrent(&QdClientSound::Instance());
  }
  void TearDown() override {
    QdClientSound::Instance().Stop();
    QdEffectSound::SetCurrent(nullptr);
    SoundDevice::Get().Reset();
  }

  // The sound table the manager reads at start-up.
  static void LoadTable() { QdSoundMan::Instance().Init({{"snd_bell", {0.5f, 10.0f, 100.0f}}}); }
};

TEST_F(ClientSoundTest, AWorldSoundAndAnEffectSoundReachTheStartedManager) {
  ASSERT_TRUE(QdClientSound::Instance().Start());
  ASSERT_TRUE(QdSoundMan::Instance().IsInitialized());
  EXPECT_FALSE(QdSoundMan::Instance().IsSilent());
  LoadTable();
  QdClientWorldServices kWorld;
  NiPointer<NiAVObject> spNode = kWorld.PlayWorldSound("snd_bell", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f);
  EXPECT_NE(spNode, nullptr);
  QdEffectSound::GetCurrent()->PlayAudioSourceByID(0, "snd_bell", 0.25f, 0.0f, 0.0f, nullptr, nullptr, false);
  const std::vector<QdSoundMan::Request> kRequests = QdSoundMan::Instance().TakeRequests();
  ASSERT_EQ(kRequests.size(), 2u);
  for (const QdSoundMan::Request& kRequest : kRequests) {
    EXPECT_EQ(kRequest.kind, QdSoundMan::Request::PLAY_ID);
    EXPECT_EQ(kRequest.name, "snd_bell");
    EXPECT_EQ(kRequest.maxDistance, 100.0f) << "the table's distance";
  }
  EXPECT_EQ(kRequests[0].volume, 0.5f) << "the table's volume";
  EXPECT_EQ(kRequests[1].volume, 0.25f);
}

TEST_F(ClientSoundTest, WithoutAnOutputDeviceTheManagerStartsSilent) {
  SoundDevice::Get().FailNextStartup(true);
  ASSERT_TRUE(QdClientSound::Instance().Start()) << "sound never stops the start";
  ASSERT_TRUE(QdSoundMan::Instance().IsInitialized());
  EXPECT_TRUE(QdSoundMan::Instance().IsSilent());
  LoadTable();
  QdClientWorldServices kWorld;
  EXPECT_EQ(kWorld.PlayWorldSound("snd_bell", NiPoint3(1, 2, 3), 0.0f, 0.0f, 0.0f), nullptr);
  QdEffectSound::GetCurrent()->PlayAudioSourceByID(0, "snd_bell", 0.0f, 0.0f, 0.0f, nullptr, nullptr, false);
  EXPECT_TRUE(QdSoundMan::Instance().TakeRequests().empty());
}

}  // namespace
