#include "messenger/records/CZRRealUserInfo.h"

#include "messenger/object/ZRText.h"

CZRRealUserInfo::CZRRealUserInfo() {
  RaiseVersion();
}

bool CZRRealUserInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRDefaultUserInfo>(encoder, buffer);
  encoder.WriteWideString(m_text9);
  encoder.WriteWideString(m_nickname);
  encoder.WriteU32(m_value11);
  encoder.WriteU8(static_cast<uint8_t>(m_flag12));
  encoder.WriteU32(m_value13);
  encoder.WriteU32(m_value14);
  encoder.WriteWideString(m_text15);
  encoder.WriteU32(m_value16);
  encoder.WriteWideString(m_text17);
  encoder.WriteU32(m_date.wYear);
  encoder.WriteU8(static_cast<uint8_t>(m_date.wMonth));
  encoder.WriteU8(static_cast<uint8_t>(m_date.wDay));
  m_avatar.Encode(buffer);
  encoder.WriteU8(static_cast<uint8_t>(m_flag22));
  encoder.WriteU8(static_cast<uint8_t>(m_flag23));
  encoder.WriteU8(static_cast<uint8_t>(m_flag24));
  encoder.WriteU8(static_cast<uint8_t>(m_flag25));
  if (GetVersion() == 2) {
    encoder.WriteU8(m_extensionFlag);
    encoder.WriteWideString(m_extensionText);
  }
  return true;
}

bool CZRRealUserInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRDefaultUserInfo>(decoder, buffer);
  ReadZRText(decoder, m_text9);
  ReadZRText(decoder, m_nickname);
  m_value11 = decoder.ReadU32();
  m_flag12 = decoder.ReadU8();
  m_value13 = decoder.ReadU32();
  m_value14 = decoder.ReadU32();
  ReadZRText(decoder, m_text15);
  m_value16 = decoder.ReadU32();
  ReadZRText(decoder, m_text17);
  m_date.wYear = static_cast<uint16_t>(decoder.ReadU32());
  m_date.wMonth = decoder.ReadU8();
  m_date.wDay = decoder.ReadU8();
  m_avatar.Decode(buffer);
  m_flag22 = decoder.ReadU8();
  m_flag23 = decoder.ReadU8();
  m_flag24 = decoder.ReadU8();
  m_flag25 = decoder.ReadU8();
  if (GetVersion() == 2) {
    m_extensionFlag = decoder.ReadU8();
    ReadZRText(decoder, m_extensionText);
  }
  return decoder.IsValid();
}
