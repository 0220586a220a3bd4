#pragma once
#include <cstddef>
#include <cstdint>

namespace Kt {

// Writes the digest as 2 * length lower-case hexadecimal digits and a
// terminating zero.
void DigestText(const uint8_t* digest, size_t length, char* text);

}  // namespace Kt
