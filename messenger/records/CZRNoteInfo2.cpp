#include "messenger/records/CZRNoteInfo2.h"

#include <list>
#include <string>

#include "base/text/SplitByString.h"
#include "messenger/object/ZRList.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRNoteInfo.h"

CZRNoteInfo2::CZRNoteInfo2() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRNoteInfo2::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteU16(m_date.wYear);
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMonth));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wDay));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wHour));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMinute));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wSecond));
  encoder.WriteU8(static_cast<uint8_t>(m_flag10));
  encoder.WriteU8(static_cast<uint8_t>(m_flag11));
  encoder.WriteWideString(m_noteText);
  encoder.WriteWideString(m_extraText1);
  encoder.WriteWideString(m_extraText2);
  m_character.Encode(buffer);
  EncodeZRList(encoder, buffer, m_receivers);
  return true;
}

bool CZRNoteInfo2::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  m_date.wYear = decoder.ReadU16();
  m_date.wMonth = decoder.ReadU8();
  m_date.wDay = decoder.ReadU8();
  m_date.wHour = decoder.ReadU8();
  m_date.wMinute = decoder.ReadU8();
  m_date.wSecond = decoder.ReadU8();
  m_flag10 = decoder.ReadU8();
  m_flag11 = decoder.ReadU8();
  ReadZRText(decoder, m_noteText);
  ReadZRText(decoder, m_extraText1);
  ReadZRText(decoder, m_extraText2);
  m_character.Decode(buffer);
  DecodeZRList(decoder, buffer, m_receivers, "CZRNoteInfo2::m_receivers");
  return decoder.IsValid();
}

CZRNoteInfo2::CZRNoteInfo2(const CZRNoteInfo& note) : CZRNoteInfo2() { FillFrom(note); }

CZRNoteInfo2& CZRNoteInfo2::operator=(const CZRNoteInfo& note) {
  FillFrom(note);
  return *this;
}

void CZRNoteInfo2::FillFrom(const CZRNoteInfo& note) {
  m_value1 = note.m_value1;
  m_value2 = note.m_value2;
  m_value3 = note.m_value3;
  m_date = note.m_date;
  m_flag10 = 0;
  m_flag11 = 0;
  CopyZRText(m_noteText, note.m_noteText);
  CopyZRText(m_extraText1, note.m_extraText1);
  CopyZRText(m_extraText2, note.m_extraText2);
  m_character = CZRCharacter();
  m_character.m_firstKey = note.m_firstKey;
  m_character.m_secondKey = note.m_secondKey;
  // Every part between the separators is one receiver, kept as it stands.
  m_receivers.clear();
  const std::wstring receivers = ZRTextToWide(note.m_receivers);
  if (receivers.empty()) return;
  std::list<std::wstring> names;
  SplitByString(receivers, L";", names, true);
  for (const std::wstring& name : names) {
    CZRCharacter receiver;
    receiver.m_firstKey = note.m_firstKey;
    CopyZRText(receiver.m_name, WideToZRText(name).c_str());
    m_receivers.push_back(receiver);
  }
}

void CZRNoteInfo2::SetFirstReceiver(const CZRCharacter& receiver) {
  if (m_receivers.empty()) {
    m_receivers.push_back(receiver);
  } else {
    m_receivers.front() = receiver;
  }
}
