#include "messenger/requests/ZRPeerRequests.h"

#include <algorithm>

#include "messenger/object/ZRList.h"

#include "messenger/object/ZRText.h"

CZRP2PLoginFunc::CZRP2PLoginFunc() : CZRFunc(kCode, 1, 0) {}

CZRP2PLoginFunc::CZRP2PLoginFunc(const char16_t* text) : CZRP2PLoginFunc() { m_text.Set(text); }

CZRP2PLoginFunc::CZRP2PLoginFunc(uint32_t reply) : CZRP2PLoginFunc() { m_reply = reply; }

bool CZRP2PLoginFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    encoder.WriteWideString(m_text.GetText());
  } else {
    encoder.WriteU32(m_reply);
  }
  return true;
}

bool CZRP2PLoginFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    ReadZRText(decoder, m_text);
  } else {
    m_reply = decoder.ReadU32();
  }
  return decoder.IsValid();
}

CZRP2PLogoutFunc::CZRP2PLogoutFunc() : CZRFunc(kCode, 1, 0) {}

bool CZRP2PLogoutFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsReply()) encoder.WriteU32(m_reply);
  return true;
}

bool CZRP2PLogoutFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsReply()) m_reply = decoder.ReadU32();
  return decoder.IsValid();
}

CZRP2PSendDataFunc::CZRP2PSendDataFunc() : CZRFunc(kCode, 1, 0) {}

CZRP2PSendDataFunc::CZRP2PSendDataFunc(const CZRP2PMessage& message, uint32_t context) : CZRP2PSendDataFunc() {
  m_message.CopyFrom(message);
  m_context = context;
}

CZRP2PSendDataFunc::CZRP2PSendDataFunc(uint32_t serialKey, const CZRP2PMessage& message, uint32_t context)
    : CZRFunc(kCode, 1, serialKey), m_keyed(1), m_context(context) {
  m_message.CopyFrom(message);
}

CZRP2PSendDataFunc::CZRP2PSendDataFunc(uint32_t reply1) : CZRP2PSendDataFunc() { m_reply1 = reply1; }

bool CZRP2PSendDataFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_message.Encode(buffer);
    encoder.WriteU32(m_keyed);
    encoder.WriteU32(m_context);
  } else {
    encoder.WriteU32(m_reply1);
    encoder.WriteU32(m_reply2);
  }
  return true;
}

bool CZRP2PSendDataFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_message.Decode(buffer);
    m_keyed = decoder.ReadU32();
    m_context = decoder.ReadU32();
  } else {
    m_reply1 = decoder.ReadU32();
    m_reply2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}

namespace {
constexpr uint32_t kPeerKeySize = 8;
}  // namespace

CZRP2PMultiSendDataFunc::CZRP2PMultiSendDataFunc() : CZRFunc(kCode, 1, 0) {}

CZRP2PMultiSendDataFunc::CZRP2PMultiSendDataFunc(const CZRKeyPair& sender, const CZRKeyPair* targets,
                                                 uint32_t targetCount, const uint8_t* data, uint32_t dataLength,
                                                 uint32_t context)
    : CZRP2PMultiSendDataFunc() {
  m_sender = sender;
  m_targetCount = targets == nullptr ? 0 : std::min(targetCount, kMaxTargets);
  std::copy(targets, targets + m_targetCount, m_targets);
  m_dataLength = data == nullptr ? 0 : std::min(dataLength, kMaxData);
  std::copy(data, data + m_dataLength, m_data);
  m_context = context;
}

bool CZRP2PMultiSendDataFunc::EncodeFields(CZRSerializableEncoder& encoder, CZRStreamBuffer& buffer) const {
  EncodeByMode<CZRFunc>(encoder, buffer);
  if (IsRequest()) {
    m_sender.Encode(encoder);
    encoder.WriteU32(m_targetCount);
    for (uint32_t i = 0; i < m_targetCount; ++i) m_targets[i].Encode(encoder);
    encoder.WriteU32(m_dataLength);
    encoder.WriteBytes(m_data, m_dataLength);
    encoder.WriteU32(m_context);
  } else {
    encoder.WriteU32(m_reply1);
    encoder.WriteU32(m_reply2);
  }
  return true;
}

bool CZRP2PMultiSendDataFunc::DecodeFields(CZRSerializableDecoder& decoder, CZRStreamBuffer& buffer) {
  DecodeByMode<CZRFunc>(decoder, buffer);
  if (IsRequest()) {
    m_sender.Decode(decoder);
    const uint32_t count = decoder.ReadU32();
    m_targetCount = 0;
    if (ZRInlineCountFits(decoder, count, kPeerKeySize, "peer targets")) {
      m_targetCount = std::min(count, kMaxTargets);
      // Keys past the table are read and dropped.
      for (uint32_t i = 0; i < count; ++i) {
        CZRKeyPair key;
        key.Decode(decoder);
        if (i < kMaxTargets) m_targets[i] = key;
      }
    }
    m_dataLength = decoder.ReadBytes(m_data, std::min(decoder.ReadU32(), kMaxData));
    m_context = decoder.ReadU32();
  } else {
    m_reply1 = decoder.ReadU32();
    m_reply2 = decoder.ReadU32();
  }
  return decoder.IsValid();
}
