#include "base/files/FileDigest.h"

#include <vector>

#include "base/files/Checksum.h"
#include "base/files/WholeFile.h"

namespace Kt {

bool FileSHA256(const std::wstring& path, uint8_t digest[kSha256DigestLength]) {
  if (digest == nullptr) return false;
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes) || bytes.empty()) return false;
  return SHA256Digest(bytes.data(), bytes.size(), digest);
}

bool FileChecksum64(const std::wstring& path, uint64_t& out) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  out = Checksum64(bytes.data(), bytes.size());
  return true;
}

}  // namespace Kt
