#include "base/files/LzoCompression.h"

#include <lzo/lzo1x.h>

#include <memory>

namespace Kt {

HRESULT LzoInit() { return lzo_init() == LZO_E_OK ? 0 : E_FAIL; }

bool LzoCompress(const uint8_t* source, size_t length, std::vector<uint8_t>& out) {
  if (length == 0) return false;
  // Work memory stays on the stack so that a compression allocates only its
  // output; its size follows the pointer size of the dictionary entries.
  lzo_align_t work[(LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t)];
  // Room for the worst case of incompressible data, left unfilled: the
  // compressor writes what is kept.
  lzo_uint written = length + length / 16 + 67;
  const std::unique_ptr<uint8_t[]> buffer(new uint8_t[written]);
  if (lzo1x_1_compress(source, length, buffer.get(), &written, work) != LZO_E_OK || written >= length) {
    return false;
  }
  out.assign(buffer.get(), buffer.get() + written);
  return true;
}

bool LzoCompress(const std::vector<uint8_t>& source, std::vector<uint8_t>& out) {
  return LzoCompress(source.data(), source.size(), out);
}

bool LzoUnCompress(const std::vector<uint8_t>& source, std::vector<uint8_t>& out) {
  lzo_uint written = out.size();
  if (source.empty() || out.empty() ||
      lzo1x_decompress_safe(source.data(), source.size(), out.data(), &written, nullptr) != LZO_E_OK ||
      written != out.size()) {
    return false;
  }
  return true;
}

}  // namespace Kt
