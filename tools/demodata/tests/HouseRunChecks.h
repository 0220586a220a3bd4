#pragma once
// What the demo house's runs check of their results: the colours at a few
// points of a screenshot, and the furniture move the server was asked for.
#include <string>
#include <vector>

namespace demodata {

struct ExpectedPixel {
  int column, row, red, green, blue;
};

// The 1024-pixel wide JPEG screenshot has about these colours there.
void ExpectPixels(const std::string& shot, const std::vector<ExpectedPixel>& points);
// The served log's first 17269 moves the house's piece (8, 0) with rotation
// 90, no parent and attach point 0, and the server answered it.
void ExpectQuarterTurnedMove(const std::string& served);

}  // namespace demodata
