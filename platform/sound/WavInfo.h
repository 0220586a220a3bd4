#pragma once
// What a RIFF WAVE image holds: its format, channels, rate, bits and sample
// frames. Reads only the header chunks; every size is checked against the
// image.
#include <cstdint>

struct WavInfo {
  static constexpr uint16_t FORMAT_PCM = 1;
  static constexpr uint16_t FORMAT_ADPCM = 2;
  static constexpr uint16_t FORMAT_IMA_ADPCM = 0x11;

  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
  uint32_t samples = 0;
  const uint8_t* data = nullptr;
  uint32_t dataLength = 0;

  // False for anything that is not a whole WAVE image with format and data.
  static bool Parse(const void* image, uint32_t size, WavInfo& info);
  // Play length in milliseconds, 0 without a rate.
  uint32_t LengthMs() const;
};
