/*
 * Turns a one-line description into a WAV: the line is split and checked, the named file is found
 * below the package folder, decoded to samples in memory and wrapped in a header. Each failing
 * step adds a fault and ends the build, and the output is assigned only after all have succeeded.
 */
#include "tools/demodata/DemoSound.h"

#include <vorbis/vorbisfile.h>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoFreeArt.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

// Shifts bytes out lowest first, so the file is little-endian on any host: 0x1234 in 2 bytes
// becomes 34 12.
void AppendWord(Bytes& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Copies exactly four characters, without the terminating zero.
void AppendTag(Bytes& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

// The whole file as 16-bit little-endian samples; false with the reason.
bool DecodeOgg(const std::string& path, uint16_t& channels, uint32_t& rate, std::vector<int16_t>& samples,
               std::string& why) {
  OggVorbis_File ogg;
  if (ov_fopen(path.c_str(), &ogg) != 0) {
    why = "is no OGG Vorbis file";
    return false;
  }
  // The info belongs to the open stream, so its values are copied before ov_clear.
  const vorbis_info* info = ov_info(&ogg, -1);
  channels = static_cast<uint16_t>(info->channels);
  rate = static_cast<uint32_t>(info->rate);
  char buffer[8192];
  int section = 0;
  long read = 0;
  // The arguments ask for little-endian, 2-byte, signed samples.
  while ((read = ov_read(&ogg, buffer, sizeof(buffer), 0, 2, 1, &section)) > 0) {
    for (long i = 0; i + 1 < read; i += 2) {
      // Going through uint8_t keeps a low byte of 0x80 or more from sign-extending over the high
      // one: FE FF gives -2.
      samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(buffer[i]) |
                                             static_cast<uint16_t>(static_cast<uint8_t>(buffer[i + 1])) << 8));
    }
  }
  ov_clear(&ogg);
  // Zero is the end of the stream, a negative result an error or a gap in the data; either of the
  // latter rejects the whole file.
  if (read < 0 || samples.empty()) {
    why = "cannot be decoded";
    return false;
  }
  return true;
}

}  // namespace

Bytes DemoWaveFile(uint16_t channels, uint32_t rate, const std::vector<int16_t>& samples) {
  // The samples count every channel, so this needs no factor for channels.
  const auto dataSize = static_cast<uint32_t>(2 * samples.size());
  Bytes wave;
  AppendTag(wave, "RIFF");
  // 36 is the rest of the header after this field: 4 for "WAVE", 24 for the "fmt " chunk, 8 for
  // the "data" tag and size.
  AppendWord(wave, 36 + dataSize, 4);
  AppendTag(wave, "WAVE");
  AppendTag(wave, "fmt ");
  AppendWord(wave, 16, 4);
  AppendWord(wave, 1, 2);
  AppendWord(wave, channels, 2);
  AppendWord(wave, rate, 4);
  // Stereo at 44100 gives 176400 bytes a second and 4 bytes a frame.
  AppendWord(wave, rate * channels * 2, 4);
  AppendWord(wave, channels * 2u, 2);
  AppendWord(wave, 16, 2);
  AppendTag(wave, "data");
  AppendWord(wave, dataSize, 4);
  for (int16_t sample : samples) AppendWord(wave, static_cast<uint16_t>(sample), 2);
  return wave;
}

bool BuildDemoSound(const std::string& file, const std::string& text, const std::string& packageFolder, Bytes& wave,
                    DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  if (lines.size() != 1 || lines[0].words.size() != 2 || lines[0].words[0].text != "from") {
    faults.Add(file, lines.empty() ? 0 : lines[0].number, "a sound is one line \"from FILE\"");
    return false;
  }
  const std::string& name = lines[0].words[1].text;
  std::string path;
  if (!FreeArtFile(file, lines[0].number, packageFolder, name, path, faults)) return false;
  uint16_t channels = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;
  std::string why;
  if (!DecodeOgg(path, channels, rate, samples, why)) {
    faults.Add(file, lines[0].number, name + " " + why);
    return false;
  }
  wave = DemoWaveFile(channels, rate, samples);
  return true;
}

}  // namespace demodata
