#pragma once
// Receives every call the sound device has validated, with its arguments,
// so a backend can carry it out (play it, or record it for tests).
#include <cstdint>
#include <string>
#include <vector>

struct SoundCall {
  std::string name;
  // The voice or driver the call is for, 0 for none.
  uintptr_t handle = 0;
  std::vector<float> values;
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void OnCall(const SoundCall& call) = 0;
};
