#pragma once
// Decoded sound: interleaved 16-bit samples with their channel count and rate.
#include <cstdint>
#include <vector>

struct SoundPcm {
  uint16_t channels = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;

  uint32_t Frames() const { return channels == 0 ? 0 : static_cast<uint32_t>(samples.size() / channels); }
};
