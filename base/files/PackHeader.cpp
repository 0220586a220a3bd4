#include "base/files/PackHeader.h"

#include <algorithm>
#include <ctime>

#include "base/files/CipherHead.h"
#include "base/files/DataPackSwitches.h"
#include "base/files/EncodedFile.h"
#include "base/files/IFStream.h"
#include "base/files/PackScramble.h"
#include "base/files/ZlibCompression.h"
#include "base/text/Stream.h"
#include "base/cipher/LittleEndian.h"
#include "platform/crt/Rand.h"

namespace Kt {
namespace {

constexpr size_t kFillerSize = 8;

// Reads and unscrambles one piece.
bool ReadPiece(const PackHeader::ReadAt& source, uint32_t offset, uint32_t size, std::vector<uint8_t>& piece) {
  piece.resize(size);
  return source(offset, piece.data(), size) && UnscrambleBytes(piece, piece);
}

void AppendScrambled(const Stream& piece, std::vector<uint8_t>& out) {
  std::vector<uint8_t> scrambled;
  ScrambleBytes(piece.Data(), scrambled);
  out.insert(out.end(), scrambled.begin(), scrambled.end());
}

void PushFiller(Stream& piece) {
  crt::srand(static_cast<unsigned int>(std::time(nullptr)));
  for (size_t i = 0; i < kFillerSize; ++i) piece.Push(static_cast<uint8_t>(crt::rand()));
}

}  // namespace

PackHeader::PackHeader() : newForm(g_bDataPackNewHeader), currentVersion(g_bDataPackNewHeader) {}

uint32_t PackHeader::HeaderSize() const {
  const uint32_t size = kIdentityBlockSize + static_cast<uint32_t>(indexHead.size()) + 9;
  return newForm ? kVersionBlockSize + size + kZeroBlockSize : size;
}

uint32_t PackHeader::Read(const ReadAt& source) {
  *this = PackHeader();
  std::vector<uint8_t> piece;
  newForm = ReadPiece(source, 0, kVersionBlockSize, piece) && Tesk::LoadU32(piece.data()) == kSignature1 &&
            Tesk::LoadU32(piece.data() + 4) == kSignature2;
  currentVersion = 0;
  if (newForm) {
    formatVersion = Tesk::LoadU32(piece.data() + 8);
    currentVersion = formatVersion == kFormatVersion;
  }

  uint32_t at = IdentityOffset();
  if (!ReadPiece(source, at, kIdentityBlockSize, piece)) return 0;
  packVersion = Tesk::LoadU64(piece.data() + kFillerSize);
  const uint32_t headLength = Tesk::LoadU32(piece.data() + kFillerSize + 8);
  if (headLength > kMaxHeadLength) return 0;
  at += kIdentityBlockSize;

  if (!ReadPiece(source, at, headLength + 9, piece)) return 0;
  indexHead.assign(piece.begin(), piece.begin() + headLength);
  indexCompressed = piece[headLength];
  indexContentSize = Tesk::LoadU32(piece.data() + headLength + 1);
  indexStoredSize = Tesk::LoadU32(piece.data() + headLength + 5);
  return HeaderSize();
}

uint32_t PackHeader::Read(IFStream& file) {
  return Read(
      [&file](uint32_t offset, uint8_t* target, uint32_t count) { return file.Read(offset, target, count) == count; });
}

uint32_t PackHeader::Read(const uint8_t* data, size_t size) {
  return Read([data, size](uint32_t offset, uint8_t* target, uint32_t count) {
    if (offset > size || count > size - offset) return false;
    std::copy(data + offset, data + offset + count, target);
    return true;
  });
}

uint32_t PackHeader::Write(std::vector<uint8_t>& out) {
  if (indexHead.size() > kMaxHeadLength) return 0;
  const size_t start = out.size();
  if (newForm || g_bDataPackNewHeader) {
    newForm = 1;
    currentVersion = 1;
    Stream version;
    version.Push(signature1);
    version.Push(signature2);
    version.Push(formatVersion);
    AppendScrambled(version, out);
  }
  Stream identity;
  PushFiller(identity);
  identity.Push(packVersion);
  identity.Push(static_cast<uint32_t>(indexHead.size()));
  AppendScrambled(identity, out);

  Stream index;
  if (!indexHead.empty()) index.Push(indexHead.data(), indexHead.size());
  index.Push(indexCompressed);
  index.Push(indexContentSize);
  index.Push(indexStoredSize);
  AppendScrambled(index, out);
  if (newForm) out.resize(out.size() + kZeroBlockSize, 0);
  return static_cast<uint32_t>(out.size() - start);
}

std::vector<uint8_t> PackHeader::ScrambledVersion(uint64_t version) {
  Stream piece;
  PushFiller(piece);
  piece.Push(version);
  std::vector<uint8_t> scrambled;
  ScrambleBytes(piece.Data(), scrambled);
  return scrambled;
}

bool PackHeader::EncodeIndex(const PackFolderMap& folders, bool withSha256, std::vector<uint8_t>& stored) {
  Stream index;
  PushFolderMap(index, folders, withSha256);
  indexContentSize = static_cast<uint32_t>(index.Size());
  std::vector<uint8_t> compressed;
  indexCompressed = Compress(index.Data(), compressed) ? 1 : 0;
  stored = indexCompressed != 0 ? std::move(compressed) : index.Data();
  indexStoredSize = static_cast<uint32_t>(stored.size());
  return EncodeWithHead(stored, indexHead);
}

bool PackHeader::DecodeIndex(std::vector<uint8_t> stored, PackFolderMap& folders, bool withSha256) const {
  if (!DecodeWithHead(stored, indexHead)) return false;
  if (indexCompressed != 0 && !InflateToSize(stored, indexContentSize)) return false;
  Stream index;
  index.Data().swap(stored);
  index.PosAdjust();
  return PopFolderMap(index, folders, Stream::kMaxCount, withSha256);
}

}  // namespace Kt
