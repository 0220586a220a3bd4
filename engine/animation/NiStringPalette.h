#pragma once
// A flat block of zero-terminated strings that sequence files address by
// byte offset: the buffer, its size and the bytes in use.
#include <cstdint>
#include <vector>

#include "engine/scene/NiObject.h"

class NiStringPalette : public NiObject {
  NiDeclareTypeRecord

 public:
  NiStringPalette() = default;

  const char* GetBuffer() const { return m_kBuffer.data(); }
  uint32_t GetBufferSize() const { return static_cast<uint32_t>(m_kBuffer.size()); }
  uint32_t GetUsedLength() const { return m_uiUsedLength; }
  // The buffer replaced by the bytes, all of them in use.
  void SetBuffer(const char* pcBytes, uint32_t uiSize);

  // Written: the bytes in use, as both the size and the used length (never
  // more than the buffer holds).
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;

 private:
  std::vector<char> m_kBuffer;
  uint32_t m_uiUsedLength = 0;
};
