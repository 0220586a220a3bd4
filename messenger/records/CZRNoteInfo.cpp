#include "messenger/records/CZRNoteInfo.h"

#include <iterator>

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRNoteInfo2.h"
#include "messenger/util/ZRClientUtil.h"

CZRNoteInfo::CZRNoteInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRNoteInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteU32(m_firstKey);
  encoder.WriteU32(m_secondKey);
  encoder.WriteU8(static_cast<uint8_t>(m_flag6));
  encoder.WriteU16(m_date.wYear);
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMonth));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wDay));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wHour));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMinute));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wSecond));
  encoder.WriteWideString(m_receivers);
  encoder.WriteWideString(m_characterText);
  encoder.WriteWideString(m_characterName);
  encoder.WriteWideString(m_noteText);
  encoder.WriteWideString(m_extraText1);
  encoder.WriteWideString(m_extraText2);
  m_avatar.Encode(buffer);
  return true;
}

bool CZRNoteInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  m_firstKey = decoder.ReadU32();
  m_secondKey = decoder.ReadU32();
  m_flag6 = decoder.ReadU8();
  m_date.wYear = decoder.ReadU16();
  m_date.wMonth = decoder.ReadU8();
  m_date.wDay = decoder.ReadU8();
  m_date.wHour = decoder.ReadU8();
  m_date.wMinute = decoder.ReadU8();
  m_date.wSecond = decoder.ReadU8();
  ReadZRText(decoder, m_receivers);
  ReadZRText(decoder, m_characterText);
  ReadZRText(decoder, m_characterName);
  ReadZRText(decoder, m_noteText);
  ReadZRText(decoder, m_extraText1);
  ReadZRText(decoder, m_extraText2);
  m_avatar.Decode(buffer);
  return decoder.IsValid();
}

CZRNoteInfo::CZRNoteInfo(const CZRNoteInfo2& note) : CZRNoteInfo() {
  m_value1 = note.m_value1;
  m_value2 = note.m_value2;
  m_value3 = note.m_value3;
  m_firstKey = note.m_character.m_firstKey;
  m_secondKey = note.m_character.m_secondKey;
  m_flag6 = note.m_flag10;
  m_date = note.m_date;
  // A list too long for the array keeps the names that fit.
  JoinCharacterNames(note.m_receivers, m_receivers, std::size(m_receivers));
  CopyZRText(m_characterText, note.m_character.m_firstText);
  CopyZRText(m_characterName, note.m_character.m_name);
  CopyZRText(m_noteText, note.m_noteText);
  CopyZRText(m_extraText1, note.m_extraText1);
  CopyZRText(m_extraText2, note.m_extraText2);
}
