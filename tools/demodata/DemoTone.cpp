/*
 * Synthesises one channel of sound from a list of notes. For each line BuildDemoTone lets ReadNote
 * check it and AppendNote add its samples to one shared vector, so notes follow in file order.
 * DemoWaveFile then wraps them all; the first bad line ends the build and leaves wave unchanged.
 */
#include "tools/demodata/DemoTone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoSound.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

constexpr uint32_t kToneRate = 22050;
constexpr double kToneAmplitude = 8192.0;
// 5 ms of rise and fall.
constexpr double kToneRamp = 110.0;
constexpr float kLongestNote = 60.0f;

struct ToneNote {
  float hertz = 0.0f;
  float seconds = 0.0f;
  bool square = false;
};

bool ReadNote(const std::string& file, const DemoLine& line, ToneNote& note, DemoFaults& faults) {
  const std::vector<DemoWord>& words = line.words;
  if (words.size() != 4 || words[0].text != "note" || (words[3].text != "sine" && words[3].text != "square")) {
    faults.Add(file, line.number, "a note is \"note HERTZ SECONDS sine|square\"");
    return false;
  }
  // From half the rate upwards a sampled wave would sound as a lower tone, so 11025 is already
  // refused.
  if (!ParseDemoFloat(words[1], note.hertz) || note.hertz < 0.0f || note.hertz >= kToneRate / 2.0f) {
    faults.Add(file, line.number, "the hertz lie from 0 to below half of 22050");
    return false;
  }
  if (!ParseDemoFloat(words[2], note.seconds) || note.seconds <= 0.0f || note.seconds > kLongestNote) {
    faults.Add(file, line.number, "a note lasts more than 0 and at most 60 seconds");
    return false;
  }
  note.square = words[3].text == "square";
  return true;
}

void AppendNote(const ToneNote& note, std::vector<int16_t>& samples) {
  // Rounds to whole samples: 0.25 seconds is 5512.5, giving 5513. A note too short for one sample
  // adds none, and count - 1 is then not evaluated.
  const auto count = static_cast<size_t>(static_cast<double>(note.seconds) * kToneRate + 0.5);
  for (size_t i = 0; i < count; ++i) {
    const double cycles = static_cast<double>(note.hertz) * static_cast<double>(i) / kToneRate;
    const double wave = note.square ? (cycles - std::floor(cycles) < 0.5 ? 1.0 : -1.0)
                                    : std::sin(2.0 * M_PI * cycles);
    // Distance in samples to the nearer end. The first and last sample are 0, sample 55 has half
    // the amplitude, and from 110 on it is full; a note under about 10 ms never gets there.
    const double edge = static_cast<double>(std::min(i, count - 1 - i));
    const double value = note.hertz == 0.0f ? 0.0 : kToneAmplitude * std::min(1.0, edge / kToneRamp) * wave;
    samples.push_back(static_cast<int16_t>(std::lround(value)));
  }
}

}  // namespace

bool BuildDemoTone(const std::string& file, const std::string& text, Bytes& wave, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  if (lines.empty()) {
    faults.Add(file, 0, "a tone holds at least one note");
    return false;
  }
  std::vector<int16_t> samples;
  for (const DemoLine& line : lines) {
    ToneNote note;
    if (!ReadNote(file, line, note, faults)) return false;
    AppendNote(note, samples);
  }
  wave = DemoWaveFile(1, kToneRate, samples);
  return true;
}

}  // namespace demodata
