#include "base/files/DigestText.h"

namespace Kt {

void DigestText(const uint8_t* digest, size_t length, char* text) {
  static const char kDigits[] = "0123456789abcdef";
  for (size_t i = 0; i < length; ++i) {
    *text++ = kDigits[digest[i] >> 4];
    *text++ = kDigits[digest[i] & 0x0F];
  }
  *text = '\0';
}

}  // namespace Kt
