#include "base/text/HexText.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(HexText, HexStringHasEightUpperCaseDigits) {
  EXPECT_EQ(Kt::HexString(0), L"0x00000000");
  EXPECT_EQ(Kt::HexString(0xab), L"0x000000AB");
  EXPECT_EQ(Kt::HexString(0xDEADBEEF), L"0xDEADBEEF");
}

TEST(HexText, FormatHRESULTShowsTheCodeAsItsUnsignedBits) {
  struct Case {
    Kt::HRESULT result;
    const wchar_t* text;
  };
  const Case cases[] = {
      {Kt::S_OK, L"0x00000000"},
      {Kt::S_FALSE, L"0x00000001"},
      {Kt::E_FAIL, L"0x80004005"},
      {Kt::E_ACCESSDENIED, L"0x80070005"},
      {static_cast<Kt::HRESULT>(0x800043F4), L"0x800043F4"},
      {-1, L"0xFFFFFFFF"},
      {INT32_MIN, L"0x80000000"},
      {INT32_MAX, L"0x7FFFFFFF"},
      {0xabcdef, L"0x00ABCDEF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kt::FormatHRESULT(c.result), c.text) << c.result;
    EXPECT_EQ(Kt::FormatHRESULT(c.result), Kt::HexString(static_cast<uint32_t>(c.result)));
  }
}

TEST(HexText, HexDumpShowsBytesUpToTheLimit) {
  const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05};
  EXPECT_EQ(Kt::HexDump(bytes, 5, 2, true), L"0x010203.....");
  EXPECT_EQ(Kt::HexDump(bytes, 5, 10, true), L"0x0102030405");
  EXPECT_EQ(Kt::HexDump(bytes, 5, 4, true), L"0x0102030405");
  EXPECT_EQ(Kt::HexDump(bytes, 5, 3, false), L"01020304.....");
  EXPECT_EQ(Kt::HexDump(bytes, 5, 0, false), L"01.....");
  EXPECT_EQ(Kt::HexDump(bytes, 0, 3, true), L"0x");

  const uint8_t high[] = {0xAB, 0xFF};
  EXPECT_EQ(Kt::HexDump(high, 2, 5, false), L"ABFF");
  EXPECT_EQ(Kt::HexDump(nullptr, 5, 2, true), L"Null Pointer");
}

}  // namespace
