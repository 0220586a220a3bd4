#pragma once
// A movie file's sound track read through libavformat: its best audio
// stream decoded whole by libavcodec and converted by libswresample to
// interleaved 16-bit samples, one or two channels at the stream's rate,
// the form the sound layer plays.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound/SoundPcm.h"

class DShowMovieSound {
 public:
  // The longest track kept; the rest of a longer one is not heard.
  static constexpr uint32_t kLongestSeconds = 10 * 60;

  // Null when the file holds no audio stream that decodes to a sample.
  static std::shared_ptr<const SoundPcm> Decode(const std::string& kPath);
};
