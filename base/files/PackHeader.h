#pragma once
// The header of a pack, little-endian, each block scrambled as one piece
// (PackScramble.h):
//   newer form only: version block, 12 bytes: signature words 0xFDF2FCF3 and
//     0xFFF0FEF1, format version 0x1000000;
//   identity block, 20 bytes: 8 filler bytes, u64 pack version, u32 head
//     length L;
//   index block, L + 9 bytes: the index head, index-compressed flag byte,
//     u32 index content size, u32 index stored size;
//   newer form only: 16 zero bytes, not scrambled.
// The index follows the header, the data area the index.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Kt {

class IFStream;

class PackHeader {
 public:
  static constexpr uint32_t kSignature1 = 0xFDF2FCF3;
  static constexpr uint32_t kSignature2 = 0xFFF0FEF1;
  static constexpr uint32_t kFormatVersion = 0x1000000;
  // The pieces were assembled in 256 bytes; longer heads are damage.
  static constexpr uint32_t kMaxHeadLength = 247;

  // Reads count bytes at offset; true only when all of them came.
  using ReadAt = std::function<bool(uint32_t offset, uint8_t* target, uint32_t count)>;

  // A fresh header: pack version 1, no index, of the newer form when
  // g_bDataPackNewHeader is on.
  PackHeader();

  // Reads a header from the start of a source. Returns the header size, or 0
  // for a header cut short or with a head longer than kMaxHeadLength. A
  // source whose first 12 bytes are not the version block holds the older
  // form.
  uint32_t Read(const ReadAt& source);
  uint32_t Read(IFStream& file);
  uint32_t Read(const uint8_t* data, size_t size);

  // Appends the header to out and returns the number of bytes written (0,
  // nothing written, for a head longer than kMaxHeadLength). Writes the newer
  // form when the header is of it or g_bDataPackNewHeader is on, and then
  // marks the header so.
  uint32_t Write(std::vector<uint8_t>& out);

  uint32_t HeaderSize() const;
  uint64_t DataStart() const { return uint64_t{HeaderSize()} + indexStoredSize; }
  // Where the identity block starts.
  uint32_t IdentityOffset() const { return newForm ? kVersionBlockSize : 0; }
  // The first 16 bytes of an identity block for the version, scrambled:
  // fresh filler and the version. They may replace those of any header,
  // since the scrambling of the head length after them does not change.
  static std::vector<uint8_t> ScrambledVersion(uint64_t version);

  uint32_t signature1 = kSignature1;
  uint32_t signature2 = kSignature2;
  uint32_t formatVersion = kFormatVersion;
  uint64_t packVersion = 1;
  uint32_t indexContentSize = 0;
  uint32_t indexStoredSize = 0;
  uint8_t indexCompressed = 0;
  uint8_t newForm = 0;
  uint8_t currentVersion = 0;  // the format version read was kFormatVersion
  std::vector<uint8_t> indexHead;

 private:
  static constexpr uint32_t kVersionBlockSize = 12;
  static constexpr uint32_t kIdentityBlockSize = 20;
  static constexpr uint32_t kZeroBlockSize = 16;
};

}  // namespace Kt
