#pragma once
// Movie files written byte by byte for the tests of the movie players.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace dshowtest {

inline std::string Bytes(std::initializer_list<int> kValues) {
  std::string kBytes;
  for (int iValue : kValues) kBytes += static_cast<char>(iValue);
  return kBytes;
}

// The eight 16-bit samples of the movie's sound track below.
inline const std::vector<int16_t> kTrack = {0, 4096, 32767, -32768, -1, 291, -16384, 16384};

// An AVI file written field by field: a 2 x 2 picture stream of two
// uncompressed 32-bit frames at 25 a second, and a sound stream of eight
// 16-bit mono PCM samples at 8000 a second (1 ms), with no index.
inline std::string VoicedMovie() {
  std::string k = "RIFF" + Bytes({0x84, 0x01, 0, 0}) + "AVI ";  // 388 bytes follow
  k += "LIST" + Bytes({0x24, 0x01, 0, 0}) + "hdrl";            // 292
  k += "avih" + Bytes({56, 0, 0, 0});
  k += Bytes({0x40, 0x9C, 0, 0});  // 40000 us a frame
  k += Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // bytes a second, padding, flags
  k += Bytes({2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0});  // 2 frames, 0 initial, 2 streams
  k += Bytes({0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0});  // buffer, width 2, height 2
  k += std::string(16, '\0');                        // reserved
  k += "LIST" + Bytes({0x74, 0, 0, 0}) + "strl";  // 116
  k += "strh" + Bytes({56, 0, 0, 0}) + "vids" + std::string(4, '\0');
  k += std::string(12, '\0');                                        // flags, priority, initial
  k += Bytes({1, 0, 0, 0, 25, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0});     // scale 1, rate 25, start 0, 2 frames
  k += Bytes({16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});     // buffer 16, quality -1, sample 0
  k += Bytes({0, 0, 0, 0, 2, 0, 2, 0});                              // frame 0,0 to 2,2
  k += "strf" + Bytes({40, 0, 0, 0});
  k += Bytes({40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0});  // header 40, 2 x 2, 1 plane, 32 bits
  k += Bytes({0, 0, 0, 0, 16, 0, 0, 0}) + std::string(16, '\0');  // uncompressed, 16 bytes
  k += "LIST" + Bytes({0x5C, 0, 0, 0}) + "strl";                    // 92
  k += "strh" + Bytes({56, 0, 0, 0}) + "auds" + std::string(4, '\0');
  k += std::string(12, '\0');
  k += Bytes({1, 0, 0, 0, 0x40, 0x1F, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0});  // scale 1, rate 8000, 8 samples
  k += Bytes({16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0});       // buffer 16, quality -1, sample 2
  k += std::string(8, '\0');
  k += "strf" + Bytes({16, 0, 0, 0});
  k += Bytes({1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0});  // PCM, mono, 8000, 16000/s, 2, 16 bits
  k += "LIST" + Bytes({0x4C, 0, 0, 0}) + "movi";                               // 76
  k += "00db" + Bytes({16, 0, 0, 0}) + std::string(16, '\0');
  k += "01wb" + Bytes({16, 0, 0, 0});
  k += Bytes({0x00, 0x00, 0x00, 0x10, 0xFF, 0x7F, 0x00, 0x80, 0xFF, 0xFF, 0x23, 0x01, 0x00, 0xC0, 0x00, 0x40});
  k += "00db" + Bytes({16, 0, 0, 0}) + std::string(16, '\0');
  return k;
}

}  // namespace dshowtest
