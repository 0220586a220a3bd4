#pragma once
// Test-only writer of messenger byte forms, built from the format's
// description: values, tagged counts, UTF-16 strings, frames and sealed
// blocks. Never shares code with the library's encoder.
#include <cstdint>
#include <string>
#include <vector>

class WireBuilder {
 public:
  using Bytes = std::vector<uint8_t>;

  WireBuilder& U8(uint8_t v);
  WireBuilder& U16(uint16_t v);
  WireBuilder& U32(uint32_t v);
  WireBuilder& U64(uint64_t v);
  WireBuilder& Count(uint32_t v);
  WireBuilder& Str(const std::u16string& text);
  WireBuilder& Block(const Bytes& bytes);
  WireBuilder& Raw(const Bytes& bytes);
  // A frame: header tag/version/mode, length, then the body.
  WireBuilder& Frame(uint16_t tag, uint8_t version, const WireBuilder& body);

  const Bytes& Get() const { return m_bytes; }
  // The sealed block around the bytes: head marker, length, trailer marker.
  Bytes Sealed() const;

 private:
  Bytes m_bytes;
};

// The bytes of `first` followed by those of `second`.
WireBuilder Then(WireBuilder first, const WireBuilder& second);
