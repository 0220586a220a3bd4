#pragma once
// Reads and writes the primitive forms of a binary shader file over an engine
// stream, and carries the version of the file being read or written, so that
// two files can be handled at once on different threads.
//
// Every count and length read is bounded by the bytes left in the stream, so
// a damaged file fails instead of allocating or reading past its end.
#include <cstdint>
#include <string>
#include <vector>

class NiBinaryStream;

class NSBStream {
 public:
  static constexpr uint32_t MAGIC = 0x0062736E;
  static constexpr uint32_t CURRENT_VERSION = 0x00010012;
  // Arrays of implementations, passes and stages hold 16-bit sizes.
  static constexpr uint32_t MAX_SLOTS = 65535;

  // `size` is the number of bytes the stream holds from position 0 (reading).
  NSBStream(NiBinaryStream& stream, uint32_t size, uint32_t version);

  uint32_t GetVersion() const { return m_uiVersion; }
  void SetVersion(uint32_t version) { m_uiVersion = version; }
  NiBinaryStream& GetStream() { return m_kStream; }
  uint32_t BytesLeft() const;

  bool ReadU32(uint32_t& value);
  bool ReadU32s(uint32_t* values, uint32_t count);
  bool ReadF32s(float* values, uint32_t count);
  bool ReadBool(bool& value);
  // Non-zero means present.
  bool ReadPresent(bool& present);
  // A length of 0 reads as an empty (absent) text.
  bool ReadString(std::string& text);
  bool ReadBlob(std::vector<uint8_t>& bytes);
  // A count of items of at least `itemBytes` bytes each, no more than `most`.
  bool ReadCount(uint32_t& count, uint32_t itemBytes, uint32_t most = UINT32_MAX);

  bool WriteU32(uint32_t value);
  bool WriteU32s(const uint32_t* values, uint32_t count);
  bool WriteF32s(const float* values, uint32_t count);
  bool WriteBool(bool value) { return WriteU32(value ? 1 : 0); }
  bool WritePresent(bool present) { return WriteU32(present ? 1 : 0); }
  // An empty text is written as length 0, the form of an absent one.
  bool WriteString(const std::string& text);
  bool WriteBlob(const uint8_t* bytes, uint32_t size);

 private:
  NiBinaryStream& m_kStream;
  uint32_t m_uiSize;
  uint32_t m_uiVersion;
};

// An optional object behind a present flag; `make` gives a fresh one to load
// into. Works for owning and for reference-counting holders.
template <class Holder, class Make>
bool LoadPresent(NSBStream& stream, Holder& holder, Make make) {
  bool present = false;
  if (!stream.ReadPresent(present)) return false;
  if (!present) {
    holder = nullptr;
    return true;
  }
  holder = make();
  return holder->LoadBinary(stream);
}

template <class Holder>
bool SavePresent(NSBStream& stream, const Holder& holder) {
  bool present = holder != nullptr;
  return stream.WritePresent(present) && (!present || holder->SaveBinary(stream));
}
