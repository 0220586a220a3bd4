#pragma once
// Reads values back from a sealed block. A read that does not fit before the
// end of the data yields 0 (or an empty text) and consumes nothing; a string
// or byte block whose count was read but whose contents are missing consumes
// its count only.
#include <cstdint>
#include <string>

class CZRStreamBuffer;

class CZRSimpleStreamDecoder {
 public:
  explicit CZRSimpleStreamDecoder(CZRStreamBuffer& buffer);
  virtual ~CZRSimpleStreamDecoder();
  CZRSimpleStreamDecoder(const CZRSimpleStreamDecoder&) = delete;
  CZRSimpleStreamDecoder& operator=(const CZRSimpleStreamDecoder&) = delete;

  uint32_t ReadCount();
  uint8_t ReadU8();
  uint16_t ReadU16();
  uint32_t ReadU32();
  uint64_t ReadU64();
  // Keeps at most max - 1 units and a terminator and moves past the whole
  // text; a text whose units are missing leaves the destination as it was.
  // A maximum of 0 skips the text and stores nothing.
  char16_t* ReadWideString(char16_t* destination, uint32_t max);
  // Text owned by the decoder until its next owned read; null when it cannot
  // be read.
  virtual const char16_t* ReadWideStringOwned();
  // The text converted to the messenger code page, cut at a whole character
  // so that it ends within size bytes; null when it cannot be read or size
  // is 0.
  char* ReadNarrowString(char* destination, uint32_t size);
  const char* ReadNarrowStringOwned();
  // Copies at most max bytes, moves past the whole block and returns the
  // number copied. A maximum of 0 skips the block.
  uint32_t ReadBytes(uint8_t* destination, uint32_t max);

  uint32_t GetRemaining() const;

 protected:
  // Offset up to which reads may go.
  virtual uint64_t Limit() const;
  bool Fits(uint64_t width) const;
  // Reads a little-endian value of width bytes, or 0 without moving.
  uint64_t ReadLE(uint32_t width);
  // After a count: keeps the first `kept` of `count` units and moves past
  // them all; false (nothing consumed) when they are not all there.
  bool TakeUnits(uint32_t count, uint32_t kept, std::u16string& text);
  // Whether a text read without a block empties its destination.
  virtual bool EmptiesTextWithoutBlock() const { return false; }

  CZRStreamBuffer& m_buffer;

 private:
  static void StoreText(const std::u16string& text, char16_t* destination, uint32_t max);

  std::u16string m_ownedWide;
  std::string m_ownedNarrow;
};
