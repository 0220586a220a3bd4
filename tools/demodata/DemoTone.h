#pragma once
// Tones made from a readable list of notes ("name.wav.tone" makes
// "name.wav"), one note a line:
//
//   note 440 0.25 sine     # hertz (0 for a rest), seconds, sine or square
//
// into a RIFF WAV of 16-bit PCM, one channel at 22050 frames a second. Each
// note is a quarter of full scale and rises and falls over 5 ms at its ends,
// so notes follow each other without a click.
#include <string>

#include "tools/demodata/DemoOutputs.h"

namespace demodata {

class DemoFaults;

bool BuildDemoTone(const std::string& file, const std::string& text, Bytes& wave, DemoFaults& faults);

}  // namespace demodata
