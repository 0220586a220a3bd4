#include "messenger/records/CZRRealFriendInfo.h"

#include "messenger/object/ZRText.h"

CZRRealFriendInfo::CZRRealFriendInfo() {
  RaiseVersion();
}

bool CZRRealFriendInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRDefaultUserInfo>(encoder, buffer);
  encoder.WriteWideString(u"");
  m_avatar.Encode(buffer);
  if (GetVersion() == 2) {
    encoder.WriteU32(m_date.wYear);
    encoder.WriteU8(static_cast<uint8_t>(m_date.wMonth));
    encoder.WriteU8(static_cast<uint8_t>(m_date.wDay));
    encoder.WriteU8(m_value14);
  }
  return true;
}

bool CZRRealFriendInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRDefaultUserInfo>(decoder, buffer);
  char16_t blank[32];
  ReadZRText(decoder, blank);
  m_avatar.Decode(buffer);
  if (GetVersion() == 2) {
    m_date.wYear = static_cast<uint16_t>(decoder.ReadU32());
    m_date.wMonth = decoder.ReadU8();
    m_date.wDay = decoder.ReadU8();
    m_value14 = decoder.ReadU8();
  }
  return decoder.IsValid();
}
