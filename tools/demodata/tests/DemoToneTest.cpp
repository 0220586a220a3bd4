// Tones from notes: samples worked out by hand for a square and a sine of
// 5512.5 Hz (four samples a period at 22050 a second), the 110-sample rise
// and fall at a note's ends, a rest, and broken notes refused with their
// line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoTone.h"

namespace demodata {
namespace {

constexpr size_t kWaveHeader = 44;

uint32_t ToneWord(const Bytes& wave, size_t at, int size) {
  uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(wave[at + i]) << (8 * i);
  return value;
}

int16_t ToneSample(const Bytes& wave, size_t index) {
  return static_cast<int16_t>(ToneWord(wave, kWaveHeader + 2 * index, 2));
}

// 0.02 s is 441 samples a note: the second note starts at 441, the rest at
// 882.
TEST(DemoToneTest, NotesFollowEachOtherAsSamplesWorkedOutByHand) {
  DemoFaults faults;
  Bytes wave;
  const std::string notes =
      "# two notes and a rest\nnote 5512.5 0.02 square\nnote 5512.5 0.02 sine\nnote 0 0.02 sine\n";
  ASSERT_TRUE(BuildDemoTone("bgm/a.wav.tone", notes, wave, faults))
      << (faults.Empty() ? "" : faults.All().front());
  ASSERT_EQ(wave.size(), kWaveHeader + 2u * 3u * 441u);
  EXPECT_EQ(ToneWord(wave, 22, 2), 1u) << "one channel";
  EXPECT_EQ(ToneWord(wave, 24, 4), 22050u);
  const struct {
    size_t index;
    int16_t value;
  } kSamples[] = {
      {0, 0},         // the rise starts at nothing
      {55, -4096},    // half way up, in the period's low half
      {200, 8192},    {201, 8192}, {202, -8192}, {203, -8192},  // a quarter of full scale
      {440, 0},       // the fall ends at nothing
      {441 + 200, 0}, {441 + 201, 8192}, {441 + 203, -8192},    // the sine's quarter periods
      {882, 0},       {882 + 110, 0},
  };
  for (const auto& sample : kSamples) EXPECT_EQ(ToneSample(wave, sample.index), sample.value) << sample.index;
}

TEST(DemoToneTest, ABrokenNoteIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } kCases[] = {
      {"note 440 1 saw\n", "bgm/a.wav.tone:1: a note is \"note HERTZ SECONDS sine|square\""},
      {"note 440 1\n", "bgm/a.wav.tone:1: a note is \"note HERTZ SECONDS sine|square\""},
      {"note 440 1 sine\nnote 11025 1 sine\n", "bgm/a.wav.tone:2: the hertz lie from 0 to below half of 22050"},
      {"note -1 1 sine\n", "bgm/a.wav.tone:1: the hertz lie from 0 to below half of 22050"},
      {"note 440 0 sine\n", "bgm/a.wav.tone:1: a note lasts more than 0 and at most 60 seconds"},
      {"note 440 61 sine\n", "bgm/a.wav.tone:1: a note lasts more than 0 and at most 60 seconds"},
      {"# nothing\n", "bgm/a.wav.tone: a tone holds at least one note"},
  };
  for (const auto& broken : kCases) {
    SCOPED_TRACE(broken.text);
    DemoFaults faults;
    Bytes wave;
    EXPECT_FALSE(BuildDemoTone("bgm/a.wav.tone", broken.text, wave, faults));
    ASSERT_EQ(faults.All().size(), 1u);
    EXPECT_EQ(faults.All()[0], broken.fault);
  }
}

}  // namespace
}  // namespace demodata
