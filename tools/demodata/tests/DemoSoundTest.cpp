// Sounds of the free art: the RIFF WAV written byte for byte, the package's
// pick-up sound decoded into one, and a missing file or a broken source
// refused with the package's name or the line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/TempDir.h"
#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoSound.h"

namespace demodata {
namespace {

// Builds the number lowest byte first, the order RIFF uses: 0x44 0xAC at offset 24 gives 0xAC44,
// 44100. The indexing is unchecked, so at + size must stay within the wave, and size must be at
// most 4.
uint32_t WaveWord(const Bytes& wave, size_t at, int size) {
  uint32_t value = 0;
  // The byte is widened before the shift; as a plain int, a high byte moved up by 24 could run
  // into the sign bit.
  for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(wave[at + i]) << (8 * i);
  return value;
}

// Two channels at 22050 a second, two frames: 36 + 8 bytes after "RIFF",
// 88200 bytes a second, 4 a frame.
TEST(DemoSoundTest, TheWaveFileHoldsItsHeaderAndTheSamples) {
  const Bytes wave = DemoWaveFile(2, 22050, {1, -2, 0x7FFF, -32768});
  const uint8_t expected[] = {'R',  'I',  'F',  'F',  0x2C, 0x00, 0x00, 0x00, 'W',  'A',  'V',  'E',  'f',
                              'm',  't',  ' ',  0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x22, 0x56,
                              0x00, 0x00, 0x88, 0x58, 0x01, 0x00, 0x04, 0x00, 0x10, 0x00, 'd',  'a',  't',
                              'a',  0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFE, 0xFF, 0xFF, 0x7F, 0x00, 0x80};
  EXPECT_EQ(wave, Bytes(std::begin(expected), std::end(expected)));
}

// default_dug_node.1.ogg: one channel at 44100 a second, 12065 frames.
TEST(DemoSoundTest, ThePackagesPickUpSoundDecodesIntoAWaveFile) {
  DemoFaults faults;
  Bytes wave;
  // A failure ends the test here, before the fixed offsets below are read from a wave that may be
  // empty.
  ASSERT_TRUE(BuildDemoSound("sound/pickup.wav.sound",
                             "from games/minetest_game/mods/default/sounds/default_dug_node.1.ogg\n",
                             VAELORN_FREE_ART, wave, faults))
      << (faults.Empty() ? "" : faults.All().front());
  ASSERT_EQ(wave.size(), 44u + 2u * 12065u);
  EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 24174 - 8 = 24166.
  EXPECT_EQ(WaveWord(wave, 4, 4), wave.size() - 8);
  EXPECT_EQ(WaveWord(wave, 20, 2), 1u) << "PCM";
  EXPECT_EQ(WaveWord(wave, 22, 2), 1u) << "channels";
  EXPECT_EQ(WaveWord(wave, 24, 4), 44100u);
  EXPECT_EQ(WaveWord(wave, 34, 2), 16u);
  EXPECT_EQ(WaveWord(wave, 40, 4), 2u * 12065u);
  bool sounds = false;
  // Steps through the 16-bit samples after the 44-byte header and stops at the first that is not
  // zero. The size checked above is even, so the last read ends at the wave's end.
  for (size_t at = 44; at < wave.size() && !sounds; at += 2) sounds = WaveWord(wave, at, 2) != 0;
  EXPECT_TRUE(sounds) << "not silence";
}

// A null fault means that the source must be refused but the wording is not compared.
struct BrokenSound {
  const char* text;
  const char* fault;
};

TEST(DemoSoundTest, AMissingFileOrABrokenSourceIsRefused) {
  vtest::TempDir empty;
  // Kept in a named string because the cases hold only its c_str() pointer.
  const std::string missing = "sound/a.wav.sound:1: x.ogg is not in " + empty.Path() +
                              ": the free art comes from the Debian package minetest-data (scripts/setup.sh installs it)";
  const BrokenSound cases[] = {{"from x.ogg\n", missing.c_str()},
                               {"from ../x.ogg\n", nullptr},
                               {"from a.ogg b.ogg\n", "sound/a.wav.sound:1: a sound is one line \"from FILE\""},
                               {"# nothing\n", "sound/a.wav.sound: a sound is one line \"from FILE\""}};
  for (const BrokenSound& broken : cases) {
    SCOPED_TRACE(broken.text);
    // New for each case, so the count of one below covers that case alone.
    DemoFaults faults;
    Bytes wave;
    EXPECT_FALSE(BuildDemoSound("sound/a.wav.sound", broken.text, empty.Path(), wave, faults));
    ASSERT_EQ(faults.All().size(), 1u);
    if (broken.fault != nullptr) EXPECT_EQ(faults.All()[0], broken.fault);
  }
}

}  // namespace
}  // namespace demodata
