#pragma once
// Conversions between wide text and the narrow forms. The C runtime's code
// page is UTF-8 (platform/crt/MultiByte.h).
#include <string>

// Wide to narrow by the code page (wcstombs_s); empty for an empty text or a
// text the code page cannot hold. In the Vietnamese service region a failed
// conversion is tried once more with the precomposed Vietnamese letters
// decomposed into base letter and tone mark.
std::string MB(const std::wstring& text);

// Narrow to wide by the code page (mbstowcs_s); empty for an empty text or a
// text that is not valid in the code page. A UTF-8 text that failed cannot be
// mended by composing Vietnamese letters, so every region gets the plain
// result.
std::wstring UNI(const std::string& text);

// UTF-8 to wide as Windows' MultiByteToWideChar does without flags: each
// invalid sequence becomes U+FFFD; the text ends at its first NUL.
std::wstring UTF8ToUNI(const std::string& text);
