#include "base/files/ZlibCompression.h"

#include <zlib.h>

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

bool UnCompress(std::vector<uint8_t>& out, const uint8_t* source, size_t length) {
  uLongf written = out.size();
  if (uncompress(out.data(), &written, source, length) != Z_OK || written != out.size()) {
    out.clear();
    return false;
  }
  return true;
}

bool UnCompress(std::vector<uint8_t>& out, const std::vector<uint8_t>& source) {
  if (source.empty()) {
    out.clear();
    return false;
  }
  return UnCompress(out, source.data(), source.size());
}

}  // namespace Kt
