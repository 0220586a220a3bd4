#pragma once
// Reads one object's frame. The constructor reads the header and length and
// accepts the frame when its tag is the object's (the version is not
// compared); every read is then bounded by the frame end as well as the data
// end, and the destructor moves past the whole frame, so fields a newer
// writer appended are skipped.
#include <cstdint>

#include "messenger/stream/CZRSimpleStreamDecoder.h"

class CZRSerializable;

class CZRSerializableDecoder : public CZRSimpleStreamDecoder {
 public:
  CZRSerializableDecoder(CZRStreamBuffer& buffer, const CZRSerializable& object);
  ~CZRSerializableDecoder() override;

  // An unreadable text gives an empty text here, never null.
  const char16_t* ReadWideStringOwned() override;

  bool IsValid() const { return m_valid; }
  uint8_t GetMode() const { return m_mode; }

 protected:
  uint64_t Limit() const override;
  bool EmptiesTextWithoutBlock() const override { return true; }

 private:
  uint32_t m_frameLength = 0;
  bool m_valid = false;
  uint8_t m_mode = 0;
  uint64_t m_frameStart = 0;
  bool m_inFrame = false;
};
