#include "messenger/records/CZRSessionMemberInfo.h"

#include "messenger/object/ZRText.h"

CZRSessionMemberInfo::CZRSessionMemberInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRSessionMemberInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU64(m_userCode);
  encoder.WriteWideString(m_id);
  encoder.WriteWideString(m_longText);
  encoder.WriteU32(m_value4);
  encoder.WriteU32(m_value5);
  encoder.WriteWideString(m_nickname);
  encoder.WriteU32(m_value7);
  m_avatar.Encode(buffer);
  return true;
}

bool CZRSessionMemberInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_userCode = decoder.ReadU64();
  ReadZRText(decoder, m_id);
  ReadZRText(decoder, m_longText);
  m_value4 = decoder.ReadU32();
  m_value5 = decoder.ReadU32();
  ReadZRText(decoder, m_nickname);
  m_value7 = decoder.ReadU32();
  m_avatar.Decode(buffer);
  return decoder.IsValid();
}
