#pragma once
// A note with its character and receivers as records.
#include <cstdint>
#include <vector>

#include "base/text/SYSTEMTIME.h"
#include "messenger/object/CZRSerializable.h"
#include "messenger/records/CZRCharacter.h"

class CZRNoteInfo;

class CZRNoteInfo2 : public CZRSerializable {
 public:
  static constexpr uint16_t kClassTag = 0x6E32;

  CZRNoteInfo2();
  explicit CZRNoteInfo2(const CZRNoteInfo& note);
  // The same conversion on an existing note; its receivers are replaced.
  CZRNoteInfo2& operator=(const CZRNoteInfo& note);
  // Overwrites the first receiver, or appends one to an empty list.
  void SetFirstReceiver(const CZRCharacter& receiver);

  bool EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const override;
  bool DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) override;

  uint32_t m_value1 = 0;
  uint32_t m_value2 = 0;
  uint32_t m_value3 = 0;
  uint32_t m_flag10 = 0;
  uint32_t m_flag11 = 0;
  char16_t m_noteText[1024] = {};
  char16_t m_extraText1[256] = {};
  char16_t m_extraText2[256] = {};
  CZRCharacter m_character;
  std::vector<CZRCharacter> m_receivers;
  win32::SYSTEMTIME m_date = {};

 private:
  void FillFrom(const CZRNoteInfo& note);
};
