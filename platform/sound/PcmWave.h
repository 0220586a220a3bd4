#pragma once
// Decoded sound as a 16-bit PCM WAVE image in device memory, the form
// AIL_set_sample_file plays.
#include <cstdint>

#include "platform/sound/SoundPcm.h"

// 1 with the image and its size; 0 for no sound, an image too large for
// 32 bits, or device memory that is not given.
int32_t PcmWave(const SoundPcm* pcm, void** output, uint32_t* outputSize);
