#pragma once
// The Windows C runtime's secure multibyte conversions. The code page is
// UTF-8, the locale the program sets at start-up; the conversions do not
// depend on the process locale. Wide counts are UTF-16 code units (a
// character above U+FFFF counts two), byte counts are bytes.
//
// Both take the converted count out (the terminator included, 0 on error),
// a destination with its size, the source and `count`, the most units or
// bytes to convert (kTruncate: as many as fit). They convert up to the
// source's terminator, `count` or the destination size, whichever comes
// first; a character that does not fit whole is not written.
//   - destination null with size 0: nothing is written, the count is what
//     the whole source would need;
//   - kEinval: destination null with a size, a destination of size 0, or a
//     null source;
//   - kEilseq (42): an invalid sequence in the part converted (bad UTF-8;
//     a surrogate or a value above U+10FFFF in wide text);
//   - kErange: the destination holds less than the text and its terminator;
//     with count kTruncate the text is instead cut after the last whole
//     character that fits and kStruncate (80) returned.
// On an error the destination, when there is one, is emptied.
#include <cstddef>

#include "platform/crt/Errors.h"

namespace crt {

errno_t mbstowcs_s(size_t* converted, wchar_t* destination, size_t size, const char* source,
                   size_t count);

errno_t wcstombs_s(size_t* converted, char* destination, size_t size, const wchar_t* source,
                   size_t count);

}  // namespace crt
