#include "base/files/EncodedFile.h"

#include <limits>

#include "base/files/CipherHead.h"
#include "base/files/WholeFile.h"
#include "base/files/ZlibCompression.h"
#include "base/text/Stream.h"
#include "base/cipher/LittleEndian.h"

namespace Kt {
namespace {

// No deflate stream expands to more than 1032 times its length.
constexpr uint64_t kMaxInflateRatio = 1032;

constexpr size_t kSizeBlockSize = 9;
constexpr size_t kSizeBlockOffset = kHeadSize;
constexpr size_t kStoredEntryOffset = kSizeBlockOffset + kSizeBlockSize;

std::vector<uint8_t> SizeBlock(uint32_t contentSize, uint32_t storedSize, bool compressed) {
  Stream block;
  block.Push(contentSize);
  block.Push(storedSize);
  block.Push(static_cast<uint8_t>(compressed ? 1 : 0));
  return block.Data();
}

}  // namespace

bool InflateToSize(std::vector<uint8_t>& data, uint32_t contentSize) {
  if (contentSize > data.size() * kMaxInflateRatio) {
    data.clear();
    return false;
  }
  std::vector<uint8_t> content(contentSize);
  // A stream that gives fewer bytes than the size block claims is a damaged
  // entry, not content padded with zeros.
  size_t inflated = 0;
  if (data.empty() || !UnCompress(content, data.data(), data.size(), inflated) || inflated != contentSize) {
    data.clear();
    return false;
  }
  data.swap(content);
  return true;
}

bool WriteEncodedFile(const std::wstring& path, const uint8_t* data, size_t length) {
  if (data == nullptr || length == 0 || length > std::numeric_limits<uint32_t>::max()) return false;
  std::vector<uint8_t> stored;
  const bool compressed = Compress(data, length, stored);
  if (!compressed) stored.assign(data, data + length);
  std::vector<uint8_t> sizes =
      SizeBlock(static_cast<uint32_t>(length), static_cast<uint32_t>(stored.size()), compressed);
  std::vector<uint8_t> sizesHead;
  std::vector<uint8_t> storedHead;
  if (!EncodeWithHead(sizes, sizesHead) || !EncodeWithHead(stored, storedHead)) return false;

  std::vector<uint8_t> file;
  file.reserve(kStoredEntryOffset + kHeadSize + stored.size());
  for (const std::vector<uint8_t>* piece : {&sizesHead, &sizes, &storedHead, &stored}) {
    file.insert(file.end(), piece->begin(), piece->end());
  }
  return WriteWholeFile(path, file, false);
}

bool WriteEncodedFile(const std::wstring& path, const std::vector<uint8_t>& data) {
  return WriteEncodedFile(path, data.data(), data.size());
}

bool ReadEncodedFile(const std::wstring& path, std::vector<uint8_t>& out) {
  std::vector<uint8_t> source;
  return ReadWholeFile(path, source) && ReadEncodedBuffer(source, out);
}

bool ReadEncodedBuffer(const std::vector<uint8_t>& source, std::vector<uint8_t>& out) {
  if (source.size() < kStoredEntryOffset) return false;
  std::vector<uint8_t> sizes(source.begin() + kSizeBlockOffset, source.begin() + kStoredEntryOffset);
  if (!DecodeWithHead(sizes, source.data())) return false;
  const uint32_t contentSize = Tesk::LoadU32(sizes.data());
  const uint32_t storedSize = Tesk::LoadU32(sizes.data() + 4);
  const bool compressed = sizes[8] != 0;
  return DecodeStoredEntry(contentSize, storedSize, compressed, true, source.data() + kStoredEntryOffset,
                           source.size() - kStoredEntryOffset, out);
}

bool DecodeStoredEntry(uint32_t contentSize, uint32_t storedSize, bool compressed, bool encoded,
                       const std::vector<uint8_t>& source, std::vector<uint8_t>& out) {
  return DecodeStoredEntry(contentSize, storedSize, compressed, encoded, source.data(), source.size(), out);
}

bool DecodeStoredEntry(uint32_t contentSize, uint32_t storedSize, bool compressed, bool encoded, const uint8_t* source,
                       size_t sourceSize, std::vector<uint8_t>& out) {
  if (contentSize == 0) return true;
  // Raw stored bytes are the whole content: fewer would be a short result.
  if (!compressed && storedSize != contentSize) return false;
  const size_t headSize = encoded ? kHeadSize : 0;
  if (sourceSize < headSize || sourceSize - headSize < storedSize) return false;
  out.assign(source + headSize, source + headSize + storedSize);
  if (encoded && !DecodeWithHead(out, source)) return false;
  return !compressed || InflateToSize(out, contentSize);
}

}  // namespace Kt
