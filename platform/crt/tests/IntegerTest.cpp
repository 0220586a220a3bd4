/*
 * Checks the crt functions that read integers from wide text and write them back, against the
 * results Windows gives. Most tests walk a table whose rows hold the input and the expected
 * result, and one row serves both the 32-bit and the 64-bit function, so that their differing
 * limits stand side by side. The last test reuses one buffer from call to call, so the order of
 * its calls matters.
 */
#include "platform/crt/Integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Both results are 64 bits wide so that a row can show them part: 2147483648 stops at INT32_MAX in
// the first and is kept whole in the second.
struct SignedCase {
  const wchar_t* text;
  int64_t int32Value;  // _wtoi and _wtol
  int64_t int64Value;  // _wtoi64
};

TEST(Integer, ReadsSignedAsWindows) {
  // White space may come first, then at most one sign directly before the digits; reading stops at
  // the first other character. "- 5" and "--1" therefore give 0, and "1e5" gives 1.
  const SignedCase cases[] = {
      {L"12abc", 12, 12},
      {L"", 0, 0},
      {L"abc", 0, 0},
      {L" \t\r\n-42", -42, -42},
      {L"\u3000\u00a07", 7, 7},  // ideographic and no-break spaces
      {L"+7", 7, 7},
      {L"- 5", 0, 0},
      {L"--1", 0, 0},
      {L"0x1A", 0, 0},
      {L"1e5", 1, 1},
      {L"0012", 12, 12},
      {L"\xFF11\xFF12", 12, 12},  // full-width digits
      {L"\x0661\x0660", 10, 10},  // Arabic-Indic digits
      {L"2147483647", INT32_MAX, 2147483647},
      {L"2147483648", INT32_MAX, 2147483648},
      {L"-2147483648", INT32_MIN, -2147483648LL},
      {L"-2147483649", INT32_MIN, -2147483649LL},
      {L"9223372036854775807", INT32_MAX, INT64_MAX},
      {L"9223372036854775808", INT32_MAX, INT64_MAX},
      {L"-9223372036854775808", INT32_MIN, INT64_MIN},
      {L"-99999999999999999999999", INT32_MIN, INT64_MIN},
  };
  for (const SignedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "text: " << std::wstring(c.text).size() << " units");
    EXPECT_EQ(crt::_wtoi(c.text), c.int32Value);
    EXPECT_EQ(crt::_wtol(c.text), c.int32Value);
    EXPECT_EQ(crt::_wtoi64(c.text), c.int64Value);
  }
  EXPECT_EQ(crt::_wtoi(nullptr), 0);
  EXPECT_EQ(crt::_wtoi64(nullptr), 0);
}

// endOffset counts wchar_t units from the start of the text. One offset serves both widths because
// digits are passed over even after the value overflows: "4294967296" ends at 10 for the 32-bit
// reader too.
struct UnsignedCase {
  const wchar_t* text;
  int base;
  uint32_t value32;
  uint64_t value64;
  size_t endOffset;
};

TEST(Integer, ReadsUnsignedAsWindows) {
  // A minus negates within the result's width, so "-1" gives the maximum, but a magnitude too
  // large for the width gives the maximum whatever the sign. With no digits or a base such as 1 or
  // 37, the end stays at the start of the text. Base 0 goes by the prefix: "010" is octal 8.
  const UnsignedCase cases[] = {
      {L" 42x", 10, 42, 42, 3},
      {L"-1", 10, UINT32_MAX, UINT64_MAX, 2},
      {L"4294967295", 10, UINT32_MAX, 4294967295u, 10},
      {L"4294967296", 10, UINT32_MAX, 4294967296u, 10},
      {L"-4294967296", 10, UINT32_MAX, 0 - uint64_t{4294967296u}, 11},
      {L"18446744073709551615", 10, UINT32_MAX, UINT64_MAX, 20},
      {L"18446744073709551616", 10, UINT32_MAX, UINT64_MAX, 20},
      {L"-18446744073709551616", 10, UINT32_MAX, UINT64_MAX, 21},
      {L"none", 10, 0, 0, 0},
      {L"  +", 10, 0, 0, 0},
      {L"0x1f", 16, 31, 31, 4},
      {L"1fz", 16, 31, 31, 2},
      {L"0xg", 16, 0, 0, 0},
      {L"0x10", 0, 16, 16, 4},
      {L"010", 0, 8, 8, 3},
      {L"109", 0, 109, 109, 3},
      {L"zz", 36, 1295, 1295, 2},
      {L"12", 1, 0, 0, 0},
      {L"12", 37, 0, 0, 0},
  };
  for (const UnsignedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << ", expected end " << c.endOffset);
    wchar_t* end = nullptr;
    EXPECT_EQ(crt::wcstoul(c.text, &end, c.base), c.value32);
    EXPECT_EQ(end - c.text, static_cast<ptrdiff_t>(c.endOffset));
    EXPECT_EQ(crt::_wcstoui64(c.text, &end, c.base), c.value64);
    EXPECT_EQ(end - c.text, static_cast<ptrdiff_t>(c.endOffset));
  }
  EXPECT_EQ(crt::wcstoul(nullptr, nullptr, 10), 0u);
}

struct WriteCase {
  int64_t value;
  int radix;
  const wchar_t* text;
};

TEST(Integer, WritesAsWindows) {
  const WriteCase cases[] = {
      {0, 10, L"0"},
      {-5, 10, L"-5"},
      {INT32_MIN, 10, L"-2147483648"},
      {-1, 16, L"ffffffff"},  // other bases write the bits unsigned
      {5, 2, L"101"},
      {35, 36, L"z"},
  };
  for (const WriteCase& c : cases) {
    wchar_t buffer[40];
    // The cast means a row's value must fit 32 bits. ASSERT leaves the test on failure, before the
    // unset buffer is read.
    ASSERT_EQ(crt::_itow_s(static_cast<int32_t>(c.value), buffer, 40, c.radix), 0);
    EXPECT_EQ(std::wstring(buffer), c.text);
  }

  wchar_t buffer[40];
  ASSERT_EQ(crt::_i64tow_s(INT64_MIN, buffer, 40, 10), 0);
  EXPECT_EQ(std::wstring(buffer), L"-9223372036854775808");
  ASSERT_EQ(crt::_i64tow_s(-1, buffer, 40, 16), 0);
  EXPECT_EQ(std::wstring(buffer), L"ffffffffffffffff");
  ASSERT_EQ(crt::_ui64tow_s(UINT64_MAX, buffer, 40, 10), 0);
  EXPECT_EQ(std::wstring(buffer), L"18446744073709551615");
}

TEST(Integer, WriteErrorsEmptyTheBuffer) {
  wchar_t buffer[8] = L"junk";
  EXPECT_EQ(crt::_itow_s(1, nullptr, 8, 10), crt::kEinval);
  EXPECT_EQ(crt::_itow_s(1, buffer, 0, 10), crt::kEinval);
  // With no buffer or a size of 0 nothing may be written, so the old text must still be there.
  EXPECT_EQ(std::wstring(buffer), L"junk");

  // The size includes the terminator: 1000 needs five units and fails with four, while 999 just
  // fits. A minus takes a unit as well, so -5 needs three.
  EXPECT_EQ(crt::_itow_s(1000, buffer, 4, 10), crt::kErange);
  EXPECT_EQ(buffer[0], L'\0');
  EXPECT_EQ(crt::_itow_s(999, buffer, 4, 10), 0);
  EXPECT_EQ(std::wstring(buffer), L"999");
  EXPECT_EQ(crt::_itow_s(-5, buffer, 2, 10), crt::kErange);
  EXPECT_EQ(crt::_itow_s(-5, buffer, 3, 10), 0);
  // The buffer holds "-5" from the call before, so finding it empty shows that the bad radix
  // cleared it.
  EXPECT_EQ(crt::_itow_s(5, buffer, 8, 1), crt::kEinval);
  EXPECT_EQ(buffer[0], L'\0');
  EXPECT_EQ(crt::_ui64tow_s(5, buffer, 8, 37), crt::kEinval);
}

}  // namespace
