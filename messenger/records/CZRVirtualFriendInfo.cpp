#include "messenger/records/CZRVirtualFriendInfo.h"

#include "messenger/object/ZRText.h"

CZRVirtualFriendInfo::CZRVirtualFriendInfo() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRVirtualFriendInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  m_key.Encode(encoder);
  encoder.WriteWideString(m_nickname);
  encoder.WriteWideString(m_position);
  encoder.WriteU32(m_value8);
  encoder.WriteU32(m_value9);
  encoder.WriteU32(m_value10);
  encoder.WriteWideString(m_metadata);
  encoder.WriteWideString(m_closingText);
  return true;
}

bool CZRVirtualFriendInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_key.Decode(decoder);
  ReadZRText(decoder, m_nickname);
  ReadZRText(decoder, m_position);
  m_value8 = decoder.ReadU32();
  m_value9 = decoder.ReadU32();
  m_value10 = decoder.ReadU32();
  ReadZRText(decoder, m_metadata);
  ReadZRText(decoder, m_closingText);
  return decoder.IsValid();
}
