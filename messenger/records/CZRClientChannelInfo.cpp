#include "messenger/records/CZRClientChannelInfo.h"

#include "messenger/util/ZRRoomConversion.h"

CZRClientChannelInfo::CZRClientChannelInfo() {
  RaiseVersion();
}

bool CZRClientChannelInfo::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRChannelInfo>(encoder, buffer);
  encoder.WriteU32(m_value14);
  encoder.WriteU32(m_value15);
  return true;
}

bool CZRClientChannelInfo::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRChannelInfo>(decoder, buffer);
  m_value14 = decoder.ReadU32();
  m_value15 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRClientChannelInfo::CZRClientChannelInfo(const CZRChannelInfo& channel) : CZRChannelInfo(channel) { RaiseVersion(); }

CZRClientChannelInfo::CZRClientChannelInfo(const CZRChatRoomInfoEx& room) : CZRClientChannelInfo() {
  ChatRoomToChannelInfo(room, *this);
}

CZRClientChannelInfo& CZRClientChannelInfo::operator=(const CZRChatRoomInfoEx& room) {
  ChatRoomToChannelInfo(room, *this);
  return *this;
}
