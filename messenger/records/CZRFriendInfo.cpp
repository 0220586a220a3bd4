#include "messenger/records/CZRFriendInfo.h"

#include "messenger/object/ZRText.h"

CZRFriendInfo::CZRFriendInfo() {
  RaiseVersion();
}

bool CZRFriendInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRRealFriendInfo>(encoder, buffer);
  m_key.Encode(encoder);
  encoder.WriteWideString(m_nickname);
  encoder.WriteWideString(m_position);
  encoder.WriteU8(static_cast<uint8_t>(m_flag22));
  encoder.WriteU32(m_value23);
  encoder.WriteU32(m_date.wYear);
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMonth));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wDay));
  encoder.WriteU8(m_value14);
  encoder.WriteWideString(m_metadata);
  encoder.WriteWideString(m_closingText);
  return true;
}

bool CZRFriendInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRRealFriendInfo>(decoder, buffer);
  m_key.Decode(decoder);
  ReadZRText(decoder, m_nickname);
  ReadZRText(decoder, m_position);
  m_flag22 = decoder.ReadU8();
  m_value23 = decoder.ReadU32();
  m_date.wYear = static_cast<uint16_t>(decoder.ReadU32());
  m_date.wMonth = decoder.ReadU8();
  m_date.wDay = decoder.ReadU8();
  m_value14 = decoder.ReadU8();
  ReadZRText(decoder, m_metadata);
  ReadZRText(decoder, m_closingText);
  return decoder.IsValid();
}
