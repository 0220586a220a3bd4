#include "platform/crt/Float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(Float, ReadsAsWindows) {
  const struct {
    const wchar_t* text;
    double value;
  } cases[] = {
      {L"1.5", 1.5},      {L"  -2.5e3x", -2500},  {L"1d2", 100},   {L"1D-1", 0.1},
      {L".5", 0.5},       {L"5.", 5},             {L".", 0},       {L"e5", 0},
      {L"1e", 1},         {L"1e+", 1},            {L"12abc", 12},  {L"", 0},
      {L"inf", 0},        {L"nan", 0},            {L"0x1p3", 0},   {L"1,5", 1},
      {L"1e-400", 0},     {L"\x3000" L"3", 3},    {L"0.1", 0.1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(crt::_wtof(c.text), c.value) << std::wstring(c.text).size();
  }
  EXPECT_EQ(crt::_wtof(L"1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(crt::_wtof(L"-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::signbit(crt::_wtof(L"-0")));
  EXPECT_EQ(crt::_wtof(nullptr), 0);
}

std::string Gcvt(double value, int digits) {
  char buffer[349];
  EXPECT_EQ(crt::_gcvt_s(buffer, sizeof buffer, value, digits), 0);
  return buffer;
}

TEST(Float, GcvtTwentyDigitsAsWindows) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.10000000000000001"},
      {1e21, "1.e+021"},
      {123456789012345678901234.0, "1.2345678901234569e+023"},
      {-0.0, "-0."},
      {0.0, "0."},
      {2.0, "2."},
      {-1.5, "-1.5"},
      {123456789.0, "123456789."},
      {1e19, "10000000000000000000"},
      {1e20, "1.e+020"},
      {0.05, "5.0000000000000003e-002"},
      {1e-300, "1.e-300"},
      {infinity, "1.#INF"},
      {-infinity, "-1.#INF"},
      {nan, "1.#QNAN"},
      {-nan, "-1.#IND"},
  };
  for (const auto& c : cases) EXPECT_EQ(Gcvt(c.value, 20), c.text);
}

TEST(Float, GcvtRoundsOnFewerDigits) {
  EXPECT_EQ(Gcvt(999.7, 3), "1000");
  EXPECT_EQ(Gcvt(0.000123456, 3), "1.23e-004");
  EXPECT_EQ(Gcvt(2.5, 1), "3");
  EXPECT_EQ(Gcvt(0.15, 1), "0.1");
  EXPECT_EQ(Gcvt(0.25, 1), "0.3");
}

TEST(Float, GcvtErrors) {
  char buffer[8] = "junk";
  EXPECT_EQ(crt::_gcvt_s(nullptr, 8, 1.0, 5), crt::kEinval);
  EXPECT_EQ(crt::_gcvt_s(buffer, 0, 1.0, 5), crt::kEinval);
  EXPECT_EQ(std::string(buffer), "junk");
  EXPECT_EQ(crt::_gcvt_s(buffer, 8, 1.0, 8), crt::kErange);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(crt::_gcvt_s(buffer, 8, 1.0, -1), crt::kErange);
  EXPECT_EQ(crt::_gcvt_s(buffer, 8, 1.0, 0), crt::kEinval);
  // "0.10000" needs eight bytes with its terminator before zeros are removed.
  EXPECT_EQ(crt::_gcvt_s(buffer, 7, 0.1, 5), crt::kErange);
  EXPECT_EQ(crt::_gcvt_s(buffer, 8, 0.1, 5), 0);
  EXPECT_EQ(std::string(buffer), "0.1");
}

}  // namespace
