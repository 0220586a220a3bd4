#pragma once
// A PNG file decoded with libpng, so that tests check the pixels a program
// saved rather than only the file's signature.
#include <cstdint>
#include <string>
#include <vector>

namespace vtest {

struct PngImage {
  uint32_t uiWidth = 0;
  uint32_t uiHeight = 0;
  // Row by row, each pixel as 0xAARRGGBB.
  std::vector<uint32_t> kPixels;

  uint32_t At(uint32_t x, uint32_t y) const { return kPixels[static_cast<size_t>(y) * uiWidth + x]; }
};

// False, with libpng's reason in the text, when the file cannot be decoded.
bool ReadPng(const std::string& path, PngImage& image, std::string& error);

}  // namespace vtest
