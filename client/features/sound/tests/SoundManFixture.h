#pragma once
// The sound manager started over the engine's audio system on the null
// output, every device call recorded, wave files written to a folder of
// the test, and the device's clock stopped at 0.
#include <gtest/gtest.h>

#include <string>

#include "client/features/sound/QdSoundMan.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

class SoundManFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetBackend(&backend);
    // The engine's own system when its audio library made one.
    if (NiAudioSystem::GetAudioSystem() == nullptr) audio = new NiMilesAudioSystem;
    ASSERT_TRUE(Sound().Initialize());
    Sound().SetBgmVolume(1.0f);
    Sound().SetEffectVolume(1.0f);
    Sound().TakeRequests();
  }
  void TearDown() override {
    Sound().Release();
    Sound().SetScriptSeconds(nullptr);
    Sound().SetListeningPoint(nullptr);
    audio = nullptr;
    SoundDevice::Get().SetBackend(nullptr);
    SoundDevice::Get().Reset();
  }

  static QdSoundMan& Sound() { return QdSoundMan::Instance(); }
  // A silent wave of that many milliseconds; its path.
  std::string Wave(const std::string& kName, uint32_t uiMs = 1000) {
    const vtest::Bytes kWave = vtest::PcmWave(uiMs);
    vtest::WriteFile(dir / kName, std::string(kWave.begin(), kWave.end()));
    return dir / kName;
  }
  int Count(const std::string& kCall) const {
    int iCount = 0;
    for (const SoundCall& kRecorded : backend.GetCalls()) iCount += kRecorded.name == kCall ? 1 : 0;
    return iCount;
  }

  vtest::TempDir dir;
  RecordingSoundBackend backend;
  NiPointer<NiAudioSystem> audio;
};
