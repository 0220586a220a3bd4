#pragma once
// The sound manager started over the engine's audio system on the null
// output, every device call recorded, its requests taken, wave files
// written to a folder of the test, and the device's clock stopped at 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "client/features/sound/tests/SoundTableFile.h"
#include "client/features/sound/tests/SoundTableStage.h"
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
    SoundRequestRecorder::Take();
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
  // The manager reads the items as its sound table, from a "sound.xml" of
  // the test's folder. The reading sets the option volumes; they are put
  // back to 1 and the requests taken.
  void Table(const std::vector<SoundTableFile::Item>& kItems) {
    ASSERT_TRUE(SoundTableFile::Read(dir.Path(), kItems));
    Sound().SetBgmVolume(1.0f);
    Sound().SetEffectVolume(1.0f);
    SoundRequestRecorder::Take();
  }
  static NiAudioSource* SourceOf(const std::string& kPath) { return SoundTableStage::SourceOf(kPath); }
  // The kinds of the requests since they were last taken.
  static std::vector<QdSoundMan::Request::Kind> RequestKinds() {
    std::vector<QdSoundMan::Request::Kind> kKinds;
    for (const QdSoundMan::Request& kRequest : SoundRequestRecorder::Take()) kKinds.push_back(kRequest.kind);
    return kKinds;
  }
  // The decoded data each started sample was given, in order.
  std::vector<const SoundPcm*> Decoded() const {
    std::vector<const SoundPcm*> kDecoded;
    for (const SoundCall& kCall : backend.GetCalls()) {
      if (kCall.name == "AIL_set_sample_file") kDecoded.push_back(kCall.pcm.get());
    }
    return kDecoded;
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
