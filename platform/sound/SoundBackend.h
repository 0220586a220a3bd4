#pragma once
// Receives every call the sound device has validated, with its arguments,
// so a backend can carry it out (play it, or record it for tests).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundPcm.h"

class SoundDecoder;

struct SoundCall {
  SoundCall() = default;
  SoundCall(std::string callName, uintptr_t voice, std::vector<float> callValues)
      : name(std::move(callName)), handle(voice), values(std::move(callValues)) {}

  std::string name;
  // The voice or driver the call is for, 0 for none.
  uintptr_t handle = 0;
  std::vector<float> values;
  // AIL_set_sample_file: the decoded sound, shared by every voice of the
  // same data.
  std::shared_ptr<const SoundPcm> pcm;
  // AIL_open_stream: the stream's own decoder and the sample voice that
  // carries its volume and position calls.
  std::shared_ptr<SoundDecoder> stream;
  uintptr_t streamSample = 0;
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void OnCall(const SoundCall& call) = 0;
  // What plays the calls, for the program's log.
  virtual std::string Describe() const = 0;
};
