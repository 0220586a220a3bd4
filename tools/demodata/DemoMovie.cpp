/*
 * Builds a small movie of plain coloured stills from a text description, as an AVI with an
 * optional tone or as a YUV4MPEG2 stream. BuildDemoMovie reads the size, the rate, the tone if
 * there is one, and then the stills; the rate must come before the stills because it turns their
 * seconds into picture counts. Only when every line has been accepted does it clear the output and
 * call one of the two writers. The writers do no checking of their own and rely on the limits
 * enforced while reading.
 */
#include "tools/demodata/DemoMovie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

constexpr int64_t kLargestMovieSide = 1024;
constexpr int64_t kFastestRate = 60;
// Together with the largest side this keeps the AVI's 32-bit sizes from overflowing: 1024 by 1024
// pixels at 3 bytes, 600 times, is 1887436800 bytes, and the sound adds little to that.
constexpr int64_t kMostPictures = 600;
constexpr uint32_t kToneRate = 22050;
constexpr int64_t kHighestTone = 2000;
// A quarter of the 16-bit full scale.
constexpr int16_t kToneLevel = 8192;

// Holds the colour in both codings, as the YUV writer takes y, cb and cr and the AVI writer takes
// red, green and blue.
struct MovieStill {
  int64_t pictures = 0;
  uint8_t y = 0, cb = 0, cr = 0;
  uint8_t red = 0, green = 0, blue = 0;
};


uint8_t StudioLevel(double value, double low, double high) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, low, high)));
}

// Converts full-range RGB to BT.601 studio levels, luma 16 to 235 and chroma 16 to 240. White
// gives 235, 128, 128; pure red gives 81, 90, 240.
void SetColour(double red, double green, double blue, MovieStill& still) {
  const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
  still.y = StudioLevel(16.0 + 65.481 * r + 128.553 * g + 24.966 * b, 16.0, 235.0);
  still.cb = StudioLevel(128.0 - 37.797 * r - 74.203 * g + 112.0 * b, 16.0, 240.0);
  still.cr = StudioLevel(128.0 + 112.0 * r - 93.786 * g - 18.214 * b, 16.0, 240.0);
}

// Reads a line made of the given name and exactly count numbers. On failure the values may be
// partly filled, so they count only when it returns true.
bool ReadPair(const std::string& file, const DemoLine& line, const char* name, int64_t high, int64_t* values,
              size_t count, DemoFaults& faults) {
  bool read = line.words.size() == count + 1 && line.words[0].text == name;
  for (size_t i = 0; read && i < count; ++i) read = ParseDemoInteger(line.words[i + 1], 1, high, values[i]);
  if (!read) faults.Add(file, line.number, std::string("the line is \"") + name + "\" and " +
                                               std::to_string(count) + " whole numbers from 1 to " +
                                               std::to_string(high));
  return read;
}

bool ReadStill(const std::string& file, const DemoLine& line, int64_t rate, MovieStill& still, DemoFaults& faults) {
  const std::vector<DemoWord>& words = line.words;
  float seconds = 0.0f;
  int64_t colour[3] = {};
  bool read = words.size() == 5 && words[0].text == "still" && ParseDemoFloat(words[1], seconds) && seconds > 0.0f;
  for (size_t i = 0; read && i < 3; ++i) read = ParseDemoInteger(words[i + 2], 0, 255, colour[i]);
  if (!read) {
    faults.Add(file, line.number, "a still is \"still SECONDS RED GREEN BLUE\", more than 0 seconds, colours 0 to 255");
    return false;
  }
  // Rounds to whole pictures, halves upward: 0.5 seconds at rate 25 is 12.5 and becomes 13. A
  // still too short for one picture, such as 0.01 seconds at 25, still gets one.
  still.pictures = std::max<int64_t>(1, std::llround(static_cast<double>(seconds) * static_cast<double>(rate)));
  SetColour(static_cast<double>(colour[0]), static_cast<double>(colour[1]), static_cast<double>(colour[2]), still);
  still.red = static_cast<uint8_t>(colour[0]);
  still.green = static_cast<uint8_t>(colour[1]);
  still.blue = static_cast<uint8_t>(colour[2]);
  return true;
}

void AppendText(const std::string& text, Bytes& movie) { movie.insert(movie.end(), text.begin(), text.end()); }

// Writes the low byte first whatever the host's byte order: 0x1234 in 2 bytes becomes 34 12.
void AppendLE(uint32_t value, int bytes, Bytes& out) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void AppendWords(std::initializer_list<uint32_t> words, Bytes& out) {
  for (uint32_t word : words) AppendLE(word, 4, out);
}

// A RIFF chunk, or a list when the kind is given: its name, its size and
// the body, padded to an even length.
void AppendChunk(const char* name, const char* kind, const Bytes& body, Bytes& out) {
  AppendText(name, out);
  // The size counts the kind's four bytes but neither the name, the size field nor the padding. A
  // plain chunk with a 5-byte body records 5 and takes 14 bytes in all.
  AppendLE(static_cast<uint32_t>(body.size() + (kind ? 4 : 0)), 4, out);
  if (kind) AppendText(kind, out);
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
}

// C444 means that all three planes have full resolution, so each picture is its FRAME line
// followed by three planes of width times height bytes.
void WriteYuvMovie(int64_t width, int64_t height, int64_t rate, const std::vector<MovieStill>& stills, Bytes& movie) {
  const auto area = static_cast<size_t>(width * height);
  AppendText("YUV4MPEG2 W" + std::to_string(width) + " H" + std::to_string(height) + " F" + std::to_string(rate) +
                 ":1 Ip A1:1 C444\n",
             movie);
  for (const MovieStill& still : stills) {
    for (int64_t i = 0; i < still.pictures; ++i) {
      AppendText("FRAME\n", movie);
      movie.insert(movie.end(), area, still.y);
      movie.insert(movie.end(), area, still.cb);
      movie.insert(movie.end(), area, still.cr);
    }
  }
}

// The tone's samples from one sample number to the next: a square wave,
// its first half-period high.
void AppendTone(int64_t hertz, int64_t from, int64_t to, Bytes& out) {
  for (int64_t n = from; n < to; ++n) {
    // The division numbers the half-periods, and even ones are high. At 441 hertz samples 0 to 24
    // are high and 25 to 49 low. Because n counts from the start of the movie, the wave runs on
    // without a jump from one picture's sound to the next.
    const bool high = (n * 2 * hertz / kToneRate) % 2 == 0;
    // The cast keeps the two's complement bits, so -8192 is written as the bytes 00 E0.
    AppendLE(static_cast<uint16_t>(high ? kToneLevel : -kToneLevel), 2, out);
  }
}

// An AVI of uncompressed 24-bit pictures (rows bottom up, each padded to
// four bytes) and, with a tone, 16-bit mono PCM at 22050 a second, each
// picture followed by the samples of its time; no index.
void WriteAviMovie(int64_t width, int64_t height, int64_t rate, int64_t hertz, const std::vector<MovieStill>& stills,
                   Bytes& movie) {
  // Rounds the row up to a multiple of four: 5 pixels are 15 bytes and take 16.
  const auto row = static_cast<uint32_t>((width * 3 + 3) / 4 * 4);
  const auto frameBytes = row * static_cast<uint32_t>(height);
  int64_t pictures = 0;
  for (const MovieStill& still : stills) pictures += still.pictures;
  // Equals the sum of the pictures' sound chunks below, since each begins at the sample number
  // where the one before it ended.
  const auto samples = static_cast<uint32_t>(pictures * kToneRate / rate);
  const auto w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);
  Bytes header;
  Bytes body;
  // The main header's time per picture is in whole microseconds and is cut off, 41666 at rate 24.
  // The stream header below carries the exact rate as a scale of 1 and the rate itself. The zero
  // flags declare no index.
  AppendWords({static_cast<uint32_t>(1000000 / rate), 0, 0, 0, static_cast<uint32_t>(pictures), 0, hertz ? 2u : 1u,
               0, w, h, 0, 0, 0, 0},
              body);
  AppendChunk("avih", nullptr, body, header);
  Bytes list;
  body.clear();
  AppendText("vids", body);
  AppendWords({0, 0, 0, 0, 1, static_cast<uint32_t>(rate), 0, static_cast<uint32_t>(pictures), frameBytes,
               0xFFFFFFFFu, 0, 0, w | (h << 16)},
              body);
  AppendChunk("strh", nullptr, body, list);
  body.clear();
  // The bitmap header, whose first word is its own size of 40 bytes. A positive height means rows
  // run bottom up; the fourth word packs 1 plane and 24 bits.
  AppendWords({40, w, h, 1 | (24u << 16), 0, frameBytes, 0, 0, 0, 0}, body);
  AppendChunk("strf", nullptr, body, list);
  AppendChunk("LIST", "strl", list, header);
  if (hertz) {
    list.clear();
    body.clear();
    AppendText("auds", body);
    // Sound is timed in samples, not pictures: scale 1, rate 22050, and a sample size of 2 bytes.
    AppendWords({0, 0, 0, 0, 1, kToneRate, 0, samples, 2 * kToneRate / static_cast<uint32_t>(rate), 0xFFFFFFFFu, 2, 0,
                 0},
                body);
    AppendChunk("strh", nullptr, body, list);
    body.clear();
    // The PCM format in 16 bytes: format 1 with 1 channel, samples a second, bytes a second, then
    // 2 bytes a sample with 16 bits.
    AppendWords({1 | (1u << 16), kToneRate, 2 * kToneRate, 2 | (16u << 16)}, body);
    AppendChunk("strf", nullptr, body, list);
    AppendChunk("LIST", "strl", list, header);
  }
  Bytes frames;
  int64_t picture = 0;
  for (const MovieStill& still : stills) {
    // Built once for each still and written for each of its pictures. With a single colour all
    // rows are alike, so their bottom-up order needs no handling here.
    Bytes frame;
    for (uint32_t y = 0; y < h; ++y) {
      for (uint32_t x = 0; x < w; ++x) frame.insert(frame.end(), {still.blue, still.green, still.red});
      frame.insert(frame.end(), row - w * 3, 0);
    }
    for (int64_t i = 0; i < still.pictures; ++i, ++picture) {
      AppendChunk("00db", nullptr, frame, frames);
      if (!hertz) continue;
      Bytes sound;
      // Both ends are computed from the picture number, so fractions do not pile up. At rate 60 a
      // picture lasts 367.5 samples, and the chunks alternate between 367 and 368.
      AppendTone(hertz, picture * kToneRate / rate, (picture + 1) * kToneRate / rate, sound);
      AppendChunk("01wb", nullptr, sound, frames);
    }
  }
  // A chunk's size precedes its body, so the file is assembled from the inside out and the RIFF
  // wrapper comes last.
  Bytes file;
  AppendText("AVI ", file);
  AppendChunk("LIST", "hdrl", header, file);
  AppendChunk("LIST", "movi", frames, file);
  movie.clear();
  AppendChunk("RIFF", nullptr, file, movie);
}

// The caller has already matched the word "tone". In a movie that is not an AVI the line is a
// fault, as the YUV stream carries no sound.
bool ReadTone(const std::string& file, const DemoLine& line, bool avi, int64_t& hertz, DemoFaults& faults) {
  const bool read = avi && line.words.size() == 2 && ParseDemoInteger(line.words[1], 20, kHighestTone, hertz);
  if (!read) faults.Add(file, line.number, "a tone is \"tone HERTZ\", 20 to 2000, in an .avi movie");
  return read;
}

}  // namespace

bool BuildDemoMovie(const std::string& file, const std::string& text, Bytes& movie, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  // Three lines may still be a size, a rate and a tone, so the check for empty stills further down
  // is needed as well.
  if (lines.size() < 3) {
    faults.Add(file, 0, "a movie is its size, its rate and at least one still");
    return false;
  }
  int64_t size[2] = {}, rate = 0;
  if (!ReadPair(file, lines[0], "size", kLargestMovieSide, size, 2, faults) ||
      !ReadPair(file, lines[1], "rate", kFastestRate, &rate, 1, faults))
    return false;
  const bool avi = HasSuffix(file, ".avi.movie");
  int64_t hertz = 0;
  size_t first = 2;
  // The index moves past the third line just when that line is a tone; otherwise it is read as the
  // first still. Without a tone hertz stays 0, which the AVI writer takes as silent.
  if (lines[2].words[0].text == "tone" && !ReadTone(file, lines[first++], avi, hertz, faults)) return false;
  std::vector<MovieStill> stills;
  int64_t pictures = 0;
  for (size_t i = first; i < lines.size(); ++i) {
    MovieStill still;
    if (!ReadStill(file, lines[i], rate, still, faults)) return false;
    pictures += still.pictures;
    // Tested after every still, so reading stops at the line that exceeds the limit. Exactly 600
    // pictures pass, which is 10 seconds at rate 60.
    if (pictures > kMostPictures) {
      faults.Add(file, lines[i].number, "a movie holds at most 600 pictures");
      return false;
    }
    stills.push_back(still);
  }
  if (stills.empty()) {
    faults.Add(file, 0, "a movie is its size, its rate and at least one still");
    return false;
  }
  movie.clear();
  if (avi) {
    WriteAviMovie(size[0], size[1], rate, hertz, stills, movie);
  } else {
    WriteYuvMovie(size[0], size[1], rate, stills, movie);
  }
  return true;
}

}  // namespace demodata
