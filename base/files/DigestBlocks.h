#pragma once
// Block buffering shared by the digests: bytes gather in a block buffer, and
// every complete block goes through the digest's transform.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Kt {

// Adds bytes to a buffer that already holds `buffered` bytes of an
// incomplete block. Whole blocks are transformed straight from the data.
template <size_t N, typename Transform>
void AddToBlocks(uint8_t (&buffer)[N], size_t buffered, const uint8_t* data, size_t length,
                 Transform transform) {
  while (length > 0) {
    const size_t take = std::min(length, N - buffered);
    if (buffered == 0 && take == N) {
      transform(data);
    } else {
      std::memcpy(buffer + buffered, data, take);
      if (buffered + take == N) transform(buffer);
    }
    buffered = (buffered + take) % N;
    data += take;
    length -= take;
  }
}

// Appends the 0x80 byte and zero bytes up to the length field that closes
// the last block; a block that fills up on the way is transformed. The
// caller then writes the field and transforms the last block.
template <size_t N, typename Transform>
void PadToLengthField(uint8_t (&buffer)[N], size_t used, size_t fieldSize, Transform transform) {
  buffer[used++] = 0x80;
  if (used > N - fieldSize) {
    std::memset(buffer + used, 0, N - used);
    transform(buffer);
    used = 0;
  }
  std::memset(buffer + used, 0, N - fieldSize - used);
}

}  // namespace Kt
