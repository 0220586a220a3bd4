/*
 * Gathers what a running client prints and judges the pictures it leaves, for the end-to-end
 * tests. The read functions append each line they take to the caller's output text, so that one
 * string holds the run's log and a position in it marks a moment. The waits differ in whether
 * their limit is stretched for slow machines and whether text read earlier counts. The picture
 * functions take pixels as 0xRRGGBB below an ignored top byte, and build on a few colour tests,
 * from single points up to the search for the slime's body.
 */
#include "tools/demodata/tests/ClientOutput.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <utility>

#include "testing/JpegImage.h"
#include "testing/TempDir.h"
#include "tools/demodata/tests/RoadRun.h"

namespace demodata {

namespace fs = std::filesystem;

// The first three groups of a GUID's text are numbers stored low byte first, the last eight bytes
// stand as written: 00112233-4455-6677-8899-AABBCCDDEEFF gives 33 22 11 00 55 44 77 66 88 99 AA
// and so on. Text that does not come to 16 bytes gives an empty result.
Bytes GuidTextBytes(const std::string& text) {
  const std::string digits = std::regex_replace(text, std::regex("-"), "");
  const Bytes written = vtest::HexBytes(digits);
  if (written.size() != 16) return {};
  return {written[3], written[2], written[1], written[0], written[5], written[4], written[7], written[6],
          written[8], written[9], written[10], written[11], written[12], written[13], written[14], written[15]};
}

// Four bytes must remain from the position on. They are copied rather than read through a float
// pointer, as the position need not be aligned; the byte order is the machine's own.
float FloatAt(const Bytes& bytes, size_t at) {
  float value = 0.0f;
  std::memcpy(&value, &bytes[at], sizeof(value));
  return value;
}

// Reads on for the whole time, even when lines stop coming, so it also serves as a pause that
// keeps the output up to date.
void ReadFor(vtest::ChildProcess& client, std::string& output, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::string line;
  while (std::chrono::steady_clock::now() < end) {
    if (client.ReadLine(line, 100)) output += line + "\n";
  }
}

// The environment is read at the first call only. Unset, zero or non-numeric text gives 1, and 20
// gives 8.
int WaitScale() {
  static const int scale = [] {
    const char* text = std::getenv("VAELORN_WAIT_SCALE");
    const int value = text != nullptr ? std::atoi(text) : 1;
    // Past this a hung run would outlast its entry's own time limit.
    return std::clamp(value, 1, 8);
  }();
  return scale;
}

// The limit is taken as given, unscaled, for callers that repeat a key press when it runs out.
// Only lines read from here on count, and the text must lie within one line. The matching line is
// already in the output on return; lines after it stay unread.
bool ReadUntilRetry(vtest::ChildProcess& client, std::string& output, const std::string& text, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::string line;
  while (std::chrono::steady_clock::now() < end) {
    if (!client.ReadLine(line, 100)) continue;
    output += line + "\n";
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

bool ReadUntil(vtest::ChildProcess& client, std::string& output, const std::string& text, int ms) {
  // The runs' own limit of a process's wait stays the longest.
  const int64_t scaled = std::min<int64_t>(int64_t(ms) * WaitScale(), std::max(ms, kProcessWaitMs));
  return ReadUntilRetry(client, output, text, int(scaled));
}

// An earlier read may have taken the awaited line already, which ReadUntil alone would miss. Take
// the position before the action whose effect is awaited, or an older line with the same text will
// satisfy it.
bool ReadUntilSince(vtest::ChildProcess& client, std::string& output, size_t since, const std::string& text, int ms) {
  return output.find(text, since) != std::string::npos || ReadUntil(client, output, text, ms);
}

bool NearColour(uint32_t pixel, int red, int green, int blue, int levels) {
  return std::abs(static_cast<int>((pixel >> 16) & 0xFF) - red) <= levels &&
         std::abs(static_cast<int>((pixel >> 8) & 0xFF) - green) <= levels &&
         std::abs(static_cast<int>(pixel & 0xFF) - blue) <= levels;
}

// Empty means a match, so that a test comparing with "" prints the place and the colour found when
// it fails.
std::string PixelMiss(const vtest::PngImage& picture, int x, int y, PixelColour colour, int levels) {
  const uint32_t pixel = picture.At(x, y);
  if (NearColour(pixel, colour.red, colour.green, colour.blue, levels)) return "";
  char text[64];
  std::snprintf(text, sizeof text, "(%d, %d) is %06x", x, y, static_cast<unsigned>(pixel & 0xFFFFFF));
  return text;
}

std::string DarkDialogMisses(const vtest::PngImage& picture, int left, int top, int width, int height, int insideX,
                             int insideY) {
  // Right and bottom are the dialog's last column and row. The frame is probed at the middle of
  // each side, one pixel in: a dialog at 352, 320 wide, is probed at columns 353 and 670.
  const int right = left + width - 1, bottom = top + height - 1;
  const std::pair<int, int> edges[] = {{left + 1, top + height / 2},  {right - 1, top + height / 2},
                                       {left + width / 2, top + 1}, {left + width / 2, bottom - 1}};
  std::string misses;
  const auto miss = [&](const char* what, int x, int y) {
    char line[96];
    std::snprintf(line, sizeof line, "%s at %d, %d: %08x\n", what, x, y, picture.At(uint32_t(x), uint32_t(y)));
    misses += line;
  };
  for (const auto& [x, y] : edges) {
    if (!NearColour(picture.At(uint32_t(x), uint32_t(y)), 200, 200, 220, 40)) miss("the frame", x, y);
  }
  if (!NearColour(picture.At(uint32_t(insideX), uint32_t(insideY)), 26, 32, 50, 24)) miss("the inside", insideX, insideY);
  return misses;
}

// Replaces the value in every row that has it, not in a chosen one; without such a row the table
// stays untouched and the result is false.
bool SlimeOfOneBlow(const std::string& monsterTable) {
  const std::string monsters = vtest::ReadFile(monsterTable);
  if (monsters.find(" HP=\"300\"") == std::string::npos) return false;
  vtest::WriteFile(monsterTable, std::regex_replace(monsters, std::regex(" HP=\"300\""), " HP=\"12\""));
  return true;
}

// White fails although its red is high, as its blue is no lower.
bool WarmYellow(uint32_t pixel) {
  const int red = int((pixel >> 16) & 0xFF), blue = int(pixel & 0xFF);
  return red > 180 && red - blue >= 30;
}

bool MiniMapMarkRed(uint32_t pixel) {
  const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
  return r >= 170 && g <= 90 && b <= 90;
}

// Green is measured against the other channels, not by its brightness: (40, 80, 45) passes, (100,
// 120, 60) does not.
bool MeadowGreen(uint32_t pixel) {
  const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
  return g >= r + 30 && g >= b + 30;
}

// Matches do not overlap: "aa" is found twice in "aaaa". The words must not be empty, as the
// search moves on by their length.
size_t CountOf(const std::string& text, const std::string& words) {
  size_t count = 0;
  for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + words.size())) ++count;
  return count;
}

// Right and bottom are the first column and row outside the area.
int PixelsNotNear(const vtest::PngImage& picture, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                  int red, int green, int blue) {
  int count = 0;
  for (uint32_t y = top; y < bottom; ++y) {
    for (uint32_t x = left; x < right; ++x) count += !NearColour(picture.At(x, y), red, green, blue) ? 1 : 0;
  }
  return count;
}

// All three channels must exceed the limit, so that strongly coloured pixels do not count.
int LightPixels(const vtest::PngImage& picture, uint32_t left, uint32_t top, uint32_t width, uint32_t height,
                int above) {
  int count = 0;
  for (uint32_t row = top; row < top + height; ++row) {
    for (uint32_t column = left; column < left + width; ++column) {
      const int pixel = static_cast<int>(picture.At(column, row) & 0xFFFFFF);
      count += ((pixel >> 16) & 0xFF) > above && ((pixel >> 8) & 0xFF) > above && (pixel & 0xFF) > above ? 1 : 0;
    }
  }
  return count;
}

std::vector<std::string> ScreenShots(const std::string& folder) {
  std::vector<std::string> shots;
  // With the error code, a folder that does not exist gives an empty list instead of an exception.
  std::error_code failure;
  for (const auto& entry : fs::recursive_directory_iterator(folder, failure)) {
    if (entry.is_regular_file() && entry.path().extension() == ".jpg") shots.push_back(entry.path().string());
  }
  // Directory order is unspecified; sorting by path lets callers pick shots by index.
  std::sort(shots.begin(), shots.end());
  return shots;
}

bool ReadOnlyScreenShot(const std::string& folder, vtest::PngImage& picture, std::string& error) {
  const std::vector<std::string> shots = ScreenShots(folder);
  if (shots.size() != 1) {
    error = std::to_string(shots.size()) + " screenshots";
    return false;
  }
  if (!vtest::ReadJpeg(shots[0], picture, error)) return false;
  // The picture has been filled in by now, even where its width makes the result false.
  if (picture.uiWidth == 1024) return true;
  error = "a screenshot " + std::to_string(picture.uiWidth) + " pixels across";
  return false;
}

namespace {

bool IsSlimeTeal(uint32_t pixel) {
  const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
  return b >= 80 && g >= 80 && r <= 60;
}

// Pixels this near each other belong to one region: the slime's eyes and
// the compressed picture's blocks leave gaps of a pixel or two in its
// body, and the fighter standing before it parts it by up to 35 columns.
constexpr int kReachAcross = 48, kReachDown = 3;
// The slime covers hundreds of pixels at any distance the runs see it; a
// few teal pixels where the bush's leaves meet the sky at the horizon are
// not the slime.
constexpr size_t kLeastSlimePixels = 50;

}  // namespace

// The area is cut to the picture and excludes its right and bottom, while the box found includes
// its outermost pixels.
PixelsFound FindPixels(const vtest::PngImage& picture, const PixelArea& area,
                       const std::function<bool(uint32_t)>& picks) {
  PixelsFound found;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, int(picture.uiHeight)); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, int(picture.uiWidth)); ++x) {
      if (!picks(picture.At(uint32_t(x), uint32_t(y)))) continue;
      ++found.count;
      found.box.left = std::min(found.box.left, x);
      found.box.right = std::max(found.box.right, x);
      found.box.top = std::min(found.box.top, y);
      found.box.bottom = std::max(found.box.bottom, y);
    }
  }
  return found;
}

// Joins teal pixels below the horizon into regions and returns the box of the largest, so that
// stray teal elsewhere does not widen it. Without a region of at least kLeastSlimePixels the box
// is a default one, which callers must check for.
PixelBox SlimeBox(const vtest::PngImage& picture, uint32_t columns) {
  const int width = int(std::min(picture.uiWidth, columns)), top = int(kHorizonRow) + 1;
  const int height = int(picture.uiHeight) - top;
  if (width <= 0 || height <= 0) return {};
  // 1: teal not yet in a region; 2: taken into one.
  std::vector<uint8_t> state(size_t(width) * size_t(height), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (IsSlimeTeal(picture.At(uint32_t(x), uint32_t(y + top)))) state[size_t(y) * size_t(width) + size_t(x)] = 1;
    }
  }
  PixelBox best;
  // One below the least size, so that the comparison at the end admits a region of exactly 50
  // pixels; of equal regions the first found stays.
  size_t bestCount = kLeastSlimePixels - 1;
  std::vector<std::pair<int, int>> pending;
  for (size_t start = 0; start < state.size(); ++start) {
    if (state[start] != 1) continue;
    state[start] = 2;
    pending.assign(1, {int(start % size_t(width)), int(start / size_t(width))});
    PixelBox box;
    size_t count = 0;
    while (!pending.empty()) {
      // A copy, since the entry is removed next.
      const auto [x, y] = pending.back();
      pending.pop_back();
      ++count;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      // Rows in the state count from below the horizon; adding the top turns them back into the
      // picture's rows.
      box.top = std::min(box.top, y + top);
      box.bottom = std::max(box.bottom, y + top);
      // Teal at columns 100 and 148 of one row joins directly; 149 would need another pixel
      // between them.
      for (int ny = std::max(0, y - kReachDown); ny <= std::min(height - 1, y + kReachDown); ++ny) {
        for (int nx = std::max(0, x - kReachAcross); nx <= std::min(width - 1, x + kReachAcross); ++nx) {
          uint8_t& next = state[size_t(ny) * size_t(width) + size_t(nx)];
          if (next != 1) continue;
          // Marked when queued, not when taken out, so that no pixel is queued or counted twice.
          next = 2;
          pending.emplace_back(nx, ny);
        }
      }
    }
    if (count > bestCount) {
      bestCount = count;
      best = box;
    }
  }
  return best;
}

}  // namespace demodata
