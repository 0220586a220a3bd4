#pragma once
// The Windows C runtime's floating-point text conversions, with the results
// of its Visual C++ 2005/2008 form.
#include <cstddef>

#include "platform/crt/Errors.h"

namespace crt {

// Reads [space][sign]digits[.digits][(e|E|d|D)[sign]digits]: ASCII digits,
// '.' as the decimal point whatever the locale, 'd' accepted as an exponent
// mark as the runtime does. No "inf", "nan" or hexadecimal forms: those read
// as 0, like any text without digits and a null text. Overflow gives an
// infinity, underflow 0 or a denormal; the value is correctly rounded.
double _wtof(const wchar_t* text);

// `digits` significant digits in the runtime's G form: exponent form when the
// decimal exponent is below -1 or above digits - 1 ("1.e+021",
// "5.e-002"), fixed form otherwise; trailing zeros of the fraction are
// removed but the point stays ("2.", "0.10000000000000001"). Beyond 17
// significant digits the runtime writes zeros, so they never show. Negative
// zero keeps its sign ("-0."); infinity gives "1.#INF", NaN "1.#QNAN" (or
// "-1.#IND" for the default NaN). Errors: kEinval for a null buffer, size 0
// or digits below 1; kErange when digits >= size or the text (before
// removing zeros) does not fit; the buffer is then emptied when it can be.
errno_t _gcvt_s(char* buffer, size_t size, double value, int digits);

}  // namespace crt
