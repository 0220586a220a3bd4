#include "base/files/ZlibCompression.h"

#include <libdeflate.h>
#include <zlib.h>

#include <memory>

namespace Kt {

bool Compress(const uint8_t* source, size_t length, std::vector<uint8_t>& out) {
  out.resize(length);
  uLongf written = out.size();
  if (length == 0 || compress(out.data(), &written, source, length) != Z_OK) {
    out.clear();
    out.shrink_to_fit();
    return false;
  }
  out.resize(written);
  return true;
}

bool Compress(const std::vector<uint8_t>& source, std::vector<uint8_t>& out) {
  if (source.empty()) return false;
  return Compress(source.data(), source.size(), out);
}

namespace {

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// Whole-buffer inflate into a buffer of known size is several times faster
// with libdeflate than with zlib's streaming inflate; one decompressor per
// thread, since a decompressor is not shared safely.
libdeflate_decompressor* ThreadDecompressor() {
  thread_local std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(
      libdeflate_alloc_decompressor());
  return decompressor.get();
}

}  // namespace

bool UnCompress(std::vector<uint8_t>& out, const uint8_t* source, size_t length, size_t& inflated) {
  inflated = 0;
  libdeflate_decompressor* decompressor = ThreadDecompressor();
  if (decompressor == nullptr) return false;
  uint8_t none = 0;
  uint8_t* target = out.empty() ? &none : out.data();
  // With the actual size asked for, a stream that ends before out is full
  // still succeeds; one that needs more room than out has fails.
  return libdeflate_zlib_decompress(decompressor, source, length, target, out.size(), &inflated) ==
         LIBDEFLATE_SUCCESS;
}

bool UnCompress(std::vector<uint8_t>& out, const uint8_t* source, size_t length) {
  size_t inflated = 0;
  return UnCompress(out, source, length, inflated);
}

bool UnCompress(std::vector<uint8_t>& out, const std::vector<uint8_t>& source) {
  if (source.empty()) return false;
  return UnCompress(out, source.data(), source.size());
}

}  // namespace Kt
