#include "messenger/records/CZRChannelMessage.h"

#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/ZRSenderKind.h"

CZRChannelMessage::CZRChannelMessage() : CZRSerializable(kClassTag, 1, 1) {}

bool CZRChannelMessage::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer&) const {
  encoder.WriteU32(m_kind);
  encoder.WriteU32(m_value2);
  encoder.WriteU32(m_value3);
  encoder.WriteWideString(m_sender.GetText());
  encoder.WriteU32(m_value5);
  encoder.WriteU32(m_value6);
  encoder.WriteWideString(m_message.GetText());
  encoder.WriteWideString(m_extraText.GetText());
  encoder.WriteU32(m_value9);
  return true;
}

bool CZRChannelMessage::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer&) {
  m_kind = decoder.ReadU32();
  m_value2 = decoder.ReadU32();
  m_value3 = decoder.ReadU32();
  ReadZRText(decoder, m_sender);
  m_value5 = decoder.ReadU32();
  m_value6 = decoder.ReadU32();
  ReadZRText(decoder, m_message);
  ReadZRText(decoder, m_extraText);
  m_value9 = decoder.ReadU32();
  return decoder.IsValid();
}

CZRChannelMessage::CZRChannelMessage(const CZRChatMessage& message, uint32_t value) : CZRChannelMessage() {
  m_kind = ZRKindOfSender(message.m_sender);
  m_value2 = value;
  m_value3 = message.m_value2;
  m_sender.Set(message.m_sender);
  m_message.Set(message.m_message);
  m_value9 = message.m_value8;
}
