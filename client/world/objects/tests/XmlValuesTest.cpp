/*
 * Checks the xmlvalue helpers that turn attribute text into numbers, pieces and changed case. The
 * scanners return how many numbers they read and leave the other slots as the caller filled them,
 * so defaults survive short or unreadable text.
 */
#include "client/world/objects/XmlValues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(XmlValues, FloatListsKeepWhatTheTextDoesNotSupply) {
  struct Case {
    const char* text;
    int read;
    float x, y, z;
  };
  const Case cases[] = {
      {"1.5, -2, 3e1", 3, 1.5f, -2.0f, 30.0f},
      {"1.5,2", 2, 1.5f, 2.0f, 9.0f},
      {"4", 1, 4.0f, 8.0f, 9.0f},
      {"1.5 ,2", 1, 1.5f, 8.0f, 9.0f},  // the comma must follow the number
      {"abc", 0, 7.0f, 8.0f, 9.0f},
      {"", 0, 7.0f, 8.0f, 9.0f},
  };
  for (const Case& c : cases) {
    // Three different defaults show which slots were written: "1.5,2" returns 2 and leaves the 9
    // in place.
    float values[3] = {7.0f, 8.0f, 9.0f};
    EXPECT_EQ(xmlvalue::ScanFloats(c.text, values, 3), c.read) << c.text;
    EXPECT_EQ(values[0], c.x) << c.text;
    EXPECT_EQ(values[1], c.y) << c.text;
    EXPECT_EQ(values[2], c.z) << c.text;
  }
  float value = 5.0f;
  EXPECT_EQ(xmlvalue::ScanFloats(nullptr, &value, 1), 0);
  EXPECT_EQ(value, 5.0f);
}

TEST(XmlValues, IntegerListsAndPieces) {
  int values[2] = {-1, -1};
  EXPECT_EQ(xmlvalue::ScanInts("10, 30", values, 2), 2);
  EXPECT_EQ(values[0], 10);
  EXPECT_EQ(values[1], 30);
  // A new marker replaces the 30, so the check below proves that the missing second number left
  // its slot alone.
  values[1] = 77;
  EXPECT_EQ(xmlvalue::ScanInts("22", values, 2), 1);
  EXPECT_EQ(values[0], 22);
  EXPECT_EQ(values[1], 77);
  // A number too large for an int is clamped to the maximum and still counts, so the scan goes on
  // to the 1.
  EXPECT_EQ(xmlvalue::ScanInts("99999999999,1", values, 2), 2);
  EXPECT_EQ(values[0], 2147483647);

  EXPECT_EQ(xmlvalue::SplitPieces("10//20", "/"), (std::vector<std::string>{"10", "20"}));
  EXPECT_TRUE(xmlvalue::SplitPieces("//", "/").empty());
  EXPECT_TRUE(xmlvalue::SplitPieces("", "/").empty());
  EXPECT_EQ(xmlvalue::ToUpper("in"), "IN");
  EXPECT_EQ(xmlvalue::ToLower("Idle_A"), "idle_a");
  EXPECT_TRUE(xmlvalue::SameNoCase("WayPoint", "WAYPOINT"));
  EXPECT_FALSE(xmlvalue::SameNoCase(nullptr, "WAYPOINT"));
}

TEST(XmlValues, DecimalPointWhateverTheLocale) {
  // Copied into a string because a later setlocale call may overwrite the returned buffer.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no locale with a decimal comma";
  float values[3] = {};
  const int read = xmlvalue::ScanFloats("0.5, 0.25, 1.5", values, 3);
  const float single = xmlvalue::ToFloat("2.75");
  // Restored before the checks so that later tests run under the earlier locale.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(read, 3);
  EXPECT_EQ(values[1], 0.25f);
  EXPECT_EQ(single, 2.75f);
}

}  // namespace
