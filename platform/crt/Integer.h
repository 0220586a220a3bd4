#pragma once
// The Windows C runtime's integer text conversions, with its results. Windows
// `int`, `long` and `unsigned long` are 32 bits wide, so _wtol and wcstoul
// read 32-bit values here too.
//
// Writing (_itow_s and friends): base 2 to 36, letters in lower case; only
// base 10 writes a minus sign, other bases write the value's bits unsigned.
// Errors return kEinval (null buffer, size 0, bad base) or kErange (buffer too
// small for digits, sign and terminator); the buffer is then emptied when it
// can be. Sizes count wchar_t elements (digits are single code units).
//
// Reading: leading white space (CharClass.h) is skipped, then an optional
// sign and digits (CharClass.h: other scripts' decimal digits count too);
// reading stops at the first other character and a text without digits gives
// 0. A null text gives 0. Out-of-range values saturate:
//   _wtoi, _wtol       INT32_MAX / INT32_MIN
//   _wtoi64            INT64_MAX / INT64_MIN
//   wcstoul            UINT32_MAX, also with a minus sign
//   _wcstoui64         UINT64_MAX, also with a minus sign
// In range, a minus sign before an unsigned reading negates it modulo 2^n
// ("-1" gives UINT32_MAX). errno is not touched.
#include <cstdint>

#include "platform/crt/Errors.h"

namespace crt {

errno_t _itow_s(int32_t value, wchar_t* buffer, size_t size, int radix);
errno_t _i64tow_s(int64_t value, wchar_t* buffer, size_t size, int radix);
errno_t _ui64tow_s(uint64_t value, wchar_t* buffer, size_t size, int radix);

int32_t _wtoi(const wchar_t* text);
int32_t _wtol(const wchar_t* text);
int64_t _wtoi64(const wchar_t* text);

// `base` is 0 (decimal, or octal after "0", hexadecimal after "0x") or 2 to
// 36 ("0x" may precede base 16 digits); any other base reads nothing. `end`,
// when given, receives the first unread character, or `text` itself when
// nothing was read.
uint32_t wcstoul(const wchar_t* text, wchar_t** end, int base);
uint64_t _wcstoui64(const wchar_t* text, wchar_t** end, int base);

}  // namespace crt
