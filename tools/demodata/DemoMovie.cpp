#include "tools/demodata/DemoMovie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/demodata/DemoFaults.h"
#include "tools/demodata/DemoText.h"

namespace demodata {

namespace {

constexpr int64_t kLargestMovieSide = 1024;
constexpr int64_t kFastestRate = 60;
constexpr int64_t kMostPictures = 600;

struct MovieStill {
  int64_t pictures = 0;
  uint8_t y = 0, cb = 0, cr = 0;
};

uint8_t StudioLevel(double value, double low, double high) {
  return static_cast<uint8_t>(std::lround(std::clamp(value, low, high)));
}

void SetColour(double red, double green, double blue, MovieStill& still) {
  const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
  still.y = StudioLevel(16.0 + 65.481 * r + 128.553 * g + 24.966 * b, 16.0, 235.0);
  still.cb = StudioLevel(128.0 - 37.797 * r - 74.203 * g + 112.0 * b, 16.0, 240.0);
  still.cr = StudioLevel(128.0 + 112.0 * r - 93.786 * g - 18.214 * b, 16.0, 240.0);
}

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
  still.pictures = std::max<int64_t>(1, std::llround(static_cast<double>(seconds) * static_cast<double>(rate)));
  SetColour(static_cast<double>(colour[0]), static_cast<double>(colour[1]), static_cast<double>(colour[2]), still);
  return true;
}

void AppendText(const std::string& text, Bytes& movie) { movie.insert(movie.end(), text.begin(), text.end()); }

}  // namespace

bool BuildDemoMovie(const std::string& file, const std::string& text, Bytes& movie, DemoFaults& faults) {
  std::vector<DemoLine> lines;
  if (!SplitDemoSource(file, text, lines, faults)) return false;
  if (lines.size() < 3) {
    faults.Add(file, 0, "a movie is its size, its rate and at least one still");
    return false;
  }
  int64_t size[2] = {}, rate = 0;
  if (!ReadPair(file, lines[0], "size", kLargestMovieSide, size, 2, faults) ||
      !ReadPair(file, lines[1], "rate", kFastestRate, &rate, 1, faults))
    return false;
  std::vector<MovieStill> stills;
  int64_t pictures = 0;
  for (size_t i = 2; i < lines.size(); ++i) {
    MovieStill still;
    if (!ReadStill(file, lines[i], rate, still, faults)) return false;
    pictures += still.pictures;
    if (pictures > kMostPictures) {
      faults.Add(file, lines[i].number, "a movie holds at most 600 pictures");
      return false;
    }
    stills.push_back(still);
  }
  const auto area = static_cast<size_t>(size[0] * size[1]);
  movie.clear();
  AppendText("YUV4MPEG2 W" + std::to_string(size[0]) + " H" + std::to_string(size[1]) + " F" +
                 std::to_string(rate) + ":1 Ip A1:1 C444\n",
             movie);
  for (const MovieStill& still : stills) {
    for (int64_t i = 0; i < still.pictures; ++i) {
      AppendText("FRAME\n", movie);
      movie.insert(movie.end(), area, still.y);
      movie.insert(movie.end(), area, still.cb);
      movie.insert(movie.end(), area, still.cr);
    }
  }
  return true;
}

}  // namespace demodata
