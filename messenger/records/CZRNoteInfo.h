#pragma once
// A note with its receivers joined into one text by ";".
#include <cstdint>

#include "base/text/SYSTEMTIME.h"
#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRAvatarFullInfo.h"

class CZRNoteInfo2;

class CZRNoteInfo : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6E69;

  CZRNoteInfo();
  explicit CZRNoteInfo(const CZRNoteInfo2& note);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_firstKey = 0;
  uint32_t m_secondKey = 0;
  uint32_t m_flag6 = 0;
  char16_t m_receivers[1024] = {};
  char16_t m_characterText[32] = {};
  char16_t m_characterName[32] = {};
  char16_t m_noteText[1024] = {};
  char16_t m_extraText1[256] = {};
  char16_t m_extraText2[256] = {};
  CZRAvatarFullInfo m_avatar;
  win32::SYSTEMTIME m_date = {};
};
