#include "messenger/records/CZRChatMessage.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChannelMessage.h"
#include "messenger/records/ZRSenderKind.h"

CZRChatMessage::CZRChatMessage() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChatMessage::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  encoder.WriteU32(m_value1);
  encoder.WriteU32(m_value2);
  m_avatar.Encode(buffer);
  encoder.WriteWideString(m_sender);
  encoder.WriteWideString(m_extraText1);
  encoder.WriteWideString(m_extraText2);
  encoder.WriteWideString(m_message);
  encoder.WriteU32(m_value8);
  return true;
}

bool CZRChatMessage::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  m_value1 = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_avatar.Decode(buffer);
  ReadZRText(decoder, m_sender);
  ReadZRText(decoder, m_extraText1);
  ReadZRText(decoder, m_extraText2);
  ReadZRText(decoder, m_message);
  m_value8 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRChatMessage::CZRChatMessage(const CZRChannelMessage& message, uint32_t value) : CZRChatMessage() {
  m_value1 = value;
  m_value2 = message.m_value3;
  CopyZRText(m_sender, ZRSenderOfKind(message.m_kind, message.m_sender.GetText()));
  CopyZRText(m_message, message.m_message.GetText());
  m_value8 = message.m_value9;
}
