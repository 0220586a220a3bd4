#include "tools/demodata/tests/ClientOutput.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>

namespace demodata {

namespace fs = std::filesystem;

Bytes GuidTextBytes(const std::string& text) {
  const std::string digits = std::regex_replace(text, std::regex("-"), "");
  const Bytes written = vtest::HexBytes(digits);
  if (written.size() != 16) return {};
  return {written[3], written[2], written[1], written[0], written[5], written[4], written[7], written[6],
          written[8], written[9], written[10], written[11], written[12], written[13], written[14], written[15]};
}

float FloatAt(const Bytes& bytes, size_t at) {
  float value = 0.0f;
  std::memcpy(&value, &bytes[at], sizeof(value));
  return value;
}

void ReadFor(vtest::ChildProcess& client, std::string& output, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::string line;
  while (std::chrono::steady_clock::now() < end) {
    if (client.ReadLine(line, 100)) output += line + "\n";
  }
}

bool ReadUntil(vtest::ChildProcess& client, std::string& output, const std::string& text, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  std::string line;
  while (std::chrono::steady_clock::now() < end) {
    if (!client.ReadLine(line, 100)) continue;
    output += line + "\n";
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> ScreenShots(const std::string& folder) {
  std::vector<std::string> shots;
  std::error_code failure;
  for (const auto& entry : fs::recursive_directory_iterator(folder, failure)) {
    if (entry.is_regular_file() && entry.path().extension() == ".jpg") shots.push_back(entry.path().string());
  }
  std::sort(shots.begin(), shots.end());
  return shots;
}

PixelBox SlimeBox(const vtest::PngImage& picture, uint32_t columns) {
  PixelBox box;
  for (uint32_t y = kHorizonRow + 1; y < picture.uiHeight; ++y) {
    for (uint32_t x = 0; x < std::min(picture.uiWidth, columns); ++x) {
      const uint32_t pixel = picture.At(x, y);
      const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
      if (b < 80 || g < 80 || r > 60) continue;
      box.left = std::min(box.left, int(x));
      box.right = std::max(box.right, int(x));
      box.top = std::min(box.top, int(y));
      box.bottom = std::max(box.bottom, int(y));
    }
  }
  return box;
}

}  // namespace demodata
