/*
 * Sets up the sound layers from the bottom: the device with its recording backend, the audio
 * system, the manager and then its table. The destructor takes them down the other way round, so
 * the manager is released while the audio system and the backend still exist.
 */
#include "client/features/sound/tests/SoundTableStage.h"

#include <gtest/gtest.h>

#include "client/features/sound/QdSoundMan.h"
#include "client/features/sound/tests/SoundRequestRecorder.h"
#include "engine/audio/NiMilesAudioSystem.h"
#include "platform/sound/SoundDevice.h"

SoundTableStage::SoundTableStage(const std::vector<SoundTableFile::Item>& kItems) {
  SoundDevice::Get().Reset();
  SoundDevice::Get().SetBackend(&backend);
  // The engine's own system when its audio library made one.
  if (NiAudioSystem::GetAudioSystem() == nullptr) m_spAudio = new NiMilesAudioSystem;
  QdSoundMan& kSound = QdSoundMan::Instance();
  EXPECT_TRUE(kSound.Initialize());
  EXPECT_TRUE(SoundTableFile::Read(m_kDir.Path(), kItems));
  // Comes after the table, whose reading sets the option volumes.
  kSound.SetBgmVolume(1.0f);
  kSound.SetEffectVolume(1.0f);
  SoundRequestRecorder::Take();
}

SoundTableStage::~SoundTableStage() {
  QdSoundMan::Instance().Release();
  m_spAudio = nullptr;
  SoundDevice::Get().SetBackend(nullptr);
  SoundDevice::Get().Reset();
}

NiAudioSource* SoundTableStage::SourceOf(const std::string& kPath) {
  const std::string kKey = QdSoundMan::UpperKey(kPath);
  NiAudioSystem* pkSystem = NiAudioSystem::GetAudioSystem();
  if (pkSystem == nullptr) return nullptr;
  // The walk goes on after a match, so the last matching source in the system's order is returned.
  NiAudioSource* pkNewest = nullptr;
  NiAudioSystem::SourceIterator kIterator;
  for (NiAudioSource* pkSource = pkSystem->GetFirstSource(kIterator); pkSource != nullptr;
       pkSource = pkSystem->GetNextSource(kIterator)) {
    if (QdSoundMan::UpperKey(pkSource->GetFilename()) == kKey) pkNewest = pkSource;
  }
  return pkNewest;
}
