#pragma once
// Sounds decoded from the free art's OGG Vorbis files ("name.wav.sound"
// makes "name.wav"), one line naming the file below the package's folder:
//
//   from games/minetest_game/mods/default/sounds/default_grass_footstep.1.ogg
//
// into the RIFF WAV the sound layer reads: 16-bit PCM at the file's rate,
// its channels interleaved.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

// A RIFF WAV of 16-bit PCM: "RIFF", the size after it, "WAVE", a "fmt "
// chunk of 16 bytes (format 1, channels, rate, bytes a second, bytes a
// frame, 16 bits) and the "data" chunk of the samples, little-endian.
Bytes DemoWaveFile(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples);

bool BuildDemoSound(const std::string& file, const std::string& text, const std::string& packageFolder, Bytes& wave,
                    DemoFaults& faults);

}  // namespace demodata
