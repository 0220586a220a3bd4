#pragma once
// Content digests of whole files.
#include <cstdint>
#include <string>

#include "base/files/Sha256Context.h"

namespace Kt {

// SHA-256 of the file's bytes. False for a null digest, a file that cannot
// be read whole or an empty file.
bool FileSHA256(const std::wstring& path, uint8_t digest[kSha256DigestLength]);

// Checksum64 of the file's bytes (0 for an empty file). False when the file
// cannot be read whole.
bool FileChecksum64(const std::wstring& path, uint64_t& out);

}  // namespace Kt
