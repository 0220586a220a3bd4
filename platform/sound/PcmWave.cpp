/*
 * Writes a 44-byte WAVE header and then the samples, low byte first whatever the machine's own
 * order. The image is a block of the sound device, to be given back through its Free.
 */
#include "platform/sound/PcmWave.h"

#include <cstring>

#include "platform/sound/SoundDevice.h"

namespace {

void PutLE(uint8_t* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

// A 16-bit PCM WAVE image of the decoded sound, in device memory.
int32_t PcmWave(const SoundPcm* pcm, void** output, uint32_t* outputSize) {
  // The limit keeps 44 plus two bytes a sample within 31 bits. On failure the outputs stay
  // untouched.
  if (output == nullptr || pcm == nullptr || pcm->samples.size() > (0x7FFFFFFFu - 44) / 2) return 0;
  uint32_t dataBytes = static_cast<uint32_t>(pcm->samples.size() * 2);
  uint8_t* image = static_cast<uint8_t*>(SoundDevice::Get().Allocate(44 + dataBytes));
  if (image == nullptr) return 0;
  std::memcpy(image, "RIFF", 4);
  // This size leaves out the first 8 bytes: 4000 data bytes give 4036 here and 4044 in all.
  PutLE(image + 4, 36 + dataBytes, 4);
  std::memcpy(image + 8, "WAVEfmt ", 8);
  PutLE(image + 16, 16, 4);
  PutLE(image + 20, 1, 2);
  PutLE(image + 22, pcm->channels, 2);
  PutLE(image + 24, pcm->rate, 4);
  PutLE(image + 28, pcm->rate * pcm->channels * 2, 4);
  PutLE(image + 32, pcm->channels * 2, 2);
  PutLE(image + 34, 16, 2);
  std::memcpy(image + 36, "data", 4);
  PutLE(image + 40, dataBytes, 4);
  for (size_t i = 0; i < pcm->samples.size(); ++i) {
    PutLE(image + 44 + 2 * i, static_cast<uint16_t>(pcm->samples[i]), 2);
  }
  *output = image;
  if (outputSize != nullptr) *outputSize = 44 + dataBytes;
  return 1;
}
