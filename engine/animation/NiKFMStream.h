#pragma once
// Reads and writes the numbers and counted strings of animation-state
// files over a byte stream (swapped when the file's byte order asks for
// it). Reading checks every value against the bytes left: a string longer
// than 1023 bytes, a count larger than its elements could fill or a read
// past the end marks the stream failed, and failed reads give zeros.
#include <cstdint>
#include <string>

#include "engine/system/NiFixedString.h"

class NiBinaryStream;

class NiKFMStream {
 public:
  static constexpr uint32_t MAX_STRING = 1023;

  // uiSize: the bytes the stream holds from its current position.
  NiKFMStream(NiBinaryStream& kStream, uint32_t uiSize);
  explicit NiKFMStream(NiBinaryStream& kStream);

  bool Failed() const { return m_bFailed; }
  void Fail() { m_bFailed = true; }

  uint8_t ReadU8();
  uint32_t ReadU32();
  int32_t ReadI32() { return static_cast<int32_t>(ReadU32()); }
  float ReadF32();
  bool ReadBool() { return ReadU8() != 0; }
  // A u32 length (0 or less: empty), then the bytes without terminator.
  std::string ReadString();
  // The same as a shared string; none for an empty one.
  NiFixedString ReadFixedString();
  // A u32 count of elements of at least uiMinSize bytes each.
  uint32_t ReadCount(uint32_t uiMinSize);

  void WriteU8(uint8_t ucValue);
  void WriteU32(uint32_t uiValue);
  void WriteF32(float fValue);
  void WriteBool(bool bValue) { WriteU8(bValue ? 1 : 0); }
  void WriteString(const char* pcText);

 private:
  bool Take(uint32_t uiBytes);

  NiBinaryStream& m_kStream;
  uint32_t m_uiLeft;
  bool m_bFailed = false;
};
