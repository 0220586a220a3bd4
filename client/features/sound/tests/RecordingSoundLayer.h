#pragma once
// The sound layer on a recording backend while the object lives, for the
// movie players' sound tracks.
#include "platform/sound/RecordingSoundBackend.h"
#include "platform/sound/SoundDevice.h"

struct RecordingSoundLayer {
  RecordingSoundLayer() {
    SoundDevice::Get().Reset();
    SoundDevice::Get().SetBackend(&kRecording);
  }
  ~RecordingSoundLayer() {
    SoundDevice::Get().SetBackend(nullptr);
    SoundDevice::Get().Reset();
  }
  RecordingSoundLayer(const RecordingSoundLayer&) = delete;
  RecordingSoundLayer& operator=(const RecordingSoundLayer&) = delete;

  RecordingSoundBackend kRecording;
};
