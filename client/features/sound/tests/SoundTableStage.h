#pragma once
// The sound manager started as the program starts it: over the engine's
// audio system on a recording sound backend, with a sound table read from
// a "sound.xml" of the stage's own folder. The requests of the start are
// taken; all of it is released when the stage goes.
#include <string>
#include <vector>

#include "client/features/sound/tests/SoundTableFile.h"
#include "engine/audio/NiAudioSystem.h"
#include "engine/system/NiPointer.h"
#include "platform/sound/RecordingSoundBackend.h"
#include "testing/TempDir.h"

class SoundTableStage {
 public:
  explicit SoundTableStage(const std::vector<SoundTableFile::Item>& kItems = {});
  ~SoundTableStage();
  SoundTableStage(const SoundTableStage&) = delete;
  SoundTableStage& operator=(const SoundTableStage&) = delete;

  // The newest source of the engine's audio system made for the file (any
  // case), or null: the music and the emitters as the engine holds them.
  static NiAudioSource* SourceOf(const std::string& kPath);

  RecordingSoundBackend backend;

 private:
  vtest::TempDir m_kDir;
  NiPointer<NiAudioSystem> m_spAudio;
};
