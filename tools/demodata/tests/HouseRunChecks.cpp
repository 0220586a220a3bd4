/*
 * Decodes a screenshot to compare chosen pixels, and cuts the move's hex body out of the served
 * log to compare its fields; a failed ASSERT leaves only the helper, so the calling test runs on.
 */
#include "tools/demodata/tests/HouseRunChecks.h"

#include <gtest/gtest.h>

#include "testing/JpegImage.h"
#include "testing/PngImage.h"
#include "tools/demodata/tests/ClientOutput.h"

namespace demodata {

void ExpectPixels(const std::string& shot, const std::vector<ExpectedPixel>& points) {
  vtest::PngImage picture;
  std::string error;
  ASSERT_TRUE(vtest::ReadJpeg(shot, picture, error)) << error;
  ASSERT_EQ(picture.uiWidth, 1024u);
  for (const ExpectedPixel& point : points) {
    const uint32_t pixel = picture.At(point.column, point.row);
    EXPECT_TRUE(NearColour(pixel, point.red, point.green, point.blue))
        << shot << " " << point.column << ", " << point.row << ": " << std::hex << pixel;
  }
}

void ExpectQuarterTurnedMove(const std::string& served) {
  const size_t move = served.find(" 17269: body ");
  ASSERT_NE(move, std::string::npos) << served;
  // The 13 is the length of the searched text, so the body starts right after it.
  const std::string body = served.substr(move + 13, served.find('\n', move) - move - 13);
  // The house's GUID, the bag position (8, 0), where the pointer put the
  // piece (three floats), then rotation 90 (5A00), no parent and attach
  // point 0.
  ASSERT_EQ(body.size(), 2u * 49) << body;
  EXPECT_EQ(body.substr(32, 4), "0800") << body;
  // Two digits make a byte: digit 60 is byte 30, after the floats in bytes 18 to 29; 90 stands low
  // byte first, and 34 zeros fill the last 17 bytes.
  EXPECT_EQ(body.substr(60), "5A00" + std::string(34, '0')) << body;
  EXPECT_NE(served.find(") with rotation 90 (17270)"), std::string::npos) << served;
}

}  // namespace demodata
