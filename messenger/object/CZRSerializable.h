#pragma once
// Base of every object that travels to and from the messenger library. Each
// object is one frame: header (class tag, layout version, mode), length,
// then the fields its class writes. Mode 1 writes base parts inline; mode 2
// puts each base part in a frame of its own.
#include <cstdint>

#include "messenger/stream/CZRSerializableDecoder.h"
#include "messenger/stream/CZRSerializableEncoder.h"

class CZRStreamBuffer;

class CZRSerializable {
 public:
  CZRSerializable(uint16_t classTag, uint8_t version, uint8_t mode);
  virtual ~CZRSerializable();

  // The class's own fields, base parts first; every class has its own.
  virtual bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const = 0;
  virtual bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) = 0;

  // Writes the object's frame; false when the buffer ran out of memory, so a
  // partial object is never sent.
  bool Encode(CZRStreamBuffer& buffer) const;
  // Reads the object's frame; false (nothing read, position unchanged) when
  // the frame carries another class tag.
  bool Decode(CZRStreamBuffer& buffer);
  // Copies what travels: encodes the other object and decodes it into this
  // one. Tag, version and mode stay this object's own.
  CZRSerializable& CopyFrom(const CZRSerializable& other);

  uint16_t GetClassTag() const { return m_classTag; }
  uint8_t GetVersion() const { return m_version; }
  uint8_t GetMode() const { return m_mode; }

 protected:
  CZRSerializable(const CZRSerializable&) = default;
  CZRSerializable& operator=(const CZRSerializable&) = default;

  // The fields of the base class Base of this object, inline or in a frame
  // of their own as the mode says.
  template <class Base>
  bool EncodeByMode(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
    const Base& base = static_cast<const Base&>(*this);
    if (m_mode == 1) return base.Base::EncodeFields(encoder, buffer);
    CZRSerializableEncoder frame(buffer, *this);
    return base.Base::EncodeFields(frame, buffer);
  }
  template <class Base>
  bool DecodeByMode(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
    Base& base = static_cast<Base&>(*this);
    if (decoder.GetMode() != 2) return base.Base::DecodeFields(decoder, buffer);
    CZRSerializableDecoder frame(buffer, *this);
    return frame.IsValid() && base.Base::DecodeFields(frame, buffer);
  }

  // Layout versions rise by one in each derived record that says so.
  void RaiseVersion() { ++m_version; }

 private:
  uint16_t m_classTag;
  uint8_t m_version;
  uint8_t m_mode;
};
